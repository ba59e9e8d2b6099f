/*
 * The two place editor dialogs share the base class TEdytorMiejsca. Its Wczytaj moves a TMiejsce
 * into the name and coordinate edits, Formularz returns their raw texts as a TFormularzMiejsca for
 * the store's checks, and Kontrolka maps a failed field to its control. TFormMiejsce edits Polish
 * places. TFormMiejsceZagr adds hemisphere lists, a country list and a one-row table of GMT
 * offsets, edited on an in-memory TEdycjaPrzesuniec copy that is redrawn after every change and
 * saved together with the place on OK. Each editor is started by RozpocznijDodawanie or
 * RozpocznijZmiane before OK can save.
 */
#include "form_miejsce.h"

#include "form_panstwo.h"
#include "miejsca.h"
#include "okna_wynik.h"
#include "panstwa.h"
#include "porzadek_polski.h"
#include "przyciski.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

namespace kartoteka {

namespace {

// Degree and minute edits take digits only.
QLineEdit* PoleCyfr(QWidget* rodzic, podstawa::TGeometria geometria, std::string_view nazwa,
                    int cyfr) {
  auto* e = podstawa::Utworz<QLineEdit>(rodzic, geometria, nazwa);
  e->setMaxLength(cyfr);
  e->setAlignment(Qt::AlignRight);
  // The pattern accepts zero up to `cyfr` digits, so an empty field is valid while typing;
  // setMaxLength sets the same cap.
  e->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QString("[0-9]{0,%1}").arg(cyfr)), e));
  return e;
}

// The offset table shows eight cells of 40 by 25 pixels before it scrolls; the foreign editor's
// constructor sizes the table from these three numbers.
constexpr int SzerokoscKomorki = 40;
constexpr int WysokoscKomorki = 25;
constexpr int WidoczneKomorki = 8;

// The coordinates, where both editors have them.
constexpr podstawa::TMiejsce GeometriaWspolrzednych[] = {
    {"LabelNazwa", {16, 18, 130, 17}},      {"LabelDlugosc", {16, 50, 130, 17}},
    {"EditDlugStopnie", {150, 46, 36, 22}}, {"EditDlugMinuty", {192, 46, 28, 22}},
    {"LabelSzerokosc", {16, 82, 130, 17}},  {"EditSzerStopnie", {150, 78, 36, 22}},
    {"EditSzerMinuty", {192, 78, 28, 22}},
};

// The E and N labels of the Polish editor sit where the foreign editor has its hemisphere lists.
constexpr podstawa::TMiejsce GeometriaPolskiej[] = {
    {"Okno", {0, 0, 276, 166}},       {"DBEditNazwa", {150, 14, 110, 22}},
    {"LabelE", {228, 50, 20, 17}},    {"LabelN", {228, 82, 20, 17}},
    {"ButtonOK", {104, 128, 75, 25}}, {"ButtonAnuluj", {185, 128, 75, 25}},
};

constexpr podstawa::TMiejsce GeometriaZagranicznej[] = {
    {"Okno", {0, 0, 355, 288}},
    {"DBEditNazwa", {150, 14, 190, 22}},
    {"ComboBoxDlug", {226, 46, 48, 22}},
    {"ComboBoxSzer", {226, 78, 48, 22}},
    {"LabelPanstwo", {16, 114, 130, 17}},
    // Country names run to forty-odd letters: the list has a row of its own.
    {"DBLookupComboBoxPanstwo", {16, 138, 324, 22}},
    {"ButtonDodajPanstwo", {276, 108, 64, 25}},
    {"LabelPrzesuniecia", {16, 172, 250, 17}},
    {"DBCtrlGridPrzes", {16, 190, 0, 0}}, // sized to its cells
    {"ButtonOK", {184, 252, 75, 25}},
    {"ButtonAnuluj", {265, 252, 75, 25}},
};

} // namespace

TEdytorMiejsca::TEdytorMiejsca(TMagazyn& magazyn, podstawa::TGeometria geometria, QWidget* rodzic)
    : TEdytorListy(magazyn, "Miejscowość", geometria, TPoleKartoteki::Nazwa, rodzic) {
  const podstawa::TGeometria w = GeometriaWspolrzednych;
  LabelNazwa = EtykietaPola(this, w, "LabelNazwa", "&Nazwa:");
  DBEditNazwa = podstawa::Utworz<QLineEdit>(this, geometria, "DBEditNazwa");
  DBEditNazwa->setMaxLength(50);
  LabelDlugosc = EtykietaPola(this, w, "LabelDlugosc", "&Długość geograficzna:");
  EditDlugStopnie = PoleCyfr(this, w, "EditDlugStopnie", 3);
  EditDlugMinuty = PoleCyfr(this, w, "EditDlugMinuty", 2);
  LabelSzerokosc = EtykietaPola(this, w, "LabelSzerokosc", "&Szerokość geograficzna:");
  EditSzerStopnie = PoleCyfr(this, w, "EditSzerStopnie", 3);
  EditSzerMinuty = PoleCyfr(this, w, "EditSzerMinuty", 2);
  // With these buddies, Alt plus a label's underlined letter moves focus to the name, the
  // longitude degrees or the latitude degrees.
  LabelNazwa->setBuddy(DBEditNazwa);
  LabelDlugosc->setBuddy(EditDlugStopnie);
  LabelSzerokosc->setBuddy(EditSzerStopnie);
  UtworzPrzyciski(geometria);
}

// When the place is found, the question names it. A failed or empty lookup falls back to the
// generic PytanieUsuniecia text.
QString TEdytorMiejsca::PytanieOUsuniecie(std::int32_t idMiejsca) const {
  const auto m = ZnajdzMiejsce(Magazyn, idMiejsca);
  return Udane(m) && Wartosc(m) ? PytanieUsunieciaMiejsca(Wartosc(m)->Nazwa) : PytanieUsuniecia;
}

// The store refuses a place that persons were born in, with its message.
TStatus TEdytorMiejsca::UsunZKartoteki(std::int32_t idMiejsca) {
  return UsunMiejsce(Magazyn, idMiejsca);
}

// Wczytaj receives a default-built TMiejsce with only the kind set, so the id, zone and name come
// from that type's defaults.
void TEdytorMiejsca::WczytajNowe(int rodzaj) {
  TMiejsce m;
  m.Rodzaj = rodzaj;
  Wczytaj(m);
  // A new place starts with empty coordinates, not with 0° 0'.
  for (QLineEdit* e : {EditDlugStopnie, EditDlugMinuty, EditSzerStopnie, EditSzerMinuty})
    e->clear();
}

bool TEdytorMiejsca::WczytajZKartoteki(std::int32_t idMiejsca) {
  auto m = WczytajMiejsce(Magazyn, idMiejsca);
  if (!Udane(m)) {
    PokazBlad(m.Blad());
    return false;
  }
  Wczytaj(Wartosc(m));
  return true;
}

// IdMiejsca and Strefa are kept in fields because no control shows them; Formularz sends them
// back, so a save updates the same row and keeps its zone.
void TEdytorMiejsca::Wczytaj(const TMiejsce& m) {
  IdMiejsca = m.IdMiejsca;
  Strefa = m.Strefa;
  DBEditNazwa->setText(m.Nazwa);
  // Each coordinate is split into the two texts for its degree edit and its minute edit.
  const auto [ds, dm] = StopnieMinuty(m.Dlugosc);
  const auto [ss, sm] = StopnieMinuty(m.Szerokosc);
  EditDlugStopnie->setText(ds);
  EditDlugMinuty->setText(dm);
  EditSzerStopnie->setText(ss);
  EditSzerMinuty->setText(sm);
  // The hemisphere lists exist only in the foreign editor. A negative value selects the first
  // item, a positive one the second, and exactly zero selects none (-1).
  if (PolkulaDlug)
    PolkulaDlug->setCurrentIndex(m.Dlugosc < 0 ? 0 : m.Dlugosc > 0 ? 1 : -1);
  if (PolkulaSzer)
    PolkulaSzer->setCurrentIndex(m.Szerokosc < 0 ? 0 : m.Szerokosc > 0 ? 1 : -1);
}

// The texts are taken raw, not as numbers, because the check functions parse and validate them.
// Hemisphere texts and the country id are filled only where those controls exist, and a country
// list with no current item leaves IdPanstwa unset.
TFormularzMiejsca TEdytorMiejsca::Formularz() const {
  TFormularzMiejsca f;
  f.IdMiejsca = IdMiejsca;
  f.Strefa = Strefa;
  f.Nazwa = DBEditNazwa->text();
  f.DlugStopnie = EditDlugStopnie->text();
  f.DlugMinuty = EditDlugMinuty->text();
  f.SzerStopnie = EditSzerStopnie->text();
  f.SzerMinuty = EditSzerMinuty->text();
  if (PolkulaDlug)
    f.PolkulaDlug = PolkulaDlug->currentText();
  if (PolkulaSzer)
    f.PolkulaSzer = PolkulaSzer->currentText();
  if (Panstwo && Panstwo->currentData().isValid())
    f.IdPanstwa = Panstwo->currentData().toInt();
  return f;
}

// Gives the control for a field named by a failed check. In the Polish editor the hemisphere and
// country entries are null, and any field not listed gives nullptr.
QWidget* TEdytorMiejsca::Kontrolka(TPoleKartoteki pole) const {
  using enum TPoleKartoteki;
  const std::pair<TPoleKartoteki, QWidget*> kontrolki[] = {
      {Nazwa, DBEditNazwa},       {SzerStopnie, EditSzerStopnie}, {SzerMinuty, EditSzerMinuty},
      {SzerPolkula, PolkulaSzer}, {DlugStopnie, EditDlugStopnie}, {DlugMinuty, EditDlugMinuty},
      {DlugPolkula, PolkulaDlug}, {IdPanstwa, Panstwo},
  };
  for (const auto& [p, w] : kontrolki)
    if (p == pole)
      return w;
  return nullptr;
}

// The name is written back on both outcomes: on success the checked name, on failure the local
// trimmed text, so the edit shows what would be stored. setText runs only when the text differs.
std::optional<TMiejsce> TEdytorMiejsca::Sprawdzone(const TWynik<TMiejsce>& sprawdzenie) {
  const QString nazwa = Udane(sprawdzenie) ? sprawdzenie->Nazwa : DBEditNazwa->text().trimmed();
  if (nazwa != DBEditNazwa->text())
    DBEditNazwa->setText(nazwa);
  if (!Udane(sprawdzenie)) {
    PokazSprawdzenie(sprawdzenie.Blad());
    return std::nullopt;
  }
  return *sprawdzenie;
}

TFormMiejsce::TFormMiejsce(TMagazyn& magazyn, QWidget* rodzic)
    : TEdytorMiejsca(magazyn, GeometriaPolskiej, rodzic) {
  setObjectName("FormMiejsce");
  LabelE = EtykietaPola(this, GeometriaPolskiej, "LabelE", "E");
  LabelN = EtykietaPola(this, GeometriaPolskiej, "LabelN", "N");
  setTabOrder(DBEditNazwa, EditDlugStopnie);
  setTabOrder(EditDlugStopnie, EditDlugMinuty);
  setTabOrder(EditDlugMinuty, EditSzerStopnie);
  setTabOrder(EditSzerStopnie, EditSzerMinuty);
  setTabOrder(EditSzerMinuty, ButtonOK);
  (new TEnterJakTab(*this))->Zainstaluj();
}

// The Polish kind has no offset table, so there is nothing to reset.
void TFormMiejsce::RozpocznijDodawanie() {
  WczytajNowe(RodzajPolski);
}

bool TFormMiejsce::RozpocznijZmiane(std::int32_t idMiejsca) {
  return WczytajZKartoteki(idMiejsca);
}

// A failed check has already been shown by Sprawdzone. On success the place returned by
// ZapiszMiejsce goes to Zapisano.
void TFormMiejsce::NacisnietoOK() {
  const auto m = Sprawdzone(SprawdzMiejscePolskie(Magazyn, Formularz()));
  if (!m)
    return;
  auto w = ZapiszMiejsce(Magazyn, *m);
  if (!Udane(w)) {
    PokazBlad(w.Blad());
    return;
  }
  Zapisano(Wartosc(w));
}

TFormMiejsceZagr::TFormMiejsceZagr(TMagazyn& magazyn, TFormPanstwo& nowePanstwo, QWidget* rodzic)
    : TEdytorMiejsca(magazyn, GeometriaZagranicznej, rodzic), NowePanstwo(nowePanstwo) {
  setObjectName("FormMiejsceZagr");
  const podstawa::TGeometria g = GeometriaZagranicznej;
  ComboBoxDlug = podstawa::Utworz<QComboBox>(this, g, "ComboBoxDlug");
  ComboBoxDlug->addItems({"E", "W"});
  ComboBoxSzer = podstawa::Utworz<QComboBox>(this, g, "ComboBoxSzer");
  ComboBoxSzer->addItems({"S", "N"});
  // The base class reads and writes the hemisphere and country through these pointers; in the
  // Polish editor they stay null.
  PolkulaDlug = ComboBoxDlug;
  PolkulaSzer = ComboBoxSzer;
  LabelPanstwo = EtykietaPola(this, g, "LabelPanstwo", "&Państwo:");
  DBLookupComboBoxPanstwo = podstawa::Utworz<QComboBox>(this, g, "DBLookupComboBoxPanstwo");
  DBLookupComboBoxPanstwo->setMaxVisibleItems(16);
  Panstwo = DBLookupComboBoxPanstwo;
  ButtonDodajPanstwo = podstawa::Przycisk(this, g, "ButtonDodajPanstwo", "D&odaj...");
  LabelPrzesuniecia =
      EtykietaPola(this, g, "LabelPrzesuniecia", "P&rzesunięcia względem czasu GMT:");
  DBCtrlGridPrzes = podstawa::Utworz<QTableWidget>(this, g, "DBCtrlGridPrzes");
  LabelPanstwo->setBuddy(DBLookupComboBoxPanstwo);
  LabelPrzesuniecia->setBuddy(DBCtrlGridPrzes);
  // There is one row; PokazPrzesuniecia adds a column for each offset.
  DBCtrlGridPrzes->setRowCount(1);
  DBCtrlGridPrzes->horizontalHeader()->hide();
  DBCtrlGridPrzes->verticalHeader()->hide();
  DBCtrlGridPrzes->horizontalHeader()->setDefaultSectionSize(SzerokoscKomorki);
  DBCtrlGridPrzes->verticalHeader()->setDefaultSectionSize(WysokoscKomorki);
  // The scroll bar is always shown, so its height can be counted into the fixed height below.
  DBCtrlGridPrzes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  DBCtrlGridPrzes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  DBCtrlGridPrzes->setSelectionMode(QAbstractItemView::SingleSelection);
  // Every trigger starts editing, so typing into a cell edits it at once.
  DBCtrlGridPrzes->setEditTriggers(QAbstractItemView::AllEditTriggers);
  DBCtrlGridPrzes->setToolTip(
      "Przesunięcia w godzinach (np. 1 lub 5,75). Insert dodaje przesunięcie, Delete usuwa.");
  // Example with a 1-pixel frame: width 8 × 40 + 2 = 322, height 25 + 2 plus the scroll bar's
  // height, so exactly one row and eight cells are visible.
  const int ramka = 2 * DBCtrlGridPrzes->frameWidth();
  DBCtrlGridPrzes->resize(WidoczneKomorki * SzerokoscKomorki + ramka,
                          WysokoscKomorki + ramka +
                              DBCtrlGridPrzes->horizontalScrollBar()->sizeHint().height());
  // Insert and Delete on the table are handled by this editor's eventFilter before the table sees
  // them.
  DBCtrlGridPrzes->installEventFilter(this);
  setTabOrder(DBEditNazwa, EditDlugStopnie);
  setTabOrder(EditDlugStopnie, EditDlugMinuty);
  setTabOrder(EditDlugMinuty, ComboBoxDlug);
  setTabOrder(ComboBoxDlug, EditSzerStopnie);
  setTabOrder(EditSzerStopnie, EditSzerMinuty);
  setTabOrder(EditSzerMinuty, ComboBoxSzer);
  setTabOrder(ComboBoxSzer, DBLookupComboBoxPanstwo);
  setTabOrder(DBLookupComboBoxPanstwo, ButtonDodajPanstwo);
  setTabOrder(ButtonDodajPanstwo, DBCtrlGridPrzes);
  setTabOrder(DBCtrlGridPrzes, ButtonOK);
  connect(ButtonDodajPanstwo, &QPushButton::clicked, this, &TFormMiejsceZagr::DodajPanstwo);
  // Read after the edit has closed: the strip is rebuilt from the copy.
  connect(DBCtrlGridPrzes, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* k) {
    // Skips the itemChanged signals that PokazPrzesuniecia raises while it fills the cells.
    if (Wypelnianie)
      return;
    // The column and text are copied out of the item because the redraw's clearContents deletes
    // that item before the deferred call would read it.
    const int kolumna = k->column();
    const QString tekst = k->text();
    QTimer::singleShot(0, this, [this, kolumna, tekst] { ZmienionaKomorka(kolumna, tekst); });
  });
}

// The whole country list is reloaded each time, so a newly added country appears. Each item's data
// is the country id, and `wybrane` selects by id: none, or an id not found, leaves no selection.
// If the read fails, the list stays empty.
void TFormMiejsceZagr::WczytajPanstwa(std::optional<std::int32_t> wybrane) {
  DBLookupComboBoxPanstwo->clear();
  auto lista = ListaPanstw(Magazyn);
  if (!Udane(lista)) {
    PokazBlad(lista.Blad());
    return;
  }
  std::vector<TPanstwo>& panstwa = Wartosc(lista);
  SortujPanstwa(panstwa);
  for (const TPanstwo& p : panstwa)
    DBLookupComboBoxPanstwo->addItem(p.Nazwa, p.IdPanstwa);
  DBLookupComboBoxPanstwo->setCurrentIndex(wybrane ? DBLookupComboBoxPanstwo->findData(*wybrane)
                                                   : -1);
}

// The base class loads the coordinates first, then the country list is rebuilt with the place's
// country selected.
void TFormMiejsceZagr::Wczytaj(const TMiejsce& m) {
  TEdytorMiejsca::Wczytaj(m);
  WczytajPanstwa(m.IdPanstwa);
}

// A new foreign place starts with an empty offset copy, so the table shows only the blank cell.
void TFormMiejsceZagr::RozpocznijDodawanie() {
  WczytajNowe(RodzajZagraniczny);
  Edycja = {};
  PokazPrzesuniecia();
}

// The offsets are read before the place, and Edycja is replaced only when both reads succeed; on
// either failure the previous copy stays.
bool TFormMiejsceZagr::RozpocznijZmiane(std::int32_t idMiejsca) {
  auto e = RozpocznijEdycjePrzesuniec(Magazyn, idMiejsca);
  if (!Udane(e)) {
    PokazBlad(e.Blad());
    return false;
  }
  if (!WczytajZKartoteki(idMiejsca))
    return false;
  Edycja = Wartosc(e);
  PokazPrzesuniecia();
  return true;
}

// Rebuilds every cell from Edycja.Biezace. Example: three offsets give four columns, 0–2 filled
// and 3 blank; `biezaca` 5 is clamped to 3, and -1 moves no cell.
void TFormMiejsceZagr::PokazPrzesuniecia(int biezaca) {
  // The flag stops each setItem's itemChanged from being taken as a user edit.
  Wypelnianie = true;
  // One cell per offset and an empty one at the end for the next.
  const int n = static_cast<int>(Edycja.Biezace.size());
  DBCtrlGridPrzes->clearContents();
  DBCtrlGridPrzes->setColumnCount(n + 1);
  for (int i = 0; i < n; ++i) {
    // TekstGodzin and WpiszPrzesuniecie both use the default QLocale, so a shown decimal separator
    // reads back the same way.
    auto* k =
        new QTableWidgetItem(TekstGodzin(Edycja.Biezace[static_cast<std::size_t>(i)], QLocale()));
    k->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DBCtrlGridPrzes->setItem(0, i, k);
  }
  auto* pusta = new QTableWidgetItem;
  pusta->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  DBCtrlGridPrzes->setItem(0, n, pusta);
  if (biezaca >= 0)
    DBCtrlGridPrzes->setCurrentCell(0, std::min(biezaca, n));
  Wypelnianie = false;
}

// The typed text goes into the copy at its column. The table is then redrawn from the copy
// whatever the outcome, so a refused entry disappears from view before the failure is shown.
void TFormMiejsceZagr::ZmienionaKomorka(int kolumna, const QString& wpisany) {
  const auto s = WpiszPrzesuniecie(Edycja, static_cast<std::size_t>(kolumna), wpisany, QLocale());
  PokazPrzesuniecia(kolumna);
  if (!Udane(s))
    PokazBlad(s.Blad());
}

// Delete acts only on a filled cell; the blank last cell, or no current cell (-1), falls through
// to the base filter. Insert moves to the blank cell, whose index equals the number of offsets,
// and opens its editor. Both keys return true, so the table never handles them.
bool TFormMiejsceZagr::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == DBCtrlGridPrzes && zdarzenie->type() == QEvent::KeyPress) {
    const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
    const int kolumna = DBCtrlGridPrzes->currentColumn();
    if (klawisz == Qt::Key_Delete && kolumna >= 0 &&
        kolumna < static_cast<int>(Edycja.Biezace.size())) {
      UsunPrzesuniecie(Edycja, static_cast<std::size_t>(kolumna));
      PokazPrzesuniecia(kolumna);
      return true;
    }
    if (klawisz == Qt::Key_Insert) {
      const int nowa = static_cast<int>(Edycja.Biezace.size());
      DBCtrlGridPrzes->setCurrentCell(0, nowa);
      DBCtrlGridPrzes->editItem(DBCtrlGridPrzes->item(0, nowa));
      return true;
    }
  }
  return TEdytorMiejsca::eventFilter(obiekt, zdarzenie);
}

// NowePanstwo gives the new country's id, or an empty value; only when there is an id is the list
// reloaded with that country selected.
void TFormMiejsceZagr::DodajPanstwo() {
  if (const auto id = NowePanstwo.NowePanstwo())
    WczytajPanstwa(*id);
}

// Same flow as the Polish editor, but with the foreign checks.
void TFormMiejsceZagr::NacisnietoOK() {
  const auto m = Sprawdzone(SprawdzMiejsceZagraniczne(Magazyn, Formularz()));
  if (!m)
    return;
  // The place and its offsets in one transaction: both or neither.
  auto w = ZapiszMiejsceZPrzesunieciami(Magazyn, *m, Edycja);
  if (!Udane(w)) {
    PokazBlad(w.Blad());
    return;
  }
  Zapisano(Wartosc(w));
}

} // namespace kartoteka

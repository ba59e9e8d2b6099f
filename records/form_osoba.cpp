/*
 * The person editor holds surname, first name, a birth place chosen by kind (Polish or foreign),
 * the birth date and time, and the GMT offset. For a Polish place, the time-zone rules settle the
 * offset from the date and time, and it is shown read-only. For a foreign place, the offset is
 * chosen from that place's stored offsets, with a suggestion based on its zone. The remembered
 * Zatwierdzona* values make recalculation happen only when the date, time or place really change,
 * and Wypelnianie stops signals raised by filling from counting as edits. OK checks the form, may
 * recalculate first, asks about namesakes, then saves.
 */
#include "form_osoba.h"

#include "bledy_okien.h"
#include "miejsca.h"
#include "okna_wynik.h"
#include "osoby.h"
#include "panstwa.h"
#include "pola_pokazowe.h"
#include "porzadek_polski.h"
#include "przesuniecia.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace kartoteka {

namespace {

const QString PodpowiedzMiejsca =
    "Aby szybko wybrać miejscowość, kliknij na liście miejscowości, a następnie wciskaj kolejno "
    "początkowe litery miejscowości.";

constexpr podstawa::TMiejsce Geometria[] = {
    {"Okno", {0, 0, 376, 279}},
    {"LabelNazwisko", {16, 14, 80, 17}},
    {"DBEditNazwisko", {104, 10, 257, 22}},
    {"LabelImie", {16, 40, 80, 17}},
    {"DBEditImie", {104, 36, 257, 22}},
    {"GroupBoxMiejsce", {8, 64, 360, 76}},
    {"GroupBoxData", {8, 146, 360, 96}},
    {"ButtonOK", {212, 248, 75, 25}},
    {"ButtonAnuluj", {293, 248, 75, 25}},
};

// Inside the group "Miejsce urodzenia".
constexpr podstawa::TMiejsce GeometriaMiejsca[] = {
    {"LabelMiejscowosc", {8, 22, 88, 17}},          {"RadioButtonPolska", {96, 20, 80, 20}},
    {"RadioButtonZagraniczna", {184, 20, 110, 20}}, {"LabelNazwa", {8, 48, 88, 17}},
    {"DBLookupComboBoxMiejsce", {96, 44, 257, 22}},
};

// Inside the group "Data i czas urodzenia"; the offset is shown either
// read-only or as a choice, at the same place.
constexpr podstawa::TMiejsce GeometriaDaty[] = {
    {"LabelData", {8, 22, 88, 17}},         {"DBEditData", {96, 18, 80, 22}},
    {"LabelFormatDaty", {184, 22, 90, 17}}, {"LabelGodzina", {8, 48, 88, 17}},
    {"DBEditCzas", {96, 44, 48, 22}},       {"LabelPrzesGMT", {160, 48, 112, 17}},
    {"EditPrzesGMT", {276, 44, 76, 22}},    {"DBLookupComboBoxPrzesGMT", {276, 44, 76, 22}},
    {"LabelStrefa", {8, 72, 344, 17}},
};

} // namespace

TFormOsoba::TFormOsoba(TMagazyn& magazyn, strefy::TDialogiStref dialogi, QWidget* rodzic)
    : TEdytorListy(magazyn, "Osoba", Geometria, TPoleKartoteki::Nazwisko, rodzic),
      Dialogi(std::move(dialogi)) {
  setObjectName("FormOsoba");

  LabelNazwisko = EtykietaPola(this, Geometria, "LabelNazwisko", "&Nazwisko:");
  EditNazwisko = podstawa::Utworz<QLineEdit>(this, Geometria, "DBEditNazwisko");
  EditNazwisko->setMaxLength(DlugoscNazwiska);
  LabelImie = EtykietaPola(this, Geometria, "LabelImie", "&Imię:");
  EditImie = podstawa::Utworz<QLineEdit>(this, Geometria, "DBEditImie");
  EditImie->setMaxLength(DlugoscImienia);

  GroupBoxMiejsce = podstawa::Utworz<QGroupBox>(this, Geometria, "GroupBoxMiejsce");
  GroupBoxMiejsce->setTitle(" Miejsce urodzenia ");
  LabelMiejscowosc =
      EtykietaPola(GroupBoxMiejsce, GeometriaMiejsca, "LabelMiejscowosc", "&Miejscowość:");
  RadioButtonPolska =
      podstawa::Utworz<QRadioButton>(GroupBoxMiejsce, GeometriaMiejsca, "RadioButtonPolska");
  RadioButtonPolska->setText("&polska");
  RadioButtonZagraniczna =
      podstawa::Utworz<QRadioButton>(GroupBoxMiejsce, GeometriaMiejsca, "RadioButtonZagraniczna");
  RadioButtonZagraniczna->setText("&zagraniczna");
  GrupaRodzaju = new QButtonGroup(this);
  GrupaRodzaju->addButton(RadioButtonPolska, RodzajPolski);
  GrupaRodzaju->addButton(RadioButtonZagraniczna, RodzajZagraniczny);
  LabelNazwa = EtykietaPola(GroupBoxMiejsce, GeometriaMiejsca, "LabelNazwa", "Naz&wa:");
  DBLookupComboBoxMiejsce =
      podstawa::Utworz<QComboBox>(GroupBoxMiejsce, GeometriaMiejsca, "DBLookupComboBoxMiejsce");
  DBLookupComboBoxMiejsce->setToolTip(PodpowiedzMiejsca);
  DBLookupComboBoxMiejsce->setMaxVisibleItems(16);

  GroupBoxData = podstawa::Utworz<QGroupBox>(this, Geometria, "GroupBoxData");
  GroupBoxData->setTitle(" Data i czas urodzenia ");
  LabelData = EtykietaPola(GroupBoxData, GeometriaDaty, "LabelData", "&Data:");
  DBEditData = podstawa::Utworz<QLineEdit>(GroupBoxData, GeometriaDaty, "DBEditData");
  // In mask terms: a four-digit year, a two-digit month and a two-digit day, all digits required,
  // with '_' shown as the blank.
  DBEditData->setInputMask("9999-99-99;_");
  LabelFormatDaty = EtykietaPola(GroupBoxData, GeometriaDaty, "LabelFormatDaty", "(rrrr-mm-dd)");
  LabelGodzina = EtykietaPola(GroupBoxData, GeometriaDaty, "LabelGodzina", "&Godzina:");
  DBEditCzas = podstawa::Utworz<QLineEdit>(GroupBoxData, GeometriaDaty, "DBEditCzas");
  // The first hour digit is optional and the other three are required, so both 9:05 and 09:05 fit.
  DBEditCzas->setInputMask("09:99;_");
  LabelPrzesGMT = EtykietaPola(GroupBoxData, GeometriaDaty, "LabelPrzesGMT", "P&rzesunięcie GMT:");
  EditPrzesGMT = podstawa::Utworz<QLineEdit>(GroupBoxData, GeometriaDaty, "EditPrzesGMT");
  // A display only, for the Polish offset: it takes no focus, and its base colour is set to the
  // window colour so it reads like a label.
  EditPrzesGMT->setReadOnly(true);
  EditPrzesGMT->setFocusPolicy(Qt::NoFocus);
  EditPrzesGMT->setAlignment(Qt::AlignRight);
  {
    QPalette p = EditPrzesGMT->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Window));
    EditPrzesGMT->setPalette(p);
  }
  // The list shares EditPrzesGMT's rectangle; OdswiezPrzesuniecie shows exactly one of the two.
  DBLookupComboBoxPrzesGMT =
      podstawa::Utworz<QComboBox>(GroupBoxData, GeometriaDaty, "DBLookupComboBoxPrzesGMT");
  LabelStrefa = EtykietaPola(GroupBoxData, GeometriaDaty, "LabelStrefa", {});

  UtworzPrzyciski(Geometria);

  // Alt and the underlined letter reach each field.
  LabelNazwisko->setBuddy(EditNazwisko);
  LabelImie->setBuddy(EditImie);
  LabelMiejscowosc->setBuddy(RadioButtonPolska);
  LabelNazwa->setBuddy(DBLookupComboBoxMiejsce);
  LabelData->setBuddy(DBEditData);
  LabelGodzina->setBuddy(DBEditCzas);
  // The read-only edit takes no focus, so the label points at the list.
  LabelPrzesGMT->setBuddy(DBLookupComboBoxPrzesGMT);

  setTabOrder(EditNazwisko, EditImie);
  setTabOrder(EditImie, RadioButtonPolska);
  setTabOrder(RadioButtonPolska, RadioButtonZagraniczna);
  setTabOrder(RadioButtonZagraniczna, DBLookupComboBoxMiejsce);
  setTabOrder(DBLookupComboBoxMiejsce, DBEditData);
  setTabOrder(DBEditData, DBEditCzas);
  setTabOrder(DBEditCzas, DBLookupComboBoxPrzesGMT);
  setTabOrder(DBLookupComboBoxPrzesGMT, ButtonOK);
  setTabOrder(ButtonOK, ButtonAnuluj);

  EnterJakTab = new TEnterJakTab(*this);
  EnterJakTab->Zainstaluj();
  // When the date or the time loses focus, eventFilter checks the text before the field counts as
  // committed.
  DBEditData->installEventFilter(this);
  DBEditCzas->installEventFilter(this);

  connect(GrupaRodzaju, &QButtonGroup::idClicked, this, [this] { ZmienionoRodzaj(); });
  // A place picked by the user counts as committed at once; index changes made while the list is
  // being filled are ignored.
  connect(DBLookupComboBoxMiejsce, &QComboBox::currentIndexChanged, this, [this] {
    if (!Wypelnianie)
      ZatwierdzonoPole();
  });
  // editingFinished can come together with the focus-out handled in eventFilter. ZatwierdzonoPole
  // compares with the remembered values, so a repeat does nothing.
  connect(DBEditData, &QLineEdit::editingFinished, this, [this] { ZatwierdzonoPole(); });
  connect(DBEditCzas, &QLineEdit::editingFinished, this, [this] { ZatwierdzonoPole(); });
}

// As for places: the question names the person when found, and otherwise uses the generic text.
QString TFormOsoba::PytanieOUsuniecie(std::int32_t idOsoby) const {
  const auto o = ZnajdzOsobe(Magazyn, idOsoby);
  return Udane(o) && Wartosc(o) ? PytanieUsunieciaOsoby(Wartosc(o)->Nazwisko, Wartosc(o)->Imie)
                                : PytanieUsuniecia;
}

TStatus TFormOsoba::UsunZKartoteki(std::int32_t idOsoby) {
  return UsunOsobe(Magazyn, idOsoby);
}

// IdOsoby 0 marks a new person; the date format hint is shown only when adding.
void TFormOsoba::RozpocznijDodawanie() {
  IdOsoby = 0;
  LabelFormatDaty->show();
  Przygotuj(TOsoba{});
}

bool TFormOsoba::RozpocznijZmiane(std::int32_t idOsoby) {
  auto o = WczytajOsobe(Magazyn, idOsoby);
  if (!Udane(o)) {
    PokazBlad(o.Blad());
    return false;
  }
  IdOsoby = idOsoby;
  LabelFormatDaty->hide();
  Przygotuj(Wartosc(o));
  return true;
}

// Fills every control while Wypelnianie is set and records the shown date, time and place as
// committed, so nothing is recalculated until the user changes one of them. The stored offset is
// kept and only displayed.
void TFormOsoba::Przygotuj(const TOsoba& osoba) {
  Wypelnianie = true;
  EditNazwisko->setText(osoba.Nazwisko);
  EditImie->setText(osoba.Imie);
  int rodzaj = RodzajPolski;
  StrefaMiejsca.clear();
  // The place's kind picks the radio button; with no place or a failed lookup, the kind stays
  // Polish.
  if (osoba.IdMiejsca != 0) {
    auto m = ZnajdzMiejsce(Magazyn, osoba.IdMiejsca);
    if (Udane(m) && Wartosc(m))
      rodzaj = Wartosc(m)->Rodzaj;
  }
  GrupaRodzaju->button(rodzaj)->setChecked(true);
  WczytajMiejsca(rodzaj);
  // A place deleted since (or never found) leaves the list empty.
  DBLookupComboBoxMiejsce->setCurrentIndex(DBLookupComboBoxMiejsce->findData(osoba.IdMiejsca));
  // A new person gets an empty date rather than the text of a default date, so the mask shows its
  // blanks.
  DBEditData->setText(osoba.IdOsoby != 0 ? TekstDatyPola(osoba.Data) : QString());
  DBEditCzas->setText(TekstCzasuPola(osoba.Czas));
  PrzesGMT = osoba.PrzesGMT;
  ZatwierdzonaData = DBEditData->text();
  ZatwierdzonyCzas = DBEditCzas->text();
  ZatwierdzoneMiejsce = IdMiejsca();
  LabelStrefa->clear();
  Wypelnianie = false;
  OdswiezPrzesuniecie();
}

bool TFormOsoba::Polska() const {
  return RadioButtonPolska->isChecked();
}

std::int32_t TFormOsoba::IdMiejsca() const {
  const QVariant v = DBLookupComboBoxMiejsce->currentData();
  return v.isValid() ? v.toInt() : 0;
}

// Saves and restores the caller's Wypelnianie, so a call from Przygotuj or ZmienionoRodzaj does
// not end their filling early. The list is left with no selection.
void TFormOsoba::WczytajMiejsca(int rodzaj) {
  const bool bylo = Wypelnianie;
  Wypelnianie = true;
  DBLookupComboBoxMiejsce->clear();
  auto lista = ListaMiejsc(Magazyn, rodzaj);
  if (!Udane(lista)) {
    PokazBlad(lista.Blad());
    Wypelnianie = bylo;
    return;
  }
  std::vector<TMiejsce>& miejsca = Wartosc(lista);
  SortujMiejsca(miejsca);
  // Foreign names may repeat in different countries: those get the country.
  QHash<QString, int> ile;
  for (const TMiejsce& m : miejsca)
    ++ile[m.Nazwa];
  QHash<std::int32_t, QString> panstwa;
  if (rodzaj == RodzajZagraniczny) {
    auto p = ListaPanstw(Magazyn);
    if (Udane(p))
      for (const TPanstwo& x : Wartosc(p))
        panstwa.insert(x.IdPanstwa, x.Nazwa);
  }
  for (const TMiejsce& m : miejsca) {
    QString tekst = m.Nazwa;
    if (ile.value(m.Nazwa) > 1 && m.IdPanstwa)
      tekst += " (" + panstwa.value(*m.IdPanstwa) + ")";
    DBLookupComboBoxMiejsce->addItem(tekst, m.IdMiejsca);
    // The default user role holds the place id; UserRole + 1 holds the zone, which
    // OdswiezPrzesuniecie reads for its suggestion.
    DBLookupComboBoxMiejsce->setItemData(DBLookupComboBoxMiejsce->count() - 1, m.Strefa,
                                         Qt::UserRole + 1);
  }
  DBLookupComboBoxMiejsce->setCurrentIndex(-1);
  Wypelnianie = bylo;
}

void TFormOsoba::ZmienionoRodzaj() {
  const int rodzaj = Polska() ? RodzajPolski : RodzajZagraniczny;
  // The id is read before WczytajMiejsca clears the list.
  const std::int32_t id = IdMiejsca();
  Wypelnianie = true;
  WczytajMiejsca(rodzaj);
  // The place stays when it is of the new kind, else the person has none.
  DBLookupComboBoxMiejsce->setCurrentIndex(id != 0 ? DBLookupComboBoxMiejsce->findData(id) : -1);
  Wypelnianie = false;
  ZatwierdzoneMiejsce = -1; // the kind changed: settle the offset again
  ZatwierdzonoPole();
}

// Example: leaving an unchanged date keeps all three values equal, so nothing happens; changing
// 14:30 to 14:45 updates the remembered time and schedules one recalculation.
void TFormOsoba::ZatwierdzonoPole() {
  if (Wypelnianie)
    return;
  const QString data = DBEditData->text();
  const QString czas = DBEditCzas->text();
  const std::int32_t miejsce = IdMiejsca();
  if (data == ZatwierdzonaData && czas == ZatwierdzonyCzas && miejsce == ZatwierdzoneMiejsce)
    return;
  ZatwierdzonaData = data;
  ZatwierdzonyCzas = czas;
  ZatwierdzoneMiejsce = miejsce;
  // Settled after the event that committed the field: the rules may open a dialog.
  QTimer::singleShot(0, this, [this] { PrzeliczPrzesuniecie(); });
}

// The offset is cleared first. So a foreign place, no place, or an unreadable date or time leaves
// no offset; only a Polish place with a readable date and time gets one from the rules.
void TFormOsoba::PrzeliczPrzesuniecie() {
  PrzesGMT.reset();
  LabelStrefa->clear();
  const auto data = DataZPola(DBEditData->text());
  const auto czas = CzasZPola(DBEditCzas->text());
  if (IdMiejsca() != 0 && data && czas && Polska()) {
    // A year the program cannot take is said first: no offset is asked for it.
    if (const TStatus rok = SprawdzRokUrodzenia(data->Rok); !rok) {
      PokazSprawdzenie(rok.Blad());
      OdswiezPrzesuniecie();
      return;
    }
    // The rules receive the date and time as one encoded value and may ask the user through
    // Dialogi; their message, if any, is shown afterwards.
    const TUstalenieGMT u = UstalPrzesuniecie(obliczenia::ZakodujDateCzas(*data, *czas), Dialogi);
    PrzesGMT = u.Minuty;
    if (!u.Komunikat.isEmpty())
      Pokaz(u.Komunikat);
  }
  OdswiezPrzesuniecie();
}

void TFormOsoba::OdswiezPrzesuniecie() {
  const bool polska = Polska();
  EditPrzesGMT->setVisible(polska);
  DBLookupComboBoxPrzesGMT->setVisible(!polska);
  if (polska) {
    EditPrzesGMT->setText(PrzesGMT ? PrzesFormat(*PrzesGMT) : QString());
    LabelStrefa->clear();
    return;
  }
  // For a foreign place the list is rebuilt from the place's stored offsets. It stays empty and
  // disabled when there is no place, the read fails, or no offsets are stored.
  DBLookupComboBoxPrzesGMT->clear();
  DBLookupComboBoxPrzesGMT->setEnabled(false);
  const std::int32_t idMiejsca = IdMiejsca();
  if (idMiejsca == 0)
    return;
  auto lista = PrzesunieciaMiejsca(Magazyn, idMiejsca);
  if (!Udane(lista)) {
    PokazBlad(lista.Blad());
    return;
  }
  const std::vector<int>& przes = Wartosc(lista);
  if (przes.empty())
    return;
  for (int p : przes)
    DBLookupComboBoxPrzesGMT->addItem(PrzesFormat(p), p);
  DBLookupComboBoxPrzesGMT->setEnabled(true);
  DBLookupComboBoxPrzesGMT->setCurrentIndex(-1);
  // A kept offset wins. Only without one, and with a readable date and time, is a suggestion asked
  // for from the place's zone, and its description goes to LabelStrefa. A value that is not in the
  // list leaves no selection.
  std::optional<std::int32_t> wybrane = PrzesGMT;
  const auto data = DataZPola(DBEditData->text());
  const auto czas = CzasZPola(DBEditCzas->text());
  if (!wybrane && data && czas) {
    const QString strefa = DBLookupComboBoxMiejsce->currentData(Qt::UserRole + 1).toString();
    const TPodpowiedzPrzesuniecia p = PodpowiedzPrzesuniecia(strefa, *data, *czas, przes, Dialogi);
    wybrane = p.Minuty;
    LabelStrefa->setText(p.Opis);
    LabelStrefa->setToolTip(p.Opis);
  }
  if (wybrane)
    DBLookupComboBoxPrzesGMT->setCurrentIndex(DBLookupComboBoxPrzesGMT->findData(*wybrane));
}

// ListaPrzesuniecAktywna tells the checks whether a foreign offset could be chosen;
// WybranePrzesuniecie is set only when an item is current.
TFormularzOsoby TFormOsoba::Formularz() const {
  TFormularzOsoby f;
  f.IdOsoby = IdOsoby;
  f.Nazwisko = EditNazwisko->text();
  f.Imie = EditImie->text();
  f.IdMiejsca = IdMiejsca();
  f.Polska = Polska();
  f.Data = DBEditData->text();
  f.Czas = DBEditCzas->text();
  f.PrzesGMT = PrzesGMT;
  f.ListaPrzesuniecAktywna = DBLookupComboBoxPrzesGMT->isEnabled();
  if (const QVariant v = DBLookupComboBoxPrzesGMT->currentData(); v.isValid())
    f.WybranePrzesuniecie = v.toInt();
  return f;
}

void TFormOsoba::NacisnietoOK() {
  // A field whose edit is still open counts as committed by OK.
  ZatwierdzonaData = DBEditData->text();
  ZatwierdzonyCzas = DBEditCzas->text();
  const auto s = SprawdzFormularzOsoby(Magazyn, Formularz());
  // Both names are trimmed in their edits whatever the check's outcome, so the user sees the text
  // the check worked on.
  if (EditNazwisko->text() != EditNazwisko->text().trimmed())
    EditNazwisko->setText(EditNazwisko->text().trimmed());
  if (EditImie->text() != EditImie->text().trimmed())
    EditImie->setText(EditImie->text().trimmed());
  if (!Udane(s)) {
    PokazSprawdzenie(s.Blad());
    return;
  }
  if (s->Przelicz) {
    // The user sees the settled offset and confirms once more.
    PrzeliczPrzesuniecie();
    return;
  }
  // A non-empty question means possible namesakes; if the user declines, focus goes back to the
  // surname and nothing is saved.
  auto pytanie = PytanieOImiennikow(Magazyn, s->Osoba);
  if (!Udane(pytanie)) {
    PokazBlad(pytanie.Blad());
    return;
  }
  if (!Wartosc(pytanie).isEmpty()) {
    if (!Potwierdz(Wartosc(pytanie))) {
      UstawFokus(TPoleKartoteki::Nazwisko);
      return;
    }
  }
  auto zapis = ZapiszOsobe(Magazyn, s->Osoba);
  if (!Udane(zapis)) {
    PokazBlad(zapis.Blad());
    return;
  }
  Zapisano(Wartosc(zapis));
}

// PrzesGMT maps to the offset list even for a Polish place, where that list is hidden.
QWidget* TFormOsoba::Kontrolka(TPoleKartoteki pole) const {
  using enum TPoleKartoteki;
  const std::pair<TPoleKartoteki, QWidget*> kontrolki[] = {
      {Nazwisko, EditNazwisko}, {Imie, EditImie},   {IdMiejsca, DBLookupComboBoxMiejsce},
      {Data, DBEditData},       {Czas, DBEditCzas}, {PrzesGMT, DBLookupComboBoxPrzesGMT},
  };
  for (const auto& [p, w] : kontrolki)
    if (p == pole)
      return w;
  return nullptr;
}

// Only the date or time of a visible dialog is checked, and not while WKomunikacie holds.
bool TFormOsoba::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (zdarzenie->type() == QEvent::FocusOut && !WKomunikacie() && isVisible() &&
      (obiekt == DBEditData || obiekt == DBEditCzas)) {
    auto* pole = static_cast<QLineEdit*>(obiekt);
    // Gives the conversion error of the field's text, or none when it converts.
    const auto blad = BladKonwersji(
        pole == DBEditData ? TPoleKartoteki::Data : TPoleKartoteki::Czas, pole->text());
    const auto powod = static_cast<QFocusEvent*>(zdarzenie)->reason();
    // Leaving for "Anuluj" or another window is no commit of the field.
    QWidget* dokad = QApplication::focusWidget();
    // If the text is invalid and focus left by Tab or a click inside the dialog, the error is
    // reported after the focus change and focus returns to the field. Leaving for another window,
    // a popup or Anuluj reports nothing and commits nothing. A valid field is committed whatever
    // the reason.
    if (powod != Qt::ActiveWindowFocusReason && powod != Qt::PopupFocusReason &&
        dokad != ButtonAnuluj && blad) {
      const QString tekst = podstawa::TekstBleduOkna(*blad);
      // Visibility is checked again when the deferred call runs, since the dialog may have closed
      // in between.
      QTimer::singleShot(0, this, [this, pole, tekst] {
        if (!isVisible())
          return;
        Pokaz(tekst);
        pole->setFocus(Qt::OtherFocusReason);
      });
    } else if (!blad) {
      ZatwierdzonoPole();
    }
  }
  return TEdytorListy::eventFilter(obiekt, zdarzenie);
}

} // namespace kartoteka

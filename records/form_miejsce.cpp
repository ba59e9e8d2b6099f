#include "form_miejsce.h"

#include "form_panstwo.h"
#include "miejsca.h"
#include "okna_wynik.h"
#include "panstwa.h"
#include "polozenie.h"
#include "porzadek_polski.h"
#include "wyglad.h"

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

namespace kartoteka::okna {

namespace {

template <class T> T* Utworz(QWidget* rodzic, const char* nazwa, QRect miejsce) {
  auto* w = new T(rodzic);
  w->setObjectName(nazwa);
  w->setGeometry(miejsce);
  return w;
}

QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst, QRect miejsce) {
  auto* e = Utworz<QLabel>(rodzic, nazwa, miejsce);
  e->setText(tekst);
  return e;
}

// Degree and minute edits take digits only.
QLineEdit* PoleCyfr(QWidget* rodzic, const char* nazwa, QRect miejsce, int cyfr) {
  auto* e = Utworz<QLineEdit>(rodzic, nazwa, miejsce);
  e->setMaxLength(cyfr);
  e->setAlignment(Qt::AlignRight);
  e->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QString("[0-9]{0,%1}").arg(cyfr)), e));
  return e;
}

constexpr int SzerokoscKomorki = 40;
constexpr int WysokoscKomorki = 25;
constexpr int WidoczneKomorki = 8;

} // namespace

TEdytorMiejsca::TEdytorMiejsca(TMagazyn& magazyn, QWidget* rodzic)
    : QDialog(rodzic), Magazyn(magazyn) {
  Zmiany_ = new TZmianyUzytkownika(*this);
  LabelNazwa = Etykieta(this, "LabelNazwa", "&Nazwa:", {16, 18, 130, 17});
  DBEditNazwa = Utworz<QLineEdit>(this, "DBEditNazwa", {150, 14, 110, 22});
  DBEditNazwa->setMaxLength(50);
  LabelDlugosc = Etykieta(this, "LabelDlugosc", "&Długość geograficzna:", {16, 50, 130, 17});
  EditDlugStopnie = PoleCyfr(this, "EditDlugStopnie", {150, 46, 36, 22}, 3);
  EditDlugMinuty = PoleCyfr(this, "EditDlugMinuty", {192, 46, 28, 22}, 2);
  LabelSzerokosc = Etykieta(this, "LabelSzerokosc", "&Szerokość geograficzna:", {16, 82, 130, 17});
  EditSzerStopnie = PoleCyfr(this, "EditSzerStopnie", {150, 78, 36, 22}, 3);
  EditSzerMinuty = PoleCyfr(this, "EditSzerMinuty", {192, 78, 28, 22}, 2);
  LabelNazwa->setBuddy(DBEditNazwa);
  LabelDlugosc->setBuddy(EditDlugStopnie);
  LabelSzerokosc->setBuddy(EditSzerStopnie);
  ButtonOK = new QPushButton("OK", this);
  ButtonOK->setObjectName("ButtonOK");
  ButtonOK->setAutoDefault(false);
  ButtonAnuluj = new QPushButton("&Anuluj", this);
  ButtonAnuluj->setObjectName("ButtonAnuluj");
  ButtonAnuluj->setAutoDefault(false);
  connect(ButtonOK, &QPushButton::clicked, this, [this] { NacisnietoOK(); });
  connect(ButtonAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<std::int32_t> TEdytorMiejsca::DodajMiejsce() {
  RozpocznijDodawanie();
  podstawa::WysrodkujNaEkranie(*this);
  if (exec() != QDialog::Accepted)
    return std::nullopt;
  return IdOstatniego_;
}

std::optional<std::int32_t> TEdytorMiejsca::ZmienMiejsce(std::int32_t idMiejsca) {
  if (!RozpocznijZmiane(idMiejsca))
    return std::nullopt;
  podstawa::WysrodkujNaEkranie(*this);
  if (exec() != QDialog::Accepted)
    return std::nullopt;
  return IdOstatniego_;
}

bool TEdytorMiejsca::UsunMiejsce(std::int32_t idMiejsca) {
  QWidget* nad = parentWidget() ? parentWidget() : QApplication::activeWindow();
  const auto m = ZnajdzMiejsce(Magazyn, idMiejsca);
  const QString pytanie =
      Udane(m) && Wartosc(m) ? PytanieUsunieciaMiejsca(Wartosc(m)->Nazwa) : PytanieUsuniecia;
  if (!Komunikaty.Potwierdz(nad, pytanie))
    return false;
  // The store refuses a place that persons were born in, with its message.
  auto s = kartoteka::UsunMiejsce(Magazyn, idMiejsca);
  if (!Udane(s)) {
    Komunikaty.Pokaz(nad, TekstBledu(s));
    return false;
  }
  return true;
}

void TEdytorMiejsca::Wczytaj(const TMiejsce& m) {
  IdMiejsca = m.IdMiejsca;
  Strefa = m.Strefa;
  DBEditNazwa->setText(m.Nazwa);
  const auto [ds, dm] = StopnieMinuty(m.Dlugosc);
  const auto [ss, sm] = StopnieMinuty(m.Szerokosc);
  EditDlugStopnie->setText(ds);
  EditDlugMinuty->setText(dm);
  EditSzerStopnie->setText(ss);
  EditSzerMinuty->setText(sm);
  if (PolkulaDlug)
    PolkulaDlug->setCurrentIndex(m.Dlugosc < 0 ? 0 : m.Dlugosc > 0 ? 1 : -1);
  if (PolkulaSzer)
    PolkulaSzer->setCurrentIndex(m.Szerokosc < 0 ? 0 : m.Szerokosc > 0 ? 1 : -1);
}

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

QWidget* TEdytorMiejsca::Kontrolka(TPoleKartoteki pole) const {
  switch (pole) {
  case TPoleKartoteki::Nazwa:
    return DBEditNazwa;
  case TPoleKartoteki::SzerStopnie:
    return EditSzerStopnie;
  case TPoleKartoteki::SzerMinuty:
    return EditSzerMinuty;
  case TPoleKartoteki::SzerPolkula:
    return PolkulaSzer;
  case TPoleKartoteki::DlugStopnie:
    return EditDlugStopnie;
  case TPoleKartoteki::DlugMinuty:
    return EditDlugMinuty;
  case TPoleKartoteki::DlugPolkula:
    return PolkulaDlug;
  case TPoleKartoteki::IdPanstwa:
    return Panstwo;
  default:
    return nullptr;
  }
}

void TEdytorMiejsca::Blad(const TBlad& blad) {
  const QString nazwa = DBEditNazwa->text().trimmed();
  if (nazwa != DBEditNazwa->text())
    DBEditNazwa->setText(nazwa);
  Komunikaty.Pokaz(this, kartoteka::TekstBledu(blad));
  if (QWidget* w = Kontrolka(PoleBledu(blad)))
    w->setFocus(Qt::OtherFocusReason);
}

void TEdytorMiejsca::showEvent(QShowEvent* zdarzenie) {
  QDialog::showEvent(zdarzenie);
  DBEditNazwa->setFocus(Qt::OtherFocusReason);
}

void TEdytorMiejsca::reject() {
  if (MoznaPorzucic(*this, *Zmiany_, Komunikaty))
    QDialog::reject();
}

TFormMiejsce::TFormMiejsce(TMagazyn& magazyn, QWidget* rodzic) : TEdytorMiejsca(magazyn, rodzic) {
  setObjectName("FormMiejsce");
  podstawa::UstawDialog(*this, "Miejscowość", 276, 166);
  LabelE = Etykieta(this, "LabelE", "E", {228, 50, 20, 17});
  LabelN = Etykieta(this, "LabelN", "N", {228, 82, 20, 17});
  ButtonOK->setGeometry(104, 128, 75, 25);
  ButtonAnuluj->setGeometry(185, 128, 75, 25);
  setTabOrder(DBEditNazwa, EditDlugStopnie);
  setTabOrder(EditDlugStopnie, EditDlugMinuty);
  setTabOrder(EditDlugMinuty, EditSzerStopnie);
  setTabOrder(EditSzerStopnie, EditSzerMinuty);
  setTabOrder(EditSzerMinuty, ButtonOK);
  (new TEnterJakTab(*this))->Zainstaluj();
}

void TFormMiejsce::RozpocznijDodawanie() {
  TMiejsce m;
  m.Rodzaj = RodzajPolski;
  Wczytaj(m);
  // A new place starts with empty coordinates, not with 0° 0'.
  for (QLineEdit* e : {EditDlugStopnie, EditDlugMinuty, EditSzerStopnie, EditSzerMinuty})
    e->clear();
}

bool TFormMiejsce::RozpocznijZmiane(std::int32_t idMiejsca) {
  auto m = WczytajMiejsce(Magazyn, idMiejsca);
  if (!Udane(m)) {
    Komunikaty.Pokaz(this, TekstBledu(m));
    return false;
  }
  Wczytaj(Wartosc(m));
  return true;
}

void TFormMiejsce::NacisnietoOK() {
  const auto s = SprawdzMiejscePolskie(Magazyn, Formularz());
  if (!Udane(s)) {
    Blad(s.Blad());
    return;
  }
  DBEditNazwa->setText(s->Nazwa);
  auto w = ZapiszMiejsce(Magazyn, *s);
  if (!Udane(w)) {
    Komunikaty.Pokaz(this, TekstBledu(w));
    return;
  }
  IdOstatniego_ = Wartosc(w);
  accept();
}

TFormMiejsceZagr::TFormMiejsceZagr(TMagazyn& magazyn, TFormPanstwo& nowePanstwo, QWidget* rodzic)
    : TEdytorMiejsca(magazyn, rodzic), NowePanstwo(nowePanstwo) {
  setObjectName("FormMiejsceZagr");
  podstawa::UstawDialog(*this, "Miejscowość", 355, 288);
  DBEditNazwa->setGeometry(150, 14, 190, 22);
  ComboBoxDlug = Utworz<QComboBox>(this, "ComboBoxDlug", {226, 46, 48, 22});
  ComboBoxDlug->addItems({"E", "W"});
  ComboBoxSzer = Utworz<QComboBox>(this, "ComboBoxSzer", {226, 78, 48, 22});
  ComboBoxSzer->addItems({"S", "N"});
  PolkulaDlug = ComboBoxDlug;
  PolkulaSzer = ComboBoxSzer;
  LabelPanstwo = Etykieta(this, "LabelPanstwo", "&Państwo:", {16, 114, 130, 17});
  // Country names run to forty-odd letters: the list has a row of its own.
  DBLookupComboBoxPanstwo = Utworz<QComboBox>(this, "DBLookupComboBoxPanstwo", {16, 138, 324, 22});
  DBLookupComboBoxPanstwo->setMaxVisibleItems(16);
  Panstwo = DBLookupComboBoxPanstwo;
  ButtonDodajPanstwo = Utworz<QPushButton>(this, "ButtonDodajPanstwo", {276, 108, 64, 25});
  ButtonDodajPanstwo->setText("D&odaj...");
  ButtonDodajPanstwo->setAutoDefault(false);
  LabelPrzesuniecia =
      Etykieta(this, "LabelPrzesuniecia", "P&rzesunięcia względem czasu GMT:", {16, 172, 250, 17});
  DBCtrlGridPrzes = Utworz<QTableWidget>(this, "DBCtrlGridPrzes", {16, 190, 0, 0});
  LabelPanstwo->setBuddy(DBLookupComboBoxPanstwo);
  LabelPrzesuniecia->setBuddy(DBCtrlGridPrzes);
  DBCtrlGridPrzes->setRowCount(1);
  DBCtrlGridPrzes->horizontalHeader()->hide();
  DBCtrlGridPrzes->verticalHeader()->hide();
  DBCtrlGridPrzes->horizontalHeader()->setDefaultSectionSize(SzerokoscKomorki);
  DBCtrlGridPrzes->verticalHeader()->setDefaultSectionSize(WysokoscKomorki);
  DBCtrlGridPrzes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  DBCtrlGridPrzes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  DBCtrlGridPrzes->setSelectionMode(QAbstractItemView::SingleSelection);
  DBCtrlGridPrzes->setEditTriggers(QAbstractItemView::AllEditTriggers);
  DBCtrlGridPrzes->setToolTip(
      "Przesunięcia w godzinach (np. 1 lub 5,75). Insert dodaje przesunięcie, Delete usuwa.");
  const int ramka = 2 * DBCtrlGridPrzes->frameWidth();
  DBCtrlGridPrzes->setGeometry(16, 190, WidoczneKomorki * SzerokoscKomorki + ramka,
                               WysokoscKomorki + ramka +
                                   DBCtrlGridPrzes->horizontalScrollBar()->sizeHint().height());
  DBCtrlGridPrzes->installEventFilter(this);
  ButtonOK->setGeometry(184, 252, 75, 25);
  ButtonAnuluj->setGeometry(265, 252, 75, 25);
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
    if (Wypelnianie)
      return;
    const int kolumna = k->column();
    const QString tekst = k->text();
    QTimer::singleShot(0, this, [this, kolumna, tekst] { ZmienionaKomorka(kolumna, tekst); });
  });
}

void TFormMiejsceZagr::WczytajPanstwa(std::optional<std::int32_t> wybrane) {
  DBLookupComboBoxPanstwo->clear();
  auto lista = ListaPanstw(Magazyn);
  if (!Udane(lista)) {
    Komunikaty.Pokaz(this, TekstBledu(lista));
    return;
  }
  std::vector<TPanstwo>& panstwa = Wartosc(lista);
  SortujPanstwa(panstwa);
  for (const TPanstwo& p : panstwa)
    DBLookupComboBoxPanstwo->addItem(p.Nazwa, p.IdPanstwa);
  DBLookupComboBoxPanstwo->setCurrentIndex(wybrane ? DBLookupComboBoxPanstwo->findData(*wybrane)
                                                   : -1);
}

void TFormMiejsceZagr::RozpocznijDodawanie() {
  TMiejsce m;
  m.Rodzaj = RodzajZagraniczny;
  Wczytaj(m);
  for (QLineEdit* e : {EditDlugStopnie, EditDlugMinuty, EditSzerStopnie, EditSzerMinuty})
    e->clear();
  WczytajPanstwa(std::nullopt);
  Edycja = {};
  PokazPrzesuniecia();
}

bool TFormMiejsceZagr::RozpocznijZmiane(std::int32_t idMiejsca) {
  auto m = WczytajMiejsce(Magazyn, idMiejsca);
  if (!Udane(m)) {
    Komunikaty.Pokaz(this, TekstBledu(m));
    return false;
  }
  auto e = RozpocznijEdycjePrzesuniec(Magazyn, idMiejsca);
  if (!Udane(e)) {
    Komunikaty.Pokaz(this, TekstBledu(e));
    return false;
  }
  Wczytaj(Wartosc(m));
  WczytajPanstwa(Wartosc(m).IdPanstwa);
  Edycja = Wartosc(e);
  PokazPrzesuniecia();
  return true;
}

void TFormMiejsceZagr::PokazPrzesuniecia(int biezaca) {
  Wypelnianie = true;
  // One cell per offset and an empty one at the end for the next.
  const int n = static_cast<int>(Edycja.Biezace.size());
  DBCtrlGridPrzes->clearContents();
  DBCtrlGridPrzes->setColumnCount(n + 1);
  for (int i = 0; i < n; ++i) {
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

void TFormMiejsceZagr::ZmienionaKomorka(int kolumna, const QString& wpisany) {
  const auto s = WpiszPrzesuniecie(Edycja, static_cast<std::size_t>(kolumna), wpisany, QLocale());
  PokazPrzesuniecia(kolumna);
  if (!Udane(s))
    Komunikaty.Pokaz(this, TekstBledu(s));
}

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

void TFormMiejsceZagr::DodajPanstwo() {
  if (const auto id = NowePanstwo.NowePanstwo())
    WczytajPanstwa(*id);
}

void TFormMiejsceZagr::NacisnietoOK() {
  const auto s = SprawdzMiejsceZagraniczne(Magazyn, Formularz());
  if (!Udane(s)) {
    Blad(s.Blad());
    return;
  }
  DBEditNazwa->setText(s->Nazwa);
  // The place and its offsets in one transaction: both or neither.
  auto w = ZapiszMiejsceZPrzesunieciami(Magazyn, *s, Edycja);
  if (!Udane(w)) {
    Komunikaty.Pokaz(this, TekstBledu(w));
    return;
  }
  IdOstatniego_ = Wartosc(w);
  accept();
}

} // namespace kartoteka::okna

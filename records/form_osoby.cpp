#include "form_osoby.h"

#include "dane_urodz.h"
#include "form_osoba.h"
#include "okna_wynik.h"
#include "pola_pokazowe.h"
#include "porzadek_polski.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kartoteka::okna {

namespace {

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& tekst) {
  auto* p = new QPushButton(tekst, rodzic);
  p->setObjectName(nazwa);
  p->setAutoDefault(false);
  p->setMinimumWidth(75);
  return p;
}

bool CzyEnter(QEvent* zdarzenie) {
  if (zdarzenie->type() != QEvent::KeyPress)
    return false;
  const int k = static_cast<QKeyEvent*>(zdarzenie)->key();
  return k == Qt::Key_Return || k == Qt::Key_Enter;
}

} // namespace

TListaOsob::TListaOsob(TMagazyn& magazyn, TFormOsoba& edytor, QWidget* rodzic)
    : QDialog(rodzic), Magazyn(magazyn), Edytor(edytor) {
  ModelOsob = new TModelOsob(
      magazyn, {"Nazwisko i imię", "Miejsce urodzenia", "Data i czas urodzenia"}, this);
  Panel = new TPanelListy(
      ModelOsob,
      [this](const QString& tekst) {
        if (auto s = ModelOsob->Wczytaj(tekst); !Udane(s))
          Komunikaty.Pokaz(this, TekstBledu(s));
      },
      this);
  Panel->Siatka->horizontalHeader()->resizeSection(0, 230);
  Panel->Siatka->horizontalHeader()->resizeSection(1, 262);
  Panel->Siatka->horizontalHeader()->setStretchLastSection(true);
  ButtonDodaj = Przycisk(this, "ButtonDodaj", "&Dodaj");
  ButtonZmien = Przycisk(this, "ButtonZmien", "&Zmień");
  ButtonUsun = Przycisk(this, "ButtonUsun", "&Usuń");
  connect(ButtonDodaj, &QPushButton::clicked, this, &TListaOsob::Dodaj);
  connect(ButtonZmien, &QPushButton::clicked, this, &TListaOsob::Zmien);
  connect(ButtonUsun, &QPushButton::clicked, this, &TListaOsob::Usun);
  connect(Panel->Siatka, &QAbstractItemView::doubleClicked, this, [this] { Zmien(); });
  Panel->Siatka->installEventFilter(this);
  // A hidden list reads when it is shown.
  connect(&Magazyn.Zmiany, &TZmianyKartoteki::Zmieniono, this, [this] {
    if (isVisible())
      Odswiez();
  });
}

void TListaOsob::showEvent(QShowEvent* zdarzenie) {
  QDialog::showEvent(zdarzenie);
  Odswiez();
}

std::optional<TWierszOsoby> TListaOsob::OsobaWBazie(std::int32_t idOsoby) {
  auto w = ZnajdzWierszOsoby(Magazyn, idOsoby);
  if (!Udane(w)) {
    Komunikaty.Pokaz(this, TekstBledu(w));
    return std::nullopt;
  }
  if (!Wartosc(w)) {
    Komunikaty.Pokaz(this, "Tej osoby nie ma już w kartotece: została usunięta.");
    Odswiez();
    return std::nullopt;
  }
  return *Wartosc(w);
}

void TListaOsob::Odswiez(std::optional<std::int32_t> idOsoby) {
  if (!idOsoby)
    idOsoby = Panel->Biezacy();
  Panel->Filtruj(Panel->EditFiltr->text());
  if (idOsoby)
    Panel->UstawBiezacy(*idOsoby);
}

bool TListaOsob::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == Panel->Siatka && CzyEnter(zdarzenie)) {
    ObliczKosmotyp();
    return true;
  }
  return QDialog::eventFilter(obiekt, zdarzenie);
}

std::optional<TWierszOsoby> TListaOsob::Biezaca() const {
  const int wiersz = Panel->WierszModelu(Panel->Siatka->currentIndex());
  return wiersz < 0 ? std::nullopt : ModelOsob->Osoba(wiersz);
}

void TListaOsob::Dodaj() {
  if (const auto id = Edytor.DodajOsobe())
    Odswiez(*id);
}

void TListaOsob::Zmien() {
  const auto id = Panel->Biezacy();
  if (!id)
    return;
  if (const auto nowy = Edytor.ZmienOsobe(*id))
    Odswiez(*nowy);
}

void TListaOsob::Usun() {
  const auto id = Panel->Biezacy();
  if (!id)
    return;
  if (Edytor.UsunOsobe(*id))
    Odswiez();
}

TFormOsoby::TFormOsoby(TMagazyn& magazyn, TFormOsoba& edytor, QWidget* rodzic)
    : TListaOsob(magazyn, edytor, rodzic) {
  setObjectName("FormOsoby");
  UstawOknoListy(*this, "Osoby");
  auto* uklad = new QVBoxLayout(this);
  auto* przyciski = new QHBoxLayout;
  przyciski->addWidget(ButtonDodaj);
  przyciski->addWidget(ButtonZmien);
  przyciski->addWidget(ButtonUsun);
  przyciski->addStretch(1);
  uklad->addLayout(przyciski);
  uklad->addWidget(Panel, 1);
  resize(693, 470);
}

TFormOsobyUrodz::TFormOsobyUrodz(TMagazyn& magazyn, TFormOsoba& edytor, QWidget* rodzic)
    : TListaOsob(magazyn, edytor, rodzic) {
  setObjectName("FormOsobyUrodz");
  UstawOknoListy(*this, "Kosmotyp urodzeniowy");
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu");
  MenuOsoby = MainMenu->addMenu("&Osoby");
  MenuOsoby->addAction("&Dodaj", this, &TListaOsob::Dodaj);
  MenuOsoby->addAction("&Zmień", this, &TListaOsob::Zmien);
  MenuOsoby->addAction("&Usuń", this, &TListaOsob::Usun);
  ActionOblicz = MainMenu->addAction("Oblicz &kosmotyp", this, &TFormOsobyUrodz::ObliczKosmotyp);

  LabelInstrukcja = new QLabel(
      "Wybierz osobę, dla której chcesz obliczyć kosmotyp i kliknij przycisk 'OK' lub z górnego "
      "menu \nwybierz opcję 'Oblicz kosmotyp' lub naciśnij Enter.",
      this);
  LabelInstrukcja->setObjectName("LabelInstrukcja");
  ButtonOK = Przycisk(this, "ButtonOK", "OK");
  ButtonOK->setDefault(true);
  ButtonAnuluj = Przycisk(this, "ButtonAnuluj", "Anuluj");
  connect(ButtonOK, &QPushButton::clicked, this, &TFormOsobyUrodz::ObliczKosmotyp);
  connect(ButtonAnuluj, &QPushButton::clicked, this, &QDialog::reject);

  auto* uklad = new QVBoxLayout(this);
  uklad->setMenuBar(MainMenu);
  uklad->addWidget(LabelInstrukcja);
  Panel->setFixedSize(700, 400 + Panel->EditFiltr->sizeHint().height() + 4);
  uklad->addWidget(Panel, 0, Qt::AlignHCenter);
  auto* przyciski = new QHBoxLayout;
  przyciski->addWidget(ButtonDodaj);
  przyciski->addWidget(ButtonZmien);
  przyciski->addWidget(ButtonUsun);
  przyciski->addStretch(1);
  przyciski->addWidget(ButtonOK);
  przyciski->addWidget(ButtonAnuluj);
  uklad->addLayout(przyciski);
  uklad->addStretch(1);
  setMinimumSize(720, 540);
  setMaximumSize(1720, 1540);
  resize(720, 540);
}

void TFormOsobyUrodz::ObliczKosmotyp() {
  // An empty list has no one to compute a chart for.
  const auto id = Panel->Biezacy();
  if (!id)
    return;
  const auto osoba = OsobaWBazie(*id);
  if (!osoba)
    return;
  accept();
  if (PokazWykres)
    PokazWykres(WypelnijDaneUrodz(*osoba));
}

void TFormOsobyUrodz::showEvent(QShowEvent* zdarzenie) {
  TListaOsob::showEvent(zdarzenie);
  if (DodajPrzyOtwarciu) {
    DodajPrzyOtwarciu = false;
    QTimer::singleShot(0, this, &TListaOsob::Dodaj);
  }
}

TFormOsobyPorown::TFormOsobyPorown(TMagazyn& magazyn, TFormOsoba& edytor, QWidget* rodzic)
    : TListaOsob(magazyn, edytor, rodzic) {
  setObjectName("FormOsobyPorown");
  UstawOknoListy(*this, "Kosmotyp porównawczy");
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu");
  MenuOsoby = MainMenu->addMenu("&Osoby");
  MenuOsoby->addAction("&Dodaj", this, &TListaOsob::Dodaj);
  MenuOsoby->addAction("&Zmień", this, &TListaOsob::Zmien);
  MenuOsoby->addAction("&Usuń", this, &TListaOsob::Usun);
  ActionOblicz = MainMenu->addAction("Oblicz &kosmotyp", this, &TFormOsobyPorown::ObliczKosmotyp);

  LabelInstrukcja = new QLabel(
      "Aby wykonać kosmotyp porównawczy, należy zaznaczyć na liście dwie osoby.\n"
      "Pozycję na liście zaznacza się przez kliknięcie myszą, trzymając jednocześnie wciśnięty "
      "klawisz Ctrl.\n"
      "Następnie należy kliknąć przycisk 'Kosmotyp porównawczy' lub z górnego menu wybrać opcję "
      "'Oblicz kosmotyp' lub nacisnąć Enter.\r\r"
      "Kosmotyp pierwszej wybranej osoby będzie znajdował się \"w środku\" wykresu.",
      this);
  LabelInstrukcja->setText(LabelInstrukcja->text().replace("\r", "\n"));
  LabelInstrukcja->setObjectName("LabelInstrukcja");
  LabelInstrukcja->setWordWrap(true);
  ButtonPorownawczy = Przycisk(this, "ButtonPorownawczy", "Kosmotyp &porównawczy");
  ButtonPorownawczy->setDefault(true);
  ButtonPorownawczy->setMinimumWidth(
      ButtonPorownawczy->fontMetrics().horizontalAdvance(ButtonPorownawczy->text()) + 24);
  ButtonAnuluj = Przycisk(this, "ButtonAnuluj", "Anuluj");
  connect(ButtonPorownawczy, &QPushButton::clicked, this, &TFormOsobyPorown::ObliczKosmotyp);
  connect(ButtonAnuluj, &QPushButton::clicked, this, &QDialog::reject);
  Panel->Siatka->setSelectionMode(QAbstractItemView::ExtendedSelection);
  connect(Panel->Siatka->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TFormOsobyPorown::ZmienionoZaznaczenie);

  auto* uklad = new QVBoxLayout(this);
  uklad->setMenuBar(MainMenu);
  uklad->addWidget(LabelInstrukcja);
  uklad->addWidget(Panel, 1);
  auto* przyciski = new QHBoxLayout;
  przyciski->addWidget(ButtonDodaj);
  przyciski->addWidget(ButtonZmien);
  przyciski->addWidget(ButtonUsun);
  przyciski->addStretch(1);
  przyciski->addWidget(ButtonPorownawczy);
  przyciski->addWidget(ButtonAnuluj);
  uklad->addLayout(przyciski);
  setFixedSize(720, 540);
}

void TFormOsobyPorown::showEvent(QShowEvent* zdarzenie) {
  TListaOsob::showEvent(zdarzenie);
  Wybor = {};
  Panel->Siatka->clearSelection();
}

// Mouse and keyboard alike (clicks, Shift+arrows, Ctrl+Space): the order in
// which the rows became selected decides who is drawn inside.
void TFormOsobyPorown::ZmienionoZaznaczenie() {
  if (Czyszczenie)
    return;
  if (PoZmianieZaznaczenia(Wybor, Panel->ZaznaczoneId(), Panel->Biezacy())) {
    Czyszczenie = true;
    Panel->Siatka->clearSelection();
    Czyszczenie = false;
    Komunikaty.Pokaz(this, "Należy zaznaczyć na liście dwie osoby.");
  }
}

void TFormOsobyPorown::ObliczKosmotyp() {
  // A list read again meanwhile lost its selection without a signal.
  PoZmianieZaznaczenia(Wybor, Panel->ZaznaczoneId(), Panel->Biezacy());
  const auto para = ParaOsob(Wybor);
  if (!para) {
    Komunikaty.Pokaz(this,
                     "Aby wykonać kosmotyp porównawczy, należy zaznaczyć na liście dwie "
                     "osoby. Pozycję na liście zaznacza się przez kliknięcie myszą, trzymając "
                     "jednocześnie wciśnięty klawisz Ctrl.");
    return;
  }
  const auto osoba1 = OsobaWBazie(para->first);
  if (!osoba1)
    return;
  const auto osoba2 = OsobaWBazie(para->second);
  if (!osoba2)
    return;
  accept();
  if (PokazWykresPorown)
    PokazWykresPorown(WypelnijDaneUrodz(*osoba1), WypelnijDaneUrodz(*osoba2));
}

} // namespace kartoteka::okna

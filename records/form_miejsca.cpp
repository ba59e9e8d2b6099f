#include "form_miejsca.h"

#include "form_miejsce.h"
#include "miejsca.h"
#include "okna_wynik.h"
#include "pola_pokazowe.h"
#include "porzadek_polski.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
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

} // namespace

TListaMiejsc::TListaMiejsc(TMagazyn& magazyn, TEdytorMiejsca& edytor, QStringList naglowki,
                           std::vector<int> prawe, QWidget* rodzic)
    : QDialog(rodzic), Magazyn(magazyn), Edytor(edytor) {
  Panel = new TPanelListy(std::move(naglowki), std::move(prawe), this);
  Panel->Siatka->horizontalHeader()->resizeSection(0, 240);
  Panel->Siatka->horizontalHeader()->setStretchLastSection(true);
  ButtonDodaj = Przycisk(this, "ButtonDodaj", "&Dodaj");
  ButtonZmien = Przycisk(this, "ButtonZmien", "&Zmień");
  ButtonUsun = Przycisk(this, "ButtonUsun", "&Usuń");
  connect(ButtonDodaj, &QPushButton::clicked, this, &TListaMiejsc::Dodaj);
  connect(ButtonZmien, &QPushButton::clicked, this, &TListaMiejsc::Zmien);
  connect(ButtonUsun, &QPushButton::clicked, this, &TListaMiejsc::Usun);
  connect(Panel->Siatka, &QAbstractItemView::doubleClicked, this, [this] { Zmien(); });
  // A hidden list reads when it is shown.
  connect(&Magazyn.Zmiany, &TZmianyKartoteki::Zmieniono, this, [this] {
    if (isVisible())
      Odswiez();
  });
}

void TListaMiejsc::showEvent(QShowEvent* zdarzenie) {
  QDialog::showEvent(zdarzenie);
  Odswiez();
}

void TListaMiejsc::Dodaj() {
  if (const auto id = Edytor.DodajMiejsce())
    Odswiez(*id);
}

void TListaMiejsc::Zmien() {
  const auto id = Panel->Biezacy();
  if (!id)
    return;
  if (const auto nowy = Edytor.ZmienMiejsce(*id))
    Odswiez(*nowy);
}

void TListaMiejsc::Usun() {
  const auto id = Panel->Biezacy();
  if (!id)
    return;
  // A refused delete (persons born there) leaves the list as it was.
  if (Edytor.UsunMiejsce(*id))
    Odswiez();
}

TFormMiejsca::TFormMiejsca(TMagazyn& magazyn, TFormMiejsce& edytor, QWidget* rodzic)
    : TListaMiejsc(magazyn, edytor, {"Nazwa", "Długość geograficzna", "Szerokość geograficzna"},
                   {1, 2}, rodzic) {
  setObjectName("FormMiejsca");
  UstawOknoListy(*this, "Miejscowości polskie");
  auto* uklad = new QVBoxLayout(this);
  auto* przyciski = new QHBoxLayout;
  przyciski->addWidget(ButtonDodaj);
  przyciski->addWidget(ButtonZmien);
  przyciski->addWidget(ButtonUsun);
  przyciski->addStretch(1);
  uklad->addLayout(przyciski);
  uklad->addWidget(Panel, 1);
  Panel->Siatka->horizontalHeader()->resizeSection(1, 150);
  resize(600, 450);
}

void TFormMiejsca::Odswiez(std::optional<std::int32_t> idMiejsca) {
  if (!idMiejsca)
    idMiejsca = Panel->Biezacy();
  auto lista = ListaMiejsc(Magazyn, RodzajPolski);
  if (!Udane(lista)) {
    Komunikaty.Pokaz(this, TekstBledu(lista));
    return;
  }
  Miejsca = std::move(Wartosc(lista));
  SortujMiejsca(Miejsca);
  std::vector<std::int32_t> id;
  id.reserve(Miejsca.size());
  for (const TMiejsce& m : Miejsca)
    id.push_back(m.IdMiejsca);
  Panel->Model().Ustaw(std::move(id), [this](int wiersz, int kolumna) {
    const TMiejsce& m = Miejsca[static_cast<std::size_t>(wiersz)];
    switch (kolumna) {
    case 0:
      return m.Nazwa;
    case 1:
      return DlugoscSM(m.Dlugosc);
    default:
      return SzerokoscSM(m.Szerokosc);
    }
  });
  Panel->Filtruj(Panel->EditFiltr->text());
  if (idMiejsca)
    Panel->UstawBiezacy(*idMiejsca);
}

TFormMiejscaZagr::TFormMiejscaZagr(TMagazyn& magazyn, TFormMiejsceZagr& edytor, QWidget* rodzic)
    : TListaMiejsc(magazyn, edytor,
                   {"Nazwa", "Państwo", "Długość geograficzna", "Szerokość geograficzna"}, {2, 3},
                   rodzic) {
  setObjectName("FormMiejscaZagr");
  UstawOknoListy(*this, "Miejscowości zagraniczne");
  CheckBoxGrupuj = new QCheckBox("Grupuj według państw", this);
  CheckBoxGrupuj->setObjectName("CheckBoxGrupuj");
  connect(CheckBoxGrupuj, &QCheckBox::clicked, this, [this] { Odswiez(); });
  auto* uklad = new QVBoxLayout(this);
  auto* przyciski = new QHBoxLayout;
  przyciski->addWidget(ButtonDodaj);
  przyciski->addWidget(ButtonZmien);
  przyciski->addWidget(ButtonUsun);
  przyciski->addSpacing(16);
  przyciski->addWidget(CheckBoxGrupuj);
  przyciski->addStretch(1);
  uklad->addLayout(przyciski);
  uklad->addWidget(Panel, 1);
  // The longest country names ("Francuskie Terytoria Południowe i
  // Antarktyczne") need the wider column.
  Panel->Siatka->horizontalHeader()->resizeSection(0, 192);
  Panel->Siatka->horizontalHeader()->resizeSection(1, 240);
  Panel->Siatka->horizontalHeader()->resizeSection(2, 131);
  resize(760, 450);
}

void TFormMiejscaZagr::Odswiez(std::optional<std::int32_t> idMiejsca) {
  if (!idMiejsca)
    idMiejsca = Panel->Biezacy();
  const bool wgPanstw = CheckBoxGrupuj->isChecked();
  auto lista = ListaMiejscZagranicznych(Magazyn, wgPanstw);
  if (!Udane(lista)) {
    Komunikaty.Pokaz(this, TekstBledu(lista));
    return;
  }
  Miejsca = std::move(Wartosc(lista));
  SortujMiejscaZagraniczne(Miejsca, wgPanstw);
  std::vector<std::int32_t> id;
  id.reserve(Miejsca.size());
  for (const TWierszMiejscaZagr& m : Miejsca)
    id.push_back(m.IdMiejsca);
  Panel->Model().Ustaw(std::move(id), [this](int wiersz, int kolumna) {
    const TWierszMiejscaZagr& m = Miejsca[static_cast<std::size_t>(wiersz)];
    switch (kolumna) {
    case 0:
      return m.Nazwa;
    case 1:
      return m.NazPanstwa;
    case 2:
      return DlugoscSM(m.Dlugosc);
    default:
      return SzerokoscSM(m.Szerokosc);
    }
  });
  Panel->Filtruj(Panel->EditFiltr->text());
  if (idMiejsca)
    Panel->UstawBiezacy(*idMiejsca);
}

} // namespace kartoteka::okna

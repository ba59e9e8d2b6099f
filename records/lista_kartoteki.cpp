/*
 * A base dialog for card index lists. The constructor puts a list panel over a model and wires the
 * Dodaj, Zmień and Usuń buttons to the list's editor. Each successful edit calls Odswiez with the
 * row to make current. A change to the store re-reads the rows only while the list is visible,
 * since each showing re-reads them anyway. Subclasses build their layout with UlozProsto, or with
 * RzadPrzyciskow and MenuEdycji.
 */
#include "lista_kartoteki.h"

#include "okna_wynik.h"
#include "polozenie.h"
#include "przyciski.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace kartoteka {

TOknoListy::TOknoListy(TMagazyn& magazyn, TEdytorListy& edytor, TModelWierszy* model,
                       const std::vector<int>& szerokosci, QWidget* rodzic)
    : QDialog(rodzic), Magazyn(magazyn), Edytor(edytor) {
  Panel = new TPanelListy(model, this);
  Panel->BladOdczytu = [this](const TBlad& blad) { Komunikaty.Pokaz(this, TekstBleduOkna(blad)); };
  Panel->UstawSzerokosci(szerokosci);
  ButtonDodaj = Przycisk("ButtonDodaj", "&Dodaj");
  ButtonZmien = Przycisk("ButtonZmien", "&Zmień");
  ButtonUsun = Przycisk("ButtonUsun", "&Usuń");
  connect(ButtonDodaj, &QPushButton::clicked, this, &TOknoListy::Dodaj);
  connect(ButtonZmien, &QPushButton::clicked, this, &TOknoListy::Zmien);
  connect(ButtonUsun, &QPushButton::clicked, this, &TOknoListy::Usun);
  // A double click runs the same edit as the Zmień button, on the current row.
  connect(Panel->Siatka, &QAbstractItemView::doubleClicked, this, [this] { Zmien(); });
  // A hidden list reads when it is shown.
  connect(&Magazyn.Zmiany, &TZmianyKartoteki::Zmieniono, this, [this] {
    if (isVisible())
      Odswiez();
  });
}

QPushButton* TOknoListy::Przycisk(const char* nazwa, const QString& tekst) {
  auto* p = podstawa::PrzyciskNiedomyslny(this, nazwa, tekst);
  p->setMinimumWidth(75);
  return p;
}

void TOknoListy::UstawProjekt(QSize rozmiar) {
  Projekt_ = rozmiar;
  resize(rozmiar);
}

void TOknoListy::showEvent(QShowEvent* zdarzenie) {
  QDialog::showEvent(zdarzenie);
  // Spontaneous shows come from the window system, such as un-minimizing, so they keep the user's
  // size. Projekt_ stays an invalid QSize until UstawProjekt is called.
  if (!zdarzenie->spontaneous() && Projekt_.isValid())
    podstawa::RozmiarIPolozenie(*this, Projekt_);
  Odswiez();
}

void TOknoListy::Odswiez(std::optional<std::int32_t> id) {
  // The current id is read before Wczytaj, because resetting the model loses the current row.
  if (!id)
    id = Panel->Biezacy();
  if (auto s = Wczytaj(); !Udane(s)) {
    Komunikaty.Pokaz(this, TekstBledu(s));
    return;
  }
  // Re-applying the typed filter keeps the view narrowed as it was; models that narrow themselves
  // read their rows here.
  Panel->Filtruj(Panel->EditFiltr->text());
  if (id)
    Panel->UstawBiezacy(*id);
}

void TOknoListy::Dodaj() {
  // An empty id means the editor added nothing, so the list is left as it was.
  if (const auto id = Edytor.Dodaj())
    Odswiez(*id);
}

void TOknoListy::Zmien() {
  const auto id = Panel->Biezacy();
  if (!id)
    return;
  if (const auto zmieniony = Edytor.Zmien(*id))
    Odswiez(*zmieniony);
}

void TOknoListy::Usun() {
  const auto id = Panel->Biezacy();
  if (!id)
    return;
  // A refused delete (a place persons were born in) leaves the list as it was.
  if (Edytor.Usun(*id))
    Odswiez();
}

QHBoxLayout* TOknoListy::RzadPrzyciskow(std::initializer_list<QWidget*> poPrawej) {
  auto* rzad = new QHBoxLayout;
  rzad->addWidget(ButtonDodaj);
  rzad->addWidget(ButtonZmien);
  rzad->addWidget(ButtonUsun);
  rzad->addStretch(1);
  for (QWidget* w : poPrawej)
    rzad->addWidget(w);
  return rzad;
}

void TOknoListy::UlozProsto(QSize rozmiar, QWidget* obokPrzyciskow) {
  auto* uklad = new QVBoxLayout(this);
  QHBoxLayout* rzad = RzadPrzyciskow();
  if (obokPrzyciskow) {
    // Without extra widgets the row holds the three buttons and then the stretch, so count is 4
    // and the stretch sits at index 3. The spacing goes in at 3 and the widget at 4, which keeps
    // both just after Usuń.
    const int rozciagniecie = rzad->count() - 1;
    rzad->insertSpacing(rozciagniecie, 16);
    rzad->insertWidget(rozciagniecie + 1, obokPrzyciskow);
  }
  uklad->addLayout(rzad);
  uklad->addWidget(Panel, 1);
  UstawProjekt(rozmiar);
}

QMenuBar* TOknoListy::MenuEdycji(const QString& tytul, QMenu*& menu) {
  auto* pasek = new QMenuBar(this);
  pasek->setObjectName("MainMenu");
  menu = pasek->addMenu(tytul);
  menu->addAction("&Dodaj", this, &TOknoListy::Dodaj);
  menu->addAction("&Zmień", this, &TOknoListy::Zmien);
  menu->addAction("&Usuń", this, &TOknoListy::Usun);
  return pasek;
}

} // namespace kartoteka

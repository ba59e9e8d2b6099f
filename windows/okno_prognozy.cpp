#include "okno_prognozy.h"

#include "bledy_okien.h"
#include "czytanie_interpretacji.h"
#include "kontrolki.h"
#include "listy_z_rysunkow.h"
#include "miejsca_do_wyboru.h"
#include "obraz_wykresu.h"
#include "rysunki_wykresu.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace okna {
namespace {

constexpr podstawa::TMiejsce Geometria[] = {
    {"LabelNazwa", {18, 0, 0, 0}},        {"LabelDataCzas", {18, 16, 0, 0}},
    {"LabelMiejsce", {18, 32, 0, 0}},     {"LabelUwaga", {18, 48, 0, 0}},
    {"Bevel2", {10, 100, 0, 0}},          // as wide as the design surface, less a margin
    {"LabelSiatkaKolumny", {0, 0, 0, 0}}, // placed over the grid by UstawObrazy
    {"LabelSiatkaWiersze", {0, 0, 0, 0}}, {"ShapeSiatki1", {0, 0, 0, 0}},
    {"ShapeSiatki2", {0, 0, 0, 0}},
};
constexpr int GruboscKreski = 2;
// Over the grid, from its top left corner (the comparison window's layout).
constexpr QPoint KolumnySiatki{40, -48}, WierszeSiatki{0, -24};
constexpr QRect Klamra1{8, -40, 1, 14}, Klamra2{8, -40, 30, 1};
constexpr int MarginesKreski = 10;

} // namespace

TOknoPrognozy::TOknoPrognozy(const TOpisOknaWykresu& opis, const kartoteka::TMagazyn& magazyn,
                             interpretacja::TZrodloOpisow opisy, TDrukWykresow druk,
                             TDialogiWykresu dialogi, QWidget* rodzic)
    : TOknoPrognozy(opis, Geometria, magazyn, std::move(opisy), std::move(druk), std::move(dialogi),
                    rodzic) {}

TOknoPrognozy::TOknoPrognozy(const TOpisOknaWykresu& opis, podstawa::TGeometria geometria,
                             const kartoteka::TMagazyn& magazyn, interpretacja::TZrodloOpisow opisy,
                             TDrukWykresow druk, TDialogiWykresu dialogi, QWidget* rodzic)
    : TOknoWykresu(opis, std::move(opisy), std::move(druk), std::move(dialogi), rodzic),
      Magazyn_(magazyn) {
  using podstawa::Etykieta;
  QWidget* tlo = Tlo();
  Osoba_ = DodajNaglowekOsoby(geometria);
  LabelUwaga = Etykieta(tlo, geometria, "LabelUwaga");
  LabelUwaga->setStyleSheet(QStringLiteral("color: #a00000"));
  Bevel2 = podstawa::LiniaWklesla(tlo, geometria, "Bevel2");
  Bevel2->resize(opis.Projekt.width() - 2 * MarginesKreski, GruboscKreski);
  LabelSiatkaKolumny = Etykieta(tlo, geometria, "LabelSiatkaKolumny");
  LabelSiatkaWiersze = Etykieta(tlo, geometria, "LabelSiatkaWiersze");
  ShapeSiatki1 = podstawa::Kreska(tlo, geometria, "ShapeSiatki1");
  ShapeSiatki2 = podstawa::Kreska(tlo, geometria, "ShapeSiatki2");
  for (QWidget* w : std::initializer_list<QWidget*>{LabelSiatkaKolumny, LabelSiatkaWiersze,
                                                    ShapeSiatki1, ShapeSiatki2})
    w->hide();
}

void TOknoPrognozy::UstawObrazy() {
  const QPoint siatka = ImageTabelaAspektow->pos();
  LabelSiatkaKolumny->move(siatka + KolumnySiatki);
  LabelSiatkaWiersze->move(siatka + WierszeSiatki);
  ShapeSiatki1->setGeometry(Klamra1.translated(siatka));
  ShapeSiatki2->setGeometry(Klamra2.translated(siatka));
  Podpowiadaj(ImageTabelaAspektow, &TOknoPrognozy::ImageTabelaAspektowMouseMove);
}

void TOknoPrognozy::PokazObliczone(const interpretacja::TNaglowekOsoby& naglowek,
                                   const QString& uwaga, bool porownanie) {
  UstawKontrolki();
  RysujWykresy(0);
  WstawRysunki();
  UstawNaglowekOsoby(Osoba_, naglowek);
  LabelUwaga->setText(uwaga);
  LabelUwaga->adjustSize();
  PodpiszSiatke(porownanie);
  PoObliczeniu();
}

kosmotyp::TStatus TOknoPrognozy::WypelnijMiejsca(QComboBox& lista,
                                                 const wykres::TDaneKosmotypuUrodz& osoba) {
  auto miejsca = kartoteka::MiejscaDoWyboru(Magazyn_, osoba);
  if (!miejsca)
    return miejsca.Blad();
  BezZmian([&] {
    const QSignalBlocker blokada(&lista);
    lista.clear();
    for (const kartoteka::TWyborMiejsca& m : *miejsca)
      lista.addItem(m.Opis, m.IdMiejsca);
  });
  podstawa::ListaNaSzerokoscPozycji(lista);
  // A place longer than the field shows its start ("miejsce urodzenia (…"), not its end.
  if (QLineEdit* pole = lista.lineEdit())
    pole->setCursorPosition(0);
  return {};
}

void TOknoPrognozy::PoZmianie(const kosmotyp::TStatus& przygotowanie) {
  if (!podstawa::Zglos(this, Dialogi_, przygotowanie))
    UstawKontrolki(); // back to what is shown
}

void TOknoPrognozy::PoRysowaniuPorown(const wykres::TWykresPorown& w,
                                      const grafika::TTrafieniaKolaPorown& t,
                                      const TRoleWykresow& role) {
  Porown_ = &w;
  Role_ = role;
  TrafieniaPorown_ = t;
  SiatkaPorown_ = {t.UlamekKolumny, t.UlamekWiersza};
  ListaPorown_ = interpretacja::ListaPorownZRysunku(StanPorown_);
}

void TOknoPrognozy::PodpiszSiatke(bool porownanie) {
  LabelSiatkaKolumny->setText(QStringLiteral("B: ") + Role_.NazwaKolumn);
  LabelSiatkaWiersze->setText(QStringLiteral("A: ") + Role_.NazwaWierszy);
  for (QLabel* l : {LabelSiatkaKolumny, LabelSiatkaWiersze})
    l->adjustSize();
  for (QWidget* w : std::initializer_list<QWidget*>{LabelSiatkaKolumny, LabelSiatkaWiersze,
                                                    ShapeSiatki1, ShapeSiatki2})
    w->setVisible(porownanie);
}

TPodpowiedz TOknoPrognozy::PodpowiedzSiatki(QPoint punkt) {
  if (!Porown_)
    return {};
  return PodpowiedzSiatkiPrognozy(
      OstatniSymbol_, SiatkaPorown_, ImageTabelaAspektow->size(), punkt, ListaPorown_, *Porown_,
      Role_, [this](int p1, int p2, int rodzaj) { return DopisekKomorki(p1, p2, rodzaj); });
}

QString TOknoPrognozy::TytulRysunku(int n) const {
  return QStringLiteral("%1 – %2").arg(TytulZTablicy(n), NazwaOsoby());
}

QString TOknoPrognozy::DopisekKomorki(int, int, int) const {
  return {};
}

void TOknoPrognozy::ImageTabelaAspektowMouseMove(QPoint punkt) {
  ZastosujPodpowiedz(PodpowiedzSiatki(punkt), *ImageTabelaAspektow);
}

interpretacja::TInterpretacjaPorown
TOknoPrognozy::InterpretacjaPorown(const wykres::TWykresPorown& w) const {
  return {w.Wykres1, w.Wykres2, ListaPorown_, ListaUrodz1_, ListaUrodz2_, Opisy_};
}

kosmotyp::TStatus TOknoPrognozy::DrukujPorown(const interpretacja::TNaglowekOsoby& a,
                                              const interpretacja::TNaglowekOsoby& b) {
  if (!Druk_.DrukujWykresPorown || !Porown_)
    return {};
  // Every drawing of the comparison report, not only the two on the screen:
  // its natal grids, tables and counts would else be printed empty.
  grafika::TStanGrafikiPorown stan;
  UstawPaleteTrybu(stan.Paleta, 1);
  const grafika::TRysunkiWykresuPorown w =
      grafika::RysujWykresPorown(stan, Porown_->Wykres1, Porown_->Wykres2, Porown_->AspektyPorown);
  return Druk_.DrukujWykresPorown(
      this, NaglowkiDrukuPorown(a, b),
      grafika::WKolejnosciKolumn(w.Rysunki, grafika::TablicaRysunkowPorown()));
}

} // namespace okna

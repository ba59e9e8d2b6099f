#pragma once
// What the forecast windows ("Solariusz", "Lunariusz", "Progresje", "Kosmotyp
// tranzytowy") share on the chart-window base: the header over a sunken line,
// the store they compute from and the places it offers; the bi-wheel with the
// natal chart and its cross grid with the labels of both charts, drawn,
// hovered and printed; the interpretation as a report record; a changed
// control computed anew, or taken back when the computation fails.
#include "grafika_porown.h"
#include "interpretacja_porown.h"
#include "magazyn.h"
#include "okno_wykresu.h"
#include "podpowiedzi.h"
#include "podpowiedzi_prognoz.h"
#include "rekordy_wydruku.h"

#include <initializer_list>

class QComboBox;
class QFrame;
class QLabel;

namespace okna {

class TOknoPrognozy : public TOknoWykresu {
  Q_OBJECT
public:
  const grafika::TProstokatyKropekPorown& ProstokatyKropekPorown() const {
    return TrafieniaPorown_.Kropki;
  }
  const grafika::TProstokatySymboliPorown& ProstokatySymboliPorown() const {
    return TrafieniaPorown_.Symbole;
  }
  const TSiatka& SiatkaPorown() const { return SiatkaPorown_; }
  const interpretacja::TListaAspektowPorown& ListaPorown() const { return ListaPorown_; }

  void ImageTabelaAspektowMouseMove(QPoint punkt);

  QLabel* LabelUwaga;
  QFrame* Bevel2;
  TObrazWykresu* ImageWykresKolowy = nullptr;
  TObrazWykresu* ImageTabelaAspektow = nullptr;
  // Over the bi-wheel's cross grid, as the comparison window has them: whose
  // points the columns hold (a bracket leads down to them) and whose the rows.
  QLabel* LabelSiatkaKolumny;
  QLabel* LabelSiatkaWiersze;
  QFrame* ShapeSiatki1;
  QFrame* ShapeSiatki2;

protected:
  // The header's labels on the design surface; the window then makes its own
  // controls, its images (UstawObrazy) and calls DodajPrzyciski.
  TOknoPrognozy(const TOpisOknaWykresu& opis, const kartoteka::TMagazyn& magazyn,
                interpretacja::TZrodloOpisow opisy, TDrukWykresow druk, TDialogiWykresu dialogi,
                QWidget* rodzic);
  // The same with the window's own places of the header (LabelNazwa,
  // LabelDataCzas, LabelMiejsce, LabelUwaga), the sunken line under it
  // (Bevel2) and the grid's labels (placed by UstawObrazy).
  TOknoPrognozy(const TOpisOknaWykresu& opis, podstawa::TGeometria geometria,
                const kartoteka::TMagazyn& magazyn, interpretacja::TZrodloOpisow opisy,
                TDrukWykresow druk, TDialogiWykresu dialogi, QWidget* rodzic);

  // After the window's images (DodajObraz, slots as in its drawing table):
  // the first two are the wheel and the grid, which shows hints and has its
  // labels placed over it.
  void UstawObrazy();
  // The chart (and its point texts) just computed and stored by the window,
  // shown: the controls, the drawings, the header's four lines (the remark
  // last) and the grid's labels (shown with a bi-wheel).
  void PokazObliczone(const interpretacja::TNaglowekOsoby& naglowek, const QString& uwaga,
                      bool porownanie);

  // The places the chart can be cast at (kartoteka::MiejscaDoWyboru) into
  // `lista`, which reports no change meanwhile; the store's failure, the
  // list then left as it was.
  kosmotyp::TStatus WypelnijMiejsca(QComboBox& lista, const wykres::TDaneKosmotypuUrodz& osoba);

  // The controls from the request shown; they report no change meanwhile.
  virtual void UstawKontrolki() {}
  bool Ustawianie() const { return Ustawianie_; }
  template <class F> void BezZmian(F ustaw) {
    Ustawianie_ = true;
    ustaw();
    Ustawianie_ = false;
  }
  // A control changed and the window computed anew: a failure is reported
  // and the controls go back to what is shown.
  void PoZmianie(const kosmotyp::TStatus& przygotowanie);

  // The bi-wheel (chart 1 inside) and its cross grid drawn on StanPorown_
  // into Rysunki_[0] and [1]: what their hints need; `role` names the two
  // charts in the grid's labels and hints.
  void PoRysowaniuPorown(const wykres::TWykresPorown& w, const grafika::TTrafieniaKolaPorown& t,
                         const TRoleWykresow& role);
  // The grid's labels: shown with the bi-wheel's texts, hidden without it.
  void PodpiszSiatke(bool porownanie);
  // The hint over the grid: by default the bi-wheel's (the last one drawn).
  virtual TPodpowiedz PodpowiedzSiatki(QPoint punkt);
  // The exact date of an aspect of the grid, when the window knows it.
  virtual QString DopisekKomorki(int punkt1, int punkt2, int rodzaj) const;
  // A saved drawing's title: "<its title in the table> – <the person>".
  QString TytulRysunku(int n) const override;
  interpretacja::TInterpretacjaPorown InterpretacjaPorown(const wykres::TWykresPorown& w) const;
  // The comparison report of the bi-wheel: person 1 (inside) and person 2.
  kosmotyp::TStatus DrukujPorown(const interpretacja::TNaglowekOsoby& osoba1,
                                 const interpretacja::TNaglowekOsoby& osoba2);

  const kartoteka::TMagazyn& Magazyn_;

  grafika::TStanGrafikiPorown StanPorown_;
  grafika::TTrafieniaKolaPorown TrafieniaPorown_{};
  interpretacja::TListaAspektowPorown ListaPorown_{};
  interpretacja::TListaAspektowUrodz ListaUrodz1_{}, ListaUrodz2_{};
  TSiatka SiatkaPorown_;
  const wykres::TWykresPorown* Porown_ = nullptr; // the bi-wheel drawn last
  TRoleWykresow Role_;

private:
  bool Ustawianie_ = false;
};

// A forecast window of the requests Z it computes (a return, progressions):
// the request shown, computed anew with the settings stored now or when a
// control changes it.
template <class Z> class TOknoZadania : public TOknoPrognozy {
public:
  // Computes the request and shows it in the window (open or not).
  virtual kosmotyp::TStatus Przygotuj(const Z& zadanie) = 0;
  // The request computed and the window opened on it beside the other
  // windows; a failure is reported instead.
  void Pokaz(const Z& zadanie) { Otworz(Przygotuj(zadanie)); }
  kosmotyp::TStatus PrzeliczZUstawieniami() override { return Przygotuj(Zadanie_); }
  // The same request for the person's data as the card index has them now.
  bool PrzeliczDlaOsob(const std::vector<wykres::TDaneKosmotypuUrodz>& osoby) override {
    if (osoby.size() != 1)
      return false;
    Z z = Zadanie_;
    z.Osoba = osoby[0];
    return bool(Przygotuj(z));
  }
  const Z& Zadanie() const { return Zadanie_; }
  // A control changed: the request the controls show, computed.
  void ZmianaWyboru() {
    if (Ustawianie())
      return;
    Z z = Zadanie_;
    if (ZadanieZKontrolek(z))
      PoZmianie(Przygotuj(z));
  }

protected:
  using TOknoPrognozy::TOknoPrognozy;
  // The shown request `z` changed as the controls say; false: nothing to
  // compute yet.
  virtual bool ZadanieZKontrolek(Z& z) const = 0;

  Z Zadanie_;
};

} // namespace okna

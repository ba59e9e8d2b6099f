#pragma once
// The base of every chart window (natal, comparison, and the windows of
// transits, returns and progressions): the form on the foundation's look, its
// buttons ("Wykres": Zapisz, Drukuj; "Interpretacja": Zapisz, Drukuj, Czytaj;
// "Zamknij"), the hover hint with its guard, the drawing saved, the
// interpretation saved, printed and read, and how the window opens. A window
// adds only what is its own: its controls and drawings, its chart, its
// interpretation and its hint texts.
#include "czytanie_interpretacji.h"
#include "geometria.h"
#include "naglowek_wykresu.h"
#include "osoby_wykresu.h"
#include "plik_interpretacji.h"
#include "rysunki_wykresu.h"
#include "uslugi_okien.h"
#include "wykresy_ustawien.h"
#include "wynik.h"
#include "zrodlo_opisow.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace okna {

class TFormCzytaj;
class TObrazWykresu;
class TOknoPodpowiedzi;
struct TPodpowiedz;

// What a chart window says of itself to the base.
struct TOpisOknaWykresu {
  QString Nazwa;     // object name: "FormWykresUrodz"
  QString Tytul;     // caption
  QSize Najmniejszy; // the smallest and the largest window
  QSize Najwiekszy;  //
  QSize Projekt;     // the design surface: it scrolls in a smaller window
  QSize Otwarcie;    // the size it opens at (capped to the work area)
  QString FiltrBmp;  // the first filter offered when a drawing is saved
  QString Rodzaj;    // in a saved drawing's title: "kosmotyp urodzeniowy"
  std::span<const grafika::TOpisRysunku> Rysunki; // the drawing table, slot order
  int RysunkiDoWyboru = 0;                        // drawings 1..n are offered when one is saved
  // The drawing-choice dialog that offers them.
  std::function<int(QWidget*)> TDrukWykresow::*Wybor = nullptr;
};

// A person's header in a chart window: the name (bold), the date line and the
// place line.
struct TEtykietyOsoby {
  QLabel* Nazwa = nullptr;
  QLabel* DataCzas = nullptr;
  QLabel* Miejsce = nullptr;
};
// The header's texts into its labels, each label fitted to its text.
void UstawNaglowekOsoby(const TEtykietyOsoby& etykiety, const interpretacja::TNaglowekOsoby& n);
// What the labels show.
interpretacja::TNaglowekOsoby NaglowekZEtykiet(const TEtykietyOsoby& etykiety);
// The header as a print's captions, each cut as a caption is.
interpretacja::TNaglowekOsoby NaglowekDoDruku(const interpretacja::TNaglowekOsoby& n);
// The six captions of the comparison print: name, place and date of the inner
// chart, then of the outer one, each cut as a caption is.
std::array<QString, 6> NaglowkiDrukuPorown(const interpretacja::TNaglowekOsoby& a,
                                           const interpretacja::TNaglowekOsoby& b);

// Where the base puts its buttons on the design surface.
struct TPrzyciskiOknaWykresu {
  QPoint GrupaWykres;
  QPoint GrupaInterpretacja;
  QRect Zamknij;
};

// The interpretation a window has built, ready to be saved, printed or read.
struct TInterpretacjaOkna {
  QString TytulCzytania; // the reading window's caption
  std::function<kosmotyp::TStatus(const QString& sciezka, interpretacja::TKodowaniePliku)> Zapisz;
  std::function<kosmotyp::TStatus(QWidget* rodzic)> Drukuj; // unset: no printing
  std::function<std::vector<interpretacja::TAkapit>()> Akapity;
};

// The parts from a built interpretation record (natal or comparison): saved
// as its text file, printed by `druk(rodzic, rekord)` when it is set, read as
// the record's paragraphs.
template <class D> using TDrukRekordu = std::function<kosmotyp::TStatus(QWidget* rodzic, const D&)>;
TInterpretacjaOkna InterpretacjaZRekordu(wydruki::TDaneWydrukInterpret rekord,
                                         QString tytulCzytania,
                                         const TDrukRekordu<wydruki::TDaneWydrukInterpret>& druk);
TInterpretacjaOkna
InterpretacjaZRekordu(wydruki::TDaneWydrukPorownInterpret rekord, QString tytulCzytania,
                      const TDrukRekordu<wydruki::TDaneWydrukPorownInterpret>& druk);

class TOknoWykresu : public QDialog {
  Q_OBJECT
public:
  ~TOknoWykresu() override;

  // The image control of drawing n as the drawing-choice dialog numbers
  // them: slot n, for the first RysunkiDoWyboru slots; nullptr for any other
  // number.
  TObrazWykresu* Obraz(int n) const;
  // The image control of slot n; nullptr for any other number.
  TObrazWykresu* ObrazSlotu(int n) const;
  // 0 screen, 1 print: the drawings anew into their slots.
  virtual void RysujWykresy(int tryb) = 0;
  // One drawing into an image control (nothing for nullptr).
  void WstawObraz(TObrazWykresu* obraz, const grafika::TRysunek& rysunek);

  void ZapiszWykres();
  void DrukujWykres();
  void ZapiszInterpretacje();
  void DrukujInterpretacje();
  // Opens the interpretation in the reading window.
  void CzytajInterpretacje();

  // The open chart computed anew with the settings stored now (after the
  // calculation settings' OK); on failure the window keeps what it shows.
  virtual kosmotyp::TStatus PrzeliczZUstawieniami() = 0;
  // How the natal and comparison charts are computed: the program hands in
  // the store's settings.
  kartoteka::TLiczenieWykresow Liczenie =
      kartoteka::LiczenieZUstawien(wykres::UstawieniaDomyslne());
  // A right click anywhere in the window offers "Ustawienia obliczeń…", so
  // the settings can change while a chart is open; `otworz` shows them over
  // this window.
  void OferujUstawienia(std::function<void(QWidget*)> otworz);

  // The persons of the card index the chart shows: after every change of
  // the card index they are read again; an edited person is computed anew
  // (PrzeliczDlaOsob) or the caption says the chart shows her data as they
  // were, and so it says of a deleted one.
  void SledzKartoteke(const kartoteka::TMagazyn& magazyn,
                      std::vector<kartoteka::TOsobaWykresu> osoby);

  int OstatniSymbol() const { return OstatniSymbol_; }
  TOknoPodpowiedzi* Podpowiedz() const { return Podpowiedz_; }
  TFormCzytaj* Czytanie() const { return Czytanie_; }

protected:
  // The form with its look and its design surface (Tlo()); the window then
  // makes its own controls on it and calls DodajPrzyciski.
  TOknoWykresu(const TOpisOknaWykresu& opis, interpretacja::TZrodloOpisow opisy, TDrukWykresow druk,
               TDialogiWykresu dialogi, QWidget* rodzic);
  QWidget* Tlo() const { return Tlo_; }
  // The buttons, the hint and its guard, after the window's own controls (the
  // order of the tab key).
  void DodajPrzyciski(const TPrzyciskiOknaWykresu& miejsca);
  // The image control of slot n: named and placed from the window's geometry,
  // of the size of its drawing.
  TObrazWykresu* DodajObraz(int slot, podstawa::TGeometria geometria, std::string_view nazwa);
  // The image controls of drawings that are printed only: slots `pierwszy`,
  // `pierwszy` + 1, … one a name of `geometria`, unplaced and hidden.
  void DodajObrazyDoDruku(int pierwszy, podstawa::TGeometria geometria);
  // The labels of a person's header at their places in the window's geometry:
  // "LabelNazwa" (bold), "LabelDataCzas" and "LabelMiejsce", each name
  // followed by `przyrostek`.
  TEtykietyOsoby DodajNaglowekOsoby(podstawa::TGeometria geometria,
                                    std::string_view przyrostek = {});
  // The palette of the mode: 0 screen, 1 print (of the print kind chosen).
  void UstawPaleteTrybu(grafika::TPaletaWykresu& paleta, int tryb) const;
  // Rysunki_ (slot order) into their image controls.
  void WstawRysunki();
  // Rysunki_ in the column order of the chart report.
  TRysunkiDruku RysunkiDoDruku() const;
  // The image shows hints: its mouse moves go to `ruch` of the window, and
  // leaving it hides the hint.
  template <class Okno> void Podpowiadaj(TObrazWykresu* obraz, void (Okno::*ruch)(QPoint));
  // Applies a hint worked out for a mouse move over the image.
  void ZastosujPodpowiedz(const TPodpowiedz& p, const TObrazWykresu& obraz);

  // After the chart was computed and drawn: no hint, and the size and place
  // of the window when it is still to open.
  void PoObliczeniu();
  // Shows the window beside the others (not modal), or the failure of the
  // computation instead, closing the window (a stand-alone one is gone).
  void Otworz(const kosmotyp::TStatus& przygotowanie);
  // The chart computed in place for the persons' new data (in the order
  // SledzKartoteke was given them); false: it cannot be (the window keeps
  // what it shows and says so). By default no window can.
  virtual bool PrzeliczDlaOsob(const std::vector<wykres::TDaneKosmotypuUrodz>& osoby);
  // The open chart prepared again where the window stands now: a recomputed
  // chart keeps the place and size the user gave the window.
  kosmotyp::TStatus PrzygotujWMiejscu(const std::function<kosmotyp::TStatus()>& przygotuj);

  // The name in the person's header (Osoba_).
  QString NazwaOsoby() const;
  // What the window supplies: the drawing picked for saving (0: none; by
  // default from Opis_.Wybor), the name offered for the files (by default
  // NazwaOsoby()), the print of the drawings (of the print palette,
  // drawn just before), and the interpretation built.
  virtual int WybierzRysunek();
  virtual QString NazwaPliku() const;
  // A saved drawing's title; by default "<its title> – <Rodzaj>: <NazwaPliku()>".
  virtual QString TytulRysunku(int n) const;
  // Slot n's title in the drawing table (empty outside it).
  QString TytulZTablicy(int n) const;
  virtual kosmotyp::TStatus DrukujRysunki() = 0;
  virtual kosmotyp::TWynik<TInterpretacjaOkna> InterpretacjaOkna() const = 0;

  void Schowaj();
  void hideEvent(QHideEvent* e) override;

  const TOpisOknaWykresu Opis_;
  interpretacja::TZrodloOpisow Opisy_;
  TDrukWykresow Druk_;
  TDialogiWykresu Dialogi_;
  int OstatniSymbol_ = 0;
  std::vector<grafika::TRysunek> Rysunki_; // slot order
  TEtykietyOsoby Osoba_; // the header of the chart's person (of a comparison: the inner one)

  QGroupBox* GroupBoxWykres = nullptr;
  QGroupBox* GroupBoxInterpretacja = nullptr;
  QPushButton* ButtonZapiszWykres = nullptr;
  QPushButton* ButtonDrukujWykres = nullptr;
  QPushButton* ButtonZapiszInterpretacje = nullptr;
  QPushButton* ButtonDrukujInterpretacje = nullptr;
  QPushButton* ButtonCzytajInterpretacje = nullptr;
  QPushButton* ButtonZamknij = nullptr;

private:
  // The interpretation built, or nothing when building it failed (the
  // failure shown).
  std::optional<TInterpretacjaOkna> InterpretacjaLubBlad();
  void PodpowiadajObraz(TObrazWykresu* obraz, std::function<void(QPoint)> ruch);

  QWidget* Tlo_ = nullptr;
  std::vector<TObrazWykresu*> Obrazy_; // slot order
  TOknoPodpowiedzi* Podpowiedz_ = nullptr;
  TFormCzytaj* Czytanie_ = nullptr; // made at the first "Czytaj"
  QObject* StrazPodpowiedzi_ = nullptr;
};

template <class Okno>
void TOknoWykresu::Podpowiadaj(TObrazWykresu* obraz, void (Okno::*ruch)(QPoint)) {
  PodpowiadajObraz(obraz, [okno = static_cast<Okno*>(this), ruch](QPoint p) { (okno->*ruch)(p); });
}

} // namespace okna

/*
 * Builds and drives the solar or lunar return window. The constructor lays out the period field (a
 * year spin box or a month editor, by kind), the place and layout boxes and the step buttons, each
 * wired to ZmianaWyboru. Przygotuj computes a return with its texts and stores the request and
 * result together. UstawKontrolki writes them back into the controls, and ZadanieZKontrolek reads
 * them out again. Drawing, hover hints and printing each branch on whether the result carries a
 * comparison chart.
 */
#include "okno_powrotu.h"

#include "bledy_okien.h"
#include "czas.h"
#include "czytanie_powrotu.h"
#include "kontrolki.h"
#include "listy_z_rysunkow.h"
#include "obraz_wykresu.h"
#include "plik_interpretacji.h"
#include "powrot_z_opisami.h"
#include "przyciski.h"
#include "rysunki_wykresu.h"
#include "teksty_opisow.h"
#include "trafienia.h"
#include "wybor_wykresu.h"
#include "zakres_dokladnosci.h"

#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <memory>

namespace powroty {
namespace {

// The kind picks only the three strings; the sizes, filter and drawing table are the same for both
// kinds.
okna::TOpisOknaWykresu Opis(TRodzajPowrotu rodzaj) {
  const bool s = rodzaj == TRodzajPowrotu::Solariusz;
  return {s ? QStringLiteral("FormSolariusz") : QStringLiteral("FormLunariusz"),
          s ? QStringLiteral("Solariusz") : QStringLiteral("Lunariusz"),
          {560, 400},
          {1300, 950},
          {960, 730},
          {1300, 950},
          QStringLiteral("Pliki BMP (*.bmp)"),
          s ? QStringLiteral("solariusz") : QStringLiteral("lunariusz"),
          grafika::TablicaRysunkowPowrotu(),
          4, // of the natal window's choice: wheel, aspects, houses, planets
          &okna::TDrukWykresow::WybierzWykresUrodz};
}

// Positions are keyed by control name; the year and month fields share one spot because only one
// of them is ever created.
constexpr podstawa::TMiejsce Geometria[] = {
    {"LabelOkres", {18, 74, 0, 0}},          {"SpinEditRok", {76, 70, 64, 22}},
    {"DateEditMiesiac", {76, 70, 84, 22}},   {"LabelMiejscePowrotu", {172, 74, 0, 0}},
    {"ComboBoxMiejsce", {270, 70, 220, 22}}, {"LabelUklad", {502, 74, 0, 0}},
    {"ComboBoxUklad", {550, 70, 240, 22}},   {"ButtonPoprzedni", {798, 69, 76, 24}},
    {"ButtonNastepny", {880, 69, 76, 24}},   {"ImageTabelaPlanet", {16, 112, 0, 0}},
    {"ImageTabelaDomow", {154, 112, 0, 0}},  {"ImageTabelaAspektow", {8, 400, 0, 0}},
    {"ImageWykresKolowy", {420, 108, 0, 0}},
};
const okna::TPrzyciskiOknaWykresu Przyciski{{408, 622}, {582, 622}, {878, 694, 75, 25}};

QString Nazwa(TRodzajPowrotu rodzaj) {
  return rodzaj == TRodzajPowrotu::Solariusz ? QStringLiteral("solariusz")
                                             : QStringLiteral("lunariusz");
}

} // namespace

okna::TPodpowiedz PodpowiedzKolaPowrotu(int& ostatni, const grafika::TProstokatyKropek& kropki,
                                        const grafika::TProstokatySymboli& symbole, QSize obraz,
                                        QPoint punkt, const interpretacja::TOpisyPunktow& opisy,
                                        const interpretacja::TInterpretacjaUrodz& i) {
  const okna::TTrafienieKola t = okna::TrafKolo(
      kropki, symbole, 14, [](int p) { return p <= 10; }, obraz, punkt);
  // A Sun or Moon hit on its dot rather than its symbol falls through to the natal hint; point 13
  // is taken either way.
  const QString* wlasny = t.Punkt == 1 && !t.NaKropce   ? &opisy.Slonce
                          : t.Punkt == 2 && !t.NaKropce ? &opisy.Ksiezyc
                          : t.Punkt == 13               ? &opisy.Ascendent
                                                        : nullptr;
  if (!wlasny || wlasny->isEmpty())
    return okna::PodpowiedzKolaUrodz(ostatni, kropki, symbole, obraz, punkt, i);
  // Marked apart from the natal hint's symbols.
  return okna::PodpowiedzSymbolu(ostatni, 100 + t.Punkt, *wlasny, okna::SzerokoscOpisu, t.Pudelko);
}

TFormPowrot::TFormPowrot(TRodzajPowrotu rodzaj, const kartoteka::TMagazyn& magazyn,
                         interpretacja::TZrodloOpisow opisy, okna::TDrukWykresow druk,
                         okna::TDialogiWykresu dialogi, strefy::TDialogiStref dialogiStref,
                         QWidget* rodzic)
    : TOknoZadania(Opis(rodzaj), magazyn, std::move(opisy), std::move(druk), std::move(dialogi),
                   rodzic),
      Rodzaj_(rodzaj), DialogiStref_(std::move(dialogiStref)) {
  using podstawa::Etykieta;
  using podstawa::Podpisz;
  using podstawa::Utworz;
  QWidget* tlo = Tlo();
  // Only the control for this kind is created; the other pointer stays null and later code tests
  // it.
  const bool slonce = rodzaj == TRodzajPowrotu::Solariusz;
  LabelOkres = Etykieta(tlo, Geometria, "LabelOkres");
  if (slonce) {
    SpinEditRok = Utworz<QSpinBox>(tlo, Geometria, "SpinEditRok");
    // Bounded to the same ephemeris years that ObliczPowrot checks.
    SpinEditRok->setRange(obliczenia::RokEfemerydyOd, obliczenia::RokEfemerydyDo);
    Podpisz(*LabelOkres, QStringLiteral("&Rok:"), SpinEditRok);
    connect(SpinEditRok, &QSpinBox::valueChanged, this, &TFormPowrot::ZmianaWyboru);
  } else {
    DateEditMiesiac = Utworz<QDateEdit>(tlo, Geometria, "DateEditMiesiac");
    DateEditMiesiac->setDisplayFormat(QStringLiteral("MM.yyyy"));
    // The range runs from January of the first ephemeris year to December of the last; only month
    // and year are shown.
    DateEditMiesiac->setDateRange(QDate(obliczenia::RokEfemerydyOd, 1, 1),
                                  QDate(obliczenia::RokEfemerydyDo, 12, 1));
    Podpisz(*LabelOkres, QStringLiteral("&Miesiąc:"), DateEditMiesiac);
    connect(DateEditMiesiac, &QDateEdit::dateChanged, this, &TFormPowrot::ZmianaWyboru);
  }
  LabelMiejscePowrotu = Etykieta(tlo, Geometria, "LabelMiejscePowrotu");
  ComboBoxMiejsce = Utworz<QComboBox>(tlo, Geometria, "ComboBoxMiejsce");
  // Editable with NoInsert: typing filters the list through the completer, matching anywhere and
  // ignoring case, but never adds an entry.
  ComboBoxMiejsce->setEditable(true);
  ComboBoxMiejsce->setInsertPolicy(QComboBox::NoInsert);
  ComboBoxMiejsce->completer()->setFilterMode(Qt::MatchContains);
  ComboBoxMiejsce->completer()->setCaseSensitivity(Qt::CaseInsensitive);
  ComboBoxMiejsce->completer()->setCompletionMode(QCompleter::PopupCompletion);
  Podpisz(*LabelMiejscePowrotu, QStringLiteral("Miejsce &powrotu:"), ComboBoxMiejsce);
  connect(ComboBoxMiejsce, &QComboBox::currentIndexChanged, this, &TFormPowrot::ZmianaWyboru);
  LabelUklad = Etykieta(tlo, Geometria, "LabelUklad");
  ComboBoxUklad = Utworz<QComboBox>(tlo, Geometria, "ComboBoxUklad");
  const QString nazwa = Nazwa(rodzaj);
  ComboBoxUklad->addItems({QStringLiteral("sam %1").arg(nazwa),
                           QStringLiteral("%1 w kosmotypie urodzeniowym").arg(nazwa),
                           QStringLiteral("%1 wokół kosmotypu urodzeniowego").arg(nazwa)});
  Podpisz(*LabelUklad, QStringLiteral("&Wykres:"), ComboBoxUklad);
  connect(ComboBoxUklad, &QComboBox::currentIndexChanged, this, &TFormPowrot::ZmianaWyboru);
  // Enter in the year or the place confirms that field, never a step.
  ButtonPoprzedni =
      podstawa::Przycisk(tlo, Geometria, "ButtonPoprzedni", QStringLiteral("P&oprzedni"));
  ButtonNastepny =
      podstawa::Przycisk(tlo, Geometria, "ButtonNastepny", QStringLiteral("&Następny"));
  connect(ButtonPoprzedni, &QPushButton::clicked, this, &TFormPowrot::Poprzedni);
  connect(ButtonNastepny, &QPushButton::clicked, this, &TFormPowrot::Nastepny);

  ImageTabelaPlanet = DodajObraz(4, Geometria, "ImageTabelaPlanet");
  ImageTabelaDomow = DodajObraz(3, Geometria, "ImageTabelaDomow");
  ImageTabelaAspektow = DodajObraz(2, Geometria, "ImageTabelaAspektow");
  ImageWykresKolowy = DodajObraz(1, Geometria, "ImageWykresKolowy");
  // Stacked under its sibling images, so where they overlap the tables stay on top.
  ImageWykresKolowy->lower();
  UstawObrazy();

  DodajPrzyciski(Przyciski);
  Podpowiadaj(ImageWykresKolowy, &TFormPowrot::ImageWykresKolowyMouseMove);
}

kosmotyp::TStatus TFormPowrot::Przygotuj(const TZadaniePowrotu& zadanie) {
  // The places offered: the person's birth place first.
  if (ComboBoxMiejsce->count() == 0 || !(zadanie.Osoba == Zadanie_.Osoba))
    if (auto s = WypelnijMiejsca(*ComboBoxMiejsce, zadanie.Osoba); !s)
      return s;
  auto w = PowrotZOpisami(zadanie, Magazyn_, DialogiStref_);
  if (!w)
    return w.Blad();
  // Zadanie_ and Powrot_ are replaced only after success, so a failed or cancelled computation
  // leaves the shown request and return intact.
  Zadanie_ = zadanie;
  Powrot_ = std::move(w->Powrot);
  OpisyPunktow_ = std::move(w->Opisy);
  PokazObliczone(Powrot_.Naglowek, Powrot_.Uwaga, Porownanie());
  return {};
}

void TFormPowrot::UstawKontrolki() {
  BezZmian([this] {
    const obliczenia::TDataKalendarzowa d = obliczenia::RozkodujDate(Powrot_.Dane.DataCzas);
    if (SpinEditRok)
      SpinEditRok->setValue(Zadanie_.Rok);
    if (DateEditMiesiac)
      DateEditMiesiac->setDate(QDate(d.Rok, d.Miesiac, 1));
    const int indeks = ComboBoxMiejsce->findData(Zadanie_.IdMiejsca);
    // An id missing from the list, such as a removed place, selects the first entry, the birth
    // place.
    ComboBoxMiejsce->setCurrentIndex(indeks < 0 ? 0 : indeks);
    // A place longer than the box shows its start ("miejsce urodzenia (…"), not its end.
    ComboBoxMiejsce->lineEdit()->setCursorPosition(0);
    // The combo order matches TUkladPowrotu: Sam, WUrodzeniowym, WokolUrodzeniowego.
    ComboBoxUklad->setCurrentIndex(static_cast<int>(Zadanie_.Uklad));
  });
}

// Fills z from the controls and returns false while the place list is still empty; fields of the
// other kind keep their values from z.
bool TFormPowrot::ZadanieZKontrolek(TZadaniePowrotu& z) const {
  if (ComboBoxMiejsce->count() == 0)
    return false;
  if (SpinEditRok)
    z.Rok = SpinEditRok->value();
  if (DateEditMiesiac) {
    const QDate m = DateEditMiesiac->date();
    // The month is converted at the birth's offset, matching how ObliczPowrot reads it back.
    z.Od = PoczatekMiesiaca(m.year(), m.month(), z.Osoba.PrzesGMT);
  }
  if (ComboBoxMiejsce->currentIndex() >= 0)
    z.IdMiejsca = ComboBoxMiejsce->currentData().toInt();
  // No selection (-1) is clamped to Sam.
  z.Uklad = static_cast<TUkladPowrotu>(std::max(0, ComboBoxUklad->currentIndex()));
  return true;
}

void TFormPowrot::Poprzedni() {
  // Steps from the shown return. PoZmianie receives the status, and because Przygotuj stores
  // nothing on failure the old return stays.
  PoZmianie(Przygotuj(ZadanieSasiednie(Zadanie_, Powrot_, -1)));
}

void TFormPowrot::Nastepny() {
  PoZmianie(Przygotuj(ZadanieSasiednie(Zadanie_, Powrot_, +1)));
}

void TFormPowrot::RysujWykresy(int tryb) {
  // Both drawing states take the mode's palette before either chart is drawn.
  UstawPaleteTrybu(Stan_.Paleta, tryb);
  UstawPaleteTrybu(StanPorown_.Paleta, tryb);
  // The comparison is passed only when the result carries one, and RysujWykresPowrotu then draws
  // the bi-wheel.
  const wykres::TWykresPorown* porown = Porownanie() ? &*Powrot_.Porown : nullptr;
  grafika::TRysunkiWykresuPowrotu w =
      grafika::RysujWykresPowrotu(Stan_, StanPorown_, Powrot_.Wykres, porown);
  Rysunki_ = std::move(w.Rysunki);
  // Without a comparison, only the single-wheel hit data is kept and Porown_ is cleared.
  if (!porown) {
    Porown_ = nullptr;
    TrafieniaUrodz_ = w.Sam;
    return;
  }
  // The natal chart is named by its person, the return by its title.
  const QString urodz = QString::fromStdString(Zadanie_.Osoba.Nazwa).trimmed();
  const QString powrot = TytulPowrotu(Rodzaj_, Powrot_.Dane);
  const QString rola = Nazwa(Rodzaj_), rolaUrodz = okna::RolaUrodzenia;
  // Roles follow the layout: with WUrodzeniowym the return comes first, otherwise the natal chart,
  // matching the person order in ObliczPowrot.
  PoRysowaniuPorown(*porown, w.Porown,
                    Zadanie_.Uklad == TUkladPowrotu::WUrodzeniowym
                        ? okna::TRoleWykresow{rola, rolaUrodz, powrot, urodz}
                        : okna::TRoleWykresow{rolaUrodz, rola, urodz, powrot});
}

interpretacja::TInterpretacjaUrodz TFormPowrot::InterpretacjaUrodz() const {
  // Pairs the return chart with the aspects the single wheel showed.
  return {Powrot_.Wykres, TrafieniaUrodz_.Pokazane, Opisy_};
}

kosmotyp::TStatus TFormPowrot::DrukujRysunki() {
  if (Porownanie()) {
    // The return and the natal chart, inner chart first, as the comparison report takes them.
    const bool wewnatrz = Zadanie_.Uklad == TUkladPowrotu::WUrodzeniowym;
    // The natal chart is the comparison's outer chart (Wykres2) when the return is inside,
    // otherwise its inner one (Wykres1).
    const interpretacja::TNaglowekOsoby urodz = interpretacja::NaglowekOsoby(
        Zadanie_.Osoba, wewnatrz ? Powrot_.Porown->Wykres2 : Powrot_.Porown->Wykres1);
    return wewnatrz ? DrukujPorown(Powrot_.Naglowek, urodz) : DrukujPorown(urodz, Powrot_.Naglowek);
  }
  // With no natal print set up, nothing is printed and success is returned.
  if (!Druk_.DrukujWykresUrodz)
    return {};
  // The natal report's six drawings: the four on the screen and the two
  // distribution tables printed only.
  const interpretacja::TNaglowekOsoby n = okna::NaglowekDoDruku(okna::NaglowekZEtykiet(Osoba_));
  return Druk_.DrukujWykresUrodz(this, n.Nazwa, n.Miejsce, n.DataCzas, RysunkiDoDruku());
}

kosmotyp::TWynik<okna::TInterpretacjaOkna> TFormPowrot::InterpretacjaOkna() const {
  // The record built from the return and its point texts also supplies the name used in the title.
  wydruki::TDaneWydrukInterpret d = CzytaniePowrotu(Powrot_, OpisyPunktow_);
  const QString tytul = QStringLiteral("Opisy – %1").arg(d.Nazwa);
  return okna::InterpretacjaZRekordu(std::move(d), tytul, Druk_.DrukujOpisyPowrotu);
}

void TFormPowrot::ImageWykresKolowyMouseMove(QPoint punkt) {
  if (Porownanie()) {
    // The return's Sun and Moon have texts of their own, wherever it is drawn.
    const bool powrotWewnatrz = Role_.Wiersze != okna::RolaUrodzenia;
    const auto wlasny = [this, powrotWewnatrz](int punkt) {
      // Points 1–12 belong to the inner chart and 13 and up to the outer one. With the return
      // outside, point 14 maps to 2, the Moon.
      if ((punkt <= 12) != powrotWewnatrz)
        return QString();
      const int p = punkt <= 12 ? punkt : punkt - 12;
      return p == 1 ? OpisyPunktow_.Slonce : p == 2 ? OpisyPunktow_.Ksiezyc : QString();
    };
    ZastosujPodpowiedz(okna::PodpowiedzKolaPrognozy(OstatniSymbol_, TrafieniaPorown_.Kropki,
                                                    TrafieniaPorown_.Symbole,
                                                    ImageWykresKolowy->size(), punkt,
                                                    *Powrot_.Porown, Role_, Opisy_, wlasny),
                       *ImageWykresKolowy);
    return;
  }
  ZastosujPodpowiedz(PodpowiedzKolaPowrotu(OstatniSymbol_, TrafieniaUrodz_.Kropki,
                                           TrafieniaUrodz_.Symbole, ImageWykresKolowy->size(),
                                           punkt, OpisyPunktow_, InterpretacjaUrodz()),
                     *ImageWykresKolowy);
}

okna::TPodpowiedz TFormPowrot::PodpowiedzSiatki(QPoint punkt) {
  // A comparison uses the forecast window's grid; a single return uses the natal grid with this
  // window's hit fractions.
  if (Porownanie())
    return okna::TOknoPrognozy::PodpowiedzSiatki(punkt);
  return okna::PodpowiedzSiatkiUrodz(OstatniSymbol_,
                                     {TrafieniaUrodz_.UlamekKolumny, TrafieniaUrodz_.UlamekWiersza},
                                     ImageTabelaAspektow->size(), punkt, InterpretacjaUrodz());
}

} // namespace powroty

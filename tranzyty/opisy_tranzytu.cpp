/*
 * Builds the Polish texts of the transit window from a comparison chart whose Wykres1 is natal and
 * Wykres2 is the moment. A cell or planet text is a heading built from the chart's aspect or
 * house. For planets 1..10 the store's description of the same calendar event is added through
 * OpisZdarzenia, while the moment's Ascendant and MC get a fixed paragraph instead. Out-of-range
 * input, a missing aspect and a missing house give an unfound TTekstTranzytu rather than an error.
 * InterpretacjaTranzytu gathers every planet and cell and stops at the first store error.
 */
#include "opisy_tranzytu.h"

#include "aspekty.h"
#include "domy_wykresu.h"
#include "szukanie_tranzytow.h"
#include "wiersze_kalendarza.h"

namespace tranzyty {

namespace {

// Genitive names indexed by comparison point minus one, 1..12.
const char* const Dopelniacz[] = {"Słońca",  "Księżyca", "Merkurego",  "Wenus",
                                  "Marsa",   "Jowisza",  "Saturna",    "Urana",
                                  "Neptuna", "Plutona",  "Ascendentu", "MC"};
// Ordinal words indexed by house minus one, 1..12.
const char* const Porzadkowe[] = {"pierwszy",  "drugi",     "trzeci",    "czwarty",
                                  "piąty",     "szósty",    "siódmy",    "ósmy",
                                  "dziewiąty", "dziesiąty", "jedenasty", "dwunasty"};

// Comparison numbering 1..12 to the chart's point numbers; the caller keeps the argument in 1..12.
int PunktWykresu(int punktPorown) {
  return wykres::PunktyPorown[punktPorown - 1];
}

// The heading with the event's description under it, when the tables hold one.
kosmotyp::TWynik<TTekstTranzytu> ZOpisem(const kartoteka::TMagazyn& mag, const QString& naglowek,
                                         const prognozy::TZdarzenie& e) {
  // A store error is passed on unchanged.
  const auto opis = OpisZdarzenia(mag, e);
  if (!opis)
    return opis.Blad();
  const QString czysty = opis->trimmed();
  // A blank description leaves the heading alone; otherwise it follows after two LFCR.
  return TTekstTranzytu{true, czysty.isEmpty() ? naglowek : naglowek + LFCR + LFCR + czysty};
}

// The moment's Ascendant and MC go round the circle in a day: their aspects
// last minutes and tell the hour, not a period, so the transit tables have no
// row for them and the text is this one.
QString KatChwili(int tranzytujacy, int natalny, int rodzaj) {
  // Family 0 takes the first phrase, 9 or 15 the second, and any other family the third.
  const int rodzina = wykres::RodzinaAspektu(rodzaj);
  const char* jak = rodzina == 0                    ? "wychodzą na pierwszy plan"
                    : rodzina == 9 || rodzina == 15 ? "dochodzą do głosu z pewnym tarciem"
                                                    : "układają się łatwiej";
  // Point 11 takes the Ascendant wording and any other point the MC wording; %1 is the natal
  // point's genitive and %2 the phrase.
  const char* wzor =
      tranzytujacy == 11
          ? "Ascendent chwili obiega koło w ciągu doby, o stopień mniej więcej w cztery minuty, "
            "więc ten aspekt trwa kilka minut. Nie opisuje okresu życia, tylko porę dnia: w tej "
            "godzinie sprawy %1 z urodzenia %2 w kontaktach z ludźmi. Przydaje się przy wyborze "
            "chwili na rozmowę, spotkanie albo wyjazd."
          : "MC chwili, szczyt nieba tej minuty, obiega koło w ciągu doby, więc ten aspekt trwa "
            "kilka minut. Nie opisuje okresu życia, tylko porę dnia: w tej godzinie sprawy %1 z "
            "urodzenia %2 w pracy i w oczach innych. Przydaje się przy wyborze chwili na ważny "
            "telefon, podpis albo wystąpienie.";
  return QString::fromUtf8(wzor).arg(QString::fromUtf8(Dopelniacz[natalny - 1]),
                                     QString::fromUtf8(jak));
}

} // namespace

kosmotyp::TWynik<TTekstTranzytu> OpisKomorkiTranzytu(const kartoteka::TMagazyn& mag,
                                                     const wykres::TWykresPorown& w, int natalny,
                                                     int tranzytujacy) {
  // Out-of-range points are "nothing to show", not an error.
  if (natalny < 1 || natalny > 12 || tranzytujacy < 1 || tranzytujacy > 12)
    return TTekstTranzytu{};
  const int a = PunktWykresu(natalny), b = PunktWykresu(tranzytujacy);
  const int slot = wykres::SlotPorown(a, b);
  // Slot 0 means the pair has no slot, and a kind outside 0..15 is treated as no aspect.
  if (slot == 0 || w.AspektyPorown[slot].Rodzaj < 0 || w.AspektyPorown[slot].Rodzaj > 15)
    return TTekstTranzytu{};
  const wykres::TAspekt& asp = w.AspektyPorown[slot];
  // Opened by the planet in capitals: a heading of the reading, bold as the others are.
  QString tekst = QString::fromUtf8("%1 (tranzyt): %2 do %3 (urodzeniowego), orb %4°")
                      .arg(NazwaPunktu(b).toUpper(), NazwaAspektu(asp.Rodzaj),
                           QString::fromUtf8(Dopelniacz[natalny - 1]),
                           QString::number(asp.Odchylenie, 'f', 1).replace('.', ','));
  // The orb is printed with one decimal and a comma, e.g. 0.84 → "0,8", followed by the applying
  // or separating phrase from Zbliza.
  tekst += asp.Zbliza ? QString::fromUtf8(", zbliża się") : QString::fromUtf8(", oddala się");
  // Points 11 and 12 never reach the store, so this branch cannot fail.
  if (tranzytujacy > 10)
    return TTekstTranzytu{true, tekst + LFCR + LFCR + KatChwili(tranzytujacy, natalny, asp.Rodzaj)};
  // The cell's text is the one the calendar shows for the same aspect.
  prognozy::TZdarzenie e;
  // Rodzaj keeps its default here, while the house event below sets Dom.
  e.Planeta = b;
  e.Punkt = a;
  e.RodzajAspektu = asp.Rodzaj;
  return ZOpisem(mag, tekst, e);
}

kosmotyp::TWynik<TTekstTranzytu> OpisPlanetyTranzytu(const kartoteka::TMagazyn& mag,
                                                     const wykres::TWykresPorown& w, int planeta) {
  if (planeta < 1 || planeta > 10)
    return TTekstTranzytu{};
  // The natal house holding the transiting planet's longitude; 0 means there is no house, and the
  // result is unfound.
  const int dom = wykres::DomDlugosci(w.Wykres1, w.Wykres2.DlugEkl[planeta]);
  if (dom == 0)
    return TTekstTranzytu{};
  // E.g. house 4 reads "w domu 4 (czwarty)".
  QString tekst = QString::fromUtf8("%1 (tranzyt) w domu %2 (%3) wykresu urodzeniowego")
                      .arg(NazwaPunktu(planeta).toUpper())
                      .arg(dom)
                      .arg(QString::fromUtf8(Porzadkowe[dom - 1]));
  prognozy::TZdarzenie e;
  e.Rodzaj = prognozy::TRodzajZdarzenia::Dom;
  e.Planeta = planeta;
  e.Punkt = dom;
  return ZOpisem(mag, tekst, e);
}

kosmotyp::TWynik<TInterpretacjaTranzytu> InterpretacjaTranzytu(const kartoteka::TMagazyn& mag,
                                                               const wykres::TWykresPorown& w) {
  TInterpretacjaTranzytu i;
  QStringList domy, aspekty;
  // The houses come first, then the aspects; any store error aborts the whole interpretation.
  for (int p = 1; p <= 10; ++p) {
    const auto t = OpisPlanetyTranzytu(mag, w, p);
    if (!t)
      return t.Blad();
    if (t->Znaleziony)
      domy << t->Tekst;
  }
  // The transiting point is the outer loop, so aspects come grouped by transiting point 1..12,
  // with natal points 1..12 inside each group.
  for (int b = 1; b <= 12; ++b)
    for (int a = 1; a <= 12; ++a) {
      const auto t = OpisKomorkiTranzytu(mag, w, a, b);
      if (!t)
        return t.Blad();
      if (t->Znaleziony)
        aspekty << t->Tekst;
    }
  // Empty lists fall back to fixed sentences, so neither part is ever blank.
  i.Domy = domy.isEmpty() ? QString::fromUtf8("Bez godziny urodzenia nie ma domów: planet "
                                              "tranzytujących nie da się umieścić w domach.")
                          : domy.join(LFCR + LFCR);
  i.Aspekty = aspekty.isEmpty()
                  ? QString::fromUtf8("W tej chwili żadna planeta tranzytująca nie tworzy "
                                      "aspektu w orbach tranzytów.")
                  : aspekty.join(LFCR + LFCR);
  return i;
}

} // namespace tranzyty

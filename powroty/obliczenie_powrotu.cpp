/*
 * Computes a solar or lunar return. The natal longitude of the Sun or Moon is taken from the
 * engine's ephemeris and the return moment is searched for. The place at that moment is then
 * settled and a chart cast there, optionally with a comparison against the natal chart.
 * ZadanieNaDzien builds the first request and ZadanieSasiednie the stepped ones. The gazetteer
 * overload of ObliczPowrot only wraps the place lookup in a closure.
 */
#include "obliczenie_powrotu.h"

#include "czas.h"
#include "efemeryda_silnika.h"
#include "szukanie_powrotow.h"
#include "wykres_urodz.h"
#include "zakres_dokladnosci.h"

namespace powroty {
namespace {

kosmotyp::TBlad PozaEfemeryda(TRodzajPowrotu rodzaj) {
  return kosmotyp::Blad(kosmotyp::TRodzajBledu::BledneDane,
                        rodzaj == TRodzajPowrotu::Solariusz
                            ? "Solariusz tego roku leży poza zakresem efemerydy: lata 1900–2050."
                            : "Lunariusz tej chwili leży poza zakresem efemerydy: lata 1900–2050.",
                        rodzaj == TRodzajPowrotu::Solariusz ? "Rok" : "Miesiac");
}

} // namespace

double PoczatekMiesiaca(int rok, int miesiac, std::int32_t przesGMT) {
  // The offset in minutes becomes negative hours for ObliczMJD. For example, przesGMT 120 passes
  // -2.0, which is 22:00 UT of the previous day.
  return obliczenia::ObliczMJD(1, miesiac, rok, -przesGMT / 60.0);
}

TZadaniePowrotu ZadanieNaDzien(TRodzajPowrotu rodzaj, const wykres::TDaneKosmotypuUrodz& osoba,
                               double dzis) {
  const obliczenia::TDataUT d = obliczenia::DataZMJD(dzis);
  TZadaniePowrotu z;
  z.Rodzaj = rodzaj;
  z.Osoba = osoba;
  z.Rok = d.Rok;
  int miesiac = d.Miesiac;
  // A person born after today: the first return, not one before the birth.
  const auto urodziny = obliczenia::RozkodujDate(osoba.DataCzas);
  // Months are compared as year*12+month. Today 2020-03 (24243) lies before a birth in 2021-05
  // (24257), so the start moves to the birth month.
  if (z.Rok * 12 + miesiac < urodziny.Rok * 12 + urodziny.Miesiac) {
    z.Rok = urodziny.Rok;
    miesiac = urodziny.Miesiac;
  }
  z.Od = PoczatekMiesiaca(z.Rok, miesiac, osoba.PrzesGMT);
  return z;
}

TMiejsceDlaChwili MiejsceZKartoteki(const kartoteka::TMagazyn& mag,
                                    const wykres::TDaneKosmotypuUrodz& osoba,
                                    std::int32_t idMiejsca, const strefy::TDialogiStref& dialogi) {
  // mag and dialogi are captured by reference and must outlive the closure; osoba and idMiejsca
  // are copied.
  return [&mag, osoba, idMiejsca, &dialogi](double mjdUT) {
    return MiejsceWChwili(mag, osoba, idMiejsca, mjdUT, dialogi);
  };
}

kosmotyp::TWynik<TPowrot> ObliczPowrot(const TZadaniePowrotu& z, const kartoteka::TMagazyn& mag,
                                       const wykres::TUstawieniaObliczen& ustawienia,
                                       const strefy::TDialogiStref& dialogi) {
  return ObliczPowrot(z, MiejsceZKartoteki(mag, z.Osoba, z.IdMiejsca, dialogi), ustawienia);
}

kosmotyp::TWynik<TPowrot> ObliczPowrot(const TZadaniePowrotu& z,
                                       const TMiejsceDlaChwili& miejsceDlaChwili,
                                       const wykres::TUstawieniaObliczen& ustawienia) {
  const auto natalny = wykres::ObliczWykresUrodz(z.Osoba, ustawienia);
  if (!natalny)
    return natalny.Blad();
  const auto efemeryda = prognozy::EfemerydaSilnika(ustawienia.CzasDynamiczny);
  const bool slonce = z.Rodzaj == TRodzajPowrotu::Solariusz;
  // Body 1 is read for the Sun and 2 for the Moon, both at the birth instant.
  const double natalna = efemeryda(slonce ? 1 : 2, prognozy::MjdUrodzenia(z.Osoba)).Dlug;
  std::optional<double> moment;
  const auto data = obliczenia::RozkodujDate(z.Osoba.DataCzas);
  if (slonce) {
    // The year range is checked before the search, so the failure names the year field.
    if (z.Rok < obliczenia::RokEfemerydyOd || z.Rok > obliczenia::RokEfemerydyDo)
      return PozaEfemeryda(z.Rodzaj);
    if (auto s = prognozy::SprawdzRokSolariusza(z.Rok, data.Rok, "Rok"); !s)
      return s.Blad();
    moment = prognozy::Solariusz(natalna, z.Rok, data.Miesiac, data.Dzien, efemeryda);
  } else {
    // The month of the start in the birth's offset, as the window shows it.
    const obliczenia::TDataUT m = obliczenia::DataZMJD(z.Od + z.Osoba.PrzesGMT / 1440.0);
    if (auto s =
            prognozy::SprawdzMiesiacLunariusza(m.Rok, m.Miesiac, data.Rok, data.Miesiac, "Miesiac");
        !s)
      return s.Blad();
    moment = prognozy::Lunariusz(natalna, z.Od, efemeryda);
  }
  // An empty moment means the search left the ephemeris.
  if (!moment)
    return PozaEfemeryda(z.Rodzaj);
  TPowrot p;
  p.Moment = *moment;
  auto miejsce = miejsceDlaChwili(*moment);
  if (!miejsce)
    return miejsce.Blad();
  p.Miejsce = *miejsce;
  p.Dane = prognozy::DaneChwili(z.Osoba, *moment, p.Miejsce.Miejsce);
  const auto wykres = wykres::ObliczWykresUrodz(p.Dane, ustawienia);
  if (!wykres)
    return wykres.Blad();
  p.Wykres = *wykres;
  // WUrodzeniowym makes the return person 1 (inner); the other layout swaps the two.
  if (z.Uklad != TUkladPowrotu::Sam) {
    const bool wewnatrz = z.Uklad == TUkladPowrotu::WUrodzeniowym;
    auto porown = wykres::ObliczWykresPorown(wewnatrz ? p.Dane : z.Osoba,
                                             wewnatrz ? z.Osoba : p.Dane, ustawienia);
    if (!porown)
      return porown.Blad();
    p.Porown = *porown;
  }
  p.Naglowek = NaglowekPowrotu(z.Rodzaj, p.Dane, p.Miejsce.Przesuniecie);
  if (z.Osoba.CzasNieznany)
    p.Uwaga = UwagaBezGodziny;
  return p;
}

TZadaniePowrotu ZadanieSasiednie(const TZadaniePowrotu& z, const TPowrot& biezacy, int kierunek) {
  TZadaniePowrotu n = z;
  if (z.Rodzaj == TRodzajPowrotu::Solariusz) {
    n.Rok = z.Rok + kierunek;
    return n;
  }
  // Lunar returns lie 27.2 to 27.6 days apart: a day after the one shown
  // finds the next, 28.5 days before it the previous one.
  n.Od = biezacy.Moment + (kierunek > 0 ? 1.0 : -28.5);
  return n;
}

} // namespace powroty

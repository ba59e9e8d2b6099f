/*
 * Turns a progressions request into the window's data. ZadanieNaDzien and PoludnieDnia fix the
 * date as local noon. ObliczProgresje checks the date and the age span, then computes the moving
 * chart, the natal positions, the event list with its rows, and the header. NajblizszeDokladne
 * searches that event list for one aspect, and OpisOsiProgresji only words the chosen method for
 * the window.
 */
#include "obliczenie_progresji.h"

#include "czas.h"
#include "efemeryda_silnika.h"
#include "lista_progresji.h"
#include "wykres_urodz.h"
#include "zakres_dokladnosci.h"

#include <cmath>

namespace progresje {

QString OpisOsiProgresji(prognozy::TRodzajRuchu rodzaj, prognozy::TOsieProgresji osie) {
  static const QString Rok =
      QStringLiteral("Dzień po urodzeniu za każdy rok życia, rok zwrotnikowy 365,2422 doby.");
  // A direction ignores osie, since the solar arc moves the angles along with every other point.
  if (rodzaj == prognozy::TRodzajRuchu::Dyrekcja)
    return QStringLiteral("Osie i wszystkie punkty przesuwa łuk słoneczny. ") + Rok;
  switch (osie) {
  case prognozy::TOsieProgresji::Naibod:
    return QStringLiteral("Osie: RAMC urodzenia + 0°59′08,33″ na rok (Naibod). ") + Rok;
  case prognozy::TOsieProgresji::Rektascensja:
    return QStringLiteral("Osie: RAMC urodzenia + ruch progresywnego Słońca w rektascensji. ") +
           Rok;
  case prognozy::TOsieProgresji::LukSloneczny:
    break;
  }
  return QStringLiteral("Osie: MC urodzenia + łuk słoneczny w długości. ") + Rok;
}

// Local noon expressed in UT is 12 hours minus the offset in hours; e.g. przesGMT 120 (minutes)
// gives hour 10.0 of that day.
double PoludnieDnia(const obliczenia::TDataKalendarzowa& dzien, std::int32_t przesGMT) {
  return obliczenia::ObliczMJD(dzien.Dzien, dzien.Miesiac, dzien.Rok, 12.0 - przesGMT / 60.0);
}

TZadanieProgresji ZadanieNaDzien(const wykres::TDaneKosmotypuUrodz& osoba, double dzis) {
  const double urodzenie = prognozy::MjdUrodzenia(osoba);
  // For a dzis before the birth, the birth MJD is shifted by the offset (minutes / 1440 per day)
  // so that the local birthday's calendar date is taken; a later dzis is converted as it is.
  const obliczenia::TDataUT d =
      obliczenia::DataZMJD(dzis < urodzenie ? urodzenie + osoba.PrzesGMT / 1440.0 : dzis);
  TZadanieProgresji z;
  z.Osoba = osoba;
  z.NaDzien = PoludnieDnia({d.Rok, d.Miesiac, d.Dzien}, osoba.PrzesGMT);
  return z;
}

kosmotyp::TWynik<TProgresje> ObliczProgresje(const TZadanieProgresji& z,
                                             const wykres::TUstawieniaObliczen& ustawienia) {
  const double urodzenie = prognozy::MjdUrodzenia(z.Osoba);
  const auto chwila = prognozy::ChwilaProgresji(urodzenie, z.NaDzien, z.Osoba.PrzesGMT);
  if (!chwila)
    return kosmotyp::Blad(kosmotyp::TRodzajBledu::BledneDane,
                          "Dzień progresji jest wcześniejszy niż dzień urodzenia.", "NaDzien");
  // The first instant of the year after RokEfemerydyDo is the upper bound; the lower bound comes
  // from the birthday check above.
  if (z.NaDzien >= obliczenia::ObliczMJD(1, 1, obliczenia::RokEfemerydyDo + 1, 0.0))
    return kosmotyp::Blad(kosmotyp::TRodzajBledu::BledneDane,
                          "Dzień progresji leży poza zakresem efemerydy: lata 1900–2050.",
                          "NaDzien");
  // WiekDo must be strictly above WiekOd, and both must lie within 0..120; equal ends are rejected
  // as well.
  if (z.WiekDo <= z.WiekOd || z.WiekOd < 0.0 || z.WiekDo > 120.0)
    return kosmotyp::Blad(kosmotyp::TRodzajBledu::BledneDane,
                          "Lata życia listy: od 0 do 120, koniec później niż początek.", "WiekDo");
  TProgresje p;
  p.Moment = prognozy::MomentProgresji(urodzenie, *chwila);
  auto wykres =
      prognozy::ObliczWykresProgresji(z.Osoba, *chwila, z.Rodzaj, ustawienia, z.Orb, z.Osie);
  if (!wykres)
    return wykres.Blad();
  p.Wykres = std::move(*wykres);

  const auto natalny = wykres::ObliczWykresUrodzZPozycjami(z.Osoba, ustawienia);
  if (!natalny)
    return natalny.Blad();
  prognozy::TZapytanieProgresji zl;
  zl.Urodzenie = urodzenie;
  // ZOsiami is cleared when the birth time is unknown, the case UwagaProgresjiBezGodziny
  // describes.
  zl.ZOsiami = !z.Osoba.CzasNieznany;
  zl.WiekOd = z.WiekOd;
  zl.WiekDo = z.WiekDo;
  zl.Orb = z.Orb;
  // Only indexes 1..16 of the points and 1..12 of the houses are copied from the natal positions.
  for (int i = 1; i <= 16; ++i)
    zl.DlugNatalne[i] = natalny->Pozycje.DlugEkl[i];
  for (int d = 1; d <= 12; ++d)
    zl.DomyNatalne[d] = natalny->Pozycje.Domy[d];
  p.Zdarzenia = prognozy::ListaProgresji(zl, prognozy::EfemerydaSilnika(ustawienia.CzasDynamiczny));
  // The rows are built from Zdarzenia, which keeps Wiersze[i] paired with Zdarzenia[i] as
  // NajblizszeDokladne's callers expect.
  p.Wiersze = WierszeProgresji(p.Zdarzenia, z.Osoba.PrzesGMT);

  p.Naglowek.Nazwa = TytulProgresji(z.Osoba, z.NaDzien, z.Osoba.PrzesGMT);
  // The solar arc is shown with two decimals and a decimal comma; e.g. 34.567 becomes "łuk
  // słoneczny 34,57°".
  p.Naglowek.DataCzas = QStringLiteral("ur. ") +
                        interpretacja::TekstDatyCzasu(z.Osoba, natalny->Wykres) +
                        QStringLiteral("; łuk słoneczny %1°")
                            .arg(QString::number(p.Wykres.LukSloneczny, 'f', 2).replace('.', ','));
  p.Naglowek.Miejsce = interpretacja::TekstMiejsca(z.Osoba);
  if (z.Osoba.CzasNieznany)
    p.Uwaga = UwagaProgresjiBezGodziny;
  return p;
}

std::optional<std::size_t> NajblizszeDokladne(const TProgresje& p, prognozy::TRodzajRuchu ruch,
                                              int ruchomy, int natalny, int rodzaj, double wiek) {
  // The motion picks which event kind to match. Moon ingresses carry other kinds, so they never
  // match.
  const prognozy::TRodzajProgresji szukany = ruch == prognozy::TRodzajRuchu::Progresja
                                                 ? prognozy::TRodzajProgresji::Progresja
                                                 : prognozy::TRodzajProgresji::Dyrekcja;
  std::optional<std::size_t> najblizszy;
  for (std::size_t i = 0; i < p.Zdarzenia.size(); ++i) {
    const prognozy::TZdarzenieProgresji& e = p.Zdarzenia[i];
    if (e.Rodzaj != szukany || e.Zdarzenie.Planeta != ruchomy || e.Zdarzenie.Punkt != natalny ||
        e.Zdarzenie.RodzajAspektu != rodzaj)
      continue;
    // The strict < keeps the earlier index when two events are equally far off; e.g. with wiek 30
    // and matches at 28 and 32, the one listed first wins.
    if (!najblizszy || std::abs(e.Wiek - wiek) < std::abs(p.Zdarzenia[*najblizszy].Wiek - wiek))
      najblizszy = i;
  }
  return najblizszy;
}

} // namespace progresje

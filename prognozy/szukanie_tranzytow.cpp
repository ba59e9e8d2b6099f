/*
 * Turns a natal chart and the calculation settings into a transit query. It computes the natal
 * chart, takes the enabled aspect kinds with their transit orbs, and lists natal points 1..11,
 * adding the Ascendant, the Midheaven and the twelve cusps only when the birth time is known. It
 * also checks a requested period of calendar days and turns its limits into MJD UT.
 */
#include "szukanie_tranzytow.h"

#include "aspekty.h"
#include "czas.h"
#include "efemeryda_silnika.h"
#include "wykres_urodz.h"
#include "zakres_dokladnosci.h"

namespace prognozy {
namespace {

// The orb the settings add to a point (chart numbering: 11 the node, 13 the
// Ascendant, 15 the Midheaven).
double Dodatek(const wykres::TUstawieniaObliczen& u, int punkt) {
  // The settings' array is indexed by chart point number directly, so 15 reads the Midheaven's
  // addition.
  return u.DodatekPunktu[static_cast<std::size_t>(punkt)];
}

} // namespace

std::vector<TAspektTranzytu> AspektyWlaczone(const wykres::TUstawieniaObliczen& ustawienia) {
  std::vector<TAspektTranzytu> aspekty;
  // Each enabled kind k takes its angle from TablicaKatow and its orb from the settings.
  for (int k = 0; k < wykres::LiczbaRodzajowKatowych; ++k)
    if (ustawienia.Wlaczony[static_cast<std::size_t>(k)])
      aspekty.push_back({k, wykres::TablicaKatow[static_cast<std::size_t>(k)].Kat,
                         ustawienia.OrbyTranzytow[static_cast<std::size_t>(k)]});
  return aspekty;
}

kosmotyp::TWynik<TWyszukiwanieWykresu>
WyszukiwanieWykresu(const wykres::TDaneKosmotypuUrodz& dane,
                    const wykres::TUstawieniaObliczen& ustawienia, double od, double doMomentu,
                    const std::vector<int>& planety,
                    std::optional<std::vector<TAspektTranzytu>> aspekty) {
  const auto natalny = wykres::ObliczWykresUrodzZPozycjami(dane, ustawienia);
  // A natal chart that fails makes the whole search fail with the same error.
  if (!natalny)
    return natalny.Blad();
  TWyszukiwanieWykresu w;
  TZapytanieTranzytow& z = w.Zapytanie;
  z.Od = od;
  z.Do = doMomentu;
  z.Planety = planety;
  z.Aspekty = aspekty ? std::move(*aspekty) : AspektyWlaczone(ustawienia);
  // A caller's list keeps its kinds and angles, but every orb is replaced by the settings' transit
  // orb for that kind.
  for (TAspektTranzytu& a : z.Aspekty)
    a.Orb = ustawienia.OrbyTranzytow[static_cast<std::size_t>(a.Rodzaj)];
  for (int planeta : planety)
    z.DodatekOrbu[static_cast<std::size_t>(planeta - 1)] = Dodatek(ustawienia, planeta);
  const obliczenia::TPozycjeCial& p = natalny->Pozycje;
  for (int punkt = 1; punkt <= 11; ++punkt)
    z.Punkty.push_back({punkt, p.DlugEkl[punkt], Dodatek(ustawienia, punkt)});
  if (dane.CzasNieznany) {
    w.Pominiete = KomunikatBezGodziny;
  } else {
    // Without a birth time these angles and the cusps would be meaningless, so they are added only
    // here.
    for (int punkt : {13, PunktMCWykresu})
      z.Punkty.push_back({punkt, p.DlugEkl[punkt], Dodatek(ustawienia, punkt)});
    for (int dom = 1; dom <= 12; ++dom)
      z.Domy.push_back(p.Domy[dom]);
  }
  return w;
}

double MjdPoczatkuDnia(const obliczenia::TDataKalendarzowa& dzien) {
  return obliczenia::ObliczMJD(dzien.Dzien, dzien.Miesiac, dzien.Rok, 0.0);
}

kosmotyp::TStatus SprawdzOkresTranzytow(const obliczenia::TDataKalendarzowa& od,
                                        const obliczenia::TDataKalendarzowa& doDnia) {
  using kosmotyp::Blad;
  using kosmotyp::TRodzajBledu;
  const auto pozaZakresem = [](const obliczenia::TDataKalendarzowa& d) {
    return d.Rok < obliczenia::RokEfemerydyOd || d.Rok > obliczenia::RokEfemerydyDo;
  };
  if (pozaZakresem(od))
    return Blad(TRodzajBledu::BledneDane,
                "Początek okresu leży poza zakresem efemerydy: tranzyty liczy się dla lat "
                "1900–2050.",
                "Od");
  if (pozaZakresem(doDnia))
    return Blad(TRodzajBledu::BledneDane,
                "Koniec okresu leży poza zakresem efemerydy: tranzyty liczy się dla lat "
                "1900–2050.",
                "Do");
  // The end is the midnight after the last day, so a period of a single day spans 1.0 day and
  // passes the check below.
  const double poczatek = MjdPoczatkuDnia(od), koniec = MjdPoczatkuDnia(doDnia) + 1.0;
  if (koniec <= poczatek)
    return Blad(TRodzajBledu::BledneDane, "Koniec okresu jest wcześniejszy niż jego początek.",
                "Do");
  // 1 January 1950 through 31 December 2049 spans 36525 days, within the 36526-day limit.
  if (koniec - poczatek > NajdluzszyOkresTranzytow * 365.25 + 1.0)
    return Blad(TRodzajBledu::BledneDane, "Okres jest dłuższy niż 100 lat: wybierz krótszy.", "Do");
  return {};
}

} // namespace prognozy

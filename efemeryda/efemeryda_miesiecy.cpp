/*
 * Builds the month-by-month ephemeris. After the range is checked, the sky events for the whole
 * range are searched once. Each month then gets its daily table from DniEfemerydy and the run of
 * events before the next month's start, taken by one iterator moving forward through the list.
 */
#include "efemeryda_miesiecy.h"

namespace efemeryda {

kosmotyp::TWynik<TEfemerydaMiesiecy> EfemerydaMiesiecy(const TOkresMiesiecy& okres,
                                                       const TUstawieniaEfemerydy& u) {
  if (auto s = SprawdzOkres(okres); !s)
    return s.Blad();
  TEfemerydaMiesiecy wynik{u, KolumnyEfemerydy(u), {}};
  // An event at the very end belongs to the next month, outside the range.
  const double koniec = MjdDo(okres);
  std::vector<TZdarzenieNieba> zdarzenia = ZdarzeniaNieba(MjdOd(okres), koniec, u);
  // An event exactly at the end is 0h UT of the month after the range, so it is dropped.
  std::erase_if(zdarzenia, [koniec](const TZdarzenieNieba& z) { return z.Moment >= koniec; });
  auto nastepne = zdarzenia.begin();
  for (TMiesiac m = okres.Od; !(okres.Do < m); m = NastepnyMiesiac(m)) {
    TMiesiacEfemerydy miesiac{m, DniEfemerydy({m, m}, u), {}};
    const double doMomentu = MjdPoczatkuMiesiaca(NastepnyMiesiac(m));
    // The single forward walk assumes the events come in time order. Each event lands in the first
    // month whose end is after it.
    for (; nastepne != zdarzenia.end() && nastepne->Moment < doMomentu; ++nastepne)
      miesiac.Zdarzenia.push_back(*nastepne);
    wynik.Miesiace.push_back(std::move(miesiac));
  }
  return wynik;
}

} // namespace efemeryda

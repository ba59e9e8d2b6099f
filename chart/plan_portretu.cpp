/*
 * Turns the findings of a whole-chart analysis into the ordered parts of a natal portrait, each
 * naming a description table, a key, a weight and the planets its placeholders take. PlanPortretu
 * builds the list; CzesciWLimicie then takes a word count per part and keeps what fits;
 * NazwaneWPortrecie reads the kept parts so the placement texts can refer back. The pattern
 * folding in UkladyDoOpisu also serves the comparison plan, which skips the stellium folding.
 */
#include "plan_portretu.h"

#include <algorithm>
#include <numeric>

namespace wykres {

namespace {

// Keys of the tables (records/opisy.h keeps the same numbers).
constexpr int NadmiarZywiolu = 1, BrakZywiolu = 2, NadmiarTrybu = 3, BrakTrybu = 4;
// Lies past the planet numbers that key a final dispositor, so the loop's key cannot be taken for
// one.
constexpr int Petla = 11;
constexpr int RecepcjaWladztwo = 1, RecepcjaWywyzszenie = 2;
constexpr int StelliumWZnaku = 1, StelliumWDomu = 2;

// Each planet number becomes a point whose leading field is 1, in the order given.
std::vector<TPunktUkladu> Punkty(const std::vector<int>& planety) {
  std::vector<TPunktUkladu> p;
  for (int x : planety)
    p.push_back({1, x});
  return p;
}

// True when every point of mniejsze occurs somewhere in wieksze; an empty mniejsze is always
// contained, and repeated points are not counted.
bool Zawiera(const std::vector<TPunktUkladu>& wieksze, const std::vector<TPunktUkladu>& mniejsze) {
  return std::all_of(mniejsze.begin(), mniejsze.end(), [&](const TPunktUkladu& p) {
    return std::find(wieksze.begin(), wieksze.end(), p) != wieksze.end();
  });
}

// The patterns worth a text: a T-square inside a listed grand cross and a
// grand trine inside a listed kite are the larger figure's parts; then the
// first set of each kind.
std::vector<const TUklad*> UkladyDoOpisu(const std::vector<TUklad>& uklady,
                                         const std::vector<std::vector<TPunktUkladu>>& skupiska) {
  // Holds pointers into uklady, so the list passed in must outlive the result.
  std::vector<const TUklad*> wybrane;
  auto wewnatrz = [&](const TUklad& u, TRodzajUkladu wiekszy) {
    return std::any_of(uklady.begin(), uklady.end(), [&](const TUklad& w) {
      return w.Rodzaj == wiekszy && Zawiera(w.Punkty, u.Punkty);
    });
  };
  for (const TUklad& u : uklady) {
    if (u.Rodzaj == TRodzajUkladu::TKwadrat && wewnatrz(u, TRodzajUkladu::WielkiKrzyz))
      continue;
    if (u.Rodzaj == TRodzajUkladu::WielkiTrygon && wewnatrz(u, TRodzajUkladu::Latawiec))
      continue;
    // A pattern whose every point lies in one told stellium adds nothing to that stellium's text.
    if (u.Rodzaj == TRodzajUkladu::Stellium &&
        std::any_of(skupiska.begin(), skupiska.end(),
                    [&](const std::vector<TPunktUkladu>& s) { return Zawiera(s, u.Punkty); }))
      continue;
    // Only the first pattern of each kind, in input order, survives the folding above.
    if (std::none_of(wybrane.begin(), wybrane.end(),
                     [&](const TUklad* w) { return w->Rodzaj == u.Rodzaj; }))
      wybrane.push_back(&u);
  }
  return wybrane;
}

// Takes the weight before the planets but builds the record in field order, so the braces below
// set Klucz, Planety, then Waznosc.
TCzescPortretu Czesc(TTematPortretu temat, std::string_view tabela, std::vector<int> klucz,
                     int waznosc, std::vector<TPunktUkladu> planety = {}) {
  return {temat, tabela, std::move(klucz), std::move(planety), waznosc};
}

// The one state a planet's text speaks of: Mercury in Virgo is at home and
// exalted, in Pisces in detriment and in fall; each has one text for both.
int StanDoOpisu(const std::vector<TGodnosc>& stany) {
  // Yields the state's enum position plus one (1 domicile, 2 exaltation, 3 detriment, 4 fall), or
  // 0 for none; exaltation outranks domicile and fall outranks detriment, so {Wladztwo,
  // Wywyzszenie} gives 2 and {Wygnanie, Upadek} gives 4.
  if (stany.empty())
    return 0;
  const auto ma = [&](TGodnosc g) {
    return std::find(stany.begin(), stany.end(), g) != stany.end();
  };
  if (ma(TGodnosc::Wywyzszenie))
    return 2;
  if (ma(TGodnosc::Upadek))
    return 4;
  return static_cast<int>(stany.front()) + 1;
}

int WaznoscGodnosci(int planeta) {
  return planeta <= 5 ? 3 : planeta <= 7 ? 4 : 6;
}

} // namespace

std::vector<TCzescPortretu> PlanPortretu(const TCaloscWykresu& c) {
  std::vector<TCzescPortretu> plan;
  // Weight 0 and no table: it sorts ahead of every weighted part, and CzesciWLimicie never drops
  // it.
  if (!c.CzasZnany)
    plan.push_back(Czesc(TTematPortretu::BezGodziny, {}, {}, 0));

  const TRownowaga& r = c.Rownowaga;
  // Group indices start at 0 and keys at 1: an excess of fire (index 0) gets the key {1, 1}, a
  // lack of water {2, 4}.
  for (int z : r.Zywioly.Nadmiar)
    plan.push_back(Czesc(TTematPortretu::Rownowaga, "Rownowaga", {NadmiarZywiolu, z + 1}, 2));
  for (int z : r.Zywioly.Brak)
    plan.push_back(Czesc(TTematPortretu::Rownowaga, "Rownowaga", {BrakZywiolu, z + 1}, 3));
  for (int t : r.Tryby.Nadmiar)
    plan.push_back(Czesc(TTematPortretu::Rownowaga, "Rownowaga", {NadmiarTrybu, t + 1}, 2));
  for (int t : r.Tryby.Brak)
    plan.push_back(Czesc(TTematPortretu::Rownowaga, "Rownowaga", {BrakTrybu, t + 1}, 3));

  if (c.CzasZnany && c.Wladca)
    plan.push_back(Czesc(TTematPortretu::Wladca, "WladcaWykresu", {c.Wladca->Dom}, 1,
                         Punkty({c.Wladca->Planeta})));
  if (!c.Dominujace.empty())
    plan.push_back(Czesc(TTematPortretu::Dominanta, "Dominanta", {c.Dominujace.front()}, 1));

  // The stellia that get a text, under the same rule as the stellium loop below, so a pattern is
  // folded only into a stellium the reader sees.
  std::vector<std::vector<TPunktUkladu>> skupiska;
  for (const TStelliumZnaku& s : r.Stellia)
    if (c.CzasZnany || s.Dom == 0)
      skupiska.push_back(Punkty(s.Planety));
  bool pierwszyUklad = true;
  for (const TUklad* u : UkladyDoOpisu(c.Uklady, skupiska)) {
    plan.push_back(Czesc(TTematPortretu::Uklad, "Uklady", {static_cast<int>(u->Rodzaj) + 1},
                         pierwszyUklad ? 2 : 4, u->Punkty));
    pierwszyUklad = false;
  }
  for (const TStelliumZnaku& s : r.Stellia) {
    if (s.Dom != 0 && !c.CzasZnany)
      continue;
    plan.push_back(Czesc(TTematPortretu::Stellium, "Stellium",
                         s.Znak != 0 ? std::vector<int>{StelliumWZnaku, s.Znak}
                                     : std::vector<int>{StelliumWDomu, s.Dom},
                         2, Punkty(s.Planety)));
  }

  const TDyspozytorzy& d = c.Dyspozytorzy;
  if (d.Ostateczny != 0)
    plan.push_back(Czesc(TTematPortretu::Dyspozytor, "Dyspozytor", {d.Ostateczny}, 2));
  else if (!d.Petle.empty())
    plan.push_back(
        Czesc(TTematPortretu::Dyspozytor, "Dyspozytor", {Petla}, 2, Punkty(d.Petle.front())));

  for (int p = 1; p <= LiczbaPlanetCalosci; ++p)
    if (const int stan = StanDoOpisu(c.Godnosci[p]); stan != 0)
      plan.push_back(Czesc(TTematPortretu::Godnosc, "Godnosci", {p, stan}, WaznoscGodnosci(p)));

  bool recepcjaPrzezWladztwo = false, recepcjaPrzezWywyzszenie = false;
  for (const TRecepcja& rec : c.Recepcje) {
    // One text per kind: the first reception of each (the same words twice
    // would read as a template); a loop of the two is the same reception,
    // told above.
    const bool wPetli = rec.Rodzaj == TRodzajRecepcji::Wladztwo && d.Ostateczny == 0 &&
                        !d.Petle.empty() && d.Petle.front().size() == 2 &&
                        std::is_permutation(d.Petle.front().begin(), d.Petle.front().end(),
                                            std::vector<int>{rec.A, rec.B}.begin());
    // Points at this kind's flag; it is set only when a text is added, so a reception skipped as
    // the loop leaves the next one of its kind free to be told.
    bool& opisana =
        rec.Rodzaj == TRodzajRecepcji::Wladztwo ? recepcjaPrzezWladztwo : recepcjaPrzezWywyzszenie;
    if (wPetli || opisana)
      continue;
    opisana = true;
    plan.push_back(
        Czesc(TTematPortretu::Recepcja, "Recepcja",
              {rec.Rodzaj == TRodzajRecepcji::Wladztwo ? RecepcjaWladztwo : RecepcjaWywyzszenie}, 4,
              Punkty({rec.A, rec.B})));
  }

  for (int p : c.BezAspektow)
    plan.push_back(Czesc(TTematPortretu::BezAspektow, "BezAspektow", {p}, p <= 5 ? 3 : 5));
  // Like the opening sentence, it has no table and weight 0, so it always stays.
  plan.push_back(Czesc(TTematPortretu::Zakonczenie, {}, {}, 0));
  return plan;
}

// Sorts indices stably by weight, so ties keep reading order, then takes each part whose words
// still fit; one too long is skipped while a later shorter one may still go in. Missing counts are
// 0, and a part without a table stays past the limit. With limit 100, weights 0, 1, 2 and words 0,
// 60, 50, the sum reaches 60 and 110 would exceed it, so indices 0 and 1 stay.
std::vector<std::size_t> CzesciWLimicie(const std::vector<TCzescPortretu>& czesci,
                                        const std::vector<int>& slowa, int limit) {
  std::vector<std::size_t> kolejnosc(czesci.size());
  std::iota(kolejnosc.begin(), kolejnosc.end(), std::size_t{0});
  std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](std::size_t a, std::size_t b) {
    return czesci[a].Waznosc < czesci[b].Waznosc;
  });
  std::vector<std::size_t> wybrane;
  int suma = 0;
  for (std::size_t i : kolejnosc) {
    const int n = i < slowa.size() ? slowa[i] : 0;
    if (czesci[i].Tabela.empty() || suma + n <= limit) {
      wybrane.push_back(i);
      suma += n;
    }
  }
  // Back into reading order for the caller.
  std::sort(wybrane.begin(), wybrane.end());
  return wybrane;
}

// A dignity part's first key is its planet, whose sign it names; the ruler part names its planet's
// house; a stellium names its planets' signs or houses by its first key.
TNazwaneWPortrecie NazwaneWPortrecie(const std::vector<TCzescPortretu>& wybrane) {
  TNazwaneWPortrecie n;
  for (const TCzescPortretu& c : wybrane) {
    if (c.Temat == TTematPortretu::Godnosc)
      n.Znaki.insert(c.Klucz.front());
    if (c.Temat == TTematPortretu::Wladca)
      for (const TPunktUkladu& p : c.Planety)
        n.Domy.insert(p.Punkt);
    if (c.Temat == TTematPortretu::Stellium)
      for (const TPunktUkladu& p : c.Planety)
        (c.Klucz.front() == StelliumWZnaku ? n.Znaki : n.Domy).insert(p.Punkt);
  }
  return n;
}

// No stellium folding here (an empty list), and the first pattern weighs 2, each further one 4,
// since plan is empty only before the first push.
std::vector<TCzescPortretu> PlanUkladowPorown(const std::vector<TUklad>& uklady) {
  std::vector<TCzescPortretu> plan;
  for (const TUklad* u : UkladyDoOpisu(uklady, {}))
    plan.push_back(Czesc(TTematPortretu::Uklad, "UkladyPorown", {static_cast<int>(u->Rodzaj) + 1},
                         plan.empty() ? 2 : 4, u->Punkty));
  return plan;
}

} // namespace wykres

/*
 * Applies the calculation-settings options --domy, --orb, --delta-t and --wezel on top of given
 * settings. It also builds their help text, appends the settings used to a chart's JSON, and gives
 * the ΔT a chart used. ZmienUstawieniaOpcjami applies the options in a fixed order, then passes
 * the result to SprawdzUstawienia. A value can therefore be refused either by its own parser or by
 * that final check. DopiszUstawieniaJson reopens a JSON object that must end in '}'.
 */
#include "opcje_ustawien.h"

#include "czas.h"
#include "delta_t.h"
#include "json_wykresu.h"
#include "pola_urodz.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

namespace wiersz_polecen {
namespace {

using wykres::LiczbaRodzajowKatowych;
using wykres::TUstawieniaObliczen;

// Used only in the --domy error message; the accepted words are decided by SystemDomowZeSlowa, so
// this list must be kept matching it.
constexpr std::string_view SlowaSystemow =
    "placidus, koch, regiomontanus, campanus, porfiriusz, rowne, znaki";

// "8", "2.5" or "2,5"; nullopt for anything else.
std::optional<double> Stopnie(std::string_view tekst) {
  // Commas become dots, so "2,5" reads as 2.5.
  std::string t(Przytnij(tekst));
  for (char& c : t)
    if (c == ',')
      c = '.';
  // Only digits, dots and signs pass, so strtod never sees "inf", "nan", hex digits or exponents.
  if (t.empty() || t.find_first_not_of("0123456789.-+") != std::string::npos)
    return std::nullopt;
  char* koniec = nullptr;
  const double x = std::strtod(t.c_str(), &koniec);
  // The whole text must be consumed: "1-2" passes the filter above, but strtod stops at '-', so it
  // is refused here.
  if (koniec != t.c_str() + t.size() || !std::isfinite(x))
    return std::nullopt;
  return x;
}

// `podane`: the kinds set by earlier --orb options of the call; one kind twice
// is refused like any other repeated option.
TStatus UstawOrb(TUstawieniaObliczen& u, std::string_view wartosc, TZestawOrbow zestaw,
                 std::set<int>& podane) {
  const auto rownasie = wartosc.find('=');
  const auto blad = [&](const std::string& tekst) {
    return BladDanych("opcja --orb „" + TekstDoKomunikatu(wartosc) + "”: " + tekst, "--orb");
  };
  if (rownasie == std::string_view::npos)
    return blad("oczekiwano RODZAJ=STOPNIE, np. kwadratura=6.");
  const std::string_view nazwa = Przytnij(wartosc.substr(0, rownasie));
  // "paralela" exists only for the natal set. Its index is LiczbaRodzajowKatowych, one past the
  // angular kinds, and it is stored in OrbyUrodz.
  const bool paralela = zestaw == TZestawOrbow::Urodz && nazwa == "paralela";
  const auto rodzaj =
      paralela ? std::optional<int>(LiczbaRodzajowKatowych) : wykres::RodzajAspektuZNazwy(nazwa);
  if (!rodzaj)
    return blad("nieznany rodzaj aspektu. Dozwolone: " + NazwyRodzajowAspektu() +
                std::string(zestaw == TZestawOrbow::Urodz ? ", paralela." : "."));
  const auto stopnie = Stopnie(wartosc.substr(rownasie + 1));
  if (!stopnie)
    return blad("orb musi być liczbą stopni, np. 6 albo 2.5.");
  if (*stopnie < 0.0 || *stopnie > wykres::NajwiekszyOrb)
    return blad("orb leży poza zakresem 0–15°.");
  // The duplicate check comes after parsing and the range check. With "--orb kwadratura=6 --orb
  // kwadratura=7", the second value is refused.
  if (!podane.insert(*rodzaj).second)
    return blad("orb tego rodzaju aspektu podano więcej niż raz.");
  const auto k = static_cast<std::size_t>(*rodzaj);
  // Other kinds are written into the table OrbyZestawu gives for the chosen set.
  if (paralela)
    u.OrbyUrodz[k] = *stopnie;
  else
    wykres::OrbyZestawu(u, zestaw)[k] = *stopnie;
  return {};
}

// An option of two words, `pierwsze` or `drugie`, the one named `wlacza`
// setting the switch; anything else is refused naming both.
TStatus UstawPrzelacznik(const TOpcje& opcje, const std::string& opcja, std::string_view pierwsze,
                         std::string_view drugie, std::string_view wlacza, bool& przelacznik) {
  const auto it = opcje.find(opcja);
  // A missing option leaves the switch as it was.
  if (it == opcje.end())
    return {};
  // The value is trimmed and must match exactly, so "Tak" is refused.
  const std::string_view t = Przytnij(it->second);
  if (t != pierwsze && t != drugie)
    return BladDanych("opcja " + opcja + ": oczekiwano „" + std::string(pierwsze) + "” albo „" +
                          std::string(drugie) + "”, jest „" + TekstDoKomunikatu(it->second) + "”.",
                      opcja);
  // Example: "--wezel sredni" sets WezelPrawdziwy to false.
  przelacznik = t == wlacza;
  return {};
}

} // namespace

std::string NazwyRodzajowAspektu() {
  std::string nazwy;
  // Kinds are listed in index order, 0 to LiczbaRodzajowKatowych-1.
  for (int k = 0; k < LiczbaRodzajowKatowych; ++k)
    nazwy += (k == 0 ? "" : ", ") + std::string(wykres::NazwaRodzajuAspektu(k));
  return nazwy;
}

TWynik<TUstawieniaObliczen> ZmienUstawieniaOpcjami(TUstawieniaObliczen wyjsciowe,
                                                   const TOpcje& opcje, TZestawOrbow zestaw) {
  // Works on a copy of wyjsciowe; on any error that copy is dropped, together with any orbs
  // already written into it.
  TWynik<TUstawieniaObliczen> u = std::move(wyjsciowe);
  if (const auto it = opcje.find("--domy"); it != opcje.end()) {
    const auto litera = wykres::SystemDomowZeSlowa(Przytnij(it->second));
    if (!litera)
      return BladDanych("opcja --domy: nieznany system domów „" + TekstDoKomunikatu(it->second) +
                            "”. Dozwolone: " + std::string(SlowaSystemow) + ".",
                        "--domy");
    u->SystemDomow = *litera;
  }
  // Duplicate orbs are tracked per call, across all --orb values.
  std::set<int> podaneOrby;
  // --orb values are applied in command-line order, and the first failing one stops the loop.
  for (const std::string& orb : WartosciOpcji(opcje, "--orb"))
    if (auto s = UstawOrb(*u, orb, zestaw, podaneOrby); !s)
      return s.Blad();
  if (auto s = UstawPrzelacznik(opcje, "--delta-t", "tak", "nie", "tak", u->CzasDynamiczny); !s)
    return s.Blad();
  if (auto s =
          UstawPrzelacznik(opcje, "--wezel", "sredni", "prawdziwy", "prawdziwy", u->WezelPrawdziwy);
      !s)
    return s.Blad();
  // The combined settings are checked once at the end, after every option has been applied.
  if (auto s = wykres::SprawdzUstawienia(*u); !s)
    return s.Blad();
  return u;
}

std::string PomocOpcjiUstawien(TZestawOrbow zestaw, bool zDane) {
  // Any set other than Urodz or Porown is described as transits.
  const char* zbior = zestaw == TZestawOrbow::Urodz    ? "wykresu urodzeniowego"
                      : zestaw == TZestawOrbow::Porown ? "porównania"
                                                       : "tranzytów";
  std::string t =
      "\nUstawienia obliczeń (bez tych opcji: ustawienia z katalogu --dane, a bez niego\n"
      "domyślne — Placidus, zwykłe orby, czas dynamiczny włączony):\n"
      "  --domy SYSTEM       system domów: placidus, koch, regiomontanus, campanus,\n"
      "                      porfiriusz, rowne (domy równe od Ascendentu), znaki (całe znaki)\n"
      "  --orb RODZAJ=STOPNIE\n"
      "                      orb jednego rodzaju aspektu w zestawie ";
  t += zbior;
  t += ", 0..15°\n"
       "                      (np. --orb kwadratura=6 --orb sekstyl=4.5; opcję można\n"
       "                      powtarzać; rodzaje po polsku małymi literami: koniunkcja,\n"
       "                      półsekstyl, półkwadrat, sekstyl, kwadratura, trygon,\n"
       "                      półtorakwadrat, kwinkunks, opozycja i drobne: wigintyl, decyl,\n"
       "                      nonagon, septyl, kwintyl, tridecyl, bikwintyl";
  // Paralela appears in the help only for the natal set, matching UstawOrb.
  t += zestaw == TZestawOrbow::Urodz ? "; paralela)\n" : ")\n";
  t += "  --delta-t tak|nie   niebo pozorne: tak — efemeryda w czasie ziemskim (UT + ΔT),\n"
       "                      domy i osie z pozornego czasu gwiazdowego (z UT) i prawdziwego\n"
       "                      nachylenia ekliptyki, węzeł z nutacją; nie — dawna konwencja\n"
       "                      (UT, średni czas gwiazdowy i średnie nachylenie)\n"
       "  --wezel sredni|prawdziwy\n"
       "                      węzeł księżycowy: średni (domyślnie) albo prawdziwy\n"
       "                      (oskulacyjny: węzeł chwilowej orbity Księżyca)\n";
  // The --dane line is added only when zDane is set.
  if (zDane)
    t += "  --dane KATALOG      katalog danych, z którego bazy brane są ustawienia obliczeń\n"
         "                      (i miejscowości dla --miejscowosc)\n";
  return t;
}

void DopiszUstawieniaJson(std::string& cel, const TUstawieniaObliczen& u, TZestawOrbow zestaw,
                          std::initializer_list<double> deltaT) {
  // Drops the closing brace so the new fields land inside the object; if cel does not end in '}',
  // the text is appended as it is.
  if (!cel.empty() && cel.back() == '}')
    cel.pop_back();
  cel += ",\"Ustawienia\":{\"SystemDomow\":\"";
  // SystemDomow is appended as a single character.
  cel += u.SystemDomow;
  cel += "\",\"NazwaSystemuDomow\":";
  DopiszTekstJson(cel, wykres::NazwaSystemuDomow(u.SystemDomow));
  cel += ",\"CzasDynamiczny\":";
  cel += u.CzasDynamiczny ? "true" : "false";
  if (u.WezelPrawdziwy)
    cel += ",\"Wezel\":\"prawdziwy\"";
  // Writes x[od] through x[liczba-1] as a JSON array named nazwa.
  const auto tablica = [&](const char* nazwa, const double* x, int od, int liczba) {
    cel += ",\"";
    cel += nazwa;
    cel += "\":[";
    for (int i = od; i < liczba; ++i) {
      if (i > od)
        cel += ',';
      DopiszLiczbeJson(cel, x[i]);
    }
    cel += ']';
  };
  switch (zestaw) {
  case TZestawOrbow::Urodz:
    // The natal set has one extra entry: the parallel orb at index LiczbaRodzajowKatowych.
    tablica("Orby", u.OrbyUrodz.data(), 0, LiczbaRodzajowKatowych + 1);
    break;
  case TZestawOrbow::Porown:
    tablica("Orby", u.OrbyPorown.data(), 0, LiczbaRodzajowKatowych);
    break;
  case TZestawOrbow::Tranzyty:
    tablica("Orby", u.OrbyTranzytow.data(), 0, LiczbaRodzajowKatowych);
    break;
  }
  // Writes indices 1 to 16, that is 16 values, skipping index 0.
  tablica("DodatekPunktu", u.DodatekPunktu.data(), 1, 17);
  cel += ",\"Wlaczony\":[";
  for (int k = 0; k < LiczbaRodzajowKatowych; ++k)
    cel += std::string(k ? "," : "") + (u.Wlaczony[static_cast<std::size_t>(k)] ? "true" : "false");
  // Closes Ustawienia. One ΔT is a bare number, e.g. {69.2} gives "DeltaT":69.2}. Any other count
  // is an array, e.g. {69.2, 70.1} gives [69.2,70.1]}, and an empty list gives [].
  cel += "]},\"DeltaT\":";
  if (deltaT.size() != 1)
    cel += '[';
  bool pierwsza = true;
  for (double dt : deltaT) {
    if (!pierwsza)
      cel += ',';
    pierwsza = false;
    DopiszLiczbeJson(cel, dt);
  }
  // Restores the object's closing brace that was removed at the start.
  cel += deltaT.size() != 1 ? "]}" : "}";
}

double DeltaTSekund(const wykres::TDaneKosmotypuUrodz& dane, const TUstawieniaObliczen& u) {
  // With dynamic time off, no ΔT is applied, so 0 is reported.
  if (!u.CzasDynamiczny)
    return 0.0;
  // The chart's prepared moment is split into date parts, turned into an MJD in UT, and
  // DeltaTDni's result in days is multiplied by 86400 to give seconds.
  const obliczenia::TDataUT ut = obliczenia::RozbijDate(wykres::PrzygotujMoment(dane));
  const double mjdUT = obliczenia::ObliczMJD(ut.Dzien, ut.Miesiac, ut.Rok, ut.Godziny);
  return obliczenia::DeltaTDni(mjdUT) * 86400.0;
}

} // namespace wiersz_polecen

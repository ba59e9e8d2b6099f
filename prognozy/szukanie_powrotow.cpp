/*
 * Finds solar and lunar returns by building a sampled track of the Sun (body 1) or the Moon (body
 * 2) over a short window and taking its earliest crossing of the natal longitude. It checks return
 * requests against the birth date, and it wraps an ephemeris into progressed and solar-arc forms.
 * Those forms map each real date to its progressed moment through MomentProgresji and divide the
 * rates by the tropical year, so that the track search can treat them like any other body.
 */
#include "szukanie_powrotow.h"

#include "czas.h"
#include "data_czas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace prognozy {
namespace {

// Solariusz refuses years outside this range, and Lunariusz keeps its whole 28-day window inside
// it.
constexpr int RokOd = 1900, RokDo = 2050;

// The track covers only [od, doM] at the body's own sampling step, so a window with no crossing
// yields nothing rather than a later return.
std::optional<double> PierwszePrzejscie(int planeta, double dlug, double od, double doM,
                                        const TEfemerydaTranzytow& efemeryda) {
  const TPrzebieg p =
      ZbudujPrzebieg([&](double t) { return efemeryda(planeta, t); }, od, doM, KrokProbek(planeta));
  const auto momenty = Przejscia(p, dlug, od, doM);
  if (momenty.empty()) {
    return std::nullopt;
  }
  return momenty.front();
}

} // namespace

std::optional<double> Solariusz(double dlugNatalna, int rok, int miesiacUrodzin, int dzienUrodzin,
                                const TEfemerydaTranzytow& efemeryda) {
  if (rok < RokOd || rok > RokDo) {
    return std::nullopt;
  }
  // A 29 February birthday has no date in a common year, so that year's birthday is taken as 1
  // March.
  if (miesiacUrodzin == 2 && dzienUrodzin == 29 && !obliczenia::CzyRokPrzestepny(rok)) {
    miesiacUrodzin = 3;
    dzienUrodzin = 1;
  }
  const double urodziny = obliczenia::ObliczMJD(dzienUrodzin, miesiacUrodzin, rok, 12.0);
  // The window runs from three days before to three days after noon UT of the birthday, so the
  // return of that year's birthday is the one found.
  return PierwszePrzejscie(1, dlugNatalna, urodziny - 3.0, urodziny + 3.0, efemeryda);
}

kosmotyp::TStatus SprawdzRokSolariusza(int rok, int rokUrodzenia, const std::string& pole) {
  if (rok >= rokUrodzenia)
    return {};
  return kosmotyp::Blad(kosmotyp::TRodzajBledu::BledneDane,
                        "Solariusz roku " + std::to_string(rok) +
                            " wypadałby przed urodzeniem: pierwszy solariusz to rok urodzenia (" +
                            std::to_string(rokUrodzenia) + ").",
                        pole);
}

kosmotyp::TStatus SprawdzMiesiacLunariusza(int rok, int miesiac, int rokUrodzenia,
                                           int miesiacUrodzenia, const std::string& pole) {
  // Months are compared as one count: March 2024 gives 24291 and a May 2024 birth gives 24293, so
  // that request is refused.
  if (rok * 12 + miesiac >= rokUrodzenia * 12 + miesiacUrodzenia)
    return {};
  const auto nazwa = [](int r, int m) {
    // The month is zero-padded before the year, so (2024, 3) reads "03.2024".
    return (m < 10 ? "0" : "") + std::to_string(m) + "." + std::to_string(r);
  };
  return kosmotyp::Blad(kosmotyp::TRodzajBledu::BledneDane,
                        "Lunariusz miesiąca " + nazwa(rok, miesiac) +
                            " wypadałby przed urodzeniem: pierwszy lunariusz to miesiąc "
                            "urodzenia (" +
                            nazwa(rokUrodzenia, miesiacUrodzenia) + ").",
                        pole);
}

std::optional<double> Lunariusz(double dlugNatalna, double od,
                                const TEfemerydaTranzytow& efemeryda) {
  // This is midnight UT on 1 January of the year after RokDo, and the window od..od+28 must end by
  // then.
  const double koniec = obliczenia::ObliczMJD(1, 1, RokDo + 1, 0.0);
  // A month's local midnight lies up to 14 hours before its UT one: 1900-01
  // east of Greenwich starts in 1899, where the series still serve.
  if (od < obliczenia::ObliczMJD(1, 1, RokOd, 0.0) - 1.0 || od + 28.0 > koniec) {
    return std::nullopt;
  }
  return PierwszePrzejscie(2, dlugNatalna, od, od + 28.0, efemeryda);
}

TEfemerydaTranzytow EfemerydaProgresji(double urodzenie, const TEfemerydaTranzytow& efemeryda) {
  return [urodzenie, efemeryda](int planeta, double data) {
    TStanRuchu s = efemeryda(planeta, MomentProgresji(urodzenie, data));
    // The progressed moment advances 1/RokZwrotnikowy days per real day, so a rate of about 1°/day
    // at the progressed moment becomes about 0.00274° per real day.
    s.Predkosc /= RokZwrotnikowy;
    return s;
  };
}

TEfemerydaTranzytow EfemerydaLukuSlonecznego(double urodzenie, const double (&dlugNatalne)[17],
                                             const TEfemerydaTranzytow& efemeryda) {
  const double slonceNatalne = efemeryda(1, urodzenie).Dlug;
  std::array<double, 17> natalne;
  // The lambda keeps its own copy of the 17 natal longitudes, because a C array cannot be captured
  // by value.
  std::copy(std::begin(dlugNatalne), std::end(dlugNatalne), natalne.begin());
  return [urodzenie, efemeryda, slonceNatalne, natalne](int punkt, double data) {
    const TStanRuchu slonce = efemeryda(1, MomentProgresji(urodzenie, data));
    // The 720 keeps fmod's argument positive when the arc wraps. For example, natal Sun 350 and
    // progressed Sun 10 give 5 + 10 − 350 + 720 = 385 for a point at 5, which becomes 25: a 20°
    // arc.
    double dlug = std::fmod(
        natalne[static_cast<std::size_t>(punkt)] + slonce.Dlug - slonceNatalne + 720.0, 360.0);
    return TStanRuchu{dlug, slonce.Predkosc / RokZwrotnikowy};
  };
}

} // namespace prognozy

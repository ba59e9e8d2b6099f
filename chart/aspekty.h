#pragma once
// The aspect kinds with their exact angles, the orb table and the rule that
// decides which aspect (if any) a distance between two points makes.
#include "rekordy_wykresu.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace wykres {

inline constexpr int LiczbaRodzajowKatowych = 16; // kinds 0..15
inline constexpr int OrbDeklinacji = 16;          // orb-table entry of the declination aspects

struct TRodzajAspektu {
  double Kat;             // exact angle in degrees
  std::string_view Nazwa; // upper-case label (UTF-8)
};

// Kinds 0 (conjunction) .. 15 (opposition), in ascending angle.
extern const std::array<TRodzajAspektu, LiczbaRodzajowKatowych> TablicaKatow;

// The orb table: degrees per kind 0..15, entry 16 for parallels; an orb added
// for a pair by its points (the larger of the two points' additions, [1..16]);
// the kinds switched off find no aspect. The analysis reads it; callers reset
// it with UstawOrby before each chart or fill it from the calculation settings.
constexpr std::array<bool, LiczbaRodzajowKatowych> WszystkieRodzaje() {
  std::array<bool, LiczbaRodzajowKatowych> w{};
  for (bool& x : w)
    x = true;
  return w;
}
struct TStanOrbow {
  std::array<double, LiczbaRodzajowKatowych + 1> TablicaOrbow{};
  std::array<double, 17> DodatekPunktu{};
  std::array<bool, LiczbaRodzajowKatowych> Wlaczony = WszystkieRodzaje();
  friend bool operator==(const TStanOrbow&, const TStanOrbow&) = default;
};

void UstawOrby(TStanOrbow& stan);
TStanOrbow OrbyDomyslne();

// Label of an angular aspect kind 0..15; empty for any other kind.
std::string_view NazwaAspektu(int rodzaj);

// The five major kinds: conjunction, sextile, square, trine, opposition.
constexpr bool AspektGlowny(int rodzaj) {
  return rodzaj == 0 || rodzaj == 7 || rodzaj == 9 || rodzaj == 11 || rodzaj == 15;
}

// The major aspect whose meaning a kind 0..15 shares: the major kinds (0, 7,
// 9, 11, 15) their own; the semi-square, sesquiquadrate and quincunx the
// square's; the other minor kinds the sextile's. -1 outside 0..15.
int RodzinaAspektu(int rodzaj);

// The first kind whose window angle +- orb holds the distance c (0..180),
// applying when the later distance cPozniej is strictly nearer to exact.
// Rodzaj -1 (and Odchylenie 0, Zbliza false) when no kind fits.
TAspekt SzukajAspektu(const TStanOrbow& orby, double c, double cPozniej);

// The windows angle +- orb of every kind, prepared once for many pairs.
struct TOknaAspektow {
  double Od[LiczbaRodzajowKatowych];
  double Do[LiczbaRodzajowKatowych];
  double NajnizszeOd[LiczbaRodzajowKatowych]; // smallest Od of kind k and all later kinds
  // Bit k of entry i: kind k's window reaches into the distances i..i+1 (a
  // distance is tested only against those kinds, in order).
  std::array<std::uint16_t, 181> RodzajeStopnia;
};
TOknaAspektow OknaAspektow(const TStanOrbow& orby, double dodatek = 0.0);
// The orb a pair of points adds to every kind.
double DodatekPary(const TStanOrbow& orby, int a, int b);

namespace szczegoly {
inline TAspekt AspektRodzaju(int k, double c, double cPozniej) {
  const double kat = TablicaKatow[static_cast<std::size_t>(k)].Kat;
  const double odchylenie = std::fabs(c - kat);
  return {k, odchylenie, odchylenie > std::fabs(cPozniej - kat)};
}
// The rare cases: several kinds near c, or c outside 0..181.
TAspekt SzukajWsrodRodzajow(const TOknaAspektow& okna, unsigned rodzaje, double c, double cPozniej);
TAspekt SzukajPoKolei(const TOknaAspektow& okna, double c, double cPozniej);
} // namespace szczegoly

// The same rule as SzukajAspektu(orby, …), with the windows prepared. Inline:
// a chart asks it for every pair, and its answer returned through memory and
// read back whole stalled the caller on each of them.
inline TAspekt SzukajAspektu(const TOknaAspektow& okna, double c, double cPozniej) {
  if (!(c >= 0.0 && c < 181.0))
    return szczegoly::SzukajPoKolei(okna, c, cPozniej);
  // The distances of two points: only the kinds near c.
  const unsigned rodzaje = okna.RodzajeStopnia[static_cast<std::size_t>(c)];
  if ((rodzaje & (rodzaje - 1)) != 0)
    return szczegoly::SzukajWsrodRodzajow(okna, rodzaje, c, cPozniej);
  // At most one kind near c (nearly every degree): the answer is chosen by
  // arithmetic, since whether a pair makes an aspect is data and the
  // compiler turned the plain choice into a branch (the orb is finite and
  // not negative: times 0 gives +0, times 1 itself).
  const int k = std::countr_zero(rodzaje | (1u << (LiczbaRodzajowKatowych - 1)));
  const bool trafia = (rodzaje != 0) & (okna.Od[k] <= c) & (c <= okna.Do[k]);
  const TAspekt a = szczegoly::AspektRodzaju(k, c, cPozniej);
  TAspekt wynik;
  static_assert(BrakAspektu == -1);
  wynik.Rodzaj = a.Rodzaj | (static_cast<int>(trafia) - 1);
  wynik.Odchylenie = a.Odchylenie * static_cast<double>(trafia);
  wynik.Zbliza = trafia & a.Zbliza;
  return wynik;
}

// The same for a pair whose points add `dodatek` to every orb: `okna`, made
// without it, serve the pairs that add nothing (nearly all).
inline TAspekt SzukajAspektuPary(const TOknaAspektow& okna, const TStanOrbow& orby, double dodatek,
                                 double c, double cPozniej) {
  if (dodatek == 0.0)
    return SzukajAspektu(okna, c, cPozniej);
  return SzukajAspektu(OknaAspektow(orby, dodatek), c, cPozniej);
}

// Angular distance of two longitudes folded into 0..180.
inline double OdlegloscKatowa(double a, double b) {
  double c = a > b ? a - b : b - a;
  return c > 180.0 ? 360.0 - c : c;
}

} // namespace wykres

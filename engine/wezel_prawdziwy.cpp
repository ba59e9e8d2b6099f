#include "wezel_prawdziwy.h"

#include "katy.h"
#include "ksiezyc.h"

#include <cmath>

namespace obliczenia {

namespace {
TWektor PolozenieKsiezyca(double T) {
  const TKsiezyc k = MoonSeries(T);
  return Kartezjanskie(k.R, k.Szer, k.Dlug);
}
} // namespace

double WezelPrawdziwy(double T) {
  constexpr double Godzina = 1.0 / (24.0 * 36525.0);
  const TWektor r = PolozenieKsiezyca(T);
  const TWektor przed = PolozenieKsiezyca(T - Godzina), po = PolozenieKsiezyca(T + Godzina);
  const TWektor v{po.x - przed.x, po.y - przed.y, po.z - przed.z};
  // The orbit's pole r x v; the ascending node lies 90° behind it.
  const TWektor biegun{r.y * v.z - r.z * v.y, r.z * v.x - r.x * v.z, r.x * v.y - r.y * v.x};
  return ZakresDwaPi(Atan2(biegun.x, -biegun.y));
}

} // namespace obliczenia

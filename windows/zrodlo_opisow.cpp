#include "zrodlo_opisow.h"

#include "opisy.h"

namespace interpretacja {

// The store already answers in this shape, its failures typed.
TZrodloOpisow ZrodloZMagazynu(const kartoteka::TMagazyn& magazyn) {
  const kartoteka::TMagazyn* m = &magazyn;
  TZrodloOpisow z;
  z.Stopien = [m](int s) { return kartoteka::OpisStopnia(*m, s); };
  z.PlanetaWZnaku = [m](int p, int s) { return kartoteka::OpisPlanetyWZnaku(*m, p, s); };
  z.PlanetaWDomu = [m](int p, int d) { return kartoteka::OpisPlanetyWDomu(*m, p, d); };
  z.Aspekt = [m](int a, int b) { return kartoteka::OpisAspektu(*m, a, b); };
  z.AspektPorown = [m](int a, int b, int k) { return kartoteka::OpisAspektuPorown(*m, a, b, k); };
  z.DomPorown = [m](int p, int d) { return kartoteka::OpisDomuPorown(*m, p, d); };
  z.AspektDrobny = [m](int k) { return kartoteka::OpisAspektuDrobnego(*m, k); };
  z.Calosc = [m](const char* t, const std::vector<int>& k) {
    return kartoteka::OpisCalosci(*m, t, k);
  };
  return z;
}

} // namespace interpretacja

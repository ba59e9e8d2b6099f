#include "zrodlo_opisow.h"

#include "opisy.h"

namespace interpretacja {

namespace {

TOpis ZKartoteki(const kartoteka::TOpis& opis) {
  if (!opis.Ok())
    return kosmotyp::Blad(kosmotyp::TRodzajBledu::BladBazy, opis.Blad.toStdString());
  return opis.Wartosc;
}

} // namespace

TZrodloOpisow ZrodloZMagazynu(const kartoteka::TMagazyn& magazyn) {
  const kartoteka::TMagazyn* m = &magazyn;
  TZrodloOpisow z;
  z.Stopien = [m](int s) { return ZKartoteki(kartoteka::OpisStopnia(*m, s)); };
  z.PlanetaWZnaku = [m](int p, int s) {
    return ZKartoteki(kartoteka::OpisPlanetyWZnaku(*m, p, s));
  };
  z.PlanetaWDomu = [m](int p, int d) { return ZKartoteki(kartoteka::OpisPlanetyWDomu(*m, p, d)); };
  z.Aspekt = [m](int a, int b) { return ZKartoteki(kartoteka::OpisAspektu(*m, a, b)); };
  z.AspektPorown = [m](int a, int b, int k) {
    return ZKartoteki(kartoteka::OpisAspektuPorown(*m, a, b, k));
  };
  z.DomPorown = [m](int p, int d) { return ZKartoteki(kartoteka::OpisDomuPorown(*m, p, d)); };
  return z;
}

} // namespace interpretacja

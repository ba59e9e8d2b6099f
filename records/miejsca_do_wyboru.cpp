/*
 * Builds the list of places a forecast can use: the birth place as entry 0, then the Polish
 * places, then the foreign ones by name, each with its country. A store failure returns at once
 * and drops the partial list.
 */
#include "miejsca_do_wyboru.h"

#include "miejsca.h"
#include "teksty_wspolrzednych.h"

namespace kartoteka {

TWynik<std::vector<TWyborMiejsca>> MiejscaDoWyboru(const TMagazyn& mag,
                                                   const wykres::TDaneKosmotypuUrodz& osoba) {
  std::vector<TWyborMiejsca> lista;
  // A birth record without a place name is shown by its coordinates, longitude first.
  const std::string urodzenie = osoba.Miejsce.empty() ? wykres::TekstDlugosci(osoba.Dlug) + ", " +
                                                            wykres::TekstSzerokosci(osoba.Szer)
                                                      : osoba.Miejsce;
  lista.push_back(
      {QStringLiteral("miejsce urodzenia (%1)").arg(QString::fromStdString(urodzenie)), 0});
  auto polskie = ListaMiejsc(mag, RodzajPolski);
  if (!polskie)
    return polskie.Blad();
  for (const TMiejsce& m : *polskie)
    lista.push_back({m.Nazwa, m.IdMiejsca});
  auto zagraniczne = ListaMiejscZagranicznych(mag, false);
  if (!zagraniczne)
    return zagraniczne.Blad();
  for (const TWierszMiejscaZagr& w : *zagraniczne)
    lista.push_back({QStringLiteral("%1 (%2)").arg(w.Nazwa, w.NazPanstwa), w.IdMiejsca});
  return lista;
}

} // namespace kartoteka

#include "miejsca_powrotu.h"

#include "miejsca.h"
#include "teksty_wspolrzednych.h"

#include <cmath>

namespace powroty {
namespace {

QString Tekst(const std::string& s) {
  return QString::fromStdString(s);
}

} // namespace

kosmotyp::TWynik<std::vector<TWyborMiejsca>>
MiejscaDoWyboru(const kartoteka::TMagazyn& mag, const wykres::TDaneKosmotypuUrodz& osoba) {
  std::vector<TWyborMiejsca> lista;
  lista.push_back({QStringLiteral("miejsce urodzenia (%1)")
                       .arg(osoba.Miejsce.empty() ? Tekst(wykres::TekstDlugosci(osoba.Dlug) + ", " +
                                                          wykres::TekstSzerokosci(osoba.Szer))
                                                  : Tekst(osoba.Miejsce)),
                   0});
  auto polskie = kartoteka::ListaMiejsc(mag, kartoteka::RodzajPolski);
  if (!polskie)
    return polskie.Blad();
  for (const kartoteka::TMiejsce& m : *polskie)
    lista.push_back({m.Nazwa, m.IdMiejsca});
  auto zagraniczne = kartoteka::ListaMiejscZagranicznych(mag, false);
  if (!zagraniczne)
    return zagraniczne.Blad();
  for (const kartoteka::TWierszMiejscaZagr& w : *zagraniczne)
    lista.push_back({QStringLiteral("%1 (%2)").arg(w.Nazwa, w.NazPanstwa), w.IdMiejsca});
  return lista;
}

kosmotyp::TWynik<TMiejsceWChwili> MiejsceWChwili(const kartoteka::TMagazyn& mag,
                                                 const wykres::TDaneKosmotypuUrodz& osoba,
                                                 std::int32_t idMiejsca, double mjdUT,
                                                 const strefy::TDialogiStref& dialogi) {
  std::optional<kartoteka::TMiejsce> miejsce;
  if (idMiejsca != 0) {
    auto m = kartoteka::ZnajdzMiejsce(mag, idMiejsca);
    if (!m)
      return m.Blad();
    if (!*m)
      return kosmotyp::Blad(kosmotyp::TRodzajBledu::NieZnaleziono,
                            "Wybranej miejscowości nie ma już w kartotece.");
    miejsce = **m;
  } else {
    auto m = kartoteka::ZnajdzMiejscePolskie(mag, Tekst(osoba.Miejsce));
    if (!m)
      return m.Blad();
    if (*m && (*m)->Dlugosc == osoba.Dlug && (*m)->Szerokosc == osoba.Szer)
      miejsce = **m;
  }
  if (!miejsce)
    return TMiejsceWChwili{prognozy::MiejsceUrodzenia(osoba),
                           QStringLiteral("%1, jak przy urodzeniu")
                               .arg(Tekst(strefy::TekstPrzesuniecia(osoba.PrzesGMT)))};
  auto p = kartoteka::PrzesuniecieMiejscaWChwili(mag, *miejsce, prognozy::ChwilaUT(mjdUT), dialogi);
  if (!p)
    return p.Blad();
  TMiejsceWChwili w;
  w.Miejsce = {miejsce->Nazwa.toStdString(), miejsce->Dlugosc, miejsce->Szerokosc,
               p->Przesuniecie.Minuty};
  w.Przesuniecie =
      Tekst(strefy::OpisPrzesunieciaChwili(p->Przesuniecie)) + " (" + Tekst(p->Zrodlo) + ")";
  return w;
}

} // namespace powroty

/*
 * Settles the place and UTC offset a return is cast at. The place is either a chosen gazetteer
 * place or the birth place, matched in the gazetteer by name and exact coordinates. Without a
 * match, the birth data and the birth offset are reused unchanged.
 */
#include "miejsca_powrotu.h"

#include "chwila_daty_czasu.h"
#include "miejsca.h"

#include <cmath>

namespace powroty {
namespace {

QString Tekst(const std::string& s) {
  return QString::fromStdString(s);
}

} // namespace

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
    // The match needs exactly equal coordinates, so a same-named place elsewhere leaves miejsce
    // empty and falls back to the birth offset.
    if (*m && (*m)->Dlugosc == osoba.Dlug && (*m)->Szerokosc == osoba.Szer)
      miejsce = **m;
  }
  if (!miejsce)
    return TMiejsceWChwili{prognozy::MiejsceUrodzenia(osoba),
                           QStringLiteral("%1, jak przy urodzeniu")
                               .arg(Tekst(strefy::TekstPrzesuniecia(osoba.PrzesGMT)))};
  // The offset is looked up for the return instant itself, which can fall under other rules than
  // the birth did.
  auto p = kartoteka::PrzesuniecieMiejscaWChwili(mag, *miejsce, obliczenia::DataCzasZMjd(mjdUT),
                                                 dialogi);
  if (!p)
    return p.Blad();
  TMiejsceWChwili w;
  // The last field carries the offset in minutes as settled for that instant.
  w.Miejsce = {miejsce->Nazwa.toStdString(), miejsce->Dlugosc, miejsce->Szerokosc,
               p->Przesuniecie.Minuty};
  w.Przesuniecie =
      Tekst(strefy::OpisPrzesunieciaChwili(p->Przesuniecie)) + " (" + Tekst(p->Zrodlo) + ")";
  return w;
}

} // namespace powroty

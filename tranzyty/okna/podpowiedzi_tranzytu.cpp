/*
 * Turns a mouse point over the transit window's wheel or cross grid into a hint action, with no
 * widgets involved. The wheel hint hit-tests the comparison's glyph and dot rectangles, remembers
 * the last shown point in the caller's `ostatni`, and takes its text from OpisPlanetyTranzytu. The
 * grid hint maps the point to a cell and takes its text from OpisKomorkiTranzytu. Both show the
 * text SzerokoscPodpowiedziTranzytu wide, placed by the glyph's box or the cell's rectangle.
 */
#include "podpowiedzi_tranzytu.h"

#include "opisy_tranzytu.h"
#include "trafienia.h"

namespace tranzyty {

namespace {

using okna::TPodpowiedz;
using TAkcja = okna::TPodpowiedz::TAkcja;
using okna::UkryjPodpowiedz;

} // namespace

TPodpowiedz PodpowiedzKolaTranzytu(int& ostatni, const grafika::TProstokatyKropekPorown& kropki,
                                   const grafika::TProstokatySymboliPorown& symbole, QSize obraz,
                                   QPoint punkt, const kartoteka::TMagazyn* mag,
                                   const wykres::TWykresPorown& w) {
  // Only the transiting planets' glyphs (13..22 of the wheel's 24) say something.
  const okna::TTrafienieKola t = okna::TrafKolo(
      kropki, symbole, 24, [](int p) { return p >= 13 && p <= 22; }, obraz, punkt);
  // A dot, any point outside 13..22 or a missing store hides the hint.
  if (t.Punkt < 13 || t.Punkt > 22 || t.NaKropce || !mag)
    return UkryjPodpowiedz(ostatni);
  // The same glyph as the last hover keeps the shown hint instead of building it again.
  if (t.Punkt == ostatni)
    return {TAkcja::BezZmian, {}, 0, {}};
  // Wheel points 13..22 are planets 1..10 after subtracting 12, e.g. 15 → 3.
  const auto tekst = OpisPlanetyTranzytu(*mag, w, t.Punkt - 12);
  // A store error and a planet with no house both hide the hint.
  if (!tekst || !tekst->Znaleziony)
    return UkryjPodpowiedz(ostatni);
  // Remembered only once a text is shown, so a point that gave nothing is tried again on the next
  // move.
  ostatni = t.Punkt;
  return {TAkcja::Pokaz, tekst->Tekst, SzerokoscPodpowiedziTranzytu, t.Pudelko};
}

TPodpowiedz PodpowiedzSiatkiTranzytu(const okna::TSiatka& siatka, QSize obraz, QPoint punkt,
                                     const kartoteka::TMagazyn* mag,
                                     const wykres::TWykresPorown& w) {
  const okna::TKomorka k =
      okna::KomorkaSiatki(obraz, siatka.UlamekKolumny, siatka.UlamekWiersza, punkt);
  // Rows and columns 2..13 hold the twelve points, and subtracting 1 gives 1..12; e.g. row 2 is
  // natal point 1. Other cells give an empty hint.
  if (!mag || k.Wiersz < 2 || k.Wiersz > 13 || k.Kolumna < 2 || k.Kolumna > 13)
    return {};
  // Rows the natal points, columns the transiting ones.
  const auto tekst = OpisKomorkiTranzytu(*mag, w, k.Wiersz - 1, k.Kolumna - 1);
  if (!tekst || !tekst->Znaleziony)
    return {};
  return {TAkcja::Pokaz, tekst->Tekst, SzerokoscPodpowiedziTranzytu,
          okna::ProstokatKomorki(obraz, siatka, k)};
}

} // namespace tranzyty

#include "podpowiedzi.h"

#include "teksty_opisow.h"

namespace okna {

namespace {

using TAkcja = TPodpowiedz::TAkcja;

constexpr int SzerokoscStopnia = 300;
constexpr int SzerokoscOpisu = 750;
constexpr int PrzesuniecieSymbolu = 100;

TPodpowiedz Ukryj(int& ostatni) {
  ostatni = 0;
  return {};
}

// A text that could not be built, or has nothing to say, shows no hint.
TPodpowiedz Pokaz(int& ostatni, int symbol, const interpretacja::TTekst& tekst, int szerokosc,
                  QPoint kotwica) {
  if (!tekst || tekst->isEmpty())
    return Ukryj(ostatni);
  ostatni = symbol;
  return {TAkcja::Pokaz, *tekst, szerokosc, kotwica};
}

// A point's dot and its glyph show different texts, so they are different
// symbols for the marker: moving from one straight onto the other changes the hint.
int Znacznik(const TTrafienieKola& t) {
  return t.NaKropce ? t.Punkt : PrzesuniecieSymbolu + t.Punkt;
}

QPoint KotwicaKropki(const QRect& p) {
  return {p.right() + 15, p.bottom() + 45};
}
QPoint KotwicaSymbolu(const QRect& p) {
  return {p.right() + 5, p.bottom() + 35};
}

} // namespace

TPodpowiedz PodpowiedzKolaUrodz(int& ostatni, const grafika::TProstokatyKropek& kropki,
                                const grafika::TProstokatySymboli& symbole, QSize obraz,
                                QPoint punkt, const interpretacja::TInterpretacjaUrodz& i) {
  const TTrafienieKola t = TrafKolo(
      kropki, symbole, 14, [](int p) { return p <= 10; }, obraz, punkt);
  if (t.Punkt == 0)
    return Ukryj(ostatni);
  if (Znacznik(t) == ostatni)
    return {TAkcja::BezZmian, {}, 0, {}};
  if (t.NaKropce)
    return Pokaz(ostatni, Znacznik(t), interpretacja::OpisStopnia(i, t.Punkt), SzerokoscStopnia,
                 KotwicaKropki(t.Pudelko));
  const interpretacja::TTekst znak = interpretacja::OpisPlanetyWZnaku(i, t.Punkt);
  const interpretacja::TTekst dom = interpretacja::OpisPlanetyWDomu(i, t.Punkt);
  if (!znak || !dom)
    return Ukryj(ostatni);
  // Without a birth time there is no house block to add.
  const QString tekst =
      dom->isEmpty() ? *znak : *znak + interpretacja::LFCR + interpretacja::LFCR + *dom;
  return Pokaz(ostatni, Znacznik(t), tekst, SzerokoscOpisu, KotwicaSymbolu(t.Pudelko));
}

TPodpowiedz PodpowiedzSiatkiUrodz(int& ostatni, const TSiatka& siatka, QSize obraz, QPoint punkt,
                                  const interpretacja::TInterpretacjaUrodz& i) {
  const TKomorka k = KomorkaSiatki(obraz, siatka.UlamekKolumny, siatka.UlamekWiersza, punkt);
  const int slot = SlotSiatkiUrodz(k);
  if (slot == 0 || i.Pokazane[slot].Rodzaj == wykres::BrakAspektu)
    return Ukryj(ostatni);
  if (slot == ostatni)
    return {TAkcja::BezZmian, {}, 0, {}};
  return Pokaz(ostatni, slot, interpretacja::OpisAspektu(i, slot, k.Kolumna, k.Wiersz),
               SzerokoscOpisu, punkt);
}

TPodpowiedz PodpowiedzKolaPorown(int& ostatni, const grafika::TProstokatyKropekPorown& kropki,
                                 const grafika::TProstokatySymboliPorown& symbole, QSize obraz,
                                 QPoint punkt, const interpretacja::TInterpretacjaPorown& i) {
  const TTrafienieKola t = TrafKolo(
      kropki, symbole, 24, [](int p) { return p != 11 && p != 12 && p != 23 && p != 24; }, obraz,
      punkt);
  if (t.Punkt == 0)
    return Ukryj(ostatni);
  if (Znacznik(t) == ostatni)
    return {TAkcja::BezZmian, {}, 0, {}};
  const bool osobaA = t.Punkt <= 12;
  const wykres::TWykresUrodz& wlasciciel = osobaA ? i.WykresA : i.WykresB;
  const wykres::TWykresUrodz& partner = osobaA ? i.WykresB : i.WykresA;
  const int p = osobaA ? t.Punkt : t.Punkt - 12;
  if (t.NaKropce) {
    // The degree block of that point, as the natal window shows it.
    const interpretacja::TPokazaneAspekty brak{};
    const interpretacja::TInterpretacjaUrodz u{wlasciciel, brak, i.Opisy};
    return Pokaz(ostatni, Znacznik(t), interpretacja::OpisStopnia(u, p), SzerokoscStopnia,
                 KotwicaKropki(t.Pudelko));
  }
  const interpretacja::TTekst dom = interpretacja::OpisDomuPorown(
      i.Opisy, t.Punkt, wlasciciel, partner, QChar(osobaA ? 'A' : 'B'), QChar(osobaA ? 'B' : 'A'));
  if (!dom || dom->isEmpty())
    return Ukryj(ostatni);
  return Pokaz(ostatni, Znacznik(t), interpretacja::LFCR + interpretacja::LFCR + *dom,
               SzerokoscOpisu, KotwicaSymbolu(t.Pudelko));
}

TPodpowiedz PodpowiedzSiatkiPorown(int& ostatni, const TSiatka& siatka, QSize obraz, QPoint punkt,
                                   const interpretacja::TInterpretacjaPorown& i) {
  const TKomorka k = KomorkaSiatki(obraz, siatka.UlamekKolumny, siatka.UlamekWiersza, punkt);
  if (k.Wiersz < 2 || k.Wiersz > 13 || k.Kolumna < 2 || k.Kolumna > 13)
    return Ukryj(ostatni);
  const auto t = interpretacja::OpisAspektuPorown(i, k.Wiersz - 1, k.Kolumna - 1);
  if (!t || !t->Znaleziony)
    return Ukryj(ostatni);
  // This grid shows the hint again on every move inside a hit cell.
  return {TAkcja::Pokaz, t->Tekst, SzerokoscOpisu, punkt};
}

TPodpowiedz PodpowiedzSiatkiUrodzPorown(int& ostatni, const TSiatka& siatka, QSize obraz,
                                        QPoint punkt,
                                        const interpretacja::TInterpretacjaPorown& i) {
  const TKomorka k = KomorkaSiatki(obraz, siatka.UlamekKolumny, siatka.UlamekWiersza, punkt);
  if (k.Wiersz < 1 || k.Wiersz > 13 || k.Kolumna < 1 || k.Kolumna > 13 || k.Wiersz == k.Kolumna)
    return Ukryj(ostatni);
  const bool osobaA = k.Wiersz > k.Kolumna;
  const auto t = osobaA ? interpretacja::OpisAspektuUrodzPorown(i, 1, k.Kolumna, k.Wiersz)
                        : interpretacja::OpisAspektuUrodzPorown(i, 2, k.Wiersz, k.Kolumna);
  if (!t || !t->Znaleziony)
    return Ukryj(ostatni);
  return {TAkcja::Pokaz, t->Tekst, SzerokoscOpisu, punkt};
}

} // namespace okna

#include "podpowiedzi.h"

#include "teksty_opisow.h"

#include <cmath>
#include <optional>

namespace okna {

namespace {

using TAkcja = TPodpowiedz::TAkcja;

constexpr int SzerokoscStopnia = 300;
constexpr int PrzesuniecieSymbolu = 100;

// A text that could not be built, or has nothing to say, shows no hint.
TPodpowiedz Pokaz(int& ostatni, int symbol, const interpretacja::TTekst& tekst, int szerokosc,
                  QRect wolne) {
  if (!tekst || tekst->isEmpty())
    return UkryjPodpowiedz(ostatni);
  ostatni = symbol;
  return {TAkcja::Pokaz, *tekst, szerokosc, wolne};
}

// A point's dot and its glyph show different texts, so they are different
// symbols for the marker: moving from one straight onto the other changes the hint.
int Znacznik(const TTrafienieKola& t) {
  return t.NaKropce ? t.Punkt : PrzesuniecieSymbolu + t.Punkt;
}

} // namespace

TPodpowiedz UkryjPodpowiedz(int& ostatni) {
  ostatni = 0;
  return {};
}

TPodpowiedz PodpowiedzSymbolu(int& ostatni, int symbol, const QString& tekst, int szerokosc,
                              QRect wolne) {
  if (symbol == ostatni)
    return {TAkcja::BezZmian, {}, 0, {}};
  ostatni = symbol;
  return {TAkcja::Pokaz, tekst, szerokosc, wolne};
}

QRect ProstokatKomorki(QSize obraz, const TSiatka& s, TKomorka k) {
  const long double w = obraz.width() * s.UlamekKolumny, h = obraz.height() * s.UlamekWiersza;
  const auto px = [](long double v) { return int(std::floor(static_cast<double>(v))); };
  return QRect(QPoint(px((k.Kolumna - 1) * w), px((k.Wiersz - 1) * h)),
               QPoint(px(k.Kolumna * w), px(k.Wiersz * h)));
}

namespace {

// Gap between the free box and the hint.
constexpr int Odstep = 12;

QRect WObszarze(QRect r, const QRect& obszar) {
  r.moveLeft(std::max(obszar.left(), std::min(r.left(), obszar.right() + 1 - r.width())));
  r.moveTop(std::max(obszar.top(), std::min(r.top(), obszar.bottom() + 1 - r.height())));
  return r;
}

long long Pokrycie(const QRect& r, const std::vector<QRect>& omijane) {
  long long pole = 0;
  for (const QRect& o : omijane) {
    const QRect c = r.intersected(o);
    pole += c.isEmpty() ? 0 : (long long)c.width() * c.height();
  }
  return pole;
}

} // namespace

TPodpowiedz PodpowiedzKolaUrodz(int& ostatni, const grafika::TProstokatyKropek& kropki,
                                const grafika::TProstokatySymboli& symbole, QSize obraz,
                                QPoint punkt, const interpretacja::TInterpretacjaUrodz& i) {
  const TTrafienieKola t = TrafKolo(
      kropki, symbole, 14, [](int p) { return p <= 10; }, obraz, punkt);
  if (t.Punkt == 0)
    return UkryjPodpowiedz(ostatni);
  if (Znacznik(t) == ostatni)
    return {TAkcja::BezZmian, {}, 0, {}};
  if (t.NaKropce)
    return Pokaz(ostatni, Znacznik(t), interpretacja::OpisStopnia(i, t.Punkt), SzerokoscStopnia,
                 t.Pudelko);
  const interpretacja::TTekst znak = interpretacja::OpisPlanetyWZnaku(i, t.Punkt);
  const interpretacja::TTekst dom = interpretacja::OpisPlanetyWDomu(i, t.Punkt);
  if (!znak || !dom)
    return UkryjPodpowiedz(ostatni);
  // Without a birth time there is no house block to add.
  const QString tekst =
      dom->isEmpty() ? *znak : *znak + interpretacja::LFCR + interpretacja::LFCR + *dom;
  return Pokaz(ostatni, Znacznik(t), tekst, SzerokoscOpisu, t.Pudelko);
}

TPodpowiedz PodpowiedzSiatkiUrodz(int& ostatni, const TSiatka& siatka, QSize obraz, QPoint punkt,
                                  const interpretacja::TInterpretacjaUrodz& i) {
  const TKomorka k = KomorkaSiatki(obraz, siatka.UlamekKolumny, siatka.UlamekWiersza, punkt);
  const int slot = SlotSiatkiUrodz(k);
  if (slot == 0 || i.Pokazane[slot].Rodzaj == wykres::BrakAspektu)
    return UkryjPodpowiedz(ostatni);
  if (slot == ostatni)
    return {TAkcja::BezZmian, {}, 0, {}};
  return Pokaz(ostatni, slot, interpretacja::OpisAspektu(i, slot, k.Kolumna, k.Wiersz),
               SzerokoscOpisu, ProstokatKomorki(obraz, siatka, k));
}

TPodpowiedz PodpowiedzKolaPorown(int& ostatni, const grafika::TProstokatyKropekPorown& kropki,
                                 const grafika::TProstokatySymboliPorown& symbole, QSize obraz,
                                 QPoint punkt, const interpretacja::TInterpretacjaPorown& i) {
  const TTrafienieKola t = TrafKolo(
      kropki, symbole, 24, [](int p) { return p != 11 && p != 12 && p != 23 && p != 24; }, obraz,
      punkt);
  if (t.Punkt == 0)
    return UkryjPodpowiedz(ostatni);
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
                 t.Pudelko);
  }
  const interpretacja::TTekst dom = interpretacja::OpisDomuPorown(
      i.Opisy, t.Punkt, wlasciciel, partner, QChar(osobaA ? 'A' : 'B'), QChar(osobaA ? 'B' : 'A'));
  if (!dom || dom->isEmpty())
    return UkryjPodpowiedz(ostatni);
  return Pokaz(ostatni, Znacznik(t), *dom, SzerokoscOpisu, t.Pudelko);
}

TPodpowiedz PodpowiedzSiatkiPorown(int& ostatni, const TSiatka& siatka, QSize obraz, QPoint punkt,
                                   const interpretacja::TInterpretacjaPorown& i) {
  const TKomorka k = KomorkaSiatki(obraz, siatka.UlamekKolumny, siatka.UlamekWiersza, punkt);
  if (k.Wiersz < 2 || k.Wiersz > 13 || k.Kolumna < 2 || k.Kolumna > 13)
    return UkryjPodpowiedz(ostatni);
  const auto t = interpretacja::OpisAspektuPorown(i, k.Wiersz - 1, k.Kolumna - 1);
  if (!t || !t->Znaleziony)
    return UkryjPodpowiedz(ostatni);
  // This grid shows the hint again on every move inside a hit cell.
  return {TAkcja::Pokaz, t->Tekst, SzerokoscOpisu, ProstokatKomorki(obraz, siatka, k)};
}

TPodpowiedz PodpowiedzSiatkiUrodzPorown(int& ostatni, const TSiatka& siatka, QSize obraz,
                                        QPoint punkt,
                                        const interpretacja::TInterpretacjaPorown& i) {
  const TKomorka k = KomorkaSiatki(obraz, siatka.UlamekKolumny, siatka.UlamekWiersza, punkt);
  if (k.Wiersz < 1 || k.Wiersz > 13 || k.Kolumna < 1 || k.Kolumna > 13 || k.Wiersz == k.Kolumna)
    return UkryjPodpowiedz(ostatni);
  const bool osobaA = k.Wiersz > k.Kolumna;
  const auto t = osobaA ? interpretacja::OpisAspektuUrodzPorown(i, 1, k.Kolumna, k.Wiersz)
                        : interpretacja::OpisAspektuUrodzPorown(i, 2, k.Wiersz, k.Kolumna);
  if (!t || !t->Znaleziony)
    return UkryjPodpowiedz(ostatni);
  return {TAkcja::Pokaz, t->Tekst, SzerokoscOpisu, ProstokatKomorki(obraz, siatka, k)};
}

QPoint MiejscePodpowiedzi(const QRect& wolne, QSize rozmiar, const QRect& ekran,
                          const std::vector<QRect>& omijane) {
  const int w = rozmiar.width(), h = rozmiar.height();
  const int prawo = wolne.right() + 1 + Odstep, lewo = wolne.left() - Odstep - w;
  const int dol = wolne.bottom() + 1 + Odstep, gora = wolne.top() - Odstep - h;
  // Below and right of the box first, as tooltips go; then the other sides.
  const QPoint obok[] = {{prawo, dol},        {prawo, wolne.top()}, {prawo, gora},
                         {wolne.left(), dol}, {wolne.left(), gora}, {lewo, dol},
                         {lewo, wolne.top()}, {lewo, gora}};
  std::optional<QRect> najlepszy;
  long long najmniej = 0;
  const auto sprawdz = [&](QPoint k) {
    const QRect r = WObszarze(QRect(k, rozmiar), ekran);
    if (r.intersects(wolne))
      return false;
    const long long pokrycie = Pokrycie(r, omijane);
    if (!najlepszy || pokrycie < najmniej) {
      najlepszy = r;
      najmniej = pokrycie;
    }
    return pokrycie == 0;
  };
  for (const QPoint& k : obok)
    if (sprawdz(k))
      return najlepszy->topLeft();
  // A large hint by a box among the buttons: just above or below a button
  // row, a little farther from the pointer, rather than over a button.
  std::vector<QPoint> dalej;
  for (const QRect& o : omijane)
    for (const int y : {o.top() - Odstep - h, o.bottom() + 1 + Odstep})
      for (const int x : {prawo, wolne.left(), lewo})
        dalej.emplace_back(x, y);
  std::optional<QRect> najblizszy;
  for (const QPoint& k : dalej) {
    const QRect r = WObszarze(QRect(k, rozmiar), ekran);
    if (r.intersects(wolne) || Pokrycie(r, omijane) != 0)
      continue;
    const auto odleglosc = [&](const QRect& x) {
      return std::abs(x.center().y() - wolne.center().y()) +
             std::abs(x.center().x() - wolne.center().x());
    };
    if (!najblizszy || odleglosc(r) < odleglosc(*najblizszy))
      najblizszy = r;
  }
  if (najblizszy)
    return najblizszy->topLeft();
  // A hint larger than the screen allows beside the box covers it, as little as it can.
  return najlepszy ? najlepszy->topLeft()
                   : WObszarze(QRect({prawo, dol}, rozmiar), ekran).topLeft();
}

} // namespace okna

#include "elementy_kola.h"

#include "czcionki.h"

#include <optional>

namespace grafika {

void ZacznijKolo(TPlotno& c, TGeometriaKola& kolo, const TPaletaWykresu& paleta, double ascendent) {
  const int S = RozmiarKola;
  const int R0 = Zaokr(S / 2.0);
  kolo.SrodekX = R0;
  kolo.SrodekY = R0;
  kolo.Obrot = -ascendent;
  if (!paleta.TrybDruku)
    c.WypelnijProstokat(0, 0, S, S);
  c.UstawStylPedzla(TStylPedzla::Pusty);
}

void Linia(TPlotno& c, QPoint od, QPoint dokad) {
  c.PrzesunDo(od.x(), od.y());
  c.LiniaDo(dokad.x(), dokad.y());
}

void RysujZnakiZodiaku(TPlotno& c, const TGeometriaKola& kolo, const TPaletaWykresu& paleta,
                       int punkty, double granicaOd, double granicaDo,
                       std::span<const TPierscienStopni> pierscienie, double promienZnaku) {
  c.UstawCzcionkePunkty(CzcionkaSymboli, punkty);
  c.UstawKolorCzcionki(paleta.KolorZnakow);
  const int W = c.RozmiarCzcionki();
  const int H = c.WysokoscCzcionki();
  for (int s = 1; s <= 12; ++s) {
    const double theta = 30.0 * (s - 1);
    Linia(c, PunktNaKole(kolo, theta, granicaOd), PunktNaKole(kolo, theta, granicaDo));
    for (int k = 1; k <= 5; ++k) {
      const double t = theta + 5 * k;
      for (const TPierscienStopni& p : pierscienie)
        Linia(c, PunktNaKole(kolo, t, k % 2 == 0 ? p.Zewnetrzny : p.KrotkaOd),
              PunktNaKole(kolo, t, p.Wewnetrzny));
    }
    const QPoint p = PunktNaKole(kolo, 30.0 * (s - 0.5), promienZnaku);
    c.Tekst(p.x() - Zaokr(W / 2.0), p.y() - Zaokr(H / 2.0), QString(QLatin1Char(ZnakiZodiaku[s])));
  }
}

std::vector<TOsKola> OsieKola(const wykres::TWykresUrodz& wykres) {
  const wykres::TOsieNaWierzcholkach osie = wykres::OsieNaWierzcholkach(wykres);
  std::vector<TOsKola> wynik;
  for (int j = 1; j <= 6; ++j) {
    TRodzajOsi rodzaj = TRodzajOsi::Wierzcholek;
    if (j == 1 && osie.Asc)
      rodzaj = TRodzajOsi::Asc;
    else if (j == 4 && osie.MC)
      rodzaj = TRodzajOsi::MC;
    wynik.push_back({wykres.Wierzcholek[j], rodzaj});
  }
  if (!osie.Asc)
    wynik.push_back({wykres.Ascendent, TRodzajOsi::Asc});
  if (!osie.MC)
    wynik.push_back({wykres.MC, TRodzajOsi::MC});
  return wynik;
}

void PioroOsi(TPlotno& c, const TPaletaWykresu& paleta, TRodzajOsi rodzaj, int grubosc) {
  if (rodzaj == TRodzajOsi::Asc)
    c.UstawPioro(paleta.KolorOsiAsc, grubosc);
  else if (rodzaj == TRodzajOsi::MC)
    c.UstawPioro(paleta.KolorOsiMC, grubosc);
  else
    c.UstawPioro(Qt::black, 1);
}

TProstokatTrafienia Ulamki(int x1, int y1, int x2, int y2, int s) {
  const long double ls = s;
  return {x1 / ls, x2 / ls, y1 / ls, y2 / ls};
}

TPudelko PudelkoKropki(QPoint srodek, int d) {
  return {Zaokr(srodek.x() - d / 2.0), Zaokr(srodek.y() - d / 2.0), Zaokr(srodek.x() + d / 2.0),
          Zaokr(srodek.y() + d / 2.0)};
}

std::vector<QRect> UlozZnaki(const TGeometriaKola& kolo, const std::vector<double>& dlugosci,
                             const std::vector<QSize>& rozmiary, const TRegulaUkladu& regula,
                             const std::vector<QRect>& wolneOdZnakow) {
  std::vector<QRect> zajete = wolneOdZnakow;
  std::vector<QRect> pudelka;
  const auto wolne = [&](const QRect& r) {
    const QRect zOdstepem =
        r.adjusted(-regula.Odstep, -regula.Odstep, regula.Odstep, regula.Odstep);
    for (const QRect& z : zajete)
      if (zOdstepem.intersects(z))
        return false;
    return true;
  };
  const auto pudelko = [&](double kat, double r, QSize rozmiar) {
    const QPoint c = PunktNaKole(kolo, kat, r);
    return QRect(
        QPoint(c.x() - Zaokr(rozmiar.width() / 2.0), c.y() - Zaokr(rozmiar.height() / 2.0)),
        rozmiar);
  };
  const int krokiKata = regula.KrokKata > 0 ? int(180.0 / regula.KrokKata) : 0;
  const int krokiPromienia =
      regula.Krok > 0 ? int((regula.PromienStartu - regula.Podloga) / regula.Krok) : 0;
  for (std::size_t i = 0; i < dlugosci.size(); ++i) {
    const QSize rozmiar = i < rozmiary.size() ? rozmiary[i] : QSize();
    std::optional<QRect> miejsce;
    for (int k = 0; k <= krokiKata && !miejsce; ++k)
      for (const int strona : {1, -1}) {
        if (k == 0 && strona < 0)
          continue;
        const double kat = dlugosci[i] + strona * k * regula.KrokKata;
        for (int n = 0; n <= krokiPromienia && !miejsce; ++n) {
          const QRect r = pudelko(kat, regula.PromienStartu - n * regula.Krok, rozmiar);
          if (wolne(r))
            miejsce = r;
        }
        if (miejsce)
          break;
      }
    // A wheel too crowded for its ring: the glyph stays on its ray at the start.
    const QRect r = miejsce.value_or(pudelko(dlugosci[i], regula.PromienStartu, rozmiar));
    pudelka.push_back(r);
    zajete.push_back(r);
  }
  return pudelka;
}

TProstokatTrafienia Ulamki(const QRect& r, int s) {
  return Ulamki(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), s);
}

TProstokatTrafienia Ulamki(const TPudelko& k, int s) {
  return Ulamki(k.L, k.T, k.R, k.B, s);
}

void UstawCzcionkePunktu(TPlotno& c, const TZnakiPunktow& znaki, char znak) {
  const bool wezel = znak == '>' || znak == '?';
  c.UstawCzcionkePunkty(CzcionkaSymboli, wezel ? Zaokr(0.7 * znaki.Punkty) : Zaokr(znaki.Punkty));
}

std::vector<QSize> RozmiaryZnakowPunktow(TPlotno& c, const TZnakiPunktow& znaki) {
  std::vector<QSize> rozmiary;
  for (int p = 1; p <= 12; ++p) {
    UstawCzcionkePunktu(c, znaki, ZnakiPunktow[p]);
    const QString tekst{QLatin1Char(ZnakiPunktow[p])};
    rozmiary.emplace_back(c.SzerokoscTekstu(tekst), c.WysokoscTekstu(tekst));
  }
  return rozmiary;
}

TTrafieniaPunktu RysujPunkt(TPlotno& c, const TGeometriaKola& kolo, const TPaletaWykresu& paleta,
                            const TZnakiPunktow& znaki, char znak, double dlugosc,
                            double promienKropki, const QRect& pudelko) {
  UstawCzcionkePunktu(c, znaki, znak);
  c.UstawKolorCzcionki(KolorZnakuPunktu(paleta, znak));
  const TPudelko k = PudelkoKropki(PunktNaKole(kolo, dlugosc, promienKropki), znaki.Kropka);
  c.UstawPedzel(c.KolorPiora(), TStylPedzla::Pelny);
  c.Elipsa(k.L, k.T, k.R, k.B);
  c.UstawStylPedzla(TStylPedzla::Pusty);
  c.Tekst(pudelko.left() + znaki.Przesuniecie, pudelko.top(), QString(QLatin1Char(znak)));
  return {Ulamki(k, RozmiarKola), Ulamki(pudelko, RozmiarKola)};
}

} // namespace grafika

#include "kolo.h"

#include "czcionki.h"
#include "plotno.h"

#include <cmath>
#include <optional>

namespace grafika {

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

QPicture RysujKolo(TStanGrafiki& stan, const wykres::TWykresUrodz& wykres,
                   TProstokatySymboli& prostokatySymboli, TProstokatyKropek& prostokatyKropek) {
  const int S = RozmiarKola;
  const int R0 = Zaokr(S / 2.0);
  const double w1 = 0.1 * S;
  const double w2 = 0.02 * S;
  const int d = Zaokr(0.3 * w2);
  const double Ri = R0 - w1 - w2;
  TGeometriaKola& kolo = stan.Kolo;
  const TPaletaWykresu& paleta = stan.Paleta;
  kolo.SrodekX = R0;
  kolo.SrodekY = R0;
  kolo.Obrot = -wykres.Ascendent;

  QPicture obraz;
  {
    TPlotno c(obraz, S, S);
    if (!paleta.TrybDruku)
      c.WypelnijProstokat(0, 0, S, S);
    c.UstawStylPedzla(TStylPedzla::Pusty);

    c.Elipsa(0, 0, S, S);
    c.Elipsa(Zaokr(w1), Zaokr(w1), Zaokr(S - w1), Zaokr(S - w1));
    c.Elipsa(Zaokr(w1 + w2), Zaokr(w1 + w2), Zaokr(S - w1 - w2), Zaokr(S - w1 - w2));

    c.UstawCzcionkePunkty(CzcionkaSymboli, Zaokr(0.6 * w1));
    c.UstawKolorCzcionki(paleta.KolorZnakow);
    int W = c.RozmiarCzcionki();
    int H = c.WysokoscCzcionki();
    const auto linia = [&](QPoint a, QPoint b) {
      c.PrzesunDo(a.x(), a.y());
      c.LiniaDo(b.x(), b.y());
    };
    for (int s = 1; s <= 12; ++s) {
      const double theta = 30.0 * (s - 1);
      linia(PunktNaKole(kolo, theta, R0), PunktNaKole(kolo, theta, Ri));
      for (int k = 1; k <= 5; ++k) {
        const double od = k % 2 == 0 ? R0 - w1 : Ri + w2 / 4;
        linia(PunktNaKole(kolo, theta + 5 * k, od), PunktNaKole(kolo, theta + 5 * k, Ri));
      }
      const QPoint p = PunktNaKole(kolo, 30.0 * (s - 0.5), R0 - w1 / 2);
      c.Tekst(p.x() - Zaokr(W / 2.0), p.y() - Zaokr(H / 2.0),
              QString(QLatin1Char(ZnakiZodiaku[s])));
    }

    // A cusp on an angle is drawn as that axis; an angle that is no cusp
    // (equal and whole-sign houses) gets its own axis after the cusps.
    const wykres::TOsieNaWierzcholkach osie = wykres::OsieNaWierzcholkach(wykres);
    const auto pioroOsi = [&](bool asc) {
      c.UstawPioro(asc ? paleta.KolorOsiAsc : paleta.KolorOsiMC, Zaokr(0.005 * S));
    };
    for (int j = 1; j <= 6; ++j) {
      if (j == 1 && osie.Asc)
        pioroOsi(true);
      else if (j == 4 && osie.MC)
        pioroOsi(false);
      else
        c.UstawPioro(Qt::black, 1);
      linia(PunktNaKole(kolo, wykres.Wierzcholek[j], Ri),
            PunktNaKole(kolo, wykres.Wierzcholek[j] + 180, Ri));
    }
    if (!osie.Asc) {
      pioroOsi(true);
      linia(PunktNaKole(kolo, wykres.Ascendent, Ri), PunktNaKole(kolo, wykres.Ascendent + 180, Ri));
    }
    if (!osie.MC) {
      pioroOsi(false);
      linia(PunktNaKole(kolo, wykres.MC, Ri), PunktNaKole(kolo, wykres.MC + 180, Ri));
    }
    c.UstawPioro(Qt::black, 1);

    c.UstawKolorCzcionki(Qt::black);
    c.UstawCzcionkePunkty(CzcionkaSymboli, Zaokr(0.5 * w1));
    W = c.RozmiarCzcionki();
    H = c.WysokoscCzcionki();
    const auto czcionkaPunktu = [&](char znak) {
      const bool wezel = znak == '>' || znak == '?';
      c.UstawCzcionkePunkty(CzcionkaSymboli, wezel ? Zaokr(0.7 * 0.5 * w1) : Zaokr(0.5 * w1));
    };
    std::vector<double> dlugosci;
    std::vector<QSize> rozmiary;
    for (int p = 1; p <= 12; ++p) {
      czcionkaPunktu(ZnakiPunktow[p]);
      const QString tekst{QLatin1Char(ZnakiPunktow[p])};
      dlugosci.push_back(wykres.DlugEkl[p]);
      rozmiary.emplace_back(c.SzerokoscTekstu(tekst), c.WysokoscTekstu(tekst));
    }
    const std::vector<QRect> pudelka =
        UlozZnaki(kolo, dlugosci, rozmiary, {Ri - H / 2.0 - W / 4.0, double(W), 0.2 * W, 2.0, 4});
    for (int p = 1; p <= 12; ++p) {
      const char znak = ZnakiPunktow[p];
      czcionkaPunktu(znak);
      c.UstawKolorCzcionki(KolorZnakuPunktu(paleta, znak));

      const TPudelko k = PudelkoKropki(PunktNaKole(kolo, wykres.DlugEkl[p], Ri + w2 / 2), d);
      c.UstawPedzel(c.KolorPiora(), TStylPedzla::Pelny);
      c.Elipsa(k.L, k.T, k.R, k.B);
      c.UstawStylPedzla(TStylPedzla::Pusty);
      prostokatyKropek[p] = Ulamki(k.L, k.T, k.R, k.B, S);

      const QRect& r = pudelka[std::size_t(p - 1)];
      prostokatySymboli[p] =
          Ulamki(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), S);
      c.Tekst(r.left(), r.top(), QString(QLatin1Char(znak)));
    }

    const TPudelko asc = PudelkoKropki(PunktNaKole(kolo, wykres.Ascendent, Ri), d);
    prostokatyKropek[13] = Ulamki(asc.L, asc.T, asc.R, asc.B, S);
    const TPudelko mc = PudelkoKropki(PunktNaKole(kolo, wykres.MC, Ri), d);
    prostokatyKropek[14] = Ulamki(mc.L, mc.T, mc.R, mc.B, S);
  }
  return obraz;
}

} // namespace grafika

#include "czcionki.h"
#include "grafika_porown.h"
#include "plotno.h"

#include <QPolygon>

#include <cmath>

namespace grafika {

double DlugoscPunktuPorown(const wykres::TWykresUrodz& wykres, int n) {
  if (n <= 10)
    return wykres.DlugEkl[n];
  return n == 11 ? wykres.Ascendent : wykres.MC;
}

QPicture RysujKoloPorown(TStanGrafikiPorown& stan, const wykres::TWykresUrodz& wykres1,
                         const wykres::TWykresUrodz& wykres2, const TAspektyPorown& aspekty,
                         TProstokatySymboliPorown& prostokatySymboli,
                         TProstokatyKropekPorown& prostokatyKropek) {
  const int S = RozmiarKola;
  const int R0 = Zaokr(S / 2.0);
  const double a = 0.08 * S;
  const double b = 0.14 * S;
  const double cc = 0.14 * S;
  const double w = 0.015 * S;
  const int d = Zaokr(0.4 * w);
  const double R1 = R0 - b;
  const double R2 = R1 - w;
  const double R3 = R2 - a;
  const double R4 = R3 - w;
  const double R5 = R4 - cc;
  const double R6 = R5 - w / 1.5;
  TGeometriaKola& kolo = stan.Kolo;
  const TPaletaWykresu& paleta = stan.Paleta;
  kolo.SrodekX = R0;
  kolo.SrodekY = R0;
  kolo.Obrot = -wykres1.Ascendent;

  QPicture obraz;
  {
    TPlotno c(obraz, S, S);
    if (!paleta.TrybDruku)
      c.WypelnijProstokat(0, 0, S, S);
    c.UstawStylPedzla(TStylPedzla::Pusty);
    const auto linia = [&](QPoint p, QPoint q) {
      c.PrzesunDo(p.x(), p.y());
      c.LiniaDo(q.x(), q.y());
    };

    for (const double i : {0.0, b, b + w, b + w + a, b + 2 * w + a, b + 2 * w + a + cc,
                           b + 2 * w + a + cc + w / 1.5})
      c.Elipsa(Zaokr(i), Zaokr(i), Zaokr(S - i), Zaokr(S - i));

    c.UstawCzcionkePunkty(CzcionkaSymboli, Zaokr(0.6 * a));
    c.UstawKolorCzcionki(paleta.KolorZnakow);
    int W = c.RozmiarCzcionki();
    int H = c.WysokoscCzcionki();
    for (int s = 1; s <= 12; ++s) {
      const double theta = 30.0 * (s - 1);
      linia(PunktNaKole(kolo, theta, R1), PunktNaKole(kolo, theta, R4));
      for (int k = 1; k <= 5; ++k) {
        const double t = theta + 5 * k;
        const bool parzysty = k % 2 == 0;
        linia(PunktNaKole(kolo, t, parzysty ? R1 : R2 + w / 4), PunktNaKole(kolo, t, R2));
        linia(PunktNaKole(kolo, t, parzysty ? R3 : R4 + w / 4), PunktNaKole(kolo, t, R4));
      }
      const QPoint p = PunktNaKole(kolo, 30.0 * (s - 0.5), R2 - a / 2);
      c.Tekst(p.x() - Zaokr(W / 2.0), p.y() - Zaokr(H / 2.0),
              QString(QLatin1Char(ZnakiZodiaku[s])));
    }

    const int grubaOs = 10;
    // A cusp on an angle is drawn as that axis; an angle that is no cusp
    // (equal and whole-sign houses) gets its own axis after the cusps.
    enum class TOs { Wierzcholek, Asc, MC };
    const auto rodzajOsi = [](const wykres::TOsieNaWierzcholkach& osie, int j) {
      if (j == 1 && osie.Asc)
        return TOs::Asc;
      if (j == 4 && osie.MC)
        return TOs::MC;
      return TOs::Wierzcholek;
    };
    const auto osOsoby1 = [&](double wj, TOs os) {
      if (os == TOs::Asc)
        c.UstawPioro(paleta.KolorOsiAsc, grubaOs);
      else if (os == TOs::MC)
        c.UstawPioro(paleta.KolorOsiMC, grubaOs);
      else
        c.UstawPioro(Qt::black, 1);
      linia(PunktNaKole(kolo, wj, R4), PunktNaKole(kolo, wj, R5));
      linia(PunktNaKole(kolo, wj + 180, R4), PunktNaKole(kolo, wj + 180, R5));
    };
    const wykres::TOsieNaWierzcholkach osie1 = wykres::OsieNaWierzcholkach(wykres1);
    for (int j = 1; j <= 6; ++j)
      osOsoby1(wykres1.Wierzcholek[j], rodzajOsi(osie1, j));
    if (!osie1.Asc)
      osOsoby1(wykres1.Ascendent, TOs::Asc);
    if (!osie1.MC)
      osOsoby1(wykres1.MC, TOs::MC);

    QPolygon strzalka; // person 2's Ascendant
    const auto osOsoby2 = [&](double wj, TOs os) {
      double wciecie = 0;
      if (os == TOs::Asc) {
        c.UstawPioro(paleta.KolorOsiAsc, 1);
        c.UstawPedzel(paleta.KolorOsiAsc, TStylPedzla::Pelny);
        strzalka = QPolygon({PunktNaKole(kolo, wj, R0), PunktNaKole(kolo, wj + 1.5, 0.92 * R0),
                             PunktNaKole(kolo, wj - 1.5, 0.92 * R0)});
        c.Wielokat({strzalka[0], strzalka[1], strzalka[2]});
        c.UstawStylPedzla(TStylPedzla::Pusty);
        c.UstawGruboscPiora(grubaOs);
        wciecie = grubaOs / 2.0;
      } else if (os == TOs::MC) {
        c.UstawPioro(paleta.KolorOsiMC, grubaOs);
        wciecie = grubaOs / 2.0;
      } else {
        c.UstawPioro(Qt::black, 1);
      }
      linia(PunktNaKole(kolo, wj, R0 - wciecie), PunktNaKole(kolo, wj, R1 + wciecie));
      linia(PunktNaKole(kolo, wj + 180, R0 - wciecie), PunktNaKole(kolo, wj + 180, R1 + wciecie));
    };
    const wykres::TOsieNaWierzcholkach osie2 = wykres::OsieNaWierzcholkach(wykres2);
    for (int j = 1; j <= 6; ++j)
      osOsoby2(wykres2.Wierzcholek[j], rodzajOsi(osie2, j));
    if (!osie2.Asc)
      osOsoby2(wykres2.Ascendent, TOs::Asc);
    if (!osie2.MC)
      osOsoby2(wykres2.MC, TOs::MC);
    c.UstawPioro(Qt::black, 1);

    c.UstawCzcionkePunkty(CzcionkaSymboli, Zaokr(0.57 * a));
    W = c.RozmiarCzcionki();
    H = c.WysokoscCzcionki();
    // Person 1's glyphs inside the degree ring, person 2's in the outer band,
    // clear of person 2's Ascendant arrow and never pushed into the sign ring.
    const auto czcionkaPunktu = [&](char znak) {
      const bool wezel = znak == '>' || znak == '?';
      c.UstawCzcionkePunkty(CzcionkaSymboli, wezel ? Zaokr(0.7 * 0.57 * a) : Zaokr(0.57 * a));
    };
    std::vector<QSize> rozmiary;
    for (int p = 1; p <= 12; ++p) {
      czcionkaPunktu(ZnakiPunktow[p]);
      const QString tekst{QLatin1Char(ZnakiPunktow[p])};
      rozmiary.emplace_back(c.SzerokoscTekstu(tekst), c.WysokoscTekstu(tekst));
    }
    const int przesuniecie = Zaokr(0.1 * W);
    // Glyphs are drawn a little right of their box: the gap keeps that clear too.
    const int odstep = przesuniecie + 2;
    const TRegulaUkladu regula1{R4 - H / 3.0 - W / 4.0, double(W), 0.2 * W, 2.0, odstep};
    // Person 2's floor keeps even a glyph box's corner off the ring inside R1.
    const TRegulaUkladu regula2{R0 - H / 3.0 - W / 4.0, R1 + std::hypot(W / 2.0, H / 2.0), 0.2 * W,
                                2.0, odstep};
    std::vector<double> dlugosci[2];
    for (int p = 1; p <= 12; ++p) {
      dlugosci[0].push_back(wykres1.DlugEkl[p]);
      dlugosci[1].push_back(wykres2.DlugEkl[p]);
    }
    const std::vector<QRect> pudelka[2] = {
        UlozZnaki(kolo, dlugosci[0], rozmiary, regula1),
        UlozZnaki(kolo, dlugosci[1], rozmiary, regula2, {strzalka.boundingRect()})};
    for (int p = 1; p <= 12; ++p) {
      for (int osoba = 0; osoba < 2; ++osoba) {
        const wykres::TWykresUrodz& wyk = osoba == 0 ? wykres1 : wykres2;
        const int e = osoba == 0 ? p : 12 + p;
        const char znak = ZnakiPunktow[p];
        czcionkaPunktu(znak);
        c.UstawKolorCzcionki(KolorZnakuPunktu(paleta, znak));

        const double rk = osoba == 0 ? R4 + w / 2 : R2 + w / 2;
        const TPudelko k = PudelkoKropki(PunktNaKole(kolo, wyk.DlugEkl[p], rk), d);
        c.UstawPedzel(c.KolorPiora(), TStylPedzla::Pelny);
        c.Elipsa(k.L, k.T, k.R, k.B);
        c.UstawStylPedzla(TStylPedzla::Pusty);
        prostokatyKropek[e] = Ulamki(k.L, k.T, k.R, k.B, S);

        const QRect& r = pudelka[osoba][std::size_t(p - 1)];
        prostokatySymboli[e] =
            Ulamki(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), S);
        c.Tekst(r.left() + przesuniecie, r.top(), QString(QLatin1Char(znak)));
      }
    }

    for (int pa = 1; pa <= 12; ++pa) {
      for (int pb = 1; pb <= 12; ++pb) {
        const wykres::TAspekt& asp = aspekty[(pa - 1) * 12 + pb];
        if (WpisZnakuAspektu(asp.Rodzaj) == 0 || asp.Odchylenie > 3)
          continue;
        QColor kolor;
        if (asp.Rodzaj == 7 || asp.Rodzaj == 11)
          kolor = paleta.KolorHarmonijny;
        else if (asp.Rodzaj == 9 || asp.Rodzaj == 15)
          kolor = paleta.KolorNapiety;
        else
          continue;
        const QPoint od = PunktNaKole(kolo, DlugoscPunktuPorown(wykres1, pa), R6);
        const QPoint dokad = PunktNaKole(kolo, DlugoscPunktuPorown(wykres2, pb), R5);
        c.UstawPioro(kolor, 1);
        linia(od, dokad);
        c.UstawPioro(Qt::black, 1);
        c.UstawPedzel(Qt::black, TStylPedzla::Pelny);
        for (const QPoint& q : {od, dokad}) {
          const TPudelko k = PudelkoKropki(q, d);
          c.Elipsa(k.L, k.T, k.R, k.B);
        }
        c.UstawStylPedzla(TStylPedzla::Pusty);
      }
    }
  }
  return obraz;
}

} // namespace grafika

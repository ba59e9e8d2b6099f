/*
 * Draws the comparison bi-wheel into a QPicture: person 1's chart fills the inner band, person 2's
 * the outer band, with a shared sign ring between them and cross-aspect lines in the centre.
 * Rings, signs and both sets of axes are drawn first, then each person's glyphs are placed under
 * their own layout rule, then the aspect lines. The rectangle of each drawn glyph and dot goes
 * into the caller's two tables, slots 1..12 for person 1 and 13..24 for person 2.
 */
#include "czcionki.h"
#include "grafika_porown.h"
#include "plotno.h"

#include <QPolygon>

#include <cmath>

namespace grafika {

// Numbers up to 10 read the ecliptic longitudes; 11 gives the Ascendant and anything larger the
// MC, so the grid's 1..12 covers ten points and both angles.
double DlugoscPunktuPorown(const wykres::TWykresUrodz& wykres, int n) {
  if (n <= 10)
    return wykres.DlugEkl[n];
  return n == 11 ? wykres.Ascendent : wykres.MC;
}

QPicture RysujKoloPorown(TStanGrafikiPorown& stan, const wykres::TWykresUrodz& wykres1,
                         const wykres::TWykresUrodz& wykres2, const TAspektyPorown& aspekty,
                         TProstokatySymboliPorown& prostokatySymboli,
                         TProstokatyKropekPorown& prostokatyKropek) {
  // Radii step inward by band widths: outer band b, degree ring w, sign ring a, degree ring w,
  // inner band cc, thin ring w/1.5. For a size of 1000 they are 500, 360, 345, 265, 250, 110 and
  // 100.
  const int S = RozmiarKola;
  const int R0 = Zaokr(S / 2.0);
  const double a = 0.08 * S;
  const double b = 0.14 * S;
  const double cc = 0.14 * S;
  const double w = 0.015 * S;
  const double R1 = R0 - b;
  const double R2 = R1 - w;
  const double R3 = R2 - a;
  const double R4 = R3 - w;
  const double R5 = R4 - cc;
  const double R6 = R5 - w / 1.5;
  TGeometriaKola& kolo = stan.Kolo;
  const TPaletaWykresu& paleta = stan.Paleta;

  // The canvas lives in its own block because its destructor ends painting and sets the picture's
  // rectangle, and both must happen before obraz is returned.
  QPicture obraz;
  {
    TPlotno c(obraz, S, S);
    ZacznijKolo(c, kolo, paleta, wykres1.Ascendent);

    // A circle inset by i has radius S/2 − i, so the seven insets outline R0 to R6 in turn.
    for (const double i : {0.0, b, b + w, b + w + a, b + 2 * w + a, b + 2 * w + a + cc,
                           b + 2 * w + a + cc + w / 1.5})
      c.Elipsa(Zaokr(i), Zaokr(i), Zaokr(S - i), Zaokr(S - i));

    const TPierscienStopni stopnie[] = {{R1, R2, R2 + w / 4}, {R3, R4, R4 + w / 4}};
    // Sign glyphs sit on R2 − a/2, the middle of the sign ring, since R3 = R2 − a.
    RysujZnakiZodiaku(c, kolo, paleta, Zaokr(0.6 * a), R1, R4, stopnie, R2 - a / 2);

    const int grubaOs = 10;
    // Person 1's axes across the inner band.
    for (const TOsKola& os : OsieKola(wykres1)) {
      PioroOsi(c, paleta, os.Rodzaj, grubaOs);
      Linia(c, PunktNaKole(kolo, os.Dlugosc, R4), PunktNaKole(kolo, os.Dlugosc, R5));
      Linia(c, PunktNaKole(kolo, os.Dlugosc + 180, R4), PunktNaKole(kolo, os.Dlugosc + 180, R5));
    }

    // Person 2's axes across the outer band, the Ascendant with an arrow.
    QPolygon strzalka;
    for (const auto& [wj, os] : OsieKola(wykres2)) {
      double wciecie = 0;
      if (os == TRodzajOsi::Asc) {
        c.UstawPioro(paleta.KolorOsiAsc, 1);
        c.UstawPedzel(paleta.KolorOsiAsc, TStylPedzla::Pelny);
        // The tip is on the outer circle and the base at 0.92·R0 spans ±1.5°; the triangle is kept
        // after the loop as an obstacle for person 2's glyph layout.
        strzalka = QPolygon({PunktNaKole(kolo, wj, R0), PunktNaKole(kolo, wj + 1.5, 0.92 * R0),
                             PunktNaKole(kolo, wj - 1.5, 0.92 * R0)});
        c.Wielokat({strzalka[0], strzalka[1], strzalka[2]});
        c.UstawStylPedzla(TStylPedzla::Pusty);
        c.UstawGruboscPiora(grubaOs);
        // With round caps a width-10 pen reaches 5 past each end, so the Asc and MC lines are
        // shortened by half the width to stay between R0 and R1.
        wciecie = grubaOs / 2.0;
      } else {
        PioroOsi(c, paleta, os, grubaOs);
        if (os == TRodzajOsi::MC)
          wciecie = grubaOs / 2.0;
      }
      Linia(c, PunktNaKole(kolo, wj, R0 - wciecie), PunktNaKole(kolo, wj, R1 + wciecie));
      Linia(c, PunktNaKole(kolo, wj + 180, R0 - wciecie),
            PunktNaKole(kolo, wj + 180, R1 + wciecie));
    }
    c.UstawPioro(Qt::black, 1);

    c.UstawCzcionkePunkty(CzcionkaSymboli, Zaokr(0.57 * a));
    const int W = c.RozmiarCzcionki();
    const int H = c.WysokoscCzcionki();
    // Person 1's glyphs inside the degree ring, person 2's in the outer band,
    // clear of person 2's Ascendant arrow and never pushed into the sign ring.
    const TZnakiPunktow znaki{0.57 * a, Zaokr(0.4 * w), Zaokr(0.1 * W)};
    const std::vector<QSize> rozmiary = RozmiaryZnakowPunktow(c, znaki);
    // Glyphs are drawn a little right of their box: the gap keeps that clear too.
    const int odstep = znaki.Przesuniecie + 2;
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
        // Each dot sits midway through its person's degree ring, R4..R3 for person 1 or R2..R1 for
        // person 2.
        const double rk = osoba == 0 ? R4 + w / 2 : R2 + w / 2;
        const TTrafieniaPunktu t =
            RysujPunkt(c, kolo, paleta, znaki, ZnakiPunktow[p], wyk.DlugEkl[p], rk,
                       pudelka[osoba][std::size_t(p - 1)]);
        prostokatyKropek[e] = t.Kropka;
        prostokatySymboli[e] = t.Symbol;
      }
    }

    for (int pa = 1; pa <= 12; ++pa) {
      for (int pb = 1; pb <= 12; ++pb) {
        // The grid is row-major and 1-based: person 1's point pa against person 2's point pb is
        // entry (pa − 1)·12 + pb.
        const wykres::TAspekt& asp = aspekty[(pa - 1) * 12 + pb];
        if (WpisZnakuAspektu(asp.Rodzaj) == 0 || asp.Odchylenie > 3)
          continue;
        QColor kolor;
        // Only kinds 7 and 11 (harmonious colour) and 9 and 15 (tense colour) get a line; other
        // kinds that have a glyph are skipped.
        if (asp.Rodzaj == 7 || asp.Rodzaj == 11)
          kolor = paleta.KolorHarmonijny;
        else if (asp.Rodzaj == 9 || asp.Rodzaj == 15)
          kolor = paleta.KolorNapiety;
        else
          continue;
        const QPoint od = PunktNaKole(kolo, DlugoscPunktuPorown(wykres1, pa), R6);
        const QPoint dokad = PunktNaKole(kolo, DlugoscPunktuPorown(wykres2, pb), R5);
        c.UstawPioro(kolor, 1);
        Linia(c, od, dokad);
        c.UstawPioro(Qt::black, 1);
        c.UstawPedzel(Qt::black, TStylPedzla::Pelny);
        for (const QPoint& q : {od, dokad}) {
          const TPudelko k = PudelkoKropki(q, znaki.Kropka);
          c.Elipsa(k.L, k.T, k.R, k.B);
        }
        c.UstawStylPedzla(TStylPedzla::Pusty);
      }
    }
  }
  return obraz;
}

} // namespace grafika

#include "kolo.h"

#include "czcionki.h"

namespace grafika {

QPicture RysujKolo(TStanGrafiki& stan, const wykres::TWykresUrodz& wykres,
                   TProstokatySymboli& prostokatySymboli, TProstokatyKropek& prostokatyKropek) {
  const int S = RozmiarKola;
  const int R0 = Zaokr(S / 2.0);
  const double w1 = 0.1 * S;
  const double w2 = 0.02 * S;
  const double Ri = R0 - w1 - w2;
  TGeometriaKola& kolo = stan.Kolo;
  const TPaletaWykresu& paleta = stan.Paleta;

  QPicture obraz;
  {
    TPlotno c(obraz, S, S);
    ZacznijKolo(c, kolo, paleta, wykres.Ascendent);

    c.Elipsa(0, 0, S, S);
    c.Elipsa(Zaokr(w1), Zaokr(w1), Zaokr(S - w1), Zaokr(S - w1));
    c.Elipsa(Zaokr(w1 + w2), Zaokr(w1 + w2), Zaokr(S - w1 - w2), Zaokr(S - w1 - w2));

    const TPierscienStopni stopnie[] = {{R0 - w1, Ri, Ri + w2 / 4}};
    RysujZnakiZodiaku(c, kolo, paleta, Zaokr(0.6 * w1), R0, Ri, stopnie, R0 - w1 / 2);

    for (const TOsKola& os : OsieKola(wykres)) {
      PioroOsi(c, paleta, os.Rodzaj, Zaokr(0.005 * S));
      Linia(c, PunktNaKole(kolo, os.Dlugosc, Ri), PunktNaKole(kolo, os.Dlugosc + 180, Ri));
    }
    c.UstawPioro(Qt::black, 1);

    const TZnakiPunktow znaki{0.5 * w1, Zaokr(0.3 * w2)};
    c.UstawKolorCzcionki(Qt::black);
    c.UstawCzcionkePunkty(CzcionkaSymboli, Zaokr(znaki.Punkty));
    const int W = c.RozmiarCzcionki();
    const int H = c.WysokoscCzcionki();
    std::vector<double> dlugosci;
    for (int p = 1; p <= 12; ++p)
      dlugosci.push_back(wykres.DlugEkl[p]);
    const std::vector<QRect> pudelka =
        UlozZnaki(kolo, dlugosci, RozmiaryZnakowPunktow(c, znaki),
                  {Ri - H / 2.0 - W / 4.0, double(W), 0.2 * W, 2.0, 4});
    for (int p = 1; p <= 12; ++p) {
      const TTrafieniaPunktu t =
          RysujPunkt(c, kolo, paleta, znaki, ZnakiPunktow[p], wykres.DlugEkl[p], Ri + w2 / 2,
                     pudelka[std::size_t(p - 1)]);
      prostokatyKropek[p] = t.Kropka;
      prostokatySymboli[p] = t.Symbol;
    }

    prostokatyKropek[13] =
        Ulamki(PudelkoKropki(PunktNaKole(kolo, wykres.Ascendent, Ri), znaki.Kropka), S);
    prostokatyKropek[14] = Ulamki(PudelkoKropki(PunktNaKole(kolo, wykres.MC, Ri), znaki.Kropka), S);
  }
  return obraz;
}

} // namespace grafika

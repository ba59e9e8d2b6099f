#include "druk_okien.h"

#include "wybor_wykresu.h"
#include "wydruki.h"

namespace okna {

namespace {

template <std::size_t N> std::array<QPicture, N> Obrazy(const TRysunkiDruku& rysunki) {
  std::array<QPicture, N> obrazy;
  for (std::size_t i = 0; i < N && i < rysunki.size(); ++i)
    obrazy[i] = rysunki[i].Obraz;
  return obrazy;
}

// The dialog keeps its choice for the run; 0 when it was cancelled.
template <class F> int Wybierz(F& forma) {
  return forma.exec() == QDialog::Accepted ? forma.getWybor() : 0;
}

} // namespace

TDrukWykresow DrukRaportami(wydruki::TSilnikWydrukow& silnik, wydruki::TForm1& wyborUrodz,
                            wydruki::TForm2& wyborPorown) {
  wydruki::TSilnikWydrukow* s = &silnik;
  TDrukWykresow d;
  d.RodzajDruku = [s] { return wydruki::RodzajDrukuPalety(s->UstawieniaDruku.RodzajDruk); };
  d.DrukujWykresUrodz = [s](const QString& nazwa, const QString& miejsce, const QString& dataCzas,
                            const TRysunkiDruku& rysunki) {
    return wydruki::DrukujWykresUrodz(*s, nazwa, miejsce, dataCzas, Obrazy<6>(rysunki));
  };
  d.DrukujWykresPorown = [s](const std::array<QString, 6>& teksty, const TRysunkiDruku& rysunki) {
    return wydruki::DrukujWykresPorown(*s, teksty, Obrazy<12>(rysunki));
  };
  d.DrukujInterpretacje = [s](const wydruki::TDaneWydrukInterpret& dane) {
    return wydruki::DrukujInterpretacje(*s, dane);
  };
  d.DrukujInterpretacjePorown = [s](const wydruki::TDaneWydrukPorownInterpret& dane) {
    return wydruki::DrukujInterpretacjePorown(*s, dane);
  };
  d.WybierzWykresUrodz = [f = &wyborUrodz](QWidget*) { return Wybierz(*f); };
  d.WybierzWykresPorown = [f = &wyborPorown](QWidget*) { return Wybierz(*f); };
  return d;
}

} // namespace okna

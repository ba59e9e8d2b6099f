#include "druk_okien.h"

#include "wybor_wykresu.h"
#include "wydruki.h"

#include <QWidget>

namespace powloka {

namespace {

template <std::size_t N> std::array<QPicture, N> Obrazy(const okna::TRysunkiDruku& rysunki) {
  std::array<QPicture, N> obrazy;
  for (std::size_t i = 0; i < N && i < rysunki.size(); ++i)
    obrazy[i] = rysunki[i].Obraz;
  return obrazy;
}

// The dialog keeps its choice for the run; 0 when it was cancelled. It opens
// over the window that asked and goes back to its owner afterwards.
template <class F> int Wybierz(F& forma, QWidget* rodzic) {
  QWidget* wlasciciel = forma.parentWidget();
  if (rodzic && rodzic != wlasciciel)
    forma.setParent(rodzic, forma.windowFlags());
  const int wybor = forma.exec() == QDialog::Accepted ? forma.getWybor() : 0;
  if (forma.parentWidget() != wlasciciel)
    forma.setParent(wlasciciel, forma.windowFlags());
  return wybor;
}

} // namespace

okna::TDrukWykresow DrukRaportami(wydruki::TSilnikWydrukow& silnik, wydruki::TForm1& wyborUrodz,
                                  wydruki::TForm2& wyborPorown) {
  wydruki::TSilnikWydrukow* s = &silnik;
  okna::TDrukWykresow d;
  d.RodzajDruku = [s] { return wydruki::RodzajDrukuPalety(s->UstawieniaDruku.RodzajDruk); };
  d.DrukujWykresUrodz = [s](QWidget* rodzic, const QString& nazwa, const QString& miejsce,
                            const QString& dataCzas, const okna::TRysunkiDruku& rysunki) {
    return wydruki::DrukujNad(*s, rodzic, [&] {
      return wydruki::DrukujWykresUrodz(*s, nazwa, miejsce, dataCzas, Obrazy<6>(rysunki));
    });
  };
  d.DrukujWykresPorown = [s](QWidget* rodzic, const std::array<QString, 6>& teksty,
                             const okna::TRysunkiDruku& rysunki) {
    return wydruki::DrukujNad(
        *s, rodzic, [&] { return wydruki::DrukujWykresPorown(*s, teksty, Obrazy<12>(rysunki)); });
  };
  d.DrukujInterpretacje = [s](QWidget* rodzic, const wydruki::TDaneWydrukInterpret& dane) {
    return wydruki::DrukujNad(*s, rodzic, [&] { return wydruki::DrukujInterpretacje(*s, dane); });
  };
  d.DrukujInterpretacjePorown = [s](QWidget* rodzic,
                                    const wydruki::TDaneWydrukPorownInterpret& dane) {
    return wydruki::DrukujNad(*s, rodzic,
                              [&] { return wydruki::DrukujInterpretacjePorown(*s, dane); });
  };
  d.DrukujOpisyPowrotu = [s](QWidget* rodzic, const wydruki::TDaneWydrukInterpret& dane) {
    return wydruki::DrukujNad(*s, rodzic, [&] { return wydruki::DrukujOpisySolariusza(*s, dane); });
  };
  d.DrukujListeProgresji = [s](QWidget* rodzic, const wydruki::TDaneWydrukInterpret& dane) {
    return wydruki::DrukujNad(*s, rodzic, [&] { return wydruki::DrukujListeProgresji(*s, dane); });
  };
  d.WybierzWykresUrodz = [f = &wyborUrodz](QWidget* rodzic) { return Wybierz(*f, rodzic); };
  d.WybierzWykresPorown = [f = &wyborPorown](QWidget* rodzic) { return Wybierz(*f, rodzic); };
  return d;
}

} // namespace powloka

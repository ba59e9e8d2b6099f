#include "druk_powrotow.h"

#include "wydruki.h"

#include <QPointer>
#include <QWidget>

namespace powroty {
namespace {

template <class F> kosmotyp::TStatus Nad(wydruki::TSilnikWydrukow& s, QWidget* rodzic, F druk) {
  const QPointer<QObject> poprzednie = s.OknoWydruku;
  s.OknoWydruku = rodzic;
  const kosmotyp::TStatus wynik = druk();
  s.OknoWydruku = poprzednie;
  return wynik;
}

} // namespace

TDrukPowrotow DrukPowrotowRaportami(wydruki::TSilnikWydrukow& silnik) {
  wydruki::TSilnikWydrukow* s = &silnik;
  TDrukPowrotow d;
  d.DrukujListe = [s](QWidget* rodzic, const wydruki::TDaneWydrukInterpret& dane) {
    return Nad(*s, rodzic, [&] { return wydruki::DrukujListeProgresji(*s, dane); });
  };
  d.DrukujOpisy = [s](QWidget* rodzic, const wydruki::TDaneWydrukInterpret& dane) {
    return Nad(*s, rodzic, [&] { return wydruki::DrukujOpisySolariusza(*s, dane); });
  };
  return d;
}

} // namespace powroty

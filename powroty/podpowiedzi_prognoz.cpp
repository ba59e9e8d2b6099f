#include "podpowiedzi_prognoz.h"

#include "nazwy_opisow.h"
#include "trafienia.h"

#include <cmath>

namespace powroty {
namespace {

constexpr int SzerokoscOpisu = 500;
const QString LFCR = QStringLiteral("\n\r");

QString Orb(double stopnie) {
  const int minuty = static_cast<int>(std::lround(stopnie * 60.0));
  return QStringLiteral("%1°%2′").arg(minuty / 60).arg(minuty % 60, 2, 10, QChar('0'));
}

} // namespace

okna::TPodpowiedz PodpowiedzSiatkiPrognozy(int& ostatni, const okna::TSiatka& siatka, QSize obraz,
                                           QPoint punkt,
                                           const interpretacja::TListaAspektowPorown& lista,
                                           const wykres::TWykresPorown& w,
                                           const TRoleWykresow& role,
                                           const std::function<QString(int, int, int)>& dopisek) {
  const okna::TKomorka k =
      okna::KomorkaSiatki(obraz, siatka.UlamekKolumny, siatka.UlamekWiersza, punkt);
  const int a = k.Wiersz - 1, b = k.Kolumna - 1; // 1..12 of chart 1 and chart 2
  for (const interpretacja::TWpisAspektuPorown& wpis : lista) {
    if (a < 1 || a > 12 || b < 1 || b > 12 || wpis.PunktA != a || wpis.PunktB != b)
      continue;
    const int rodzaj = wpis.RodzajPlus1 - 1;
    QString tekst = interpretacja::NazwaPunktuPorown(b) + " (" + role.Kolumny + ") - " +
                    interpretacja::NazwaAspektu(rodzaj) + " - " +
                    interpretacja::NazwaPunktuPorown(a) + " (" + role.Wiersze + ")";
    const wykres::TAspekt& aspekt = w.AspektyPorown[(a - 1) * 12 + b];
    // No "applying" here: a comparison's is worked out with both charts
    // moving, and the natal chart of a forecast does not move.
    if (aspekt.Rodzaj == rodzaj)
      tekst += LFCR + QStringLiteral("orb %1").arg(Orb(aspekt.Odchylenie));
    if (dopisek)
      if (const QString d =
              dopisek(wykres::PunktyPorown[a - 1], wykres::PunktyPorown[b - 1], rodzaj);
          !d.isEmpty())
        tekst += LFCR + d;
    ostatni = 0; // this grid shows the hint again on every move inside a hit cell
    return {okna::TPodpowiedz::TAkcja::Pokaz, tekst, SzerokoscOpisu,
            okna::ProstokatKomorki(obraz, siatka, k)};
  }
  ostatni = 0;
  return {};
}

} // namespace powroty

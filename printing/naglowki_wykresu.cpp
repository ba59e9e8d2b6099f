#include "naglowki_wykresu.h"

#include "teksty_wspolrzednych.h"

namespace wydruki {

TNaglowekWykresu NaglowekWykresu(const wykres::TDaneKosmotypuUrodz& dane,
                                 const wykres::TWykresUrodz& wykres) {
  TNaglowekWykresu n;
  n.Nazwa = QString::fromStdString(dane.Nazwa);
  const auto data = obliczenia::RozkodujDate(dane.DataCzas);
  n.DataCzas = QString::asprintf("%.2d.%.2d.%.4d", data.Dzien, data.Miesiac, data.Rok);
  if (!dane.CzasNieznany) {
    const auto czas = obliczenia::RozkodujCzas(dane.DataCzas);
    const auto gwiazdowy = obliczenia::RozkodujCzas(wykres.CzasGwiazdowy);
    n.DataCzas += QString::asprintf("    %d:%.2d", czas.Godzina, czas.Minuta) +
                  QStringLiteral("  (") +
                  QString::fromStdString(wykres::TekstCzasuGMT(dane.PrzesGMT, dane.DataCzas)) +
                  QStringLiteral(")") + QStringLiteral("      czas gw. ") +
                  QString::asprintf("%.2d:%.2d", gwiazdowy.Godzina, gwiazdowy.Minuta);
  }
  n.Miejsce = QString::fromStdString(dane.Miejsce) + QStringLiteral(" (") +
              QString::fromStdString(wykres::TekstDlugosci(dane.Dlug)) + QStringLiteral(", ") +
              QString::fromStdString(wykres::TekstSzerokosci(dane.Szer)) + QStringLiteral(")");
  return n;
}

} // namespace wydruki

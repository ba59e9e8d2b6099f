#include "naglowek_wykresu.h"

#include "teksty_wspolrzednych.h"
#include "zakres_dokladnosci.h"

namespace interpretacja {

QString TekstDatyCzasu(const wykres::TDaneKosmotypuUrodz& dane,
                       const wykres::TWykresUrodz& wykres) {
  const obliczenia::TDataKalendarzowa data = obliczenia::RozkodujDate(dane.DataCzas);
  QString tekst = QString::asprintf("%.2d.%.2d.%.4d", data.Dzien, data.Miesiac, data.Rok);
  if (dane.CzasNieznany)
    return tekst;
  const obliczenia::TCzasZegarowy czas = obliczenia::RozkodujCzas(dane.DataCzas);
  const obliczenia::TCzasZegarowy gwiazdowy = obliczenia::RozkodujCzas(wykres.CzasGwiazdowy);
  tekst += QString::asprintf("    %.2d:%.2d", czas.Godzina, czas.Minuta);
  tekst += QStringLiteral("  (") +
           QString::fromStdString(wykres::TekstCzasuGMT(dane.PrzesGMT, dane.DataCzas)) +
           QStringLiteral(")");
  tekst += QStringLiteral("      czas gw. ") +
           QString::asprintf("%.2d:%.2d", gwiazdowy.Godzina, gwiazdowy.Minuta);
  return tekst;
}

QString TekstMiejsca(const wykres::TDaneKosmotypuUrodz& dane) {
  return QString::fromStdString(dane.Miejsce) + QStringLiteral(" (") +
         QString::fromStdString(wykres::TekstDlugosci(dane.Dlug)) + QStringLiteral(", ") +
         QString::fromStdString(wykres::TekstSzerokosci(dane.Szer)) + QStringLiteral(")");
}

TNaglowekOsoby NaglowekOsoby(const wykres::TDaneKosmotypuUrodz& dane,
                             const wykres::TWykresUrodz& wykres) {
  QString data = TekstDatyCzasu(dane, wykres);
  if (!obliczenia::WZakresieDokladnosci(wykres::PrzygotujMoment(dane)))
    data += QStringLiteral("  (") +
            QString::fromUtf8(obliczenia::KrotkaUwagaDokladnosci.data(),
                              static_cast<qsizetype>(obliczenia::KrotkaUwagaDokladnosci.size())) +
            QStringLiteral(")");
  return {QString::fromStdString(dane.Nazwa), data, TekstMiejsca(dane)};
}

} // namespace interpretacja

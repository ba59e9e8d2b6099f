#include "teksty_powrotu.h"

#include "czas.h"
#include "teksty_wspolrzednych.h"

#include <cmath>

namespace powroty {

QString TytulPowrotu(TRodzajPowrotu rodzaj, const wykres::TDaneKosmotypuUrodz& danePowrotu) {
  const obliczenia::TDataKalendarzowa d = obliczenia::RozkodujDate(danePowrotu.DataCzas);
  return rodzaj == TRodzajPowrotu::Solariusz
             ? QStringLiteral("Solariusz %1").arg(d.Rok)
             : QStringLiteral("Lunariusz %1").arg(QString::asprintf("%.2d.%.4d", d.Miesiac, d.Rok));
}

namespace {
// Days from the local date to the date of the moment ut (MJD UT).
std::int64_t DzienUT(double ut, const obliczenia::TDataKalendarzowa& lokalnie) {
  return static_cast<std::int64_t>(
      std::floor(ut + 0.5 / 86400.0) -
      obliczenia::ObliczMJD(lokalnie.Dzien, lokalnie.Miesiac, lokalnie.Rok, 0.0));
}
} // namespace

interpretacja::TNaglowekOsoby NaglowekPowrotu(TRodzajPowrotu rodzaj,
                                              const wykres::TDaneKosmotypuUrodz& danePowrotu,
                                              const QString& opisPrzesuniecia) {
  const obliczenia::TDataKalendarzowa d = obliczenia::RozkodujDate(danePowrotu.DataCzas);
  const obliczenia::TCzasZegarowy c = obliczenia::RozkodujCzas(danePowrotu.DataCzas);
  const double ut = prognozy::MjdDanych(danePowrotu);
  const double wDobie = std::round((ut - std::floor(ut)) * 86400.0);
  const int s = static_cast<int>(wDobie) % 86400;
  // Without a birth time the moment may be a day off: the date alone, as a
  // natal chart shows it, so that the note stays whole within the header's cut.
  const QString data =
      danePowrotu.CzasNieznany
          ? QString::asprintf("%.2d.%.2d.%.4d; ", d.Dzien, d.Miesiac, d.Rok) +
                QStringLiteral("godzina urodzenia nieznana: bez domów i osi")
          : QString::asprintf("%.2d.%.2d.%.4d    %.2d:%.2d:%.2d  (%.2d:%.2d:%.2d GMT", d.Dzien,
                              d.Miesiac, d.Rok, c.Godzina, c.Minuta, c.Sekunda, s / 3600,
                              s / 60 % 60, s % 60) +
                QString::fromStdString(wykres::DzienCzasuGMT(DzienUT(ut, d))) +
                QStringLiteral(")  ") + opisPrzesuniecia;
  const QString nazwa = QString::fromStdString(danePowrotu.Nazwa).trimmed();
  return {TytulPowrotu(rodzaj, danePowrotu) + (nazwa.isEmpty() ? QString() : " – " + nazwa), data,
          interpretacja::TekstMiejsca(danePowrotu)};
}

} // namespace powroty

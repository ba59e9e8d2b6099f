/*
 * Formats the titles and headers of return charts and the rows of the progressions list. Dates
 * come either from the encoded DataCzas or from MJD moments shifted by an offset in minutes. The
 * return header adds the UT time of day, rounded to the second, and a note when that UT moment
 * falls on another day than the local date. WierszeProgresji turns each event into text columns,
 * and TekstListyProgresji joins the rows into two texts: aspects and Moon ingresses.
 */
#include "teksty_powrotow.h"

#include "czas.h"
#include "teksty_wspolrzednych.h"

#include <cmath>

namespace interpretacja {
namespace {

const char* const NazwyPunktow[] = {"",       "Słońce",    "Księżyc", "Merkury", "Wenus",  "Mars",
                                    "Jowisz", "Saturn",    "Uran",    "Neptun",  "Pluton", "",
                                    "",       "Ascendent", "",        "MC"};
// In the genitive: the Moon "wchodzi w znak Bliźniąt".
const char* const ZnakiDopelniacz[] = {"",           "Barana",  "Byka", "Bliźniąt",  "Raka",
                                       "Lwa",        "Panny",   "Wagi", "Skorpiona", "Strzelca",
                                       "Koziorożca", "Wodnika", "Ryb"};

QString Punkt(int p) {
  return p >= 1 && p <= 15 ? QString::fromUtf8(NazwyPunktow[p]) : QString();
}

// Only kinds 0, 7, 9, 11 and 15 are named here; any other kind leaves the aspect column empty.
QString NazwaAspektu(int rodzaj) {
  switch (rodzaj) {
  case 0:
    return QStringLiteral("koniunkcja");
  case 7:
    return QStringLiteral("sekstyl");
  case 9:
    return QStringLiteral("kwadratura");
  case 11:
    return QStringLiteral("trygon");
  case 15:
    return QStringLiteral("opozycja");
  default:
    return {};
  }
}

// The local date of a moment (MJD UT) in the offset, "01.08.1985".
QString Data(double mjd, int przesGMT) {
  // The offset is in minutes, so dividing by 1440 gives days: 120 adds 1/12 day, moving 23:00 UT
  // to 01:00 on the next local date.
  const obliczenia::TDataUT d = obliczenia::DataZMJD(mjd + przesGMT / 1440.0);
  return QString::asprintf("%.2d.%.2d.%.4d", d.Dzien, d.Miesiac, d.Rok);
}

} // namespace

QString TytulPowrotu(TRodzajPowrotu rodzaj, const wykres::TDaneKosmotypuUrodz& danePowrotu) {
  const obliczenia::TDataKalendarzowa d = obliczenia::RozkodujDate(danePowrotu.DataCzas);
  // Solariusz shows the year alone, Lunariusz the zero-padded month and year, e.g. "03.2027".
  return rodzaj == TRodzajPowrotu::Solariusz
             ? QStringLiteral("Solariusz %1").arg(d.Rok)
             : QStringLiteral("Lunariusz %1").arg(QString::asprintf("%.2d.%.4d", d.Miesiac, d.Rok));
}

namespace {
// Days from the local date to the date of the moment ut (MJD UT).
std::int64_t DzienUT(double ut, const obliczenia::TDataKalendarzowa& lokalnie) {
  // Half a second is added before the floor so the day agrees with the rounded seconds of
  // NaglowekPowrotu: a moment 0.3 s before UT midnight prints 00:00:00 and counts as the next day.
  // The result is the UT day minus the local day, e.g. -1 when the local date is already a day
  // ahead.
  return static_cast<std::int64_t>(
      std::floor(ut + 0.5 / 86400.0) -
      obliczenia::ObliczMJD(lokalnie.Dzien, lokalnie.Miesiac, lokalnie.Rok, 0.0));
}
} // namespace

TNaglowekOsoby NaglowekPowrotu(TRodzajPowrotu rodzaj,
                               const wykres::TDaneKosmotypuUrodz& danePowrotu,
                               const QString& opisPrzesuniecia) {
  const obliczenia::TDataKalendarzowa d = obliczenia::RozkodujDate(danePowrotu.DataCzas);
  const obliczenia::TCzasZegarowy c = obliczenia::RozkodujCzas(danePowrotu.DataCzas);
  const double ut = prognozy::MjdDanych(danePowrotu);
  // Seconds since UT midnight, rounded; a value that rounds to 86400 wraps to 0 by the modulo
  // below. For s = 76365 the time reads 21:12:45.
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
  // Trimmed so that a name of blanks alone adds no " – " suffix.
  const QString nazwa = QString::fromStdString(danePowrotu.Nazwa).trimmed();
  return {TytulPowrotu(rodzaj, danePowrotu) + (nazwa.isEmpty() ? QString() : " – " + nazwa), data,
          TekstMiejsca(danePowrotu)};
}

QString TytulProgresji(const wykres::TDaneKosmotypuUrodz& osoba, double naDzien, int przesGMT) {
  const QString nazwa = QString::fromStdString(osoba.Nazwa).trimmed();
  return QStringLiteral("Progresje na %1").arg(Data(naDzien, przesGMT)) +
         (nazwa.isEmpty() ? QString() : " – " + nazwa);
}

std::vector<TWierszProgresji>
WierszeProgresji(const std::vector<prognozy::TZdarzenieProgresji>& lista, int przesGMT) {
  std::vector<TWierszProgresji> wiersze;
  wiersze.reserve(lista.size());
  for (const prognozy::TZdarzenieProgresji& e : lista) {
    TWierszProgresji w;
    w.Data = Data(e.Zdarzenie.Moment, przesGMT);
    // Two decimals with a decimal comma: an age of 5.2134 becomes "5,21". WiekLat keeps the
    // unrounded number.
    w.Wiek = QString::number(e.Wiek, 'f', 2).replace('.', ',');
    w.WiekLat = e.Wiek;
    w.Punkt = Punkt(e.Zdarzenie.Planeta);
    switch (e.Rodzaj) {
    case prognozy::TRodzajProgresji::Progresja:
    case prognozy::TRodzajProgresji::Dyrekcja:
      w.Rodzaj = e.Rodzaj == prognozy::TRodzajProgresji::Progresja ? QStringLiteral("progresja")
                                                                   : QStringLiteral("dyrekcja");
      w.Aspekt = NazwaAspektu(e.Zdarzenie.RodzajAspektu);
      w.Cel = Punkt(e.Zdarzenie.Punkt);
      break;
    case prognozy::TRodzajProgresji::ZnakKsiezyca:
      w.Rodzaj = QStringLiteral("Księżyc progr.");
      w.Aspekt = QStringLiteral("wchodzi w znak");
      // For a sign ingress Punkt is the sign 1..12, named in the genitive; for a house ingress it
      // is the house number shown as digits.
      w.Cel = e.Zdarzenie.Punkt >= 1 && e.Zdarzenie.Punkt <= 12
                  ? QString::fromUtf8(ZnakiDopelniacz[e.Zdarzenie.Punkt])
                  : QString();
      break;
    case prognozy::TRodzajProgresji::DomKsiezyca:
      w.Rodzaj = QStringLiteral("Księżyc progr.");
      w.Aspekt = QStringLiteral("wchodzi w dom");
      w.Cel = QString::number(e.Zdarzenie.Punkt);
      break;
    }
    wiersze.push_back(w);
  }
  return wiersze;
}

TTekstListyProgresji TekstListyProgresji(const std::vector<TWierszProgresji>& wiersze) {
  TTekstListyProgresji t;
  const QString koniecLinii = QStringLiteral("\n\r");
  for (const TWierszProgresji& w : wiersze) {
    const QString linia = w.Data + "   wiek " + w.Wiek + "   " + w.Rodzaj + ": " + w.Punkt + " " +
                          w.Aspekt + " " + w.Cel;
    // Rows are routed by their aspect text: both Moon ingress labels start with "wchodzi", and
    // every other row is an aspect.
    QString& cel = w.Aspekt.startsWith(QStringLiteral("wchodzi")) ? t.Ksiezyc : t.Aspekty;
    // The separator goes only between lines, so neither text ends with one.
    if (!cel.isEmpty())
      cel += koniecLinii;
    cel += linia;
  }
  return t;
}

} // namespace interpretacja

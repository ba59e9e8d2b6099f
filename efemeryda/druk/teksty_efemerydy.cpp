/*
 * Turns computed values into the Polish texts used by the table and the events list. The texts
 * cover a longitude as sign, degree and minute, names of planets and signs, a UT moment as day and
 * time, and descriptions of events and eclipses.
 */
#include "teksty_efemerydy.h"

#include "czas.h"

#include <array>
#include <cmath>

namespace efemeryda {

TStopienZnaku StopienZnaku(double dlug) {
  // The longitude is rounded to whole minutes before splitting, then reduced mod 21600 with
  // negatives wrapped. For example, 29.9999° gives 1800 minutes, which is sign 2 at 0°00′. −0.5°
  // gives 21570, which is sign 12 at 29°30′.
  const long minuty = std::lround(dlug * 60.0) % (360 * 60);
  const long m = minuty < 0 ? minuty + 360 * 60 : minuty;
  return {static_cast<int>(m / 1800) + 1, static_cast<int>(m % 1800 / 60),
          static_cast<int>(m % 60)};
}

QString NazwaPlanety(int planeta) {
  static constexpr std::array<const char*, 10> nazwy = {"Słońce", "Księżyc", "Merkury", "Wenus",
                                                        "Mars",   "Jowisz",  "Saturn",  "Uran",
                                                        "Neptun", "Pluton"};
  // A planet outside 1..10, or a sign outside 1..12, yields an empty string.
  return planeta >= 1 && planeta <= 10 ? QString::fromUtf8(nazwy[planeta - 1]) : QString();
}

QString NazwaZnaku(int znak) {
  static constexpr std::array<const char*, 12> nazwy = {
      "Baran", "Byk",      "Bliźnięta", "Rak",        "Lew",    "Panna",
      "Waga",  "Skorpion", "Strzelec",  "Koziorożec", "Wodnik", "Ryby"};
  return znak >= 1 && znak <= 12 ? QString::fromUtf8(nazwy[znak - 1]) : QString();
}

QString DataGodzina(double mjd) {
  // The moment is rounded to the minute before the day is split off, so 23:59:40 prints as 00:00
  // of the next day. The date is taken at noon of that day, away from the day boundary.
  const double minuty = std::round(mjd * 1440.0);
  const double doba = std::floor(minuty / 1440.0);
  const int wDobie = static_cast<int>(minuty - doba * 1440.0);
  const obliczenia::TDataUT d = obliczenia::DataZMJD(doba + 0.5);
  return QString::asprintf("%02d.%02d %02d:%02d", d.Dzien, d.Miesiac, wDobie / 60, wDobie % 60);
}

QString OpisZacmienia(const TZacmienie& z) {
  QString t = QString::fromUtf8("zaćmienie %1 %2")
                  .arg(QString::fromUtf8(z.Slonca ? "Słońca" : "Księżyca"),
                       QString::fromUtf8(NazwaTypu(z.Typ)));
  // Only lunar eclipses carry a magnitude, printed with two decimals and a decimal comma, e.g.
  // "(0,45)".
  if (!z.Slonca)
    t += QString(" (%1)").arg(QString::number(z.Wielkosc, 'f', 2).replace('.', ','));
  return t;
}

QString OpisZdarzenia(const TZdarzenieNieba& z) {
  switch (z.Rodzaj) {
  case TRodzajZdarzeniaNieba::Znak:
    return QString::fromUtf8("%1 → %2%3")
        .arg(NazwaPlanety(z.Planeta), NazwaZnaku(z.Znak),
             z.Wsteczny ? QString::fromUtf8(" (ruchem wstecznym)") : QString());
    break;
  case TRodzajZdarzeniaNieba::Postoj:
    return QString::fromUtf8("%1 stacjonarny, %2")
        .arg(NazwaPlanety(z.Planeta),
             QString::fromUtf8(z.Wsteczny ? "odtąd wsteczny" : "odtąd prosty"));
  // Phases leave the switch and are described after it.
  case TRodzajZdarzeniaNieba::Faza:
    break;
  }
  static constexpr std::array<const char*, 4> fazy = {"Nów", "I kwadra", "Pełnia",
                                                      "Ostatnia kwadra"};
  const TStopienZnaku s = StopienZnaku(z.Dlug);
  // Kat / 90 % 4 maps 0, 90, 180 and 270 to new moon, first quarter, full moon and last quarter.
  QString t = QString::fromUtf8("%1 %2°%3′ %4")
                  .arg(QString::fromUtf8(fazy[static_cast<std::size_t>(z.Kat / 90 % 4)]))
                  .arg(s.Stopnie)
                  .arg(s.Minuty, 2, 10, QLatin1Char('0'))
                  .arg(NazwaZnaku(s.Znak));
  if (z.Zacmienie)
    t += ", " + OpisZacmienia(*z.Zacmienie);
  return t;
}

} // namespace efemeryda

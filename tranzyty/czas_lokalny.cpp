#include "czas_lokalny.h"

#include "strefy_czas.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace tranzyty {

namespace {

// MJD 15018 is 1899-12-30, the epoch of the program's date-time value.
constexpr double MjdEpokiDatyCzasu = 15018.0;

obliczenia::TDataCzas DataCzasUT(double mjdUT, std::int32_t przes) {
  const double sekundy = std::round((mjdUT - MjdEpokiDatyCzasu) * 86400.0 + przes * 60.0);
  return obliczenia::DataCzasZMilisekund(static_cast<std::int64_t>(sekundy) * 1000);
}

// The offset the Polish rules give to the local time UT + przes, when that
// local time does have this offset (a doubled hour has two: either counts).
std::optional<std::int32_t> OdpowiedzRegul(double mjdUT, std::int32_t przes,
                                           std::vector<std::int32_t>& kandydaci) {
  const obliczenia::TDataCzas lokalny = DataCzasUT(mjdUT, przes);
  if (!strefy::StrefyDoWyboru(lokalny).empty())
    return std::nullopt;
  const std::int32_t obszar = strefy::StrefaBezWyboru(lokalny);
  if (obszar < 1)
    return std::nullopt;
  const auto regula = strefy::PrzesuniecieWStrefie(obszar, lokalny);
  if (!regula) {
    // A skipped hour: the clocks were already an hour further on.
    kandydaci.push_back(przes + 60);
    return std::nullopt;
  }
  if (regula->Nieustalone)
    return std::nullopt;
  if (regula->Minuty == przes || (regula->Drugie && *regula->Drugie == przes))
    return przes;
  kandydaci.push_back(regula->Minuty);
  if (regula->Drugie)
    kandydaci.push_back(*regula->Drugie);
  return std::nullopt;
}

std::optional<std::int32_t> PrzesPolskie(double mjdUT, std::int32_t przesUrodzenia) {
  std::vector<std::int32_t> kandydaci = {przesUrodzenia, 60, 120};
  std::vector<std::int32_t> sprawdzone;
  // Each answer of the rules is the next guess; a few rounds settle any moment.
  for (std::size_t i = 0; i < kandydaci.size() && i < 12; ++i) {
    const std::int32_t przes = kandydaci[i];
    if (std::find(sprawdzone.begin(), sprawdzone.end(), przes) != sprawdzone.end())
      continue;
    sprawdzone.push_back(przes);
    if (const auto w = OdpowiedzRegul(mjdUT, przes, kandydaci))
      return w;
  }
  return std::nullopt;
}

std::optional<std::int32_t> PrzesIana(const QString& strefa, double mjdUT) {
  const QTimeZone tz(strefa.toUtf8());
  if (!tz.isValid())
    return std::nullopt;
  const auto ms = static_cast<qint64>(std::round((mjdUT - 40587.0) * 86400.0)) * 1000;
  const int sekundy = tz.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC));
  return static_cast<std::int32_t>(std::floor(sekundy / 60.0 + 0.5));
}

} // namespace

TStrefaMiejsca StrefaMiejsca(const kartoteka::TMiejsce* miejsce, std::int32_t przesUrodzenia) {
  TStrefaMiejsca s;
  s.Przes = przesUrodzenia;
  if (!miejsce)
    return s;
  if (miejsce->Rodzaj == kartoteka::RodzajPolski) {
    s.Rodzaj = TStrefaMiejsca::RegulyPolskie;
  } else if (!miejsce->Strefa.isEmpty()) {
    s.Rodzaj = TStrefaMiejsca::Iana;
    s.StrefaIana = miejsce->Strefa;
  }
  return s;
}

TCzasLokalny CzasLokalny(const TStrefaMiejsca& strefa, double mjdUT) {
  std::optional<std::int32_t> przes;
  switch (strefa.Rodzaj) {
  case TStrefaMiejsca::RegulyPolskie:
    przes = PrzesPolskie(mjdUT, strefa.Przes);
    break;
  case TStrefaMiejsca::Iana:
    przes = PrzesIana(strefa.StrefaIana, mjdUT);
    break;
  case TStrefaMiejsca::Stala:
    break;
  }
  TCzasLokalny c;
  c.ZReguly = przes.has_value() || strefa.Rodzaj == TStrefaMiejsca::Stala;
  c.Przes = przes.value_or(strefa.Przes);
  c.Czas = DataCzasUT(mjdUT, c.Przes);
  return c;
}

QString TekstDaty(obliczenia::TDataCzas czas) {
  const auto d = obliczenia::RozkodujDate(czas);
  return QString("%1.%2.%3")
      .arg(d.Dzien, 2, 10, QChar('0'))
      .arg(d.Miesiac, 2, 10, QChar('0'))
      .arg(d.Rok, 4, 10, QChar('0'));
}

QString TekstGodziny(obliczenia::TDataCzas czas, bool sekundy) {
  const auto c = obliczenia::RozkodujCzas(czas);
  QString t = QString("%1:%2").arg(c.Godzina, 2, 10, QChar('0')).arg(c.Minuta, 2, 10, QChar('0'));
  if (sekundy)
    t += QString(":%1").arg(c.Sekunda, 2, 10, QChar('0'));
  return t;
}

} // namespace tranzyty

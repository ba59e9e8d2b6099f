#include "czas_lokalny.h"

#include "chwila_daty_czasu.h"
#include "przesuniecie_miejsca.h"

#include <cmath>
#include <optional>

namespace tranzyty {

namespace {

// The offset by the rules of the place, as a return's offset is found: the
// instant settles doubled and skipped hours; nullopt where only the user could
// answer (several areas, an open period) or the zone is unknown.
std::optional<std::int32_t> PrzesuniecieRegul(const TStrefaMiejsca& strefa, double mjdUT) {
  const obliczenia::TDataCzas ut = obliczenia::DataCzasZMjd(mjdUT, 0);
  if (strefa.Rodzaj == TStrefaMiejsca::RegulyPolskie) {
    const auto p = strefy::PrzesuniecieWChwiliUT(ut, strefy::DialogiBezPytan());
    return p ? std::optional(p->Minuty) : std::nullopt;
  }
  if (strefa.Rodzaj == TStrefaMiejsca::Iana) {
    const auto p = kartoteka::PrzesuniecieStrefyWChwili(strefa.StrefaIana, ut);
    return p ? std::optional(p->Minuty) : std::nullopt;
  }
  return std::nullopt;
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
  const std::optional<std::int32_t> przes = PrzesuniecieRegul(strefa, mjdUT);
  TCzasLokalny c;
  c.ZReguly = przes.has_value() || strefa.Rodzaj == TStrefaMiejsca::Stala;
  c.Przes = przes.value_or(strefa.Przes);
  c.Czas = obliczenia::DataCzasZMjd(mjdUT, c.Przes);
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

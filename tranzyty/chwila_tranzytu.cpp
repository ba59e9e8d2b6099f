#include "chwila_tranzytu.h"

#include "czas.h"

#include <QDateTime>

#include <cmath>

namespace tranzyty {

namespace {

double MjdLokalnego(obliczenia::TDataCzas lokalnie, std::int32_t przes) {
  const auto d = obliczenia::RozkodujDate(lokalnie);
  const auto c = obliczenia::RozkodujCzas(lokalnie);
  return obliczenia::ObliczMJD(d.Dzien, d.Miesiac, d.Rok,
                               c.Godzina + c.Minuta / 60.0 - przes / 60.0);
}

} // namespace

TDaneTranzytu TranzytyNadMiejscemUrodzenia(const wykres::TDaneKosmotypuUrodz& urodzenie,
                                           const TStrefaMiejsca& strefa,
                                           const wykres::TUstawieniaObliczen& ustawienia) {
  TDaneTranzytu d;
  d.Urodzenie = urodzenie;
  d.StrefaUrodzenia = strefa;
  d.Ustawienia = ustawienia;
  NadMiejscemUrodzenia(d);
  return d;
}

void NadMiejscemUrodzenia(TDaneTranzytu& dane) {
  dane.Miejsce = dane.Urodzenie.Miejsce;
  dane.Dlug = dane.Urodzenie.Dlug;
  dane.Szer = dane.Urodzenie.Szer;
  dane.Strefa = dane.StrefaUrodzenia;
}

void NadMiejscem(TDaneTranzytu& dane, const kartoteka::TMiejsce& miejsce, std::string nazwa) {
  dane.Miejsce = std::move(nazwa);
  dane.Dlug = miejsce.Dlugosc;
  dane.Szer = miejsce.Szerokosc;
  dane.Strefa = StrefaMiejsca(&miejsce, dane.Urodzenie.PrzesGMT);
}

double PrzesunMoment(const TStrefaMiejsca& strefa, double mjdUT, prognozy::TKrokTranzytu krok,
                     int ile) {
  const TCzasLokalny teraz = CzasLokalny(strefa, mjdUT);
  const obliczenia::TDataCzas cel = prognozy::PrzesunChwile(teraz.Czas, krok, ile);
  double mjd = MjdLokalnego(cel, teraz.Przes);
  // The offset at the new moment may differ (summer time): read the local
  // time again under it, unless that time does not exist (clocks skipped it).
  const std::int32_t przes = CzasLokalny(strefa, mjd).Przes;
  if (przes != teraz.Przes) {
    const double poprawiony = MjdLokalnego(cel, przes);
    if (CzasLokalny(strefa, poprawiony).Przes == przes)
      mjd = poprawiony;
  }
  return mjd;
}

double MjdTeraz() {
  const qint64 ms = QDateTime::currentMSecsSinceEpoch();
  return 40587.0 + std::floor(ms / 60000.0) / 1440.0;
}

wykres::TDaneKosmotypuUrodz DaneChwiliMiejsca(const TStrefaMiejsca& strefa, double mjdUT,
                                              std::int32_t dlug, std::int32_t szer,
                                              const std::string& miejsce) {
  return prognozy::DaneChwili(mjdUT, CzasLokalny(strefa, mjdUT).Przes, dlug, szer, miejsce);
}

} // namespace tranzyty

/*
 * Keeps the place and moment of a transit chart. The birth data and the birth zone are stored once
 * in TDaneTranzytu, and the place fields can then be switched between the birth place and a stored
 * place. Moments are held in MJD UT. They are stepped in the local calendar and converted back
 * through the zone's offset. Typed place names are matched against a list in a case-folded,
 * normalised form. Another function gives the chart data of one moment over a place.
 */
#include "chwila_tranzytu.h"

#include "chwila_miejsca.h"

#include "czas.h"

#include <QDateTime>

#include <cmath>
#include <vector>

namespace tranzyty {

namespace {

// Turns a local date and time into MJD UT by taking the offset, in minutes east, off the hour. For
// example, 14:30 at offset 120 gives 14.5 − 2 = 12.5 h UT on that date. Seconds are dropped, since
// only the hour and minute are read.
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
  // The birth fields are filled before NadMiejscemUrodzenia runs, because that function copies the
  // place and zone from them.
  TDaneTranzytu d;
  d.Urodzenie = urodzenie;
  d.StrefaUrodzenia = strefa;
  d.Ustawienia = ustawienia;
  NadMiejscemUrodzenia(d);
  return d;
}

void NadMiejscemUrodzenia(TDaneTranzytu& dane) {
  // The place is read back from the stored birth data, so a chart moved with NadMiejscem can
  // return to the birth place.
  dane.Miejsce = dane.Urodzenie.Miejsce;
  dane.Dlug = dane.Urodzenie.Dlug;
  dane.Szer = dane.Urodzenie.Szer;
  dane.Strefa = dane.StrefaUrodzenia;
}

void NadMiejscem(TDaneTranzytu& dane, const kartoteka::TMiejsce& miejsce, std::string nazwa) {
  dane.Miejsce = std::move(nazwa);
  dane.Dlug = miejsce.Dlugosc;
  dane.Szer = miejsce.Szerokosc;
  // The zone comes from the stored place's kind. The birth's offset stays as the fall-back when
  // the rules cannot settle the offset, or when the place has no known zone.
  dane.Strefa = StrefaMiejsca(&miejsce, dane.Urodzenie.PrzesGMT);
}

double PrzesunMoment(const TStrefaMiejsca& strefa, double mjdUT, prognozy::TKrokTranzytu krok,
                     int ile) {
  const TCzasLokalny teraz = CzasLokalny(strefa, mjdUT);
  const obliczenia::TDataCzas cel = prognozy::PrzesunChwile(teraz.Czas, krok, ile);
  // The first guess keeps the old offset. Stepping one day from 12:00 local at +60 across a change
  // to +120, the guess is 11:00 UT, which reads as 13:00 local. Recomputing with +120 gives 10:00
  // UT, which is 12:00 local, as wanted.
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

namespace {

// Trims the name, composes its letters (NFC) and case-folds it. "  Kraków" and "kraków" then
// compare equal, whether the ó is one code point or two.
QString Porownywalna(const QString& nazwa) {
  return nazwa.trimmed().normalized(QString::NormalizationForm_C).toCaseFolded();
}

// The needle must already be in the comparable form; only the list entries are converted here.
std::vector<int> Zawierajace(const QStringList& pozycje, const QString& szukana) {
  std::vector<int> z;
  for (int i = 0; i < pozycje.size(); ++i)
    if (Porownywalna(pozycje[i]).contains(szukana))
      z.push_back(i);
  return z;
}

} // namespace

int PozycjaMiejscaZTekstu(const QStringList& pozycje, const QString& tekst) {
  const QString szukana = Porownywalna(tekst);
  // An empty text would be contained in every entry, so it is refused first.
  if (szukana.isEmpty())
    return -1;
  // An exact match wins even when other entries also contain the text. For example, "Ruda" picks
  // the entry "Ruda" over "Ruda Śląska".
  for (int i = 0; i < pozycje.size(); ++i)
    if (Porownywalna(pozycje[i]) == szukana)
      return i;
  const std::vector<int> z = Zawierajace(pozycje, szukana);
  // A partial match is accepted only when it is unique.
  return z.size() == 1 ? z.front() : -1;
}

QString TekstNieznanegoMiejsca(const QStringList& pozycje, const QString& tekst) {
  const QString nazwa = tekst.trimmed();
  // Uses the same containment test as PozycjaMiejscaZTekstu. More than one hit means the name is
  // ambiguous; any other case is reported as a name not on the list.
  if (Zawierajace(pozycje, Porownywalna(tekst)).size() > 1)
    return QString::fromUtf8("Nazwę „%1” ma kilka miejsc na liście: wybierz jedno z "
                             "podpowiedzi. Tranzyty zostają liczone nad dotychczasowym miejscem.")
        .arg(nazwa);
  return QString::fromUtf8("Miejsca „%1” nie ma na liście. Wybierz miejsce z podpowiedzi albo "
                           "dopisz je w kartotece (Kartoteki → Miejscowości polskie albo "
                           "zagraniczne). Tranzyty zostają liczone nad dotychczasowym miejscem.")
      .arg(nazwa);
}

// 40587 is the MJD of 1970-01-01, the start of the millisecond count. The count is floored to
// whole minutes and divided by 1440 minutes a day. For example, 90 000 ms gives 1 minute, so 40587
// + 1/1440.
double MjdTeraz() {
  const qint64 ms = QDateTime::currentMSecsSinceEpoch();
  return 40587.0 + std::floor(ms / 60000.0) / 1440.0;
}

wykres::TDaneKosmotypuUrodz DaneChwiliMiejsca(const TStrefaMiejsca& strefa, double mjdUT,
                                              std::int32_t dlug, std::int32_t szer,
                                              const std::string& miejsce) {
  // The chart gets the offset that the place's zone rules give at that very moment, and is worked
  // out to the minute.
  return prognozy::DaneChwili(prognozy::DaneTranzytow(), mjdUT,
                              {miejsce, dlug, szer, CzasLokalny(strefa, mjdUT).Przes},
                              prognozy::TDokladnoscChwili::Minuta);
}

} // namespace tranzyty

#include "miejsce_formularz.h"

#include "miejsca.h"
#include "okna_wynik.h"

#include <algorithm>
#include <cstdlib>

namespace kartoteka {

namespace {

// What the two editors take: the ranges of their degree edits and whether the
// user picks the hemispheres (a Polish place lies north and east).
struct TRodzajEdytora {
  int Rodzaj;
  int SzerOd, SzerDo;
  int DlugOd, DlugDo;
  bool Polkule;
};
// A latitude goes to 90° only (the old foreign editor let 0..180 through to
// the store, which refused it with a message about the whole field).
constexpr TRodzajEdytora EdytorPolski{RodzajPolski, 47, 56, 14, 27, false};
constexpr TRodzajEdytora EdytorZagraniczny{RodzajZagraniczny, 0, 90, 0, 180, true};

// A whole number within [od, do]; the edits take digits only, so an empty
// edit is the only text that is not a number: it gets the range message.
std::optional<int> Liczba(const QString& tekst, int od, int doWlacznie) {
  bool ok = false;
  const int v = tekst.trimmed().toInt(&ok);
  if (!ok || v < od || v > doWlacznie)
    return std::nullopt;
  return v;
}

// Degrees and minutes as arc minutes; minutes past the top degree are
// dropped: 180° 30' is 180° 00'.
TWynik<std::int32_t> Wspolrzedna(const QString& stopnie, const QString& minuty, int od,
                                 int doWlacznie, std::int32_t najwiecej, TPoleKartoteki poleStopni,
                                 TPoleKartoteki poleMinut) {
  const auto s = Liczba(stopnie, od, doWlacznie);
  if (!s)
    return BledneDane(QString("Podaj ilość stopni z zakresu %1..%2.").arg(od).arg(doWlacznie),
                      poleStopni);
  const auto m = Liczba(minuty, 0, 59);
  if (!m)
    return BledneDane("Podaj ilość minut z zakresu 0..59.", poleMinut);
  return std::min(*s * 60 + *m, najwiecej);
}

TWynik<TMiejsce> Sprawdz(const TMagazyn& mag, const TFormularzMiejsca& f, const TRodzajEdytora& r) {
  using enum TPoleKartoteki;
  TMiejsce m;
  m.IdMiejsca = f.IdMiejsca;
  m.Rodzaj = r.Rodzaj;
  m.Strefa = r.Polkule ? f.Strefa : QString();
  m.Nazwa = f.Nazwa.trimmed();
  if (auto s = SprawdzNazweMiejsca(m.Nazwa); !s)
    return BladOkna(s.Blad());
  if (r.Polkule) {
    if (!f.IdPanstwa)
      return BledneDane("Wybierz państwo.", IdPanstwa);
    m.IdPanstwa = f.IdPanstwa;
  }
  if (auto s = SprawdzCzyNazwaWolna(mag, m); !s)
    return BladOkna(s.Blad());
  const auto szer = Wspolrzedna(f.SzerStopnie, f.SzerMinuty, r.SzerOd, r.SzerDo,
                                NajwiekszaSzerokosc, SzerStopnie, SzerMinuty);
  if (!szer)
    return szer.Blad();
  if (r.Polkule && *szer != 0 && f.PolkulaSzer.isEmpty())
    return BledneDane("Wybierz szerokość geograficzną.", SzerPolkula);
  m.Szerokosc = r.Polkule && f.PolkulaSzer == "S" ? -*szer : *szer;
  const auto dlug = Wspolrzedna(f.DlugStopnie, f.DlugMinuty, r.DlugOd, r.DlugDo, NajwiekszaDlugosc,
                                DlugStopnie, DlugMinuty);
  if (!dlug)
    return dlug.Blad();
  if (r.Polkule && *dlug != 0 && f.PolkulaDlug.isEmpty())
    return BledneDane("Wybierz długość geograficzną.", DlugPolkula);
  m.Dlugosc = !r.Polkule || f.PolkulaDlug == "E" ? -*dlug : *dlug;
  if (auto s = SprawdzMiejsce(m); !s)
    return BladOkna(s.Blad());
  return m;
}

} // namespace

std::pair<QString, QString> StopnieMinuty(std::int32_t wartosc) {
  const std::int32_t v = std::abs(wartosc);
  return {QString::number(v / 60), QString::number(v % 60)};
}

TWynik<TMiejsce> SprawdzMiejscePolskie(const TMagazyn& mag, const TFormularzMiejsca& f) {
  return Sprawdz(mag, f, EdytorPolski);
}

TWynik<TMiejsce> SprawdzMiejsceZagraniczne(const TMagazyn& mag, const TFormularzMiejsca& f) {
  return Sprawdz(mag, f, EdytorZagraniczny);
}

} // namespace kartoteka

#include "miejsce_formularz.h"

#include "miejsca.h"
#include "okna_wynik.h"

#include <algorithm>
#include <cstdlib>

namespace kartoteka::okna {

namespace {

TSprawdzenieMiejsca Blad(QString komunikat, TPoleMiejsca pole) {
  TSprawdzenieMiejsca s;
  s.Komunikat = std::move(komunikat);
  s.Pole = pole;
  return s;
}

// A whole number within [od, do]; the edits take digits only, so an empty
// edit is the only text that is not a number: it gets the range message.
std::optional<int> Liczba(const QString& tekst, int od, int doWlacznie) {
  bool ok = false;
  const int v = tekst.trimmed().toInt(&ok);
  if (!ok || v < od || v > doWlacznie)
    return std::nullopt;
  return v;
}

QString ZakresStopni(int od, int doWlacznie) {
  return QString("Podaj ilość stopni z zakresu %1..%2.").arg(od).arg(doWlacznie);
}
const QString ZakresMinut = QStringLiteral("Podaj ilość minut z zakresu 0..59.");
const QString IstniejeMiejscowosc = QStringLiteral("Istnieje już miejsowość z podaną nazwą.");

struct TWspolrzedna {
  std::optional<std::int32_t> Wartosc;
  TSprawdzenieMiejsca Blad;
};

TWspolrzedna Wspolrzedna(const QString& stopnie, const QString& minuty, int od, int doWlacznie,
                         TPoleMiejsca poleStopni, TPoleMiejsca poleMinut,
                         std::int32_t najwiecej = NajwiekszaDlugosc) {
  // Minutes past the top degree are dropped: 180° 30' is 180° 00'.
  const auto s = Liczba(stopnie, od, doWlacznie);
  if (!s)
    return {std::nullopt, Blad(ZakresStopni(od, doWlacznie), poleStopni)};
  const auto m = Liczba(minuty, 0, 59);
  if (!m)
    return {std::nullopt, Blad(ZakresMinut, poleMinut)};
  return {std::min(*s * 60 + *m, najwiecej), {}};
}

} // namespace

std::pair<QString, QString> StopnieMinuty(std::int32_t wartosc) {
  const std::int32_t v = std::abs(wartosc);
  return {QString::number(v / 60), QString::number(v % 60)};
}

TSprawdzenieMiejsca SprawdzMiejscePolskie(const TMagazyn& mag, const TFormularzMiejsca& f) {
  TMiejsce m;
  m.IdMiejsca = f.IdMiejsca;
  m.Rodzaj = RodzajPolski;
  m.Nazwa = f.Nazwa.trimmed();
  if (m.Nazwa.isEmpty())
    return Blad("Podaj nazwę.", TPoleMiejsca::Nazwa);
  auto inne = ZnajdzMiejscePolskie(mag, m.Nazwa);
  if (!Udane(inne))
    return Blad(TekstBledu(inne), TPoleMiejsca::Brak);
  if (Wartosc(inne) && Wartosc(inne)->IdMiejsca != m.IdMiejsca)
    return Blad(IstniejeMiejscowosc, TPoleMiejsca::Nazwa);
  auto szer = Wspolrzedna(f.SzerStopnie, f.SzerMinuty, 47, 56, TPoleMiejsca::SzerStopnie,
                          TPoleMiejsca::SzerMinuty);
  if (!szer.Wartosc)
    return szer.Blad;
  m.Szerokosc = *szer.Wartosc;
  auto dlug = Wspolrzedna(f.DlugStopnie, f.DlugMinuty, 14, 27, TPoleMiejsca::DlugStopnie,
                          TPoleMiejsca::DlugMinuty);
  if (!dlug.Wartosc)
    return dlug.Blad;
  m.Dlugosc = -*dlug.Wartosc;
  if (auto s = SprawdzMiejsce(m); !Udane(s))
    return Blad(TekstBledu(s), TPoleMiejsca::Brak);
  TSprawdzenieMiejsca s;
  s.Miejsce = m;
  return s;
}

TSprawdzenieMiejsca SprawdzMiejsceZagraniczne(const TMagazyn& mag, const TFormularzMiejsca& f) {
  TMiejsce m;
  m.IdMiejsca = f.IdMiejsca;
  m.Rodzaj = RodzajZagraniczny;
  m.Strefa = f.Strefa;
  m.Nazwa = f.Nazwa.trimmed();
  if (m.Nazwa.isEmpty())
    return Blad("Podaj nazwę.", TPoleMiejsca::Nazwa);
  if (!f.IdPanstwa)
    return Blad("Wybierz państwo.", TPoleMiejsca::Panstwo);
  m.IdPanstwa = f.IdPanstwa;
  auto inne = ZnajdzMiejsceZagraniczne(mag, *f.IdPanstwa, m.Nazwa);
  if (!Udane(inne))
    return Blad(TekstBledu(inne), TPoleMiejsca::Brak);
  if (Wartosc(inne) && Wartosc(inne)->IdMiejsca != m.IdMiejsca)
    return Blad(IstniejeMiejscowosc, TPoleMiejsca::Nazwa);
  // A latitude goes to 90° only (the old editor let 0..180 through to the
  // store, which refused it with a message about the whole field).
  auto szer = Wspolrzedna(f.SzerStopnie, f.SzerMinuty, 0, 90, TPoleMiejsca::SzerStopnie,
                          TPoleMiejsca::SzerMinuty, NajwiekszaSzerokosc);
  if (!szer.Wartosc)
    return szer.Blad;
  if (*szer.Wartosc != 0 && f.PolkulaSzer.isEmpty())
    return Blad("Wybierz szerokość geograficzną.", TPoleMiejsca::SzerPolkula);
  m.Szerokosc = f.PolkulaSzer == "S" ? -*szer.Wartosc : *szer.Wartosc;
  auto dlug = Wspolrzedna(f.DlugStopnie, f.DlugMinuty, 0, 180, TPoleMiejsca::DlugStopnie,
                          TPoleMiejsca::DlugMinuty);
  if (!dlug.Wartosc)
    return dlug.Blad;
  if (*dlug.Wartosc != 0 && f.PolkulaDlug.isEmpty())
    return Blad("Wybierz długość geograficzną.", TPoleMiejsca::DlugPolkula);
  m.Dlugosc = f.PolkulaDlug == "E" ? -*dlug.Wartosc : *dlug.Wartosc;
  if (auto s = SprawdzMiejsce(m); !Udane(s))
    return Blad(TekstBledu(s), TPoleMiejsca::Brak);
  TSprawdzenieMiejsca s;
  s.Miejsce = m;
  return s;
}

} // namespace kartoteka::okna

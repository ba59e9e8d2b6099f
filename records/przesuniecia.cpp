#include "przesuniecia.h"

#include "pomoc_sql.h"
#include "rekordy_kartoteki.h"
#include "sprawdzenia_pol.h"
#include "zapytania.h"

#include <algorithm>
#include <cmath>

namespace kartoteka {

namespace {

TBlad IstniejePrzesuniecie() {
  return BladPola(TRodzajBledu::Duplikat, "Podane przesunięcie czasowe już istnieje.",
                  TPoleKartoteki::Przesuniecie);
}

TWynik<int> SprawdzIZaokraglij(const TEdycjaPrzesuniec& e, double minuty,
                               std::optional<std::size_t> pomin) {
  if (!std::isfinite(minuty))
    return BledneDane("Podaj wartość liczbową.", TPoleKartoteki::Przesuniecie);
  const double m = std::round(minuty);
  if (auto s = SprawdzPrzesuniecie(m, TPoleKartoteki::Przesuniecie); !s)
    return s.Blad();
  const int v = static_cast<int>(m);
  for (std::size_t i = 0; i < e.Biezace.size(); ++i)
    if (e.Biezace[i] == v && i != pomin)
      return IstniejePrzesuniecie();
  return v;
}

bool Zawiera(const std::vector<int>& v, int x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

} // namespace

TWynik<std::vector<int>> PrzesunieciaMiejsca(const TMagazyn& mag, std::int32_t idMiejsca) {
  QSqlQuery q(mag.Baza());
  q.prepare(zapytania::PrzesunieciaMiejsca);
  q.bindValue(":IdMiejsca", idMiejsca);
  return pomoc::Wiersze(q, mag.Plik, [](const QSqlQuery& w) {
    return static_cast<int>(std::lround(w.value(0).toDouble()));
  });
}

TWynik<TEdycjaPrzesuniec> RozpocznijEdycjePrzesuniec(const TMagazyn& mag, std::int32_t idMiejsca) {
  TEdycjaPrzesuniec e;
  e.IdMiejsca = idMiejsca;
  if (idMiejsca != 0) {
    auto p = PrzesunieciaMiejsca(mag, idMiejsca);
    if (!p)
      return p.Blad();
    e.Zapisane = *p;
    e.Biezace = *p;
  }
  return e;
}

TStatus DodajPrzesuniecie(TEdycjaPrzesuniec& e, double minuty) {
  const auto v = SprawdzIZaokraglij(e, minuty, std::nullopt);
  if (!v)
    return v.Blad();
  e.Biezace.push_back(*v);
  return {};
}

TStatus ZmienPrzesuniecie(TEdycjaPrzesuniec& e, std::size_t indeks, double minuty) {
  if (indeks >= e.Biezace.size())
    return DodajPrzesuniecie(e, minuty);
  const auto v = SprawdzIZaokraglij(e, minuty, indeks);
  if (!v)
    return v.Blad();
  e.Biezace[indeks] = *v;
  return {};
}

void UsunPrzesuniecie(TEdycjaPrzesuniec& e, std::size_t indeks) {
  if (indeks < e.Biezace.size())
    e.Biezace.erase(e.Biezace.begin() + static_cast<std::ptrdiff_t>(indeks));
}

TStatus WpiszPrzesuniecie(TEdycjaPrzesuniec& e, std::size_t indeks, const QString& godziny,
                          const QLocale& jezyk) {
  if (godziny.trimmed().isEmpty()) {
    UsunPrzesuniecie(e, indeks);
    return {};
  }
  // Not a number reads as NaN, which the check refuses with its message.
  const double minuty = MinutyZTekstuGodzin(godziny, jezyk).value_or(std::nan(""));
  return indeks < e.Biezace.size() ? ZmienPrzesuniecie(e, indeks, minuty)
                                   : DodajPrzesuniecie(e, minuty);
}

TStatus ZapiszPrzesunieciaWTransakcji(TMagazyn& mag, const TEdycjaPrzesuniec& e,
                                      std::int32_t idMiejsca) {
  QSqlDatabase db = mag.Baza();
  // A copy read for another place (or for none) replaces whatever the target holds.
  const bool tenSam = e.IdMiejsca == idMiejsca;
  std::vector<int> zapisane = e.Zapisane;
  if (!tenSam) {
    QSqlQuery u(db);
    u.prepare(zapytania::UsunPrzesunieciaMiejsca);
    u.bindValue(":IdMiejsca", idMiejsca);
    if (auto s = pomoc::Wykonaj(u, mag.Plik); !s)
      return s;
    zapisane.clear();
  }
  QSqlQuery usun(db);
  usun.prepare("DELETE FROM PrzesGMT WHERE IdMiejsca = :IdMiejsca AND Przesuniecie = :P");
  for (int p : zapisane) {
    if (Zawiera(e.Biezace, p))
      continue;
    usun.bindValue(":IdMiejsca", idMiejsca);
    usun.bindValue(":P", double(p));
    if (auto s = pomoc::Wykonaj(usun, mag.Plik); !s)
      return s;
  }
  QSqlQuery dodaj(db);
  dodaj.prepare("INSERT INTO PrzesGMT (IdMiejsca, Przesuniecie) VALUES (:IdMiejsca, :P)");
  for (int p : e.Biezace) {
    if (Zawiera(zapisane, p))
      continue;
    dodaj.bindValue(":IdMiejsca", idMiejsca);
    dodaj.bindValue(":P", double(p));
    if (!dodaj.exec())
      return CzyNaruszenieOgraniczenia(dodaj.lastError()) ? IstniejePrzesuniecie()
                                                          : BladBazy(dodaj.lastError(), mag.Plik);
  }
  return {};
}

TStatus ZapiszPrzesuniecia(TMagazyn& mag, const TEdycjaPrzesuniec& e, std::int32_t idMiejsca) {
  TTransakcja t(mag.Baza());
  if (!t.Rozpoczeta())
    return t.Blad();
  if (auto s = ZapiszPrzesunieciaWTransakcji(mag, e, idMiejsca); !s)
    return s;
  if (!t.Zatwierdz())
    return t.Blad();
  mag.Zmiany.Zglos();
  return {};
}

QString TekstGodzin(int minuty, const QLocale& jezyk) {
  const double godziny = std::round(minuty / 60.0 * 100.0) / 100.0;
  return jezyk.toString(godziny, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> MinutyZTekstuGodzin(const QString& tekst, const QLocale& jezyk) {
  bool ok = false;
  const double godziny = jezyk.toDouble(tekst.trimmed(), &ok);
  if (!ok || !std::isfinite(godziny))
    return std::nullopt;
  return godziny * 60.0;
}

} // namespace kartoteka

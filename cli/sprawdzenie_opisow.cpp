#include "sprawdzenie_opisow.h"

#include "klucze_opisow.h"

#include <QStringList>

#include <algorithm>

namespace wiersz_polecen {

namespace {

using kartoteka::TKluczOpisu;

bool Blizniak(const QString& tabela, const TKluczOpisu& k) {
  return (tabela == "APorown" && k.size() == 3 && k[0] > k[1]) ||
         (tabela == "Stopnie" && k.size() == 1 && k[0] == 360);
}

QString TekstKlucza(const TKluczOpisu& k) {
  QStringList l;
  for (int v : k)
    l << QString::number(v);
  return l.join(' ');
}

} // namespace

TSprawdzenieTabeli SprawdzTabele(const QString& nazwa,
                                 const std::map<TKluczOpisu, QString>& wiersze) {
  TSprawdzenieTabeli s;
  s.Nazwa = nazwa;
  s.Wierszy = static_cast<int>(wiersze.size());
  const auto klucze = KluczeTabeli(nazwa.toStdString());
  s.Kluczy = static_cast<int>(klucze.size());
  s.WPrzygotowaniu = TabelaWPrzygotowaniu(nazwa.toStdString());
  for (const TKluczOpisu& k : klucze) {
    const auto it = wiersze.find(k);
    if (it == wiersze.end() || it->second.trimmed().isEmpty())
      s.Brakujace.push_back(k);
  }
  std::map<QString, std::vector<TKluczOpisu>> wedlugTekstu;
  bool pierwszy = true;
  for (const auto& [k, tekst] : wiersze) {
    const int dlugosc = static_cast<int>(tekst.size());
    s.MinZnakow = pierwszy ? dlugosc : std::min(s.MinZnakow, dlugosc);
    s.MaxZnakow = pierwszy ? dlugosc : std::max(s.MaxZnakow, dlugosc);
    pierwszy = false;
    if (!Blizniak(nazwa, k))
      wedlugTekstu[tekst.trimmed()].push_back(k);
  }
  for (auto& [tekst, k] : wedlugTekstu)
    if (k.size() > 1)
      s.Powtorzone.push_back(std::move(k));
  return s;
}

QString TekstSprawdzenia(const TSprawdzenieTabeli& s) {
  QString t = QString("%1: wierszy %2, kluczy programu %3, bez tekstu %4, powtórzonych tekstów %5")
                  .arg(s.Nazwa)
                  .arg(s.Wierszy)
                  .arg(s.Kluczy)
                  .arg(s.Brakujace.size())
                  .arg(s.Powtorzone.size());
  if (s.Wierszy > 0)
    t += QString(", długość od %1 do %2 znaków").arg(s.MinZnakow).arg(s.MaxZnakow);
  if (s.WPrzygotowaniu)
    t += " (w przygotowaniu)";
  t += "\n";
  if (!s.Brakujace.empty()) {
    QStringList l;
    for (const TKluczOpisu& k : s.Brakujace)
      l << TekstKlucza(k);
    t += "  bez tekstu: " + l.join("; ") + "\n";
  }
  for (const auto& grupa : s.Powtorzone) {
    QStringList l;
    for (const TKluczOpisu& k : grupa)
      l << TekstKlucza(k);
    t += "  ten sam tekst: " + l.join("; ") + "\n";
  }
  return t;
}

} // namespace wiersz_polecen

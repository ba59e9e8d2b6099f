#include "ustawienia.h"

#include "pomoc_sql.h"

#include <QLocale>

#include <cmath>
#include <functional>
#include <vector>

namespace kartoteka {
namespace {

using wykres::LiczbaRodzajowKatowych;
using wykres::TUstawieniaObliczen;

// One stored row: its key, how the setting is written, and how a text is
// taken back (false: the text is not a value of this setting).
struct TPole {
  QString Klucz;
  std::function<QString(const TUstawieniaObliczen&)> Zapis;
  std::function<bool(TUstawieniaObliczen&, const QString&)> Odczyt;
};

QString TakNie(bool b) {
  return b ? QStringLiteral("tak") : QStringLiteral("nie");
}

bool ZTakNie(bool& cel, const QString& t) {
  if (t != QLatin1String("tak") && t != QLatin1String("nie"))
    return false;
  cel = t == QLatin1String("tak");
  return true;
}

QString Liczba(double x) {
  return QString::number(x, 'g', QLocale::FloatingPointShortest);
}

bool ZLiczby(double& cel, const QString& t) {
  bool ok = false;
  const double x = t.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(x) || x < 0.0 || x > wykres::NajwiekszyOrb)
    return false;
  cel = x;
  return true;
}

// Keys name the fields of TUstawieniaObliczen; the number after the dot is
// the aspect kind (16: parallels) or the point.
template <std::size_t N>
void DodajOrby(std::vector<TPole>& pola, const char* nazwa,
               std::array<double, N> TUstawieniaObliczen::*tablica, int od) {
  for (int i = od; i < static_cast<int>(N); ++i)
    pola.push_back(
        {QString("%1.%2").arg(nazwa).arg(i),
         [=](const TUstawieniaObliczen& u) { return Liczba((u.*tablica)[i]); },
         [=](TUstawieniaObliczen& u, const QString& t) { return ZLiczby((u.*tablica)[i], t); }});
}

const std::vector<TPole>& Pola() {
  static const std::vector<TPole> pola = [] {
    std::vector<TPole> p;
    p.push_back({"SystemDomow",
                 [](const TUstawieniaObliczen& u) { return QString(QChar(u.SystemDomow)); },
                 [](TUstawieniaObliczen& u, const QString& t) {
                   if (t.size() != 1 || t[0].unicode() > 127 ||
                       wykres::NazwaSystemuDomow(t[0].toLatin1()).empty())
                     return false;
                   u.SystemDomow = t[0].toLatin1();
                   return true;
                 }});
    p.push_back(
        {"CzasDynamiczny", [](const TUstawieniaObliczen& u) { return TakNie(u.CzasDynamiczny); },
         [](TUstawieniaObliczen& u, const QString& t) { return ZTakNie(u.CzasDynamiczny, t); }});
    p.push_back(
        {"WezelPrawdziwy", [](const TUstawieniaObliczen& u) { return TakNie(u.WezelPrawdziwy); },
         [](TUstawieniaObliczen& u, const QString& t) { return ZTakNie(u.WezelPrawdziwy, t); }});
    DodajOrby(p, "OrbyUrodz", &TUstawieniaObliczen::OrbyUrodz, 0);
    DodajOrby(p, "OrbyPorown", &TUstawieniaObliczen::OrbyPorown, 0);
    DodajOrby(p, "OrbyTranzytow", &TUstawieniaObliczen::OrbyTranzytow, 0);
    DodajOrby(p, "DodatekPunktu", &TUstawieniaObliczen::DodatekPunktu, 1);
    for (int k = 0; k < LiczbaRodzajowKatowych; ++k)
      p.push_back({QString("Wlaczony.%1").arg(k),
                   [=](const TUstawieniaObliczen& u) { return TakNie(u.Wlaczony[k]); },
                   [=](TUstawieniaObliczen& u, const QString& t) {
                     bool b = true;
                     if (!ZTakNie(b, t))
                       return false;
                     u.Wlaczony[k] = b;
                     return true;
                   }});
    return p;
  }();
  return pola;
}

const TPole* ZnajdzPole(const QString& klucz) {
  for (const TPole& p : Pola())
    if (p.Klucz == klucz)
      return &p;
  return nullptr;
}

} // namespace

TWynik<TOdczytUstawien> CzytajUstawienia(const TMagazyn& mag) {
  TOdczytUstawien o;
  o.Ustawienia = wykres::UstawieniaDomyslne();
  QSqlQuery q(mag.Baza());
  q.prepare("SELECT Klucz, Wartosc FROM Ustawienia ORDER BY Klucz");
  if (auto s = pomoc::Wykonaj(q, mag.Plik); !s)
    return s.Blad();
  QStringList nieznane;
  while (q.next()) {
    const QString klucz = q.value(0).toString();
    const QString wartosc = q.value(1).toString();
    const TPole* pole = ZnajdzPole(klucz);
    if (!pole) {
      nieznane << klucz;
      continue;
    }
    // The value is read into a copy: a wrong text leaves the default in place.
    TUstawieniaObliczen proba = o.Ustawienia;
    if (pole->Odczyt(proba, wartosc))
      o.Ustawienia = proba;
    else
      o.Ostrzezenia << QString("Ustawienie „%1” w bazie danych ma błędną wartość „%2”; "
                               "przyjęto domyślną (%3).")
                           .arg(klucz, wartosc.left(40), pole->Zapis(o.Ustawienia));
  }
  // A few unknown keys are named; many (a database of another program's
  // making) in one sentence, not a line each on every start.
  constexpr qsizetype NazwaneNieznane = 3;
  if (nieznane.size() <= NazwaneNieznane)
    for (const QString& klucz : nieznane)
      o.Ostrzezenia << QString("Nieznane ustawienie „%1” w bazie danych pominięto.").arg(klucz);
  else
    o.Ostrzezenia << QString(
                         "Nieznanych ustawień w bazie danych: %1 (pierwsze: „%2”); pominięto je.")
                         .arg(nieznane.size())
                         .arg(nieznane.mid(0, NazwaneNieznane).join(QStringLiteral("”, „")));
  // Each value was judged alone; the whole must still pass the chart's checks.
  if (auto s = wykres::SprawdzUstawienia(o.Ustawienia); !s) {
    o.Ostrzezenia << QString::fromStdString(s.Blad().Komunikat) + " Przyjęto ustawienia domyślne.";
    o.Ustawienia = wykres::UstawieniaDomyslne();
  }
  return o;
}

TStatus ZapiszUstawienia(TMagazyn& mag, const wykres::TUstawieniaObliczen& u) {
  if (auto s = wykres::SprawdzUstawienia(u); !s)
    return s;
  TTransakcja t(mag.Baza());
  if (!t.Rozpoczeta())
    return t.Blad();
  QSqlQuery usun(mag.Baza());
  usun.prepare("DELETE FROM Ustawienia");
  if (auto s = pomoc::Wykonaj(usun, mag.Plik); !s)
    return s;
  QSqlQuery q(mag.Baza());
  q.prepare("INSERT INTO Ustawienia (Klucz, Wartosc) VALUES (:Klucz, :Wartosc)");
  for (const TPole& p : Pola()) {
    q.bindValue(":Klucz", p.Klucz);
    q.bindValue(":Wartosc", p.Zapis(u));
    if (auto s = pomoc::Wykonaj(q, mag.Plik); !s)
      return s;
  }
  if (!t.Zatwierdz())
    return t.Blad();
  return {};
}

} // namespace kartoteka

#include "miary_czytan.h"

#include "interpretacja_urodz.h"
#include "listy_z_rysunkow.h"
#include "portret_wykresu.h"
#include "sprawdzenie_opisow.h"
#include "teksty_opisow.h"
#include "wykres_urodz.h"
#include "zrodlo_opisow.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <random>
#include <set>

namespace wiersz_polecen {

namespace {

using interpretacja::TOpis;

const QRegularExpression& WzorSlowa() {
  static const QRegularExpression w(QStringLiteral("[\\p{L}]+"),
                                    QRegularExpression::UseUnicodePropertiesOption);
  return w;
}

// A word stands for its first six letters: "cierpliwość", "cierpliwie" and
// "cierpliwości" are one idea to a reader.
QString Rdzen(const QString& slowo) {
  return slowo.left(6);
}

// Words every text needs (and the names the headings print), not ideas.
const QSet<QString>& PomijaneRdzenie() {
  static const QSet<QString> s = [] {
    QSet<QString> z;
    for (const char* r :
         {"które",  "który",  "która",  "którym", "których", "także",  "tylko",  "jednak",
          "często", "czasem", "bardzo", "możesz", "twoje",   "twoja",  "twojeg", "twojej",
          "twoim",  "twoich", "siebie", "sobie",  "ciebie",  "innych", "innym",  "innymi",
          "ludzie", "ludzi",  "ludźmi", "potraf", "kiedy",   "jeśli",  "więcej", "mniej",
          "dobrze", "łatwo",  "łatwie", "najlep", "również", "wtedy",  "teraz",  "dlatego",
          "czego",  "nawet",  "napraw", "zwykle", "warto",   "przez",  "potrze", "będzie",
          "bywają", "można",  "każdy",  "każde",  "każdą",   "wszyst", "słońce", "słońca",
          "księży", "merkur", "wenus",  "marsa",  "marsem",  "jowisz", "saturn", "urana",
          "neptun", "pluton", "barana", "baran",  "bliźni",  "lwie",   "panny",  "pannie",
          "wadze",  "wagi",   "skorpi", "strzel", "kozior",  "wodnik", "rybach", "ascend",
          "dekada", "dekady", "dekadz", "stopie", "stopni",  "znaku",  "znaków", "domu",
          "domem"})
      z.insert(QString::fromUtf8(r));
    return z;
  }();
  return s;
}

QSet<QString> SlowaTresci(const QString& tekst) {
  QSet<QString> s;
  auto it = WzorSlowa().globalMatch(tekst.toLower());
  while (it.hasNext()) {
    const QString slowo = it.next().captured(0);
    if (slowo.size() < 5)
      continue;
    const QString r = Rdzen(slowo);
    if (!PomijaneRdzenie().contains(r))
      s.insert(r);
  }
  return s;
}

QStringList Zdania(const QString& akapit) {
  static const QRegularExpression koniec(QStringLiteral("(?<=[.!?…])\\s+"));
  QStringList z = akapit.split(koniec, Qt::SkipEmptyParts);
  for (QString& x : z)
    x = x.trimmed();
  z.removeAll(QString());
  return z;
}

int Wystapienia(const QString& tekst, const QRegularExpression& wzor) {
  int n = 0;
  auto it = wzor.globalMatch(tekst);
  while (it.hasNext()) {
    it.next();
    ++n;
  }
  return n;
}

// The rows as the interpretation builders read them; the degree 360 is the
// point of 0.
interpretacja::TZrodloOpisow ZrodloZWierszy(const std::map<QString, const TWierszeOpisow*>& t) {
  auto tabela = [&t](const char* nazwa) {
    const auto it = t.find(QString::fromLatin1(nazwa));
    return it == t.end() ? nullptr : it->second;
  };
  auto szukaj = [](const TWierszeOpisow* w, kartoteka::TKluczOpisu k) -> TOpis {
    if (!w)
      return std::optional<QString>();
    const auto it = w->find(k);
    return it == w->end() ? std::optional<QString>() : std::optional(it->second);
  };
  interpretacja::TZrodloOpisow z;
  const TWierszeOpisow* stopnie = tabela("Stopnie");
  const TWierszeOpisow* pwz = tabela("pwz");
  const TWierszeOpisow* pwd = tabela("pwd");
  const TWierszeOpisow* aspekty = tabela("Aspekty");
  z.Stopien = [=](int s) { return szukaj(stopnie, {s == 360 ? 0 : s}); };
  z.PlanetaWZnaku = [=](int p, int s) { return szukaj(pwz, {p, s}); };
  z.PlanetaWDomu = [=](int p, int d) { return szukaj(pwd, {p, d}); };
  z.Aspekt = [=](int a, int b) { return szukaj(aspekty, {a, b}); };
  z.Calosc = [=](const char* nazwa, const std::vector<int>& k) { return szukaj(tabela(nazwa), k); };
  return z;
}

// The printed text of a block without its heading (the first line).
QString BezNaglowka(const QString& blok) {
  const qsizetype i = blok.indexOf(interpretacja::LFCR);
  return i < 0 ? QString() : blok.mid(i + interpretacja::LFCR.size());
}

QStringList Akapity(const QString& tekst) {
  QStringList a = tekst.split(interpretacja::LFCR, Qt::SkipEmptyParts);
  for (QString& x : a)
    x = x.trimmed();
  a.removeAll(QString());
  return a;
}

} // namespace

bool TMiaryCzytan::BezUwag() const {
  if (!Bledy.isEmpty())
    return false;
  for (const TMiaraCzytan& m : Miary)
    if (m.Przekroczona())
      return false;
  return true;
}

int SlowaWspolneTekstom(const QStringList& teksty) {
  std::map<QString, int> ile;
  for (const QString& t : teksty)
    for (const QString& r : SlowaTresci(t))
      ++ile[r];
  int n = 0;
  for (const auto& [r, k] : ile)
    n += k >= 2 ? 1 : 0;
  return n;
}

bool KonczySieRada(const QString& akapit) {
  const QStringList z = Zdania(akapit);
  if (z.isEmpty())
    return false;
  static const QRegularExpression rada(
      QString::fromUtf8("^(warto|pomaga|pomagają|pomoże|dobrze jest|dobrze, gdy|dobrze, jeśli|"
                        "lepiej|pamiętaj|uważaj|naucz|nie bój|pozwól|szukaj|zadbaj|dbaj|"
                        "trzeba|należy|twoją lekcją|twoim zadaniem|lekcją|do nauczenia|"
                        "zadaniem jest|wyzwaniem jest|sztuką jest|kluczem)|\\bwarto\\b"),
      QRegularExpression::UseUnicodePropertiesOption);
  return rada.match(z.last().toLower()).hasMatch();
}

TMiaryCzytan ZmierzCzytania(const std::map<QString, const TWierszeOpisow*>& tabele, int czytan,
                            std::uint32_t ziarno) {
  TMiaryCzytan wynik;
  wynik.Czytan = 0;
  wynik.Ziarno = ziarno;
  const interpretacja::TZrodloOpisow opisy = ZrodloZWierszy(tabele);
  std::mt19937 los(ziarno);
  // Days since 30 Dec 1899: 1 Jan 1930 .. 31 Dec 2010.
  std::uniform_real_distribution<double> data(10958.0, 40543.0);
  std::uniform_int_distribution<int> szer(35 * 60, 60 * 60);
  std::uniform_int_distribution<int> dlug(-40 * 60, 10 * 60);

  double slowaPlanet = 0, tu = 0, warto = 0, zdarza = 0, slowaPortretu = 0, echa = 0;
  int akapitow = 0, rad = 0;
  static const QRegularExpression wzorTu(QStringLiteral("\\btu\\b"),
                                         QRegularExpression::UseUnicodePropertiesOption);
  static const QRegularExpression wzorWarto(QString::fromUtf8("(^|[.!?…]\\s+)Warto\\b"),
                                            QRegularExpression::UseUnicodePropertiesOption);
  static const QRegularExpression wzorZdarza(QString::fromUtf8("\\b[Zz]darza(ją)? się\\b"),
                                             QRegularExpression::UseUnicodePropertiesOption);

  for (int n = 0; n < czytan; ++n) {
    wykres::TDaneKosmotypuUrodz dane;
    dane.Nazwa = "Próba " + std::to_string(n + 1);
    dane.DataCzas.Wartosc = data(los);
    dane.Szer = szer(los);
    dane.Dlug = dlug(los);
    const auto w = wykres::ObliczWykresUrodz(dane);
    if (!w) {
      wynik.Bledy << QString::fromStdString(w.Blad().Komunikat);
      continue;
    }
    const interpretacja::TPokazaneAspekty pokazane = interpretacja::PokazaneAspekty(*w);
    const wykres::TCaloscWykresu calosc = wykres::CaloscWykresu(*w, wykres::UstawieniaDomyslne());
    const interpretacja::TInterpretacjaUrodz i{*w, pokazane, opisy, &calosc};
    const auto d = interpretacja::ZbudujInterpretacje(i, {});
    const auto portret = interpretacja::PortretWykresu(calosc, opisy);
    if (!portret) {
      wynik.Bledy << QString::fromStdString(portret.Blad().Komunikat);
      continue;
    }
    if (!d) {
      wynik.Bledy << QString::fromStdString(d.Blad().Komunikat);
      continue;
    }
    ++wynik.Czytan;
    QStringList bloki;
    for (int p = 1; p <= 10; ++p) {
      QStringList planety;
      for (const auto& t :
           {interpretacja::OpisPlanetyWZnaku(i, p), interpretacja::OpisStopnia(i, p),
            interpretacja::OpisPlanetyWDomu(i, p)})
        if (t && !BezNaglowka(*t).isEmpty())
          planety << BezNaglowka(*t);
      slowaPlanet += SlowaWspolneTekstom(planety);
      bloki << planety;
    }
    for (const QString& blok : d->OpisAspektow.split(
             interpretacja::LFCR + interpretacja::LFCR + interpretacja::LFCR, Qt::SkipEmptyParts))
      bloki << BezNaglowka(blok.trimmed());
    // The portrait says the whole in its own words: its four-word runs found
    // again in the texts below it.
    slowaPortretu += portret->Slowa;
    wynik.SlowaPortretuOd =
        wynik.Czytan == 1 ? portret->Slowa : std::min(wynik.SlowaPortretuOd, portret->Slowa);
    wynik.SlowaPortretuDo = std::max(wynik.SlowaPortretuDo, portret->Slowa);
    std::set<QString> nizej;
    for (const QString& blok : bloki)
      for (const QString& f : FrazyTekstu(blok))
        nizej.insert(f);
    for (const QString& f : FrazyTekstu(BezNaglowka(portret->Tekst)))
      echa += nizej.count(f);
    for (const QString& akapit : Akapity(BezNaglowka(portret->Tekst)))
      bloki << akapit;
    for (const QString& blok : bloki) {
      const QStringList a = Akapity(blok);
      if (a.isEmpty())
        continue;
      ++akapitow;
      rad += KonczySieRada(a.last()) ? 1 : 0;
      tu += Wystapienia(blok.toLower(), wzorTu);
      zdarza += Wystapienia(blok, wzorZdarza);
      for (const QString& x : a)
        warto += Wystapienia(x, wzorWarto);
    }
  }
  const double c = wynik.Czytan > 0 ? wynik.Czytan : 1;
  wynik.SlowaPortretuSrednio = slowaPortretu / c;
  wynik.Miary = {
      {QString::fromUtf8("słowa treści wspólne tekstom jednej planety (znak, stopień, dom)"),
       slowaPlanet / c, NajwiecejSlowPlanety},
      {QString::fromUtf8("teksty zakończone radą lub morałem"),
       akapitow > 0 ? double(rad) / akapitow : 0.0, NajwiekszyUdzialRad, true},
      {QString::fromUtf8("„tu”"), tu / c, NajwiecejTu},
      {QString::fromUtf8("zdania zaczęte od „Warto”"), warto / c, NajwiecejWartoNaPoczatku},
      {QString::fromUtf8("„zdarza się”, „zdarzają się”"), zdarza / c, NajwiecejZdarzaSie},
      {QString::fromUtf8("frazy portretu (cztery słowa) powtórzone w tekstach pod nim"), echa / c,
       NajwiecejEchPortretu},
  };
  return wynik;
}

QString TekstMiarCzytan(const TMiaryCzytan& m) {
  QString t = QString::fromUtf8("czytania urodzeniowe: %1 losowych urodzeń (ziarno %2)\n")
                  .arg(m.Czytan)
                  .arg(m.Ziarno);
  for (const QString& b : m.Bledy)
    t += QString::fromUtf8("  błąd: ") + b + "\n";
  t += QString::fromUtf8("  słowa portretu wykresu: od %1 do %2, średnio %3\n")
           .arg(m.SlowaPortretuOd)
           .arg(m.SlowaPortretuDo)
           .arg(QLocale(QLocale::Polish).toString(m.SlowaPortretuSrednio, 'f', 0));
  for (const TMiaraCzytan& x : m.Miary) {
    const QLocale pl(QLocale::Polish);
    const QString wartosc = x.Udzial ? pl.toString(x.Wartosc * 100, 'f', 0) + " %"
                                     : pl.toString(x.Wartosc, 'f', 1) + " na czytanie";
    const QString limit =
        x.Udzial ? pl.toString(x.Limit * 100, 'f', 0) + " %" : pl.toString(x.Limit, 'f', 0);
    t += QString::fromUtf8("  %1: %2 (najwyżej %3)%4\n")
             .arg(x.Nazwa, wartosc, limit,
                  x.Przekroczona() ? QString::fromUtf8(" — za dużo") : QString());
  }
  return t;
}

} // namespace wiersz_polecen

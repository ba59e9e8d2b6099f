// The calendar through the report layer: the delivered layout reads the
// calendar's connection, the list and the timeline reach the document, and
// the PDF holds both.
#include "druk_kalendarza.h"

#include "dane_testowe.h"
#include "os_czasu.h"
#include "zdarzenia_testowe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

namespace {

using namespace tranzyty::testy;

// An empty store but for the text of Saturn's conjunction with the Sun.
kartoteka::TWynikOtwarcia MagazynZSaturnem(const QTemporaryDir& d) {
  auto mag = PustyMagazyn(d);
  if (mag.Ok() && !QSqlQuery((*mag)->Baza())
                       .exec("INSERT INTO Tranzyty (Planeta, Punkt, Aspekt, Opis) VALUES "
                             "(7, 1, 1, 'Saturn na Słońcu.')"))
    return kosmotyp::TBlad{kosmotyp::TRodzajBledu::BledneDane, "Nie udało się wpisać opisu.", {}};
  return mag;
}

// The calendar's rows of events in time order, and the list the print takes.
struct TKalendarz {
  std::vector<tranzyty::TWierszKalendarza> Wiersze;
  std::vector<const tranzyty::TWierszKalendarza*> Lista;
};
TKalendarz Kalendarz(const std::vector<prognozy::TZdarzenie>& zdarzenia) {
  TKalendarz k{
      tranzyty::WierszeKalendarza(zdarzenia, {tranzyty::TStrefaMiejsca::RegulyPolskie, {}, 60}),
      {}};
  for (const auto& w : k.Wiersze)
    k.Lista.push_back(&w);
  return k;
}

TEST(DrukKalendarza, ListaIOsWPdf) {
  const auto wiersze =
      tranzyty::WierszeKalendarza(Zdarzenia(), {tranzyty::TStrefaMiejsca::RegulyPolskie, {}, 60});
  tranzyty::TWydrukKalendarza dane;
  dane.Nazwa = QString::fromUtf8("Anna Maria Kowalska-Wiśniewska");
  dane.Okres = QString::fromUtf8("Okres: 01.01.2027 – 31.12.2027");
  for (const auto& w : wiersze)
    dane.Wiersze.push_back(&w);
  dane.Os = {Mjd(2027, 1, 1), Mjd(2028, 1, 1), std::nullopt};

  QTemporaryDir dane_;
  auto mag = MagazynZSaturnem(dane_);
  ASSERT_TRUE(mag.Ok()) << mag.Blad().Komunikat;
  QSqlQuery q((*mag)->Baza());
  ASSERT_TRUE(q.exec("INSERT INTO TranzytyDomy (Planeta, Dom, Opis) VALUES "
                     "(10, 4, 'Pluton w domu czwartym.')"));
  ASSERT_TRUE(q.exec("INSERT INTO TranzytyZnaki (Planeta, Znak, Opis) VALUES "
                     "(6, 5, 'Jowisz w Lwie.')"));
  ASSERT_TRUE(q.exec("INSERT INTO TranzytyPostoje (Planeta, Ruch, Opis) VALUES "
                     "(7, 2, 'Saturn rusza.')"));
  const auto opisy = tranzyty::OpisyListy(**mag, dane.Wiersze);
  ASSERT_TRUE(opisy.Ok());
  // Saturn's stay once (at its first pass), the sign ingress, the station, the
  // house ingress; the tables hold nothing for the others.
  EXPECT_EQ(*opisy,
            QString::fromUtf8("01.03.2027  SATURN: KONIUNKCJA DO SŁOŃCA, PRZEJŚCIE 1 Z 3 "
                              "(W ORBIE 01.02.2027 – 01.02.2028)\nSaturn na Słońcu.\n\n"
                              "10.04.2027  JOWISZ WCHODZI W ZNAK LWA\nJowisz w Lwie.\n\n"
                              "01.08.2027  SATURN: POSTÓJ, POWRÓT DO RUCHU PROSTEGO\nSaturn "
                              "rusza.\n\n"
                              "01.12.2027  PLUTON WCHODZI W DOM 4\nPluton w domu czwartym."));
  dane.Opisy = *opisy;

  wydruki::TSilnikWydrukow silnik;
  silnik.KatalogProjektow = QStringLiteral(KOSMOTYP_RAPORTY);
  wydruki::TDokumentWydruku dokument;
  QByteArray pdf;
  silnik.Wyjscie = [&](const wydruki::TDokumentWydruku& d) -> kosmotyp::TStatus {
    dokument = d;
    return wydruki::WyjscieDoPamieci(pdf)(d);
  };
  const auto s = tranzyty::DrukujKalendarz(silnik, dane);
  ASSERT_TRUE(s.Ok()) << s.Blad().Komunikat;
  EXPECT_EQ(wydruki::TytulDokumentu(dokument),
            QString::fromUtf8("Kalendarz tranzytów: Anna Maria Kowalska-Wiśniewska"));
  ASSERT_TRUE(dokument.Wartosc("Lista"));
  const QStringList linie = dokument.Wartosc("Lista")->Tekst.split('\n');
  ASSERT_EQ(linie.size(), 8);
  EXPECT_EQ(linie[2],
            QString::fromUtf8("01.07.2027 14:00   Saturn koniunkcja Słońce (przejście 2 z "
                              "3; w orbie 01.02.2027 – 01.02.2028), ruch wsteczny"));
  EXPECT_EQ(linie[3], QString::fromUtf8("01.08.2027 02:00   Saturn postój ruch prosty"));
  ASSERT_TRUE(dokument.Wartosc("Os"));
  EXPECT_FALSE(dokument.Wartosc("Os")->Obraz.isNull());
  ASSERT_TRUE(pdf.startsWith("%PDF"));

  QTemporaryDir katalog;
  const QString plik = katalog.filePath("kalendarz.pdf");
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(pdf);
  f.close();
  QProcess tekst;
  tekst.start("pdftotext", {"-layout", plik, "-"});
  ASSERT_TRUE(tekst.waitForFinished(20000));
  const QString wynik = QString::fromUtf8(tekst.readAllStandardOutput());
  for (const char* fraza :
       {"Kalendarz tranzytów", "Oś czasu", "Zdarzenia", "Saturn koniunkcja", "Opisy tranzytów",
        "Pluton w domu czwartym.", "Strona: 2", "Mars kwadratura MC"})
    EXPECT_TRUE(wynik.contains(QString::fromUtf8(fraza))) << fraza;

  // Nothing passes the filter: the list says so rather than printing blank.
  EXPECT_TRUE(tranzyty::TekstListy({}).startsWith(QString::fromUtf8("W tym okresie nie ma")));
}

// With the Moon ticked, a year lists about a thousand of its events: each
// text of the Moon's table is printed once, with the dates it applies to,
// after the slower planets' texts; the square and the opposition share the
// hard aspects' text, the trine its own.
TEST(DrukKalendarza, KsiezycRazNaOpis) {
  // Saturn's conjunction with the Sun twice in the period, each a stay of its
  // own: the second points to the first.
  std::vector<prognozy::TZdarzenie> zdarzenia = {
      Aspekt(7, 1, 0, Mjd(2027, 3, 1, 22), Mjd(2027, 2, 1), 1, 1),
      Aspekt(7, 1, 0, Mjd(2027, 9, 1, 12), Mjd(2027, 8, 1), 1, 1)};
  for (int miesiac = 1; miesiac <= 8; ++miesiac)
    zdarzenia.push_back(Inne(TRodzajZdarzenia::Znak, 2, 1, Mjd(2027, miesiac, 5)));
  zdarzenia.push_back(Aspekt(2, 1, 9, Mjd(2027, 1, 10), Mjd(2027, 1, 10), 1, 1));
  zdarzenia.push_back(Aspekt(2, 1, 11, Mjd(2027, 1, 14), Mjd(2027, 1, 14), 1, 1));
  zdarzenia.push_back(Aspekt(2, 1, 15, Mjd(2027, 1, 17), Mjd(2027, 1, 17), 1, 1));
  zdarzenia.push_back(Inne(TRodzajZdarzenia::Dom, 2, 12, Mjd(2027, 1, 20)));
  std::sort(zdarzenia.begin(), zdarzenia.end(),
            [](const auto& a, const auto& b) { return a.Moment < b.Moment; });
  const auto kalendarz = Kalendarz(zdarzenia);
  const auto& lista = kalendarz.Lista;

  QTemporaryDir dane_;
  auto mag = MagazynZSaturnem(dane_);
  ASSERT_TRUE(mag.Ok()) << mag.Blad().Komunikat;
  QSqlQuery q((*mag)->Baza());
  ASSERT_TRUE(q.exec("INSERT INTO TranzytyKsiezyca (Rodzaj, Numer, Opis) VALUES "
                     "(1, 1, 'Księżyc w Baranie.'), (5, 1, 'Księżyc napięty do Słońca.'), "
                     "(4, 1, 'Księżyc w harmonii ze Słońcem.')"));
  const auto opisy = tranzyty::OpisyListy(**mag, lista);
  ASSERT_TRUE(opisy.Ok()) << opisy.Blad().Komunikat;
  QStringList czesci = opisy->split(QStringLiteral("\n\n"));
  ASSERT_EQ(czesci.size(), 5) << opisy->toStdString();
  EXPECT_TRUE(czesci[0].startsWith(QString::fromUtf8("01.03.2027  SATURN: KONIUNKCJA")));
  EXPECT_TRUE(czesci[0].endsWith(QString::fromUtf8("\nSaturn na Słońcu.")));
  EXPECT_TRUE(czesci[1].startsWith(QString::fromUtf8("01.09.2027  SATURN: KONIUNKCJA")));
  EXPECT_TRUE(
      czesci[1].endsWith(QString::fromUtf8("\nOpis jak przy zdarzeniu z 01.03.2027, wyżej.")));
  czesci.removeAt(1);
  EXPECT_TRUE(czesci[1].contains(QString::fromUtf8(
      "KSIĘŻYC WCHODZI W ZNAK BARANA (8 RAZY, OD 05.01.2027 DO 05.08.2027)\nKsiężyc w "
      "Baranie.")))
      << czesci[1].toStdString();
  EXPECT_EQ(czesci[2],
            QString::fromUtf8("KSIĘŻYC: KWADRATURA, OPOZYCJA DO SŁOŃCA (2 RAZY: 10.01.2027, "
                              "17.01.2027)\nKsiężyc napięty do Słońca."));
  // The trine's own text; the house has no text in these tables.
  EXPECT_EQ(czesci[3], QString::fromUtf8("KSIĘŻYC: TRYGON DO SŁOŃCA (14.01.2027)\nKsiężyc w "
                                         "harmonii ze Słońcem."));
  EXPECT_FALSE(opisy->contains(QString::fromUtf8("DOM 12")));
}

// A minor aspect reads its kind's own short text, never the text of the
// major aspect of its family: Saturn's and Mars's semi-squares to the Sun
// share one text, printed once and then pointed to; the square between them
// keeps its own; the sesquiquadrate has a text of its own kind.
TEST(DrukKalendarza, DrobnyAspektZWlasnymTekstemRaz) {
  const auto kalendarz = Kalendarz({Aspekt(7, 1, 5, Mjd(2027, 2, 1, 12), Mjd(2027, 1, 20), 1, 1),
                                    Aspekt(7, 1, 9, Mjd(2027, 6, 1, 12), Mjd(2027, 5, 20), 1, 1),
                                    Aspekt(5, 1, 5, Mjd(2027, 8, 1, 12), Mjd(2027, 7, 28), 1, 1),
                                    Aspekt(7, 1, 12, Mjd(2027, 9, 1, 12), Mjd(2027, 8, 20), 1, 1)});
  QTemporaryDir dane_;
  auto mag = MagazynZSaturnem(dane_);
  ASSERT_TRUE(mag.Ok()) << mag.Blad().Komunikat;
  QSqlQuery q((*mag)->Baza());
  ASSERT_TRUE(q.exec("INSERT INTO Tranzyty (Planeta, Punkt, Aspekt, Opis) VALUES "
                     "(7, 1, 10, 'Saturn w kwadraturze.')"));
  ASSERT_TRUE(q.exec("INSERT INTO TranzytyDrobne (Aspekt, Opis) VALUES "
                     "(6, 'Półkwadrat uwiera.'), (13, 'Półtorakwadrat wraca echem.')"));
  const auto opisy = tranzyty::OpisyListy(**mag, kalendarz.Lista);
  ASSERT_TRUE(opisy.Ok()) << opisy.Blad().Komunikat;
  const QStringList czesci = opisy->split(QStringLiteral("\n\n"));
  ASSERT_EQ(czesci.size(), 4) << opisy->toStdString();
  EXPECT_TRUE(czesci[0].endsWith(QString::fromUtf8(")\nPółkwadrat uwiera.")))
      << czesci[0].toStdString();
  EXPECT_TRUE(czesci[1].endsWith(QString::fromUtf8(")\nSaturn w kwadraturze.")));
  EXPECT_TRUE(
      czesci[2].endsWith(QString::fromUtf8(")\nOpis jak przy zdarzeniu z 01.02.2027, wyżej.")))
      << czesci[2].toStdString();
  EXPECT_TRUE(czesci[3].endsWith(QString::fromUtf8(")\nPółtorakwadrat wraca echem.")));
  EXPECT_FALSE(opisy->contains(QString::fromUtf8("kwadraturę")));
}

// A word of a printed page as the PDF's text gives it, in points.
struct TSlowo {
  QString Tekst;
  double XMin, YMin, XMax, YMax;
};
using TStronaSlow = std::vector<TSlowo>;

std::vector<TStronaSlow> SlowaPdf(const QByteArray& pdf) {
  QTemporaryDir katalog;
  const QString plik = katalog.filePath("kalendarz.pdf");
  QFile f(plik);
  if (!f.open(QIODevice::WriteOnly))
    return {};
  f.write(pdf);
  f.close();
  QProcess p;
  p.start("pdftotext", {"-bbox", plik, "-"});
  p.waitForFinished(60000);
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  std::vector<TStronaSlow> strony;
  static const QRegularExpression wzor(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  for (auto it = wzor.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    if (m.captured(0).startsWith("<page")) {
      strony.emplace_back();
      continue;
    }
    if (!strony.empty())
      strony.back().push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                               m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  return strony;
}

// The page's lines of words starting left of x (the timeline's names' column).
std::vector<std::pair<QString, std::vector<TSlowo>>> LinieKolumny(const TStronaSlow& strona,
                                                                  double x) {
  std::vector<std::pair<QString, std::vector<TSlowo>>> linie;
  for (const TSlowo& s : strona) {
    if (s.XMin >= x)
      continue;
    if (linie.empty() || std::abs(linie.back().second.front().YMin - s.YMin) > 1.0)
      linie.emplace_back();
    auto& [tekst, slowa] = linie.back();
    tekst += (tekst.isEmpty() ? "" : " ") + s.Tekst;
    slowa.push_back(s);
  }
  return linie;
}

// The timeline runs over as many pages as its rows need, each row once and in
// order, its names at the window's 8 pt, every page under the section's
// heading and the same scale of months; a short calendar keeps it on the
// first page at that size (no blow-up of a few bars to the page).
TEST(DrukKalendarza, OsCzasuNaTyluStronIlePotrzeba) {
  struct TPrzypadek {
    int Pobytow;
    int StronOsi;
  };
  for (const TPrzypadek przypadek : {TPrzypadek{150, 3}, TPrzypadek{6, 1}}) {
    SCOPED_TRACE(przypadek.Pobytow);
    // Stays of distinct names, one entering every other day of 2027.
    std::vector<prognozy::TZdarzenie> zdarzenia;
    for (int i = 0; i < przypadek.Pobytow; ++i) {
      const double wejscie = Mjd(2027, 1, 2) + 2.4 * i;
      auto e = Aspekt(3 + i % 8, 1 + (i / 8) % 10, i / 80 == 0 ? 0 : 9, wejscie + 5, wejscie, 1, 1);
      e.Wyjscie = wejscie + 12;
      zdarzenia.push_back(e);
    }
    const auto kalendarz = Kalendarz(zdarzenia);
    tranzyty::TWydrukKalendarza dane;
    dane.Nazwa = QStringLiteral("Jan Nowak");
    dane.Okres = QString::fromUtf8("Okres: 01.01.2027 – 31.12.2027");
    dane.Wiersze = kalendarz.Lista;
    dane.Os = {Mjd(2027, 1, 1), Mjd(2028, 1, 1), std::nullopt};
    const auto uklad = tranzyty::UkladOsi(dane.Wiersze, dane.Os);
    QStringList oczekiwane;
    for (const auto& p : uklad.Paski)
      oczekiwane << p.Etykieta;
    ASSERT_EQ(oczekiwane.size(), przypadek.Pobytow);

    wydruki::TSilnikWydrukow silnik;
    silnik.KatalogProjektow = QStringLiteral(KOSMOTYP_RAPORTY);
    QByteArray pdf;
    silnik.Wyjscie = wydruki::WyjscieDoPamieci(pdf);
    const auto s = tranzyty::DrukujKalendarz(silnik, dane);
    ASSERT_TRUE(s.Ok()) << s.Blad().Komunikat;
    const auto strony = SlowaPdf(pdf);
    ASSERT_FALSE(strony.empty());

    // The names' column: 15 mm margin plus 190 canvas units at 96 an inch.
    const double kolumna = (15.0 / 25.4 + tranzyty::SzerokoscEtykietOsi / 96.0) * 72;
    QStringList wydrukowane;
    int stronOsi = 0;
    std::optional<double> xLutego;
    for (const TStronaSlow& strona : strony) {
      const auto linie = LinieKolumny(strona, kolumna);
      if (std::any_of(linie.begin(), linie.end(),
                      [](const auto& l) { return l.first == "Zdarzenia"; }))
        break;
      ++stronOsi;
      SCOPED_TRACE(stronOsi);
      EXPECT_TRUE(std::any_of(linie.begin(), linie.end(), [](const auto& l) {
        return l.first == QString::fromUtf8("Oś czasu");
      }));
      // The scale repeated on the page, February at the same place.
      const auto lut = std::find_if(strona.begin(), strona.end(),
                                    [](const TSlowo& s) { return s.Tekst == "lut"; });
      ASSERT_NE(lut, strona.end());
      if (!xLutego)
        xLutego = lut->XMin;
      EXPECT_NEAR(lut->XMin, *xLutego, 0.1);
      for (const auto& [tekst, slowa] : linie) {
        if (!oczekiwane.contains(tekst))
          continue;
        wydrukowane << tekst;
        // The text's boxes here measure about the em: 8 pt names, neither
        // shrunk under 7 pt nor blown up.
        for (const TSlowo& slowo : slowa) {
          EXPECT_GE(slowo.YMax - slowo.YMin, 7.0) << tekst.toStdString();
          EXPECT_LE(slowo.YMax - slowo.YMin, 9.0) << tekst.toStdString();
        }
      }
    }
    EXPECT_EQ(stronOsi, przypadek.StronOsi);
    EXPECT_EQ(wydrukowane, oczekiwane);
  }
}

} // namespace

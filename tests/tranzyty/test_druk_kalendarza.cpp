// The calendar through the report layer: the delivered layout reads the
// calendar's connection, the list and the timeline reach the document, and
// the PDF holds both.
#include "druk_kalendarza.h"

#include "dane_testowe.h"
#include "os_czasu.h"
#include "zdarzenia_testowe.h"

#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>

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
  dane.Os = tranzyty::RysujOs(
      tranzyty::UkladOsi(dane.Wiersze, {Mjd(2027, 1, 1), Mjd(2028, 1, 1), std::nullopt, 730}));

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
                              "10.04.2027  JOWISZ WCHODZI W ZNAK: LEW\nJowisz w Lwie.\n\n"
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
      "KSIĘŻYC WCHODZI W ZNAK: BARAN (8 RAZY, OD 05.01.2027 DO 05.08.2027)\nKsiężyc w "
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

// A minor aspect reads as its family's major one: Saturn's semi-square,
// square and sesquiquadrate to the Sun share one text, printed once. A minor
// aspect's line naming its family stands whole the first time, briefly
// later (Mars's semi-square after its square), and not at all over a pointer
// to a text that stands under it already.
TEST(DrukKalendarza, DrobnyAspektITenSamTekstRodzinyRaz) {
  const auto kalendarz = Kalendarz({Aspekt(7, 1, 5, Mjd(2027, 2, 1, 12), Mjd(2027, 1, 20), 1, 1),
                                    Aspekt(7, 1, 9, Mjd(2027, 6, 1, 12), Mjd(2027, 5, 20), 1, 1),
                                    Aspekt(5, 1, 9, Mjd(2027, 7, 1, 12), Mjd(2027, 6, 28), 1, 1),
                                    Aspekt(5, 1, 5, Mjd(2027, 8, 1, 12), Mjd(2027, 7, 28), 1, 1),
                                    Aspekt(7, 1, 12, Mjd(2027, 9, 1, 12), Mjd(2027, 8, 20), 1, 1)});
  QTemporaryDir dane_;
  auto mag = MagazynZSaturnem(dane_);
  ASSERT_TRUE(mag.Ok()) << mag.Blad().Komunikat;
  ASSERT_TRUE(QSqlQuery((*mag)->Baza())
                  .exec("INSERT INTO Tranzyty (Planeta, Punkt, Aspekt, Opis) VALUES "
                        "(7, 1, 10, 'Saturn w kwadraturze.'), (5, 1, 10, 'Mars w kwadraturze.')"));
  const auto opisy = tranzyty::OpisyListy(**mag, kalendarz.Lista);
  ASSERT_TRUE(opisy.Ok()) << opisy.Blad().Komunikat;
  const QStringList czesci = opisy->split(QStringLiteral("\n\n"));
  ASSERT_EQ(czesci.size(), 5) << opisy->toStdString();
  const QString uwaga = QString::fromUtf8("\nAspekt drobny: czytaj go jak kwadraturę");
  EXPECT_TRUE(czesci[0].contains(uwaga) &&
              czesci[0].endsWith(QString::fromUtf8("krótszy.\n\rSaturn w kwadraturze.")))
      << czesci[0].toStdString();
  EXPECT_TRUE(
      czesci[1].endsWith(QString::fromUtf8(")\nOpis jak przy zdarzeniu z 01.02.2027, wyżej.")))
      << czesci[1].toStdString();
  EXPECT_TRUE(czesci[2].endsWith(QString::fromUtf8(")\nMars w kwadraturze.")));
  EXPECT_TRUE(czesci[3].endsWith(QString::fromUtf8(
      "\nAspekt drobny, czytany jak kwadratura.\n\rOpis jak przy zdarzeniu z 01.07.2027, wyżej.")))
      << czesci[3].toStdString();
  EXPECT_TRUE(
      czesci[4].endsWith(QString::fromUtf8(")\nOpis jak przy zdarzeniu z 01.02.2027, wyżej.")))
      << czesci[4].toStdString();
}

} // namespace

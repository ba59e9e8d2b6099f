// Export of the card index: the exact text of each format, the persons and
// places as the store gives them, the choice of format.
#include "eksport_kartoteki.h"
#include "katalog_testowy.h"
#include "miejsca.h"
#include "osoby.h"
#include "panstwa.h"
#include "zapis_eksportu.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace kartoteka {
namespace {

using obliczenia::TCzasZegarowy;

TOsobaEksportu Wpis(const char* nazwisko, const char* imie, obliczenia::TDataKalendarzowa data,
                    std::optional<TCzasZegarowy> czas, std::optional<std::int32_t> przes,
                    const char* miejsce, std::int32_t dlugosc, std::int32_t szerokosc,
                    const char* panstwo, std::optional<std::int32_t> obszar) {
  TOsobaEksportu e;
  e.Osoba = {0, QString::fromUtf8(nazwisko), QString::fromUtf8(imie), data, czas, przes, 0};
  e.Miejsce = {0,
               QString::fromUtf8(miejsce),
               dlugosc,
               szerokosc,
               QString::fromUtf8(panstwo) == NazwaPolski ? RodzajPolski : RodzajZagraniczny,
               std::nullopt};
  e.Panstwo = QString::fromUtf8(panstwo);
  e.Obszar = obszar;
  return e;
}

// Polish letters and summer time; an unknown hour; a foreign place west of
// Greenwich with commas and quotes in the names; Warsaw mean time (+1:24);
// local mean time of Kraków (+1:20) before the zones.
const std::vector<TOsobaEksportu> Przyklad = {
    Wpis("Żółkiewska", "Łucja", {1990, 5, 17}, TCzasZegarowy{14, 30}, 120, "Kraków", -1196, 3004,
         "Polska", 1),
    Wpis("Nowak", "Jan", {1975, 1, 2}, std::nullopt, 60, "Warszawa", -1260, 3134, "Polska", 1),
    Wpis("Smith, Jr.", "John \"Jack\"", {1960, 3, 4}, TCzasZegarowy{9, 15}, -300, "New York", 4440,
         2443, "Stany Zjednoczone", std::nullopt),
    Wpis("Ściegienny", "", {1918, 1, 15}, TCzasZegarowy{10, 0}, 84, "Warszawa", -1260, 3134,
         "Polska", 4),
    Wpis("Gąsienica", "Ignacy", {1850, 3, 10}, TCzasZegarowy{6, 0}, 80, "Kraków", -1196, 3004,
         "Polska", std::nullopt),
};

TEST(EksportKartoteki, FormatWymianyZnakPoZnaku) {
  const QByteArray oczekiwany = "#A93:Żółkiewska,Łucja,*,17.5.1990,14:30,Kraków,Polska\r\n"
                                "#B93:2448029.020833,50n04,19e56,2he00,0\r\n"
                                "#A93:Nowak,Jan,*,2.1.1975,*,Warszawa,Polska\r\n"
                                "#B93:*,52n14,21e00,1he00,0\r\n"
                                "#A93:Smith Jr.,John \"Jack\",*,4.3.1960,09:15,New York,"
                                "Stany Zjednoczone\r\n"
                                "#B93:2436998.093750,40n43,74w00,5hw00,0\r\n"
                                "#A93:Ściegienny,,*,15.1.1918,10:00,Warszawa,Polska\r\n"
                                "#B93:2421608.858333,52n14,21e00,1he24,0\r\n"
                                "#A93:Gąsienica,Ignacy,*,10.3.1850,06:00,Kraków,Polska\r\n"
                                "#B93:2396826.694444,50n04,19e56,1he20,0\r\n";
  EXPECT_EQ(TekstAaf(Przyklad), oczekiwany);
}

TEST(EksportKartoteki, CsvZnakPoZnaku) {
  const QByteArray oczekiwany =
      "imie,nazwisko,data,czas,miejscowosc,panstwo,dlugosc,szerokosc,przesuniecie,obszar,uwagi\r\n"
      "Łucja,Żółkiewska,1990-05-17,14:30,Kraków,Polska,19.933333,50.066667,120,1,\r\n"
      "Jan,Nowak,1975-01-02,,Warszawa,Polska,21.000000,52.233333,60,1,\r\n"
      "\"John \"\"Jack\"\"\",\"Smith, Jr.\",1960-03-04,09:15,New York,Stany Zjednoczone,"
      "-74.000000,40.716667,-300,,\r\n"
      ",Ściegienny,1918-01-15,10:00,Warszawa,Polska,21.000000,52.233333,84,4,\r\n"
      "Ignacy,Gąsienica,1850-03-10,06:00,Kraków,Polska,19.933333,50.066667,80,,\r\n";
  EXPECT_EQ(TekstCsv(Przyklad), oczekiwany);
  EXPECT_EQ(TekstCsv({}), (NaglowekCsv + "\r\n").toUtf8());
}

// What each format does with text it has no room for, and the far corners of
// dates, coordinates and offsets.
TEST(EksportKartoteki, ZnakiSpecjalneIGraniceWartosci) {
  auto e = Wpis("A\"B", "C\nD", {1500, 12, 31}, TCzasZegarowy{0, 5}, std::nullopt,
                "Nowa, Wieś\r\nDolna", 0, -5400, "Polska", std::nullopt);
  EXPECT_EQ(TekstCsv({e}).split('\n').mid(1).join('\n'),
            "\"C\nD\",\"A\"\"B\",1500-12-31,00:05,\"Nowa, Wieś\r\nDolna\",Polska,0.000000,"
            "-90.000000,,,\r\n");
  // No quoting in the exchange format: commas and line breaks become spaces,
  // an unsettled offset leaves the Julian day and the zone unknown, and a
  // date before the Gregorian reform is marked as Gregorian.
  EXPECT_EQ(TekstAaf({e}), "#A93:A\"B,C D,*,31.12.1500g,00:05,Nowa Wieś Dolna,Polska\r\n"
                           "#B93:*,90s00,0e00,*,0\r\n");
  e = Wpis("X", "Y", {2000, 1, 1}, TCzasZegarowy{0, 0}, 780, "Z", -10800, 5400, "Tonga", {});
  EXPECT_EQ(TekstAaf({e}).split('\n')[1], "#B93:2451543.958333,90n00,180e00,13he00,0\r");
  e.Osoba.PrzesGMT = -570;
  EXPECT_EQ(TekstAaf({e}).split('\n')[1], "#B93:2451544.895833,90n00,180e00,9hw30,0\r");
}

TEST(EksportKartoteki, FormatZNazwyLubRozszerzenia) {
  struct {
    const char* Sciezka;
    std::optional<QString> Nazwa;
    std::optional<TFormatEksportu> Format;
  } const przypadki[] = {
      {"osoby.aaf", {}, TFormatEksportu::Aaf},
      {"/tmp/Osoby.CSV", {}, TFormatEksportu::Csv},
      {"osoby.txt", QStringLiteral("AAF"), TFormatEksportu::Aaf},
      {"osoby.aaf", QStringLiteral("csv"), TFormatEksportu::Csv},
      {"osoby.txt", {}, std::nullopt},
      {"osoby", {}, std::nullopt},
      {"osoby.csv", QStringLiteral("xls"), std::nullopt},
  };
  for (const auto& p : przypadki) {
    const auto f = UstalFormatEksportu(QString::fromUtf8(p.Sciezka), p.Nazwa);
    ASSERT_EQ(f.Ok(), p.Format.has_value()) << p.Sciezka;
    if (f)
      EXPECT_EQ(*f, *p.Format) << p.Sciezka;
    else
      EXPECT_EQ(f.Blad().Rodzaj, TRodzajBledu::BledneDane);
  }
  EXPECT_EQ(Komunikat(UstalFormatEksportu("osoby.txt", {})),
            "Nie wiadomo, w jakim formacie zapisać plik „osoby.txt”: nadaj mu rozszerzenie .aaf "
            "albo .csv lub podaj format (aaf albo csv).");
}

// The area goes with a Polish birth only, and only when it is known: alone by
// the rules, or as the one area of a choice whose rule gives the offset.
TEST(EksportKartoteki, ObszarUrodzenia) {
  struct {
    std::size_t Wpis;
    std::optional<std::int32_t> Obszar;
  } const przypadki[] = {{0, 1}, {1, 1}, {2, std::nullopt}, {3, 4}, {4, std::nullopt}};
  for (const auto& p : przypadki)
    EXPECT_EQ(ObszarUrodzenia(Przyklad[p.Wpis].Osoba, Przyklad[p.Wpis].Miejsce), p.Obszar)
        << Przyklad[p.Wpis].Osoba.Nazwisko.toStdString();
  // In 1900 the Kingdom and Lithuania both kept Warsaw time: +1:24 names neither.
  auto warszawa1900 = Przyklad[3];
  warszawa1900.Osoba.Data = {1900, 6, 1};
  EXPECT_EQ(ObszarUrodzenia(warszawa1900.Osoba, warszawa1900.Miejsce), std::nullopt);
  auto bezPrzesuniecia = Przyklad[0];
  bezPrzesuniecia.Osoba.PrzesGMT.reset();
  EXPECT_EQ(ObszarUrodzenia(bezPrzesuniecia.Osoba, bezPrzesuniecia.Miejsce), std::nullopt);
}

class EksportZKartoteki : public testy::TKatalogTestowy {
protected:
  std::unique_ptr<TMagazyn> Mag = testy::Otworz(Katalog());
};

// The rows come from the store in list order with their places and
// countries; a selection keeps that order whatever order it was given in.
TEST_F(EksportZKartoteki, CalaKartotekaIWybraneOsoby) {
  const auto usa = DodajPanstwo(*Mag, "Stany Zjednoczone");
  ASSERT_TRUE(usa) << usa.Blad().Komunikat;
  const auto nowyJork = ZapiszMiejsce(*Mag, {0, "New York", 4440, 2443, RodzajZagraniczny, *usa});
  const auto krakow = ZapiszMiejsce(
      *Mag, {0, QString::fromUtf8("Kraków"), -1196, 3004, RodzajPolski, std::nullopt});
  ASSERT_TRUE(nowyJork && krakow);
  const TOsoba zolkiewska = {0,
                             QString::fromUtf8("Żółkiewska"),
                             QString::fromUtf8("Łucja"),
                             {1990, 5, 17},
                             TCzasZegarowy{14, 30},
                             120,
                             *krakow};
  const TOsoba smith = {0, "Smith", "John", {1960, 3, 4}, TCzasZegarowy{9, 15}, -300, *nowyJork};
  const TOsoba adamska = {0, "Adamska", "Ewa", {1975, 1, 2}, std::nullopt, 60, *krakow};
  std::vector<std::int32_t> id;
  for (const TOsoba& o : {zolkiewska, smith, adamska}) {
    const auto w = ZapiszOsobe(*Mag, o);
    ASSERT_TRUE(w) << w.Blad().Komunikat;
    id.push_back(*w);
  }
  const auto wszystkie = OsobyDoEksportu(*Mag);
  ASSERT_TRUE(wszystkie) << wszystkie.Blad().Komunikat;
  ASSERT_EQ(wszystkie->size(), 3u);
  EXPECT_EQ((*wszystkie)[0].Osoba.Nazwisko, "Adamska");
  EXPECT_EQ((*wszystkie)[1].Osoba.Nazwisko, "Smith");
  EXPECT_EQ((*wszystkie)[1].Panstwo, "Stany Zjednoczone");
  EXPECT_EQ((*wszystkie)[1].Miejsce.Nazwa, "New York");
  EXPECT_EQ((*wszystkie)[1].Obszar, std::nullopt);
  EXPECT_EQ((*wszystkie)[2].Panstwo, NazwaPolski);
  EXPECT_EQ((*wszystkie)[2].Obszar, 1); // 1990 in Kraków: the rules settle it alone
  EXPECT_EQ((*wszystkie)[2].Osoba.PrzesGMT, 120);

  const auto wybrane = OsobyDoEksportu(*Mag, {id[0], id[2]});
  ASSERT_TRUE(wybrane);
  ASSERT_EQ(wybrane->size(), 2u);
  EXPECT_EQ((*wybrane)[0].Osoba.Nazwisko, "Adamska");
  EXPECT_EQ((*wybrane)[1].Osoba.Nazwisko, QString::fromUtf8("Żółkiewska"));
  EXPECT_EQ(TekstCsv(*wybrane).count('\n'), 3);
}

// The windows' export: the data folder's own files are refused under any
// name; a file that cannot be written leaves nothing behind.
TEST_F(EksportZKartoteki, ZapisDoPlikuIJegoGranice) {
  const QByteArray baza = [&] {
    QFile f(Mag->Plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  ASSERT_FALSE(baza.isEmpty());
  ASSERT_TRUE(QFile::link(Mag->Plik, Tmp.filePath("dowiazanie.csv")));
  const QString odmowy[] = {Mag->Plik,
                            Mag->Plik + "-wal",
                            Katalog() + "/kosmotyp.lock",
                            Katalog() + "/../dane/kosmotyp.sqlite-journal",
                            Tmp.filePath("dowiazanie.csv"),
                            Katalog()};
  for (const QString& cel : odmowy) {
    const auto w = ZapiszEksport(*Mag, cel, TFormatEksportu::Csv);
    ASSERT_FALSE(w) << cel.toStdString();
    EXPECT_EQ(w.Blad().Rodzaj, TRodzajBledu::BledneDane) << cel.toStdString();
  }
  QFile f(Mag->Plik);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), baza);
  EXPECT_FALSE(QFile::exists(Mag->Plik + "-journal"));

  const auto w = ZapiszEksport(*Mag, Tmp.filePath("osoby.aaf"), TFormatEksportu::Aaf);
  ASSERT_TRUE(w) << w.Blad().Komunikat;
  EXPECT_EQ(*w, 0u);
  EXPECT_TRUE(QFile::exists(Tmp.filePath("osoby.aaf")));
  const auto brak = ZapiszEksport(*Mag, Tmp.filePath("brak/osoby.aaf"), TFormatEksportu::Aaf);
  ASSERT_FALSE(brak);
  EXPECT_EQ(brak.Blad().Rodzaj, TRodzajBledu::BladPliku);
  EXPECT_FALSE(QDir(Tmp.filePath("brak")).exists());
}

} // namespace
} // namespace kartoteka

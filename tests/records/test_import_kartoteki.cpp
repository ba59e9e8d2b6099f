// Import into the card index: export and import give back the same card
// index in both formats; a file of another program; every kind of bad input
// refused record by record, and nothing written while any is.
#include "eksport_kartoteki.h"
#include "import_kartoteki.h"
#include "katalog_testowy.h"
#include "miejsca.h"
#include "osoby.h"
#include "panstwa.h"

#include <gtest/gtest.h>

namespace kartoteka {
namespace {

using obliczenia::TCzasZegarowy;

std::vector<TRekordZPliku> Rekordy(const char* tekst, TFormatEksportu format) {
  return RekordyZTekstu(QByteArray(tekst), format);
}

std::size_t LiczbaOsobW(const TMagazyn& mag) {
  const auto l = ListaOsob(mag);
  return l ? l->size() : 0;
}

class ImportKartoteki : public testy::TKatalogTestowy {
protected:
  // A data folder as a new user's is: the gazetteer seeded, no persons.
  std::unique_ptr<TMagazyn> Nowy(const QString& nazwa) {
    return testy::Otworz(Tmp.filePath(nazwa), true);
  }
  // The preview of a file that holds no refused record.
  static TPodgladImportu Przejrzany(const TMagazyn& mag, const std::vector<TRekordZPliku>& r) {
    auto p = PodgladImportu(mag, r);
    EXPECT_TRUE(p && p->MoznaZapisac()) << (p ? TekstPodgladu(*p).toStdString() : "");
    return p ? *p : TPodgladImportu{};
  }
  static std::int32_t Id(const TWynik<std::optional<TMiejsce>>& m) {
    return m && *m ? (*m)->IdMiejsca : 0;
  }
};

// Polish letters, an unknown hour, a namesake, Warsaw mean time (+1:24),
// places of the gazetteer, a Polish place and a foreign one the user added
// (in a country the gazetteer does not know), each format there and back.
TEST_F(ImportKartoteki, EksportIImportDajaTeSamaKartoteke) {
  auto zrodlo = Nowy("zrodlo");
  ASSERT_TRUE(zrodlo);
  TMagazyn& z = *zrodlo;
  const std::int32_t krakow = Id(ZnajdzMiejscePolskie(z, QString::fromUtf8("Kraków")));
  const std::int32_t warszawa = Id(ZnajdzMiejscePolskie(z, "Warszawa"));
  const auto usa = ZnajdzPanstwoWgNazwy(z, "Stany Zjednoczone");
  ASSERT_TRUE(usa && *usa);
  const std::int32_t nowyJork = Id(ZnajdzMiejsceZagraniczne(z, (*usa)->IdPanstwa, "Nowy Jork"));
  // A name the gazetteer tells apart with a comma, which the exchange format
  // cannot carry.
  const std::int32_t rybno =
      Id(ZnajdzMiejscePolskie(z, QString::fromUtf8("Rybno (mazowieckie, 52°34' N)")));
  for (const std::int32_t id : {krakow, warszawa, nowyJork, rybno})
    ASSERT_NE(id, 0);
  const auto wolka = ZapiszMiejsce(
      z, {0, QString::fromUtf8("Wólka Łękawska"), -1262, 3121, RodzajPolski, std::nullopt});
  const auto kraina = DodajPanstwo(z, QString::fromUtf8("Kraina Środkowa"));
  ASSERT_TRUE(wolka && kraina);
  TEdycjaPrzesuniec przes;
  ASSERT_TRUE(DodajPrzesuniecie(przes, 330));
  const auto zelwa = ZapiszMiejsceZPrzesunieciami(
      z, {0, QString::fromUtf8("Żełwa Mała"), -2410, -1530, RodzajZagraniczny, *kraina}, przes);
  ASSERT_TRUE(zelwa);
  const TOsoba osoby[] = {
      {0,
       QString::fromUtf8("Żółkiewska"),
       QString::fromUtf8("Łucja"),
       {1990, 5, 17},
       TCzasZegarowy{14, 30},
       120,
       krakow},
      {0, "Nowak", "Jan", {1975, 1, 2}, std::nullopt, 60, warszawa},
      {0, "Nowak", "Jan", {1980, 7, 1}, TCzasZegarowy{10, 0}, 120, warszawa},
      {0, QString::fromUtf8("Ściegienny"), "", {1918, 1, 15}, TCzasZegarowy{10, 0}, 84, warszawa},
      {0, QString::fromUtf8("Gąsienica"), "Ignacy", {1901, 3, 10}, TCzasZegarowy{6, 0}, 60, *wolka},
      {0, "Smith", "John", {1960, 3, 4}, TCzasZegarowy{9, 15}, -300, nowyJork},
      {0, "Kowalczyk", "Anna", {1930, 6, 1}, TCzasZegarowy{23, 59}, 330, *zelwa},
      {0, QString::fromUtf8("Dąbrowski"), "Jan", {1944, 9, 10}, TCzasZegarowy{13, 52}, 120, rybno},
  };
  for (const TOsoba& o : osoby)
    ASSERT_TRUE(ZapiszOsobe(z, o)) << o.Nazwisko.toStdString();
  const auto wyeksportowane = OsobyDoEksportu(z);
  ASSERT_TRUE(wyeksportowane);

  for (const TFormatEksportu format : {TFormatEksportu::Aaf, TFormatEksportu::Csv}) {
    SCOPED_TRACE(format == TFormatEksportu::Aaf ? "aaf" : "csv");
    const QByteArray plik = TekstEksportu(*wyeksportowane, format);
    auto cel = Nowy(format == TFormatEksportu::Aaf ? "aaf" : "csv");
    ASSERT_TRUE(cel);
    const auto rekordy = RekordyZTekstu(plik, format);
    const auto podglad = PodgladImportu(*cel, rekordy);
    ASSERT_TRUE(podglad);
    EXPECT_EQ(podglad->Nowe, 7u) << TekstPodgladu(*podglad).toStdString();
    EXPECT_EQ(podglad->Imiennicy, 1u);
    EXPECT_EQ(podglad->NoweMiejsca, 2u);
    EXPECT_EQ(podglad->NowePanstwa, 1u);
    const auto wynik = ZapiszImport(*cel, rekordy);
    ASSERT_TRUE(wynik) << wynik.Blad().Komunikat;
    EXPECT_EQ(wynik->Dodane, 8u);

    // The same persons, places, coordinates, countries and offsets: the
    // export of the new folder is the export of the old one, to the byte.
    const auto ponownie = OsobyDoEksportu(*cel);
    ASSERT_TRUE(ponownie);
    EXPECT_EQ(TekstAaf(*ponownie), TekstAaf(*wyeksportowane));
    EXPECT_EQ(TekstCsv(*ponownie), TekstCsv(*wyeksportowane));
    // The gazetteer's places were found, not added again; the user's were
    // added with their kind, and the foreign one with the person's offset.
    const auto osoba = [&](const char* nazwisko) {
      for (const TOsobaEksportu& e : *ponownie)
        if (e.Osoba.Nazwisko == QString::fromUtf8(nazwisko))
          return e;
      return TOsobaEksportu{};
    };
    EXPECT_EQ(Id(ZnajdzMiejscePolskie(*cel, QString::fromUtf8("Kraków"))),
              osoba("Żółkiewska").Osoba.IdMiejsca);
    // Beside Zalesie Górne of the gazetteer, yet a place of its own.
    EXPECT_EQ(osoba("Gąsienica").Miejsce.Nazwa, QString::fromUtf8("Wólka Łękawska"));
    EXPECT_EQ(osoba("Gąsienica").Miejsce.Rodzaj, RodzajPolski);
    const auto k = ZnajdzPanstwoWgNazwy(*cel, QString::fromUtf8("Kraina Środkowa"));
    ASSERT_TRUE(k && *k);
    const auto nowa =
        ZnajdzMiejsceZagraniczne(*cel, (*k)->IdPanstwa, QString::fromUtf8("Żełwa Mała"));
    ASSERT_TRUE(nowa && *nowa);
    EXPECT_EQ(PrzesunieciaMiejsca(*cel, (*nowa)->IdMiejsca).Wartosc(), std::vector<int>{330});

    // The same file again: every person is there already and nothing changes.
    const auto drugi = PodgladImportu(*cel, rekordy);
    ASSERT_TRUE(drugi);
    EXPECT_EQ(drugi->TakieSame, 8u) << TekstPodgladu(*drugi).toStdString();
    const auto wynik2 = ZapiszImport(*cel, rekordy);
    ASSERT_TRUE(wynik2);
    EXPECT_EQ(wynik2->Dodane, 0u);
    EXPECT_EQ(wynik2->Pominiete, 8u);
    EXPECT_EQ(LiczbaOsobW(*cel), 8u);
  }
}

// Fields as other programs write them: a sex, a comment line, country codes,
// upper-case letters, one-digit hours and seconds, a zone left out (the
// Julian day tells it), a summer-time field; a place found by its
// coordinates under another name.
TEST_F(ImportKartoteki, PlikInnegoProgramu) {
  auto mag = Nowy("dane");
  ASSERT_TRUE(mag);
  const char* plik = "#COM: wyeksportowane z innego programu\n"
                     "#A93:Kowalski,Piotr,m,5.11.1962,8:05,Warszawa,PL\n"
                     "#B93:2437974.79514,52N14,21E01,1hE00,0\n"
                     "#A93:M\xC3\xBCller,Hans,m,1.4.1950,23:45:10,M\xC3\xBCnchen,D\n"
                     "#B93:*,48n08'15,11e34'30,1he00,0\n"
                     "#A93:Doe,Jane,f,2.2.1985,*,Ely,USA\n"
                     "#B93:*,39n00,116w00,8hw00,0\n"
                     "#A93:Nowak,Ewa,f,12.12.1970,14:00,Zakopane,Polska\n"
                     "#B93:2440933.041667,49n18,19e57,*,0\n"
                     "#A93:Kowalska,Maria,f,1.6.1995,12:00,Gda\xC5\x84sk,\n"
                     "#B93:2449869.958333,54n21,18e39,1he00,1\n";
  const auto rekordy = Rekordy(plik, TFormatEksportu::Aaf);
  const TPodgladImportu podglad = Przejrzany(*mag, rekordy);
  ASSERT_EQ(podglad.Pozycje.size(), 5u);
  struct {
    int Wiersz;
    const char* Miejsce;
    TZrodloMiejsca Zrodlo;
    std::optional<TCzasZegarowy> Czas;
    std::int32_t Przes;
  } const oczekiwane[] = {
      {2, "Warszawa", TZrodloMiejsca::WgNazwy, TCzasZegarowy{8, 5}, 60},
      {4, "Monachium (Niemcy)", TZrodloMiejsca::WgWspolrzednych, TCzasZegarowy{23, 45}, 60},
      {6, "Ely (Stany Zjednoczone)", TZrodloMiejsca::Nowe, std::nullopt, -480},
      {8, "Zakopane", TZrodloMiejsca::WgNazwy, TCzasZegarowy{14, 0}, 60},
      {10, "Gdańsk", TZrodloMiejsca::WgNazwy, TCzasZegarowy{12, 0}, 120},
  };
  for (std::size_t i = 0; i < std::size(oczekiwane); ++i) {
    const auto& o = oczekiwane[i];
    const TPozycjaImportu& p = podglad.Pozycje[i];
    SCOPED_TRACE(o.Wiersz);
    EXPECT_EQ(p.Rekord.Wiersz, o.Wiersz);
    EXPECT_EQ(p.Stan, TStanImportu::Nowa) << p.Uwagi.toStdString();
    EXPECT_EQ(p.Miejsce, QString::fromUtf8(o.Miejsce));
    EXPECT_EQ(p.Zrodlo, o.Zrodlo);
    EXPECT_EQ(p.Rekord.Osoba.Czas, o.Czas);
    EXPECT_EQ(p.Rekord.Osoba.PrzesGMT, o.Przes);
  }
  const auto wynik = ZapiszImport(*mag, rekordy);
  ASSERT_TRUE(wynik) << wynik.Blad().Komunikat;
  EXPECT_EQ(wynik->Dodane, 5u);
  EXPECT_EQ(wynik->NoweMiejsca, 1u);
  EXPECT_EQ(wynik->NowePanstwa, 0u);
  // The new foreign place carries the record's coordinates and offset.
  const auto usa = ZnajdzPanstwoWgNazwy(*mag, "Stany Zjednoczone");
  ASSERT_TRUE(usa && *usa);
  const auto ely = ZnajdzMiejsceZagraniczne(*mag, (*usa)->IdPanstwa, "Ely");
  ASSERT_TRUE(ely && *ely);
  EXPECT_EQ((*ely)->Szerokosc, 2340);
  EXPECT_EQ((*ely)->Dlugosc, 6960);
  EXPECT_EQ(PrzesunieciaMiejsca(*mag, (*ely)->IdMiejsca).Wartosc(), std::vector<int>{-480});
}

// Every kind of bad input, each refused on its own line with its reason,
// while the good records around it are read; a file with any refused record
// writes nothing.
TEST_F(ImportKartoteki, ZleDaneOdrzucaneRekordPoRekorzie) {
  const QByteArray dobryA = "#A93:Nowak,Jan,*,2.1.1975,10:00,Warszawa,Polska\n"
                            "#B93:*,52n14,21e00,1he00,0\n";
  const QByteArray naglowek = NaglowekCsv.toUtf8() + "\r\n";
  const QByteArray dobryC = "Jan,Nowak,1975-01-02,10:00,Warszawa,Polska,21,52.23,60,,\r\n";
  struct {
    const char* Opis;
    QByteArray Tekst;
    TFormatEksportu Format;
    int Wiersz;        // of the refused record
    const char* Powod; // a part of its reason
  } const przypadki[] = {
      {"urwany .aaf", dobryA + "#A93:Kot,Ala,*,1.1.1990,10:00,Kraków,Polska", TFormatEksportu::Aaf,
       3, "Rekord urwany"},
      {"#A93 po #A93", "#A93:Kot,Ala,*,1.1.1990,10:00,Kraków,Polska\n" + dobryA,
       TFormatEksportu::Aaf, 1, "Rekord urwany"},
      {"urwany cudzysłów CSV", naglowek + dobryC + "\"Ala,Kot,1990-01-01,10:00,Kraków",
       TFormatEksportu::Csv, 3, "cudzysłów"},
      {"za mało pól CSV", naglowek + dobryC + "Ala,Kot,1990-01-01\r\n", TFormatEksportu::Csv, 3,
       "kolumn nagłówka (11)"},
      {"31 lutego",
       dobryA + "#A93:Kot,Ala,*,31.2.1990,10:00,Kraków,Polska\n#B93:*,50n04,19e56,1he00,0",
       TFormatEksportu::Aaf, 3, "Podaj prawidłową datę. W pliku: 1990-02-31."},
      {"rok 1899", naglowek + "Ala,Kot,1899-12-31,,Kraków,Polska,19.9,50.1,60,,\r\n" + dobryC,
       TFormatEksportu::Csv, 2, "Rok urodzenia musi być z zakresu 1900..2050."},
      {"data nie datą", naglowek + dobryC + "Ala,Kot,wczoraj,,Kraków,Polska,19.9,50.1,60,,\r\n",
       TFormatEksportu::Csv, 3, "oczekiwana RRRR-MM-DD"},
      {"godzina 25:00",
       dobryA + "#A93:Kot,Ala,*,1.1.1990,25:00,Kraków,Polska\n#B93:*,50n04,19e56,1he00,0",
       TFormatEksportu::Aaf, 3, "Podaj prawidłową godzinę."},
      {"wiersz 10 MB", naglowek + QByteArray(10 * 1024 * 1024, 'x') + "\r\n" + dobryC,
       TFormatEksportu::Csv, 2, "więcej niż 65536"},
      {"plik binarny",
       QByteArray("\x7f"
                  "ELF\x02\x01\x01\x00\x00\x00\x00\n#A93:",
                  15) +
           dobryA,
       TFormatEksportu::Aaf, 1, "plik binarny"},
      {"Windows-1250",
       dobryA + "#A93:\xAF\xF3\xB3kiewska,\xA3ucja,*,17.5.1990,14:30,Krak\xF3w,Polska\n"
                "#B93:*,50n04,19e56,2he00,0\n",
       TFormatEksportu::Aaf, 3, "UTF-8"},
      {"UTF-16", QByteArray("\xFF\xFE", 2) + QString(NaglowekCsv).toUtf8(), TFormatEksportu::Csv, 1,
       "UTF-16"},
      {"bez nagłówka", dobryC, TFormatEksportu::Csv, 1, "nie jest nagłówkiem"},
      {"zagraniczna bez strefy",
       dobryA + "#A93:Doe,Jane,*,1.1.1990,10:00,Paryż,Francja\n"
                "#B93:*,48n51,2e21,*,0\n",
       TFormatEksportu::Aaf, 3, "Brak przesunięcia GMT"},
  };
  auto mag = testy::Otworz(Katalog());
  ASSERT_TRUE(mag);
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    const auto rekordy = RekordyZTekstu(p.Tekst, p.Format);
    const auto podglad = PodgladImportu(*mag, rekordy);
    ASSERT_TRUE(podglad);
    EXPECT_EQ(podglad->Bledy, 1u) << TekstPodgladu(*podglad).toStdString();
    for (const TPozycjaImportu& poz : podglad->Pozycje) {
      if (poz.Stan != TStanImportu::Blad)
        continue;
      EXPECT_EQ(poz.Rekord.Wiersz, p.Wiersz);
      EXPECT_TRUE(poz.Uwagi.contains(QString::fromUtf8(p.Powod))) << poz.Uwagi.toStdString();
    }
    const auto wynik = ZapiszImport(*mag, rekordy);
    ASSERT_FALSE(wynik);
    EXPECT_EQ(wynik.Blad().Rodzaj, TRodzajBledu::BledneDane);
    EXPECT_EQ(LiczbaOsobW(*mag), 0u);
    EXPECT_FALSE(ListaMiejsc(*mag, RodzajPolski).Wartosc().size());
  }
}

// What Polish spreadsheets save: semicolons, decimal commas, day-first dates,
// columns in another order, a quoted name with a semicolon, a byte order mark.
TEST_F(ImportKartoteki, CsvZeSrednikami) {
  auto mag = Nowy("dane");
  ASSERT_TRUE(mag);
  const char* plik =
      "\xEF\xBB\xBFnazwisko;imie;data;czas;miejscowosc;panstwo;szerokosc;dlugosc;"
      "przesuniecie\r\n"
      "\"Nowak; z domu Kot\";Anna;17.05.1990;9:30;Krak\xC3\xB3w;;50,066667;19,933333;"
      "120\r\n"
      "Nowak;Jan;1975-01-02;;Nowa Wie\xC5\x9B Testowa;Polska;52,5;20,25;\r\n";
  const auto rekordy = Rekordy(plik, TFormatEksportu::Csv);
  const TPodgladImportu podglad = Przejrzany(*mag, rekordy);
  ASSERT_EQ(podglad.Pozycje.size(), 2u);
  const TPozycjaImportu& a = podglad.Pozycje[0];
  EXPECT_EQ(a.Rekord.Osoba.Nazwisko, "Nowak; z domu Kot");
  EXPECT_EQ(a.Rekord.Osoba.Data, (obliczenia::TDataKalendarzowa{1990, 5, 17}));
  EXPECT_EQ(a.Miejsce, QString::fromUtf8("Kraków"));
  EXPECT_EQ(a.Rekord.Osoba.PrzesGMT, 120);
  const TPozycjaImportu& b = podglad.Pozycje[1];
  EXPECT_EQ(b.Rekord.Wiersz, 3);
  EXPECT_FALSE(b.Rekord.Osoba.Czas);
  EXPECT_FALSE(b.Rekord.Osoba.PrzesGMT); // a Polish birth's offset left to be settled
  EXPECT_EQ(b.Zrodlo, TZrodloMiejsca::Nowe);
  EXPECT_EQ(b.Rekord.Miejsce.Szerokosc, 3150);
  EXPECT_EQ(b.Rekord.Miejsce.Dlugosc, -1215);
  ASSERT_TRUE(ZapiszImport(*mag, rekordy));
  EXPECT_EQ(LiczbaOsobW(*mag), 2u);
}

} // namespace
} // namespace kartoteka

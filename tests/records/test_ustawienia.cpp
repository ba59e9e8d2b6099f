// The calculation settings in the data folder's database: kept across a
// restart, refused when out of range, a row damaged by hand costing only its
// own setting, and an old database upgraded with every row kept.
#include "katalog_testowy.h"
#include "magazyn.h"
#include "schemat.h"
#include "ustawienia.h"
#include "wykresy_ustawien.h"

#include <QDir>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace kartoteka {
namespace {

using testy::Otworz;
using wykres::TUstawieniaObliczen;
using wykres::UstawieniaDomyslne;

class Ustawienia : public testy::TKatalogTestowy {};

TUstawieniaObliczen Zmienione() {
  TUstawieniaObliczen u = UstawieniaDomyslne();
  u.SystemDomow = 'W';
  u.CzasDynamiczny = false;
  u.WezelPrawdziwy = true;
  u.OrbyUrodz[0] = 10.5;
  u.OrbyUrodz[16] = 0.1; // the parallels
  u.OrbyPorown[9] = 3.3;
  u.OrbyTranzytow[15] = 0;
  u.DodatekPunktu[1] = 2.5;
  u.DodatekPunktu[16] = 15;
  u.Wlaczony[1] = false;
  u.Wlaczony[12] = false;
  return u;
}

void Wykonaj(const TMagazyn& mag, const QString& sql) {
  QSqlQuery q(mag.Baza());
  ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
}

TEST_F(Ustawienia, NowaBazaDajeDomyslneAZapisanePrzetrwajaRestart) {
  {
    auto mag = Otworz(Katalog());
    ASSERT_TRUE(mag);
    auto o = CzytajUstawienia(*mag);
    ASSERT_TRUE(o) << o.Blad().Komunikat;
    EXPECT_EQ(o->Ustawienia, UstawieniaDomyslne());
    EXPECT_TRUE(o->Ostrzezenia.isEmpty());
    ASSERT_TRUE(ZapiszUstawienia(*mag, Zmienione()));
  }
  auto mag = Otworz(Katalog());
  ASSERT_TRUE(mag);
  auto o = CzytajUstawienia(*mag);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->Ustawienia, Zmienione());
  EXPECT_TRUE(o->Ostrzezenia.isEmpty()) << o->Ostrzezenia.join('\n').toStdString();
  // Writing the defaults back restores them exactly.
  ASSERT_TRUE(ZapiszUstawienia(*mag, UstawieniaDomyslne()));
  EXPECT_EQ(CzytajUstawienia(*mag)->Ustawienia, UstawieniaDomyslne());
}

TEST_F(Ustawienia, WartosciPozaZakresemSaOdrzucaneBezZapisu) {
  struct TPrzypadek {
    const char* Opis;
    void (*Zmien)(TUstawieniaObliczen&);
    const char* Slowo; // in the message
  };
  const TPrzypadek przypadki[] = {
      {"ujemny orb", [](TUstawieniaObliczen& u) { u.OrbyUrodz[9] = -1; }, "kwadratura"},
      {"orb ponad 15°", [](TUstawieniaObliczen& u) { u.OrbyPorown[0] = 15.5; }, "porównania"},
      {"orb NaN", [](TUstawieniaObliczen& u) { u.OrbyTranzytow[11] = std::nan(""); }, "tranzytów"},
      {"dodatek punktu", [](TUstawieniaObliczen& u) { u.DodatekPunktu[2] = 20; }, "punktowi 2"},
      {"system domów", [](TUstawieniaObliczen& u) { u.SystemDomow = 'X'; }, "system domów"},
  };
  auto mag = Otworz(Katalog());
  ASSERT_TRUE(mag);
  ASSERT_TRUE(ZapiszUstawienia(*mag, Zmienione()));
  for (const TPrzypadek& p : przypadki) {
    TUstawieniaObliczen u = Zmienione();
    u.SystemDomow = 'K';
    p.Zmien(u);
    auto s = ZapiszUstawienia(*mag, u);
    ASSERT_FALSE(s) << p.Opis;
    EXPECT_TRUE(ZdanieBledu(s.Blad()).contains(QString::fromUtf8(p.Slowo)))
        << p.Opis << ": " << s.Blad().Komunikat;
    EXPECT_EQ(CzytajUstawienia(*mag)->Ustawienia, Zmienione()) << p.Opis;
  }
}

// A row edited in the sqlite3 shell: that setting falls back to its default
// with a message naming the row; every other stored setting holds.
TEST_F(Ustawienia, UszkodzonyWierszDajeDomyslnaWartoscIKomunikat) {
  struct TPrzypadek {
    const char* Klucz;
    const char* Wartosc;
    void (*Oczekiwane)(TUstawieniaObliczen&); // from Zmienione()
  };
  const TPrzypadek przypadki[] = {
      {"SystemDomow", "X", [](TUstawieniaObliczen& u) { u.SystemDomow = 'P'; }},
      {"SystemDomow", "Placidus", [](TUstawieniaObliczen& u) { u.SystemDomow = 'P'; }},
      {"SystemDomow", "ą", [](TUstawieniaObliczen& u) { u.SystemDomow = 'P'; }},
      {"CzasDynamiczny", "1", [](TUstawieniaObliczen& u) { u.CzasDynamiczny = true; }},
      {"WezelPrawdziwy", "prawdziwy", [](TUstawieniaObliczen& u) { u.WezelPrawdziwy = false; }},
      {"OrbyUrodz.0", "dziesięć",
       [](TUstawieniaObliczen& u) { u.OrbyUrodz[0] = UstawieniaDomyslne().OrbyUrodz[0]; }},
      {"OrbyUrodz.16", "",
       [](TUstawieniaObliczen& u) { u.OrbyUrodz[16] = UstawieniaDomyslne().OrbyUrodz[16]; }},
      {"OrbyPorown.9", "-3",
       [](TUstawieniaObliczen& u) { u.OrbyPorown[9] = UstawieniaDomyslne().OrbyPorown[9]; }},
      {"OrbyTranzytow.15", "15.01",
       [](TUstawieniaObliczen& u) {
         u.OrbyTranzytow[15] = UstawieniaDomyslne().OrbyTranzytow[15];
       }},
      {"OrbyTranzytow.15", "inf",
       [](TUstawieniaObliczen& u) {
         u.OrbyTranzytow[15] = UstawieniaDomyslne().OrbyTranzytow[15];
       }},
      {"OrbyTranzytow.15", "nan",
       [](TUstawieniaObliczen& u) {
         u.OrbyTranzytow[15] = UstawieniaDomyslne().OrbyTranzytow[15];
       }},
      {"DodatekPunktu.1", "2,5",
       [](TUstawieniaObliczen& u) { u.DodatekPunktu[1] = UstawieniaDomyslne().DodatekPunktu[1]; }},
      {"Wlaczony.1", "może", [](TUstawieniaObliczen& u) { u.Wlaczony[1] = true; }},
      {"OrbyPorown.16", "3", [](TUstawieniaObliczen&) {}}, // no such kind there
      {"DodatekPunktu.0", "3", [](TUstawieniaObliczen&) {}},
      {"Kolor", "zielony", [](TUstawieniaObliczen&) {}},
  };
  const TUstawieniaObliczen domyslne = UstawieniaDomyslne();
  auto mag = Otworz(Katalog());
  ASSERT_TRUE(mag);
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.Klucz) + " = " + p.Wartosc);
    ASSERT_TRUE(ZapiszUstawienia(*mag, Zmienione()));
    QSqlQuery q(mag->Baza());
    q.prepare("INSERT OR REPLACE INTO Ustawienia (Klucz, Wartosc) VALUES (?, ?)");
    q.addBindValue(QString::fromUtf8(p.Klucz));
    q.addBindValue(QString::fromUtf8(p.Wartosc));
    ASSERT_TRUE(q.exec());
    auto o = CzytajUstawienia(*mag);
    ASSERT_TRUE(o) << o.Blad().Komunikat;
    TUstawieniaObliczen oczekiwane = Zmienione();
    p.Oczekiwane(oczekiwane);
    EXPECT_EQ(o->Ustawienia, oczekiwane);
    ASSERT_EQ(o->Ostrzezenia.size(), 1);
    EXPECT_TRUE(o->Ostrzezenia[0].contains(QString("„%1”").arg(p.Klucz)))
        << o->Ostrzezenia[0].toStdString();
  }
  // Many unknown keys (a database another program wrote into): one sentence
  // with their count and the first names, not a line each on every call.
  ASSERT_TRUE(ZapiszUstawienia(*mag, Zmienione()));
  Wykonaj(*mag,
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
          "INSERT INTO Ustawienia (Klucz, Wartosc) SELECT 'Obcy.' || (100000 + i), 'x' FROM n");
  {
    auto o = CzytajUstawienia(*mag);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->Ustawienia, Zmienione());
    ASSERT_EQ(o->Ostrzezenia.size(), 1) << o->Ostrzezenia.mid(0, 3).join('\n').toStdString();
    EXPECT_EQ(o->Ostrzezenia[0], "Nieznanych ustawień w bazie danych: 10000 (pierwsze: "
                                 "„Obcy.100001”, „Obcy.100002”, „Obcy.100003”); pominięto je.");
  }
  Wykonaj(*mag, "DELETE FROM Ustawienia WHERE Klucz LIKE 'Obcy.%'");
  // A value with the wrong storage type (a number where text is kept) still reads.
  Wykonaj(*mag, "UPDATE Ustawienia SET Wartosc = 7 WHERE Klucz = 'OrbyUrodz.0'");
  EXPECT_EQ(CzytajUstawienia(*mag)->Ustawienia.OrbyUrodz[0], 7.0);
  // Every row gone: the defaults, no message.
  Wykonaj(*mag, "DELETE FROM Ustawienia");
  auto o = CzytajUstawienia(*mag);
  EXPECT_EQ(o->Ustawienia, domyslne);
  EXPECT_TRUE(o->Ostrzezenia.isEmpty());
}

// A database of the version before the settings: upgraded in place on
// opening, the persons kept, the settings at their defaults, then writable.
TEST_F(Ustawienia, StaraBazaDostajeTabeleUstawien) {
  ASSERT_TRUE(QDir().mkpath(Katalog()));
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "stara");
    db.setDatabaseName(QDir(Katalog()).filePath(NazwaPlikuBazy));
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    for (int w = 1; w <= 5; ++w)
      for (const QString& polecenie : KrokiMigracji(w))
        ASSERT_TRUE(q.exec(polecenie)) << polecenie.toStdString();
    for (const char* polecenie :
         {"INSERT INTO Miejsca (Nazwa, Dlugosc, Szerokosc, Rodzaj) VALUES ('Kraków', -1196, 3004, "
          "1)",
          "INSERT INTO Osoby (Nazwisko, Imie, Data, Czas, PrzesGMT, IdMiejsca) VALUES ('Nowak', "
          "'Anna', '1980-05-17', '14:25', 120, 1)",
          "PRAGMA user_version = 5"})
      ASSERT_TRUE(q.exec(polecenie)) << polecenie;
    db.close();
  }
  QSqlDatabase::removeDatabase("stara");
  {
    auto mag = Otworz(Katalog());
    ASSERT_TRUE(mag);
    QSqlQuery q(mag->Baza());
    ASSERT_TRUE(q.exec("SELECT (SELECT user_version FROM pragma_user_version), "
                       "group_concat(Nazwisko || ' ' || Imie || ' ' || Data || ' ' || Czas) "
                       "FROM Osoby"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), WersjaSchematu);
    EXPECT_EQ(q.value(1).toString(), "Nowak Anna 1980-05-17 14:25");
    auto o = CzytajUstawienia(*mag);
    ASSERT_TRUE(o) << o.Blad().Komunikat;
    EXPECT_EQ(o->Ustawienia, UstawieniaDomyslne());
    ASSERT_TRUE(ZapiszUstawienia(*mag, Zmienione()));
  }
  auto mag = Otworz(Katalog());
  ASSERT_TRUE(mag);
  EXPECT_EQ(CzytajUstawienia(*mag)->Ustawienia, Zmienione());
}

// The windows' charts follow the settings stored at the moment they are
// computed: a change written between two charts reaches the second one.
TEST_F(Ustawienia, WykresyLiczoneWedlugZapisanychUstawien) {
  auto mag = Otworz(Katalog());
  ASSERT_TRUE(mag);
  wykres::TDaneKosmotypuUrodz a, b;
  a.DataCzas = obliczenia::ZakodujDateCzas({1980, 5, 17}, {14, 25});
  a.PrzesGMT = 120;
  a.Dlug = -1197;
  a.Szer = 3004;
  b = a;
  b.DataCzas = obliczenia::ZakodujDateCzas({2020, 3, 20}, {3, 50});
  const TLiczenieWykresow liczenie = LiczenieZMagazynu(*mag);
  EXPECT_EQ(*liczenie.Urodz(a), *wykres::ObliczWykresUrodz(a, UstawieniaDomyslne()));
  ASSERT_TRUE(ZapiszUstawienia(*mag, Zmienione()));
  const auto urodz = liczenie.Urodz(a);
  ASSERT_TRUE(urodz);
  EXPECT_EQ(urodz->SystemDomow, 'W');
  EXPECT_EQ(*urodz, *wykres::ObliczWykresUrodz(a, Zmienione()));
  EXPECT_EQ(*liczenie.Porown(a, b), *wykres::ObliczWykresPorown(a, b, Zmienione()));
  // A damaged row costs its own setting only; the chart is still computed.
  Wykonaj(*mag, "UPDATE Ustawienia SET Wartosc = 'Q' WHERE Klucz = 'SystemDomow'");
  EXPECT_EQ(liczenie.Urodz(a)->SystemDomow, 'P');
}

} // namespace
} // namespace kartoteka

// "Kopia zapasowa…", "Przywróć z kopii…" and the offer of a backup before an
// upgrade, under scripted dialogs: what is asked, what is said, and the
// program's own store reading the restored card index.
#include "katalog_testowy.h"
#include "kopia_okna.h"
#include "miejsca.h"
#include "osoby.h"

#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace kartoteka {
namespace {

class KopiaOkna : public testy::TKatalogTestowy {
protected:
  QString Wybrany;              // the file the dialogs choose (both ways); empty: cancelled
  std::vector<bool> Odpowiedzi; // the answers to the questions, in turn (then: no)
  QStringList Pytania, Komunikaty, Powiadomienia;

  podstawa::TDialogi Dialogi() {
    podstawa::TDialogi d;
    d.PlikDoZapisu = [this](QWidget*, const podstawa::TZapytaniePliku& z) {
      EXPECT_EQ(z.Rozszerzenia.value(0), "kopia");
      return podstawa::TWybranyPlik{Wybrany, 0};
    };
    d.PlikDoOdczytu = [this](QWidget*, const podstawa::TZapytaniePliku&) { return Wybrany; };
    d.Zapytaj = [this](QWidget*, const QString& p) {
      Pytania << p;
      const bool tak = !Odpowiedzi.empty() && Odpowiedzi.front();
      if (!Odpowiedzi.empty())
        Odpowiedzi.erase(Odpowiedzi.begin());
      return tak;
    };
    d.Komunikat = [this](QWidget*, const QString& t) { Komunikaty << t; };
    d.Powiadom = [this](QWidget*, const QString& t) { Powiadomienia << t; };
    return d;
  }
  static QStringList Nazwiska(const TMagazyn& mag) {
    QSqlQuery q(mag.Baza());
    QStringList n;
    EXPECT_TRUE(q.exec("SELECT Nazwisko FROM Osoby ORDER BY Nazwisko"));
    while (q.next())
      n << q.value(0).toString();
    return n;
  }
};

TEST_F(KopiaOkna, KopiaIPrzywrocenieWOtwartymMagazynie) {
  auto mag = testy::Otworz(Katalog());
  ASSERT_TRUE(mag);
  const auto krakow =
      ZapiszMiejsce(*mag, {0, QStringLiteral("Kraków"), -1196, 3004, RodzajPolski, std::nullopt});
  ASSERT_TRUE(krakow);
  ASSERT_TRUE(ZapiszOsobe(*mag, {0, "Nowak", "Jan", {1975, 1, 2}, std::nullopt, 60, *krakow}));
  const QString ini = Tmp.filePath("kosmotyp.ini");
  {
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[UstawDruk]\nRodzajDruk=2\n");
  }
  Wybrany = Tmp.filePath("kartoteka.kopia");
  ASSERT_TRUE(ZapiszKopieZapasowa(nullptr, Dialogi(), mag->Katalog, ini));
  ASSERT_EQ(Powiadomienia.size(), 1);
  EXPECT_TRUE(
      Powiadomienia[0].contains(QStringLiteral("Zapisano kopię zapasową kartoteki w pliku")));
  EXPECT_TRUE(Powiadomienia[0].contains(QStringLiteral("liczba osób: 1")));
  // The database itself is refused as the copy's file.
  Wybrany = mag->Plik;
  EXPECT_FALSE(ZapiszKopieZapasowa(nullptr, Dialogi(), mag->Katalog, ini));
  EXPECT_EQ(Komunikaty.size(), 1);

  ASSERT_TRUE(ZapiszOsobe(*mag, {0, "Kowalska", "Ewa", {1980, 3, 4}, std::nullopt, 60, *krakow}));
  QFile::remove(ini);
  int zmiany = 0;
  QObject::connect(&mag->Zmiany, &TZmianyKartoteki::Zmieniono, [&] { ++zmiany; });
  // A list of the program reading the card index as it is restored.
  QSqlQuery lista(mag->Baza());
  lista.setForwardOnly(true);
  ASSERT_TRUE(lista.exec("SELECT Nazwisko FROM Osoby") && lista.next());

  // "Nie": nothing changes.
  Wybrany = Tmp.filePath("kartoteka.kopia");
  Odpowiedzi = {false};
  EXPECT_FALSE(PrzywrocKopieZapasowa(nullptr, Dialogi(), *mag, ini));
  ASSERT_EQ(Pytania.size(), 1);
  EXPECT_TRUE(Pytania[0].contains(QStringLiteral("Czy przywrócić kartotekę z kopii zapasowej")));
  EXPECT_TRUE(Pytania[0].contains(QStringLiteral("Liczba osób w kopii: 1.")));
  EXPECT_TRUE(Pytania[0].contains(mag->Katalog));
  EXPECT_EQ(zmiany, 0);
  EXPECT_EQ(Nazwiska(*mag), (QStringList{"Kowalska", "Nowak"}));

  // "Tak": the program's own connection reads the copy's card index.
  Odpowiedzi = {true};
  EXPECT_TRUE(PrzywrocKopieZapasowa(nullptr, Dialogi(), *mag, ini));
  lista.finish();
  EXPECT_EQ(zmiany, 1);
  EXPECT_EQ(Nazwiska(*mag), QStringList{"Nowak"});
  EXPECT_TRUE(Komunikaty.size() == 1) << Komunikaty.join('\n').toStdString();
  ASSERT_EQ(Powiadomienia.size(), 2);
  EXPECT_TRUE(Powiadomienia[1].contains(QStringLiteral("Przywrócono kartotekę z kopii zapasowej")));
  EXPECT_TRUE(Powiadomienia[1].contains(QStringLiteral("Poprzednia baza danych jest zachowana")));
  QFile f(ini);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "[UstawDruk]\nRodzajDruk=2\n");
  // And writes on.
  EXPECT_TRUE(ZapiszOsobe(*mag, {0, "Wiśniewska", "Ala", {1990, 1, 1}, std::nullopt, 60, *krakow}));

  // A cancelled file dialog asks nothing.
  Wybrany.clear();
  EXPECT_FALSE(PrzywrocKopieZapasowa(nullptr, Dialogi(), *mag, ini));
  EXPECT_EQ(Pytania.size(), 2);
}

TEST_F(KopiaOkna, PrzedUaktualnieniemProgramProponujeKopie) {
  testy::ZalozBazeWersji(Katalog(), 8,
                         {"INSERT INTO Miejsca (IdMiejsca, Nazwa, Dlugosc, Szerokosc, Rodzaj) "
                          "VALUES (1, 'Gniezno', -1076, 3152, 1)",
                          "INSERT INTO Osoby (Nazwisko, Imie, Data, IdMiejsca) VALUES "
                          "('Dawna', 'Ewa', '1920-02-03', 1)"});
  // "Nie": no file.
  Wybrany = Tmp.filePath("przed.kopia");
  Odpowiedzi = {false};
  ZaproponujKopiePrzedUaktualnieniem(nullptr, Dialogi(), Katalog(), {});
  ASSERT_EQ(Pytania.size(), 1);
  EXPECT_EQ(Pytania[0], PytanieOKopiePrzedUaktualnieniem(Katalog(), 8));
  EXPECT_TRUE(
      Pytania[0].contains(QStringLiteral("wcześniejszej wersji programu (wersja danych 8)")));
  EXPECT_FALSE(QFile::exists(Wybrany));

  // "Tak", the file dialog cancelled: asked again; "Tak" and a file: written.
  Pytania.clear();
  Odpowiedzi = {true, true};
  const QString plik = Wybrany;
  int wybory = 0;
  auto d = Dialogi();
  d.PlikDoZapisu = [&](QWidget*, const podstawa::TZapytaniePliku&) {
    return podstawa::TWybranyPlik{++wybory == 1 ? QString() : plik, 0};
  };
  ZaproponujKopiePrzedUaktualnieniem(nullptr, d, Katalog(), {});
  EXPECT_EQ(Pytania.size(), 2);
  ASSERT_TRUE(QFile::exists(plik));
  // The copy holds the database as it was, of version 8.
  ASSERT_TRUE(PrzywrocKopie(plik, Tmp.filePath("z-kopii")));
  {
    auto mag = testy::Otworz(Tmp.filePath("z-kopii"));
    ASSERT_TRUE(mag);
    EXPECT_EQ(Nazwiska(*mag), QStringList{"Dawna"});
  }

  // Brought up to date, nothing is asked any more; nor of a new folder.
  ASSERT_TRUE(testy::Otworz(Katalog()));
  Pytania.clear();
  ZaproponujKopiePrzedUaktualnieniem(nullptr, Dialogi(), Katalog(), {});
  ZaproponujKopiePrzedUaktualnieniem(nullptr, Dialogi(), Tmp.filePath("nowy"), {});
  EXPECT_TRUE(Pytania.isEmpty());
  EXPECT_FALSE(QFile::exists(Tmp.filePath("nowy")));
}

} // namespace
} // namespace kartoteka

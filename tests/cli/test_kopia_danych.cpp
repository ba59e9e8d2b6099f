// kosmotyp-oblicz dane --kopia and --przywroc, run in-process: a folder and
// the program's settings back after both were deleted, and the targets,
// copies and folders that are refused.
#include "blokada.h"
#include "katalog_danych_testow.h"
#include "miejsca.h"
#include "osoby.h"
#include "uruchom_polecenie.h"
#include "ustaw_druk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// Runs the dane subcommand. Each call returns the exit code, standard output and standard error.
const auto Dane = testy_cli::Polecenie("dane");

class KopiaDanych : public testy_cli::TKatalogDanychTestow {
protected:
  // The one-person folder is opened once for the whole suite, so each test must leave its database
  // as it found it. Restores go to other folders.
  static void SetUpTestSuite() { OtworzKatalogJednejOsoby(); }
  // A file that cannot be opened reads as a marker text, so a missing file never equals expected
  // content such as an empty file.
  static QByteArray Tresc(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(brak pliku)");
  }
  static QByteArray Tresc(const std::string& sciezka) {
    return Tresc(QString::fromStdString(sciezka));
  }
  // Lists everyone in a folder's database as "first last". If the store fails to open, the failure
  // is recorded and the list is empty.
  static QStringList Osoby(const std::string& katalog) {
    auto mag = kartoteka::OtworzMagazyn(QString::fromStdString(katalog));
    EXPECT_TRUE(mag) << mag.Blad().Komunikat;
    QStringList n;
    if (!mag)
      return n;
    QSqlQuery q((*mag)->Baza());
    q.exec("SELECT Imie || ' ' || Nazwisko FROM Osoby");
    while (q.next())
      n << q.value(0).toString();
    return n;
  }
};

TEST_F(KopiaDanych, KatalogIUstawieniaWracajaPoUsunieciu) {
  const QString ini = wydruki::PlikIniProgramuGlownego();
  ASSERT_TRUE(ini.endsWith(QStringLiteral("/kosmotyp/kosmotyp.ini"))) << ini.toStdString();
  // Creates the settings file's folder so the file can be written.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(ini).absolutePath()));
  {
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Known settings, so that their return after deletion can be checked byte for byte.
    f.write("[UstawDruk]\nRodzajDruk=2\n");
  }
  const std::string kopia = Sciezka("kartoteka.kopia");
  const auto zapis = Dane({"--katalog", KatalogDanych(), "--kopia", kopia});
  ASSERT_EQ(zapis.Kod, 0) << zapis.Bledy;
  EXPECT_EQ(zapis.Wy, "Zapisano kopię zapasową katalogu danych „" + KatalogDanych() +
                          "” (1 osobę, z plikiem ustawień) w pliku „" + kopia + "”.\n");

  // A folder two levels deep that does not exist yet.
  const std::string nowy = Sciezka("nowy/dane");
  // The settings are deleted first, so only the restore can bring them back.
  ASSERT_TRUE(QFile::remove(ini));
  const auto przywrocenie = Dane({"--katalog", nowy, "--przywroc", kopia});
  ASSERT_EQ(przywrocenie.Kod, 0) << przywrocenie.Bledy;
  EXPECT_EQ(przywrocenie.Wy, "Przywrócono kopię zapasową „" + kopia +
                                 "” (1 osobę) do katalogu "
                                 "danych „" +
                                 nowy + "”.\n");
  EXPECT_EQ(Osoby(nowy), QStringList{QStringLiteral("Łucja Żółkiewska")});
  EXPECT_EQ(Tresc(ini), "[UstawDruk]\nRodzajDruk=2\n");

  // Again over it: the database it replaced is named.
  const auto drugie = Dane({"--katalog", nowy, "--przywroc", kopia});
  ASSERT_EQ(drugie.Kod, 0) << drugie.Bledy;
  // Only the start of the preserved file's name is checked.
  EXPECT_NE(drugie.Wy.find("Poprzednia baza danych jest zachowana w pliku „" + nowy +
                           "/kosmotyp-sprzed-przywrocenia-"),
            std::string::npos)
      << drugie.Wy;
}

TEST_F(KopiaDanych, OdmowyNieZmieniajaDanych) {
  const std::string baza = KatalogDanych() + "/kosmotyp.sqlite";
  // Snapshot of the database. Every refusal below must leave it byte for byte the same.
  const QByteArray przed = Tresc(baza);
  const std::string dobra = Sciezka("dobra.kopia");
  ASSERT_EQ(Dane({"--katalog", KatalogDanych(), "--kopia", dobra}).Kod, 0);
  QByteArray obcieta = Tresc(dobra);
  // Dropping the last 100 bytes gives a copy that starts like a real one but is incomplete.
  obcieta.chop(100);
  {
    QFile f(QString::fromStdString(Sciezka("obcieta.kopia")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obcieta);
  }
  // Each case holds the options that follow --katalog, the expected exit code, and a fragment of
  // the error text. Code 2 marks refused input and code 6 a file that cannot be written.
  struct {
    std::vector<std::string> Opcje;
    int Kod;
    const char* Komunikat;
  } const przypadki[] = {
      {{"--kopia", baza}, 2, "zapis zniszczyłby kartotekę"},
      {{"--kopia", baza + "-wal"}, 2, "zapis zniszczyłby"},
      {{"--kopia", KatalogDanych()}, 2, "folder"},
      {{"--kopia", ""}, 2, "wymaga nazwy pliku"},
      {{"--kopia", Sciezka("brak/k.kopia")}, 6, "nie można zapisać pliku"},
      {{"--kopia", dobra, "--przywroc", dobra}, 2, "wykluczają się"},
      {{"--przywroc", Sciezka("obcieta.kopia")}, 2, "jest uszkodzona albo niepełna"},
      {{"--przywroc", baza}, 2, "nie jest kopią zapasową programu Kosmotyp"},
      {{"--przywroc", Sciezka("nie-ma.kopia")}, 2, "nie ma takiego pliku"},
      {{"--przywroc", ""}, 2, "wymaga nazwy pliku"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.Komunikat);
    auto opcje = p.Opcje;
    opcje.insert(opcje.begin(), {"--katalog", KatalogDanych()});
    const auto w = Dane(opcje);
    EXPECT_EQ(w.Kod, p.Kod);
    EXPECT_NE(w.Bledy.find(p.Komunikat), std::string::npos) << w.Bledy;
    // A refusal prints nothing to standard output.
    EXPECT_TRUE(w.Wy.empty()) << w.Wy;
    EXPECT_EQ(Tresc(baza), przed);
  }
  // The desktop program at work on the folder.
  auto blokada = kartoteka::ZablokujKatalog(QString::fromStdString(KatalogDanych()));
  ASSERT_TRUE(blokada);
  const auto zajety = Dane({"--katalog", KatalogDanych(), "--przywroc", dobra});
  EXPECT_EQ(zajety.Kod, 1);
  EXPECT_NE(zajety.Bledy.find("pracuje na nim program Kosmotyp"), std::string::npos)
      << zajety.Bledy;
  EXPECT_EQ(Tresc(baza), przed);
  // Its backup may be taken meanwhile.
  EXPECT_EQ(Dane({"--katalog", KatalogDanych(), "--kopia", Sciezka("w-pracy.kopia")}).Kod, 0);
}

} // namespace

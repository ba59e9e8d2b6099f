// kosmotyp-oblicz dane, run in-process on temporary data directories.
#include "katalog_danych_testow.h"
#include "miejsca.h"
#include "osoby.h"
#include "polecenia.h"
#include "uruchom_polecenie.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Each call of Dane runs the "dane" command in-process with the given options and returns a result
// whose Kod, Wy and Bledy these tests read as the exit code, the standard output and the error
// output.
const auto Dane = testy_cli::Polecenie("dane");

// A first run on a folder that does not exist yet creates the database, checks it and prints one
// "name, tab, count" line per table, so a new database shows "Osoby\t0".
TEST(PolecenieDane, ZakladaSprawdzaILiczy) {
  QTemporaryDir tmp;
  // filePath only builds the path and does not create "dane", so the command itself has to make
  // the folder.
  const std::string katalog = tmp.filePath("dane").toStdString();
  const auto w = Dane({"--katalog", katalog});
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_NE(w.Wy.find("Utworzono nową bazę danych"), std::string::npos) << w.Wy;
  EXPECT_NE(w.Wy.find("Sprawdzenie spójności: ok"), std::string::npos);
  EXPECT_NE(w.Wy.find("\nOsoby\t0\n"), std::string::npos);
  // The description tables hold the texts delivered with the program.
  EXPECT_NE(w.Wy.find("\nDomyPorown\t"), std::string::npos);
  // The second run uses the "--katalog=value" spelling. Because the database made by the first run
  // is still there, no "Utworzono" line may appear.
  const auto drugi = Dane({"--katalog=" + katalog});
  ASSERT_EQ(drugi.Kod, 0) << drugi.Bledy;
  EXPECT_EQ(drugi.Wy.find("Utworzono"), std::string::npos);
}

// A damaged database ends with exit code 1, while a misspelt option or an empty folder value ends
// with code 2, so the two kinds of failure can be told apart.
TEST(PolecenieDane, UszkodzonaBazaIBledneOpcje) {
  QTemporaryDir tmp;
  ASSERT_TRUE(QDir().mkpath(tmp.filePath("dane")));
  {
    // A thousand copies of a text line fill the place of the database, so the file exists but is
    // no database.
    QFile f(tmp.filePath("dane/kosmotyp.sqlite"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("śmieci\n").repeated(1000));
  }
  const auto w = Dane({"--katalog", tmp.filePath("dane").toStdString()});
  EXPECT_EQ(w.Kod, 1);
  EXPECT_NE(w.Bledy.find("uszkodzony"), std::string::npos) << w.Bledy;
  // "--katalogi" is rejected as an unknown option and is not taken as --katalog.
  EXPECT_EQ(Dane({"--katalogi", "x"}).Kod, 2);
  EXPECT_EQ(Dane({"--katalog", ""}).Kod, 2);
}

// --eksport: one person of a folder out to each format, and the targets and
// formats that are refused before anything is written.
class EksportDanych : public testy_cli::TKatalogDanychTestow {
protected:
  // The one-person folder is opened once for the whole suite, so every test below works in that
  // same folder and in the paths that Sciezka gives.
  static void SetUpTestSuite() { OtworzKatalogJednejOsoby(); }
  // A file that cannot be opened reads as "(brak pliku)" instead of an empty array, so a failed
  // comparison shows why it failed.
  static QByteArray Tresc(const std::string& sciezka) {
    QFile f(QString::fromStdString(sciezka));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(brak pliku)");
  }
};

// The first call takes the format from the ".csv" extension. The second names aaf with --format,
// because the ".txt" extension on its own is refused in the next test.
TEST_F(EksportDanych, ZapisujeWFormacieZRozszerzeniaLubOpcji) {
  const auto csv = Dane({"--katalog", KatalogDanych(), "--eksport", Sciezka("osoby.csv")});
  ASSERT_EQ(csv.Kod, 0) << csv.Bledy;
  // The message is compared in full, including the singular "osobę" for one person and the format
  // in brackets.
  EXPECT_EQ(csv.Wy, "Zapisano 1 osobę w pliku „" + Sciezka("osoby.csv") + "” (format csv).\n");
  // The CSV has a comma-separated header, CRLF line ends, coordinates with six decimals, the
  // offset as 120 and an empty last field for uwagi.
  EXPECT_EQ(
      Tresc(Sciezka("osoby.csv")),
      "imie,nazwisko,data,czas,miejscowosc,panstwo,dlugosc,szerokosc,przesuniecie,obszar,"
      "uwagi\r\nŁucja,Żółkiewska,1990-05-17,14:30,Kraków,Polska,19.933333,50.066667,120,1,\r\n");
  const auto aaf =
      Dane({"--katalog", KatalogDanych(), "--eksport", Sciezka("osoby.txt"), "--format", "aaf"});
  ASSERT_EQ(aaf.Kod, 0) << aaf.Bledy;
  // The same person in AAF takes two records, each ending in CRLF.
  EXPECT_EQ(Tresc(Sciezka("osoby.txt")), "#A93:Żółkiewska,Łucja,*,17.5.1990,14:30,Kraków,Polska\r\n"
                                         "#B93:2448029.020833,50n04,19e56,2he00,0\r\n");
}

TEST_F(EksportDanych, OdmawiaNieznanegoFormatuIPlikuBazy) {
  // The database bytes are read before the refused calls, so the end of the test can show that
  // none of them touched the database.
  const std::string baza = KatalogDanych() + "/kosmotyp.sqlite";
  const QByteArray przed = Tresc(baza);
  // Each case holds the export options, the expected exit code, and a piece of text that must
  // appear in the error output (it also labels a failing case).
  struct {
    std::vector<std::string> Opcje;
    int Kod;
    const char* Komunikat;
  } const przypadki[] = {
      {{"--eksport", Sciezka("osoby.txt")}, 2, "nadaj mu rozszerzenie .aaf albo .csv"},
      {{"--eksport", Sciezka("osoby.csv"), "--format", "xls"}, 2, "Nieznany format eksportu"},
      {{"--eksport", baza, "--format", "csv"}, 2, "zapis zniszczyłby kartotekę"},
      {{"--eksport", KatalogDanych(), "--format", "csv"}, 2, "to folder"},
      {{"--eksport", ""}, 2, "wymaga nazwy pliku"},
      {{"--format", "csv"}, 2, "tylko z opcją --eksport"},
  };
  for (const auto& p : przypadki) {
    auto opcje = p.Opcje;
    // Putting --katalog in front means the cases differ only in their export options.
    opcje.insert(opcje.begin(), {"--katalog", KatalogDanych()});
    const auto w = Dane(opcje);
    EXPECT_EQ(w.Kod, p.Kod) << p.Komunikat;
    EXPECT_NE(w.Bledy.find(p.Komunikat), std::string::npos) << w.Bledy;
    // An empty standard output means no "Zapisano" line, so nothing was reported as written.
    EXPECT_TRUE(w.Wy.empty()) << w.Wy;
  }
  // Refused before the folder was opened: its database as it was.
  EXPECT_EQ(Tresc(baza), przed);
  // A target inside the missing subfolder "brak" passes every early check but cannot be written,
  // which gives its own exit code, 6.
  const auto brak = Dane({"--katalog", KatalogDanych(), "--eksport", Sciezka("brak/osoby.csv")});
  EXPECT_EQ(brak.Kod, 6);
  EXPECT_NE(brak.Bledy.find("nie można zapisać pliku"), std::string::npos) << brak.Bledy;
}

// --import: the export of a folder into a new one, checked first, then
// imported, then again (all there already); a refused record writes nothing
// and exits 2.
TEST_F(EksportDanych, ImportPodgladIKodyWyjscia) {
  // An export of the fixture folder serves as the input for the import runs.
  const std::string plik = Sciezka("do-importu.aaf");
  ASSERT_EQ(Dane({"--katalog", KatalogDanych(), "--eksport", plik}).Kod, 0);
  // The "nowy" folder does not exist yet, so the import runs below have to create it.
  const std::string nowy = Sciezka("nowy");
  // With --tylko-sprawdz the command lists a verdict for each record and writes nothing, and the
  // person still counts as "nowa" in the import that follows.
  const auto sprawdz = Dane({"--katalog", nowy, "--import", plik, "--tylko-sprawdz"});
  ASSERT_EQ(sprawdz.Kod, 0) << sprawdz.Bledy;
  EXPECT_NE(sprawdz.Wy.find("wiersz 1: nowa — Żółkiewska Łucja, 1990-05-17 14:30, Kraków"),
            std::string::npos)
      << sprawdz.Wy;
  EXPECT_NE(sprawdz.Wy.find("Tylko sprawdzenie: nic nie zapisano."), std::string::npos);
  const auto import = Dane({"--katalog", nowy, "--import", plik});
  ASSERT_EQ(import.Kod, 0) << import.Bledy;
  EXPECT_NE(import.Wy.find("Dodano do kartoteki 1 osobę, pominięto 0"), std::string::npos)
      << import.Wy;
  // A second import of the same file finds the person already there and still exits with 0.
  const auto ponownie = Dane({"--katalog", nowy, "--import", plik});
  ASSERT_EQ(ponownie.Kod, 0) << ponownie.Bledy;
  EXPECT_NE(ponownie.Wy.find("wiersz 1: taka sama jak istniejąca"), std::string::npos);
  const auto eksport = Sciezka("z-nowego.aaf");
  ASSERT_EQ(Dane({"--katalog", nowy, "--eksport", eksport}).Kod, 0);
  // Exporting the new folder gives bytes identical to the imported file, so the AAF round trip
  // loses nothing.
  EXPECT_EQ(Tresc(eksport), Tresc(plik));

  {
    // A semicolon-separated CSV with decimal commas: row 2 is valid and row 3 holds 30 February.
    // The header counts as row 1.
    QFile f(QString::fromStdString(Sciezka("zly.csv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("imie;nazwisko;data;czas;miejscowosc;panstwo;dlugosc;szerokosc;przesuniecie\r\n"
            "Anna;Kot;1990-01-01;10:00;Kraków;Polska;19,93;50,07;60\r\n"
            "Ewa;Lis;1990-02-30;10:00;Kraków;Polska;19,93;50,07;60\r\n");
  }
  // One bad record refuses the whole file with exit code 2, so even the valid row with Anna is not
  // saved.
  const auto zly = Dane({"--katalog", nowy, "--import", Sciezka("zly.csv")});
  EXPECT_EQ(zly.Kod, 2);
  EXPECT_NE(
      zly.Wy.find("wiersz 3: błąd — Lis Ewa, 1990-02-30 10:00, Kraków: Podaj prawidłową datę."),
      std::string::npos)
      << zly.Wy;
  EXPECT_NE(zly.Bledy.find("nic nie zapisano"), std::string::npos) << zly.Bledy;
  // The count is still 1 after the refused file, which shows that the valid row was not saved.
  const auto liczba = Dane({"--katalog", nowy});
  EXPECT_NE(liczba.Wy.find("\nOsoby\t1\n"), std::string::npos) << liczba.Wy;
  // --tylko-sprawdz without --import, and an import file that does not exist, both give exit code
  // 2.
  EXPECT_EQ(Dane({"--katalog", nowy, "--tylko-sprawdz"}).Kod, 2);
  EXPECT_EQ(Dane({"--katalog", nowy, "--import", Sciezka("brak.aaf")}).Kod, 2);
}

} // namespace

// A database that is no file SQLite can use: a FIFO would block the open for
// ever (nobody writes to it), a folder or a device cannot be a database. The
// calls that read the folder refuse it at once, each with the same sentence.
TEST(PolecenieDane, BazaNieBedacaPlikiemOdrzucona) {
  QTemporaryDir tmp;
  ASSERT_TRUE(QDir().mkpath(tmp.filePath("potok")));
  // The FIFO takes the database's name in the "potok" folder.
  ASSERT_EQ(::mkfifo(tmp.filePath("potok/kosmotyp.sqlite").toLocal8Bit().constData(), 0600), 0);
  // In "wal" a folder takes the place of the database's "-wal" file; the expected message for this
  // case is the one about a folder.
  ASSERT_TRUE(QDir().mkpath(tmp.filePath("wal/kosmotyp.sqlite-wal")));
  for (const char* folder : {"potok", "wal"}) {
    SCOPED_TRACE(folder);
    const std::string katalog = tmp.filePath(folder).toStdString();
    // Three commands that read the folder: "dane" names it with --katalog, while "urodz" and
    // "tranzyty" name it with --dane.
    const std::vector<std::vector<std::string>> wywolania = {
        {"dane", "--katalog", katalog},
        {"urodz", "--data", "1980-05-17", "--czas", "14:25", "--miejscowosc", "Kraków", "--dane",
         katalog},
        {"tranzyty", "--osoba", "1", "--od", "2027-01-01", "--do", "2027-01-31", "--dane", katalog},
    };
    for (const auto& a : wywolania) {
      SCOPED_TRACE(a[0]);
      const auto w = testy_cli::UruchomPolecenie(a);
      EXPECT_NE(w.Kod, 0);
      // Each folder has its own expected sentence, and that sentence is the same for all three
      // commands.
      EXPECT_NE(w.Bledy.find(std::string(folder) == "potok" ? "jest potokiem (FIFO), a nie plikiem "
                                                              "bazy danych"
                                                            : "jest folderem, a nie plikiem"),
                std::string::npos)
          << w.Bledy;
    }
  }
}

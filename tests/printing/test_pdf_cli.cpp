// kosmotyp-oblicz urodz/porown --pdf and --interpretacja-pdf: the reports
// written through the same layer, in-process.
#include "polecenia.h"
#include "pomoc_wydrukow.h"
#include "uruchom_polecenie.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wydruki::testy {
namespace {

using testy_cli::TWynikUruchomienia;
using testy_cli::UruchomPolecenie;

// Runs the command inside this process and returns its exit code Kod and its error text Bledy.
TWynikUruchomienia Uruchom(std::vector<std::string> argumenty) {
  return UruchomPolecenie(argumenty);
}

std::vector<std::string> Urodz(std::vector<std::string> reszta) {
  // The flags carry the same values as OsobaA, so the command-line and window prints describe one
  // birth.
  std::vector<std::string> a = {"urodz",   "--data",  "1980-05-17",    "--czas",    "14:25",
                                "--przes", "120",     "--dlug",        "-1197",     "--szer",
                                "3004",    "--nazwa", "Anna Kowalska", "--miejsce", "Kraków"};
  a.insert(a.end(), reszta.begin(), reszta.end());
  return a;
}

std::vector<std::string> Porown(std::vector<std::string> reszta) {
  // Each person packs its values in the same order as the separate flags of Urodz.
  std::vector<std::string> a = {"porown", "--osoba1", "1980-05-17;14:25;120;-1197;3004", "--osoba2",
                                "1977-11-02;06:10;60;-1119;3261"};
  a.insert(a.end(), reszta.begin(), reszta.end());
  return a;
}

class PdfCli : public ::testing::Test {
protected:
  // Each test gets a fresh temporary folder, removed together with the fixture.
  QTemporaryDir Tmp;
  // Plik gives paths as std::string for command arguments, and QPlik gives them as QString for the
  // PDF helpers.
  std::string Plik(const char* nazwa) const {
    return Tmp.filePath(QString::fromLatin1(nazwa)).toStdString();
  }
  QString QPlik(const char* nazwa) const { return Tmp.filePath(QString::fromLatin1(nazwa)); }
};

TEST_F(PdfCli, DrukChoiceReachesPdfAndDrawingsAndIsForgottenAfterTheRun) {
  auto w =
      Uruchom(Urodz({"--druk", "czb", "--rysunki", Plik("rysunki"), "--pdf", Plik("czb.pdf")}));
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_EQ(LiczbaStronPdf(QPlik("czb.pdf")), 1);
  // 40 dpi is enough for the colour check and keeps the pixel scan small.
  EXPECT_FALSE(MaKolor(StronaPdf(QPlik("czb.pdf"), 1, 40)));
  EXPECT_FALSE(MaKolor(QImage(QDir(QPlik("rysunki")).filePath("kolo.png"))));
  // simplified collapses the layout's runs of spaces and line breaks, so phrases split by the
  // layout still match.
  const QString tekst = TekstPdf(QPlik("czb.pdf")).simplified();
  EXPECT_TRUE(tekst.contains(QStringLiteral("Anna Kowalska")));
  EXPECT_TRUE(tekst.contains(QStringLiteral("Kraków (19° 57' E, 50° 04' N)")));
  EXPECT_TRUE(tekst.contains(QStringLiteral("17.05.1980 14:25 (12:25 GMT)")));

  // The same command without --druk prints in colour, so the grey choice did not outlast the
  // earlier run.
  w = Uruchom(Urodz({"--pdf", Plik("kolor.pdf")}));
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_TRUE(MaKolor(StronaPdf(QPlik("kolor.pdf"), 1, 40)));
}

TEST_F(PdfCli, ComparisonAndBothInterpretations) {
  // The store is filled first, and the comparison below reads it through --dane.
  ASSERT_EQ(Uruchom({"dane", "--katalog", Plik("dane")}).Kod, 0);
  // The settings, the text and the report of one call read one store.
  auto w =
      Uruchom(Porown({"--pdf", Plik("porown.pdf"), "--dane", Plik("dane"), "--interpretacja-pdf",
                      Plik("ip.pdf"), "--interpretacja", Plik("ip.txt")}));
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  QFile tekst(QPlik("ip.txt"));
  ASSERT_TRUE(tekst.open(QIODevice::ReadOnly));
  // The comparison opens with the patterns the two charts form together.
  const QString czytanie = QString::fromUtf8(tekst.readAll());
  EXPECT_TRUE(czytanie.contains(QStringLiteral("SŁOŃCE osoby A")));
  const qsizetype uklady = czytanie.indexOf(QStringLiteral("UKŁADY WSPÓLNE OBU WYKRESÓW"));
  EXPECT_GT(uklady, 0);
  // The shared patterns must appear after the very start of the text and before the first person's
  // Sun section.
  EXPECT_LT(uklady, czytanie.indexOf(QStringLiteral("SŁOŃCE osoby A")));
  EXPECT_EQ(LiczbaStronPdf(QPlik("porown.pdf")), 2);
  const int strony = LiczbaStronPdf(QPlik("ip.pdf"));
  EXPECT_GE(strony, 2);
  // The last page's text must hold "Strona:" followed by that page's own number.
  EXPECT_TRUE(TekstPdf(QPlik("ip.pdf"), strony).contains(QStringLiteral("Strona: %1").arg(strony)));
  EXPECT_TRUE(TekstPdf(QPlik("ip.pdf"), 1).contains(QStringLiteral("SŁOŃCE osoby A")));

  w = Uruchom(Urodz({"--dane", Plik("dane"), "--interpretacja-pdf", Plik("iu.pdf")}));
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_GE(LiczbaStronPdf(QPlik("iu.pdf")), 2);
  // The natal reading, printed and written, opens with the portrait under the person's lines.
  const QString strona1 = TekstPdf(QPlik("iu.pdf"), 1);
  EXPECT_TRUE(strona1.contains(QStringLiteral("Anna Kowalska")));
  EXPECT_GT(strona1.indexOf(QStringLiteral("PORTRET WYKRESU")), strona1.indexOf("Anna Kowalska"));
  w = Uruchom(Urodz({"--dane", Plik("dane"), "--interpretacja", Plik("iu.txt")}));
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  QFile urodz(QPlik("iu.txt"));
  ASSERT_TRUE(urodz.open(QIODevice::ReadOnly));
  // SkipEmptyParts drops blank lines, so index 1 is the first non-empty line after the name line.
  const QStringList linie = QString::fromUtf8(urodz.readAll()).split('\n', Qt::SkipEmptyParts);
  ASSERT_GT(linie.size(), 3);
  EXPECT_TRUE(linie[0].startsWith(QStringLiteral("Anna Kowalska")));
  EXPECT_EQ(linie[1], QStringLiteral("PORTRET WYKRESU")) << linie.mid(0, 3).join('|').toStdString();
}

TEST_F(PdfCli, UnwritablePdfFailsWithTheFileNamed) {
  // A path inside folders that do not exist cannot be written, so the command must fail and name
  // the file in its errors.
  const auto w = Uruchom(Urodz({"--pdf", Plik("brak/katalogu/x.pdf")}));
  EXPECT_NE(w.Kod, 0);
  EXPECT_NE(w.Bledy.find("x.pdf"), std::string::npos) << w.Bledy;
}

} // namespace
} // namespace wydruki::testy

// The saved interpretation files, byte for byte: UTF-8 with LF, and code page
// 1250 with CR LF; the two line-break conversions; and a failed write that
// leaves the old file.
#include "dokument_wydruku.h"
#include "interpretacja_porown.h"
#include "interpretacja_urodz.h"
#include "kodowanie_1250.h"
#include "opisy_testowe.h"
#include "plik_interpretacji.h"
#include "zapis_obrazu.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace interpretacja {
namespace {

using testy::TOpisyTestowe;

// The platform's own converter is the reference for the expected bytes.
QByteArray Cp1250(const QString& tekst) {
  // QStringEncoder is looked up by codec name; the two EXPECTs make a missing codec or an
  // unmappable character fail the test here, so a partial encoding never becomes the expected
  // bytes.
  QStringEncoder koder("windows-1250");
  EXPECT_TRUE(koder.isValid());
  QByteArray b = koder.encode(tekst);
  EXPECT_FALSE(koder.hasError());
  return b;
}

// The same text as a Linux editor expects it.
QByteArray Utf8(QString tekst) {
  // Only CR LF pairs become LF, so an expected text written with CR LF throughout turns into plain
  // LF lines, e.g. "A\r\n\r\nB" becomes "A\n\nB".
  return tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8();
}

// Reads the whole file; if it cannot be opened the failure names the path and readAll gives an
// empty array, so the comparison after it fails as well.
QByteArray Plik(const QString& sciezka) {
  QFile f(sciezka);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << sciezka.toStdString();
  return f.readAll();
}

// Every Polish letter in both cases, the degree sign, the typographic quotes, the dash, the
// ellipsis and é must encode exactly as the platform encodes them and decode back to the same
// string.
TEST(Kodowanie1250, PolskieLiteryIStopienJakWStronieKodowej) {
  const QString wszystkie = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ° „cytat” – … é");
  const auto b = KodujCp1250(wszystkie);
  ASSERT_TRUE(b.Ok());
  EXPECT_EQ(*b, Cp1250(wszystkie));
  EXPECT_EQ(DekodujCp1250(*b), wszystkie);
}

// The first character is Cyrillic and has no place in the code page; the result is BledneDane, and
// the message gives its code point followed by the character in Polish quotes.
TEST(Kodowanie1250, ZnakSpozaStronyKodowejNazwanyWKomunikacie) {
  const auto b = KodujCp1250(QString::fromUtf8("Иван Kowalski"));
  ASSERT_FALSE(b.Ok());
  EXPECT_EQ(b.Blad().Rodzaj, kosmotyp::TRodzajBledu::BledneDane);
  EXPECT_NE(b.Blad().Komunikat.find("U+0418 „И”"), std::string::npos) << b.Blad().Komunikat;
}

// A character the code page lacks is reported with the text that holds it
// and its line, so the user knows what to correct.
TEST(Kodowanie1250, ZnakSpozaStronyKodowejWskazujeTekstWKtorymJest) {
  const QString obcy = QString::fromUtf8("Ж");
  // Each case puts the foreign character into a different field of the print data. Opis labels the
  // case in failures, Gdzie is the phrase the message must use for that field, and Wiersz is the
  // quoted line that holds the character. In multi-line texts only that line is quoted: the middle
  // line for the planet text, and the line after the "\n\r" break for the portrait.
  const struct {
    const char* Opis;
    wydruki::TDaneWydrukInterpret Dane;
    const char* Gdzie;
    const char* Wiersz;
  } przypadki[] = {
      {"name",
       {"Jan " + obcy, "Kraków", "17.05.1980", "Opis.", "", ""},
       "w imieniu lub nazwisku osoby",
       "„Jan Ж”"},
      {"place",
       {"Jan", "Kraków " + obcy, "", "", "", ""},
       "w nazwie miejsca urodzenia",
       "„Kraków Ж”"},
      {"planet text",
       {"Jan", "Kraków", "", "Pierwszy wiersz.\nTwoje Słońce " + obcy + " w Baranie.\nDalej.", "",
        ""},
       "w tekstach opisu planet",
       "„Twoje Słońce Ж w Baranie.”"},
      {"aspect text",
       {"Jan", "Kraków", "", "", "Kwadratura " + obcy, ""},
       "w tekstach opisu aspektów",
       "„Kwadratura Ж”"},
      {"portrait text",
       {"Jan", "Kraków", "", "", "", "PORTRET WYKRESU\n\rMars " + obcy + " prowadzi."},
       "w tekstach na początku interpretacji",
       "„Mars Ж prowadzi.”"},
  };
  for (const auto& p : przypadki) {
    // UTF-8 holds every character.
    EXPECT_TRUE(TekstPlikuInterpretacji(p.Dane, TKodowaniePliku::Utf8).Ok()) << p.Opis;
    const auto b = TekstPlikuInterpretacji(p.Dane, TKodowaniePliku::Cp1250);
    ASSERT_FALSE(b.Ok()) << p.Opis;
    const QString tekst = QString::fromStdString(b.Blad().Komunikat);
    EXPECT_TRUE(tekst.contains("U+0416 „Ж”")) << p.Opis << ": " << b.Blad().Komunikat;
    EXPECT_TRUE(tekst.contains(QString::fromUtf8(p.Gdzie))) << p.Opis << ": " << b.Blad().Komunikat;
    EXPECT_TRUE(tekst.contains(QString::fromUtf8(p.Wiersz)))
        << p.Opis << ": " << b.Blad().Komunikat;
    // The message names the one field that holds the character, not a phrase that lumps name and
    // place together.
    EXPECT_FALSE(tekst.contains("imię lub nazwę miejsca")) << p.Opis;
  }
}

// Fixture for the natal file: a temporary directory that goes away with the fixture, the staircase
// chart, and a fixed person header.
class PlikUrodz : public ::testing::Test {
protected:
  QTemporaryDir Katalog;
  TOpisyTestowe Opisy;
  wykres::TWykresUrodz Wykres = testy::WykresStopniowy();
  TPokazaneAspekty Pokazane{};
  TInterpretacjaUrodz I{Wykres, Pokazane, Opisy.Zrodlo()};
  // Name, date-and-time line and place line; the expected first line of the file orders them as
  // name, place, date, joined by four spaces.
  const TNaglowekOsoby Naglowek{"Jan Kowalski",
                                "17.05.1980    14:25  (12:25 GMT)      czas gw. 05:41",
                                "Kraków (19° 57' E, 50° 04' N)"};

  // Each call builds the reading anew and writes the same urodz.txt, so a second call in one test
  // overwrites the first; the message is read only when the write failed.
  QByteArray Zapisz(TKodowaniePliku kodowanie = TKodowaniePliku::Cp1250) {
    const auto d = ZbudujInterpretacje(I, Naglowek);
    EXPECT_TRUE(d.Ok());
    const QString sciezka = Katalog.filePath("urodz.txt");
    const auto s = ZapiszInterpretacje(sciezka, *d, kodowanie);
    EXPECT_TRUE(s.Ok()) << (s.Ok() ? "" : s.Blad().Komunikat);
    return Plik(sciezka);
  }
};

// Planets with no description rows: planet k from the Moon to Pluto stands at 6° of the k-th sign
// in the k-th house, so each gets only its three headings, each followed by an empty line.
const char* const PlanetyBezOpisow =
    "KSIĘŻYC W BYKU\r\n\r\nKSIĘŻYC  6° BYKA\r\n\r\nKSIĘŻYC W 2. DOMU\r\n\r\n"
    "MERKURY W BLIŹNIĘTACH\r\n\r\nMERKURY  6° BLIŹNIĄT\r\n\r\nMERKURY W 3. DOMU\r\n\r\n"
    "WENUS W RAKU\r\n\r\nWENUS  6° RAKA\r\n\r\nWENUS W 4. DOMU\r\n\r\n"
    "MARS W LWIE\r\n\r\nMARS  6° LWA\r\n\r\nMARS W 5. DOMU\r\n\r\n"
    "JOWISZ W PANNIE\r\n\r\nJOWISZ  6° PANNY\r\n\r\nJOWISZ W 6. DOMU\r\n\r\n"
    "SATURN W WADZE\r\n\r\nSATURN  6° WAGI\r\n\r\nSATURN W 7. DOMU\r\n\r\n"
    "URAN W SKORPIONIE\r\n\r\nURAN  6° SKORPIONA\r\n\r\nURAN W 8. DOMU\r\n\r\n"
    "NEPTUN W STRZELCU\r\n\r\nNEPTUN  6° STRZELCA\r\n\r\nNEPTUN W 9. DOMU\r\n\r\n"
    "PLUTON W KOZIOROŻCU\r\n\r\nPLUTON  6° KOZIOROŻCA\r\n\r\nPLUTON W 10. DOMU\r\n\r\n";

TEST_F(PlikUrodz, BajtPoBajcie) {
  // Descriptions break lines with "\n\r", and the file writes each break as CR LF, e.g.
  // "Napięcie.\n\rDruga linia." becomes "Napięcie.\r\nDruga linia.". The trailing break of
  // "Inicjatywa.\n\r" adds no extra empty line: its block ends just like the block of "Dom
  // pierwszy.".
  Opisy.Dodaj("pwz", {1, 1}, "Inicjatywa.\n\r");
  Opisy.Dodaj("Stopnie", {6}, "Pierwszy akapit.\n\r\n\rDrugi akapit.");
  Opisy.Dodaj("pwd", {1, 1}, "Dom pierwszy.");
  Opisy.Dodaj("Aspekty", {1, 2}, "Napięcie.\n\rDruga linia.");
  // The expected text shows how these print: the Sun–Moon entry {9, 2.5, false} as KWADRATURA
  // (2°), and the Venus–MC entry {11, 3.5, true} as TRYGON (-4°). Venus–MC has no description row,
  // so only its heading and empty lines follow.
  Pokazane[wykres::SlotWykresu(1, 2)] = {9, 2.5, false};
  Pokazane[wykres::SlotWykresu(4, 15)] = {11, 3.5, true};
  const QString oczekiwany =
      QString::fromUtf8("Jan Kowalski    Kraków (19° 57' E, 50° 04' N)    "
                        "17.05.1980    14:25  (12:25 GMT)      czas gw. 05:41\r\n"
                        "\r\n"
                        "SŁOŃCE W BARANIE\r\n\r\nInicjatywa.\r\n\r\n"
                        "SŁOŃCE  6° BARANA\r\n\r\nPierwszy akapit.\r\n\r\nDrugi akapit.\r\n\r\n"
                        "SŁOŃCE W 1. DOMU\r\n\r\nDom pierwszy.\r\n\r\n") +
      QString::fromUtf8(PlanetyBezOpisow) +
      QString::fromUtf8(
          "KWADRATURA (2°)  SŁOŃCE-KSIĘŻYC\r\n\r\nNapięcie.\r\nDruga linia.\r\n\r\n\r\n"
          "TRYGON (-4°)  WENUS-MC\r\n\r\n\r\n");
  // One expected text serves both encodings: the code-page file holds it as it is, and the UTF-8
  // file holds it after each CR LF became LF.
  EXPECT_EQ(Zapisz(), Cp1250(oczekiwany));
  const QByteArray utf8 = Zapisz(TKodowaniePliku::Utf8);
  EXPECT_EQ(utf8, Utf8(oczekiwany));
  // No CR may remain anywhere in the UTF-8 file, not even one coming from the "\n\r" breaks of the
  // descriptions.
  EXPECT_FALSE(utf8.contains('\r'));
  EXPECT_TRUE(utf8.contains("SŁOŃCE W BARANIE\n\nInicjatywa.\n\n"));
}

// With no aspect shown, the last bytes are Pluto's house heading and its empty line.
TEST_F(PlikUrodz, BezAspektowPlikKonczySiePoPlanetach) {
  const QByteArray bajty = Zapisz();
  EXPECT_TRUE(bajty.endsWith(Cp1250("PLUTON W 10. DOMU\r\n\r\n")));
}

// Person A's Sun is set to 5.0 and B's houses start at 290.0; the expected text shows that Sun in
// B's 3rd house, with one cross aspect described.
TEST(PlikPorown, BajtPoBajcie) {
  TOpisyTestowe opisy;
  wykres::TWykresUrodz a = testy::WykresStopniowy();
  wykres::TWykresUrodz b = testy::WykresStopniowy();
  testy::UstawDomy(b, 290.0);
  a.PozycjaPunktu[1] = testy::Pozycja(5.0);
  opisy.Dodaj("DomyPorown", {1, 3}, "Trzeci.\n\rDalej.");
  opisy.Dodaj("APorown", {1, 2, 1}, "Bliskość.\n\rDruga.");
  TListaAspektowPorown lista{};
  lista[1] = {2, 1, 1};
  const TListaAspektowUrodz pusta{};
  const TInterpretacjaPorown i{a, b, lista, pusta, pusta, opisy.Zrodlo()};
  // Person B's name is 120 letters long, but the expected header keeps only the first 100 of them.
  const QString dluga(120, QChar(u'Ż'));
  const auto d = ZbudujInterpretacjePorown(i, {"Anna", "01.01.1990", "Kraków"},
                                           {dluga, "02.02.1992", "Gdańsk"});
  ASSERT_TRUE(d.Ok());
  QTemporaryDir katalog;
  const QString sciezka = katalog.filePath("porown.txt");
  ASSERT_TRUE(ZapiszInterpretacjePorown(sciezka, *d, TKodowaniePliku::Cp1250).Ok());
  // Unlike the natal file, each person gets a header line, and the text ends with the last
  // description, with no closing line break.
  const QString oczekiwany =
      QString::fromUtf8("OSOBA A - Anna  Kraków  01.01.1990\r\n"
                        "OSOBA B - ") +
      QString(100, QChar(u'Ż')) +
      QString::fromUtf8(
          "\r\n"
          "\r\n"
          "SŁOŃCE osoby A W 3. DOMU osoby B\r\n\r\nTrzeci.\r\n\r\nDalej.\r\n\r\n"
          "\r\n\r\n\r\n\r\nKSIĘŻYC osoby B - KONIUNKCJA - SŁOŃCE osoby A\r\n\r\n\r\n\r\n"
          "Bliskość.\r\n\r\nDruga.");
  EXPECT_EQ(Plik(sciezka), Cp1250(oczekiwany));
  ASSERT_TRUE(ZapiszInterpretacjePorown(sciezka, *d, TKodowaniePliku::Utf8).Ok());
  EXPECT_EQ(Plik(sciezka), Utf8(oczekiwany));

  // Without a cross aspect described the file ends right after the planets part.
  lista[1] = {3, 1, 1};
  const auto bezAspektow = ZbudujInterpretacjePorown(i, {"Anna", "", ""}, {"Bartek", "", ""});
  ASSERT_TRUE(bezAspektow.Ok());
  EXPECT_EQ(bezAspektow->OpisAspektow, "");
  // The text ends with the planets' part, "Dalej." and one empty line, written in each encoding's
  // own line breaks.
  EXPECT_TRUE(TekstPlikuInterpretacjiPorown(*bezAspektow, TKodowaniePliku::Cp1250)
                  ->endsWith("Dalej.\r\n\r\n"));
  EXPECT_TRUE(
      TekstPlikuInterpretacjiPorown(*bezAspektow, TKodowaniePliku::Utf8)->endsWith("Dalej.\n\n"));
}

TEST(ZapisPliku, NieudanyZapisZostawiaPoprzedniPlik) {
  QTemporaryDir katalog;
  const QString sciezka = katalog.filePath("interpretacja.txt");
  ASSERT_TRUE(ZapiszPlik(sciezka, "stara zawartość").Ok());

  // A file-size limit stands in for a full disk (it stops root as well).
  std::signal(SIGXFSZ, SIG_IGN);
  // SIGXFSZ is ignored just above, so going past the file-size limit makes the write return an
  // error instead of ending the test process.
  rlimit stary{};
  getrlimit(RLIMIT_FSIZE, &stary);
  rlimit maly = stary;
  maly.rlim_cur = 64;
  // A soft limit of 64 bytes against a 100000-byte write forces the failure; only the soft limit
  // changes, so the old one can be put back.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &maly), 0);
  const auto s = ZapiszPlik(sciezka, QByteArray(100000, 'x'));
  // The limit is restored before any ASSERT that could leave the test early with it still in
  // force.
  setrlimit(RLIMIT_FSIZE, &stary);

  ASSERT_FALSE(s.Ok());
  EXPECT_EQ(s.Blad().Rodzaj, kosmotyp::TRodzajBledu::BladPliku);
  EXPECT_NE(s.Blad().Komunikat.find("interpretacja.txt"), std::string::npos);
  EXPECT_EQ(Plik(sciezka), "stara zawartość");
  // The directory still holds only the old file, so the failed write left no other file beside it.
  EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files), QStringList{"interpretacja.txt"});

  // A path whose parent folders do not exist fails as well.
  const auto brak = ZapiszPlik(katalog.filePath("nie/ma/takiego/katalogu.txt"), "x");
  EXPECT_FALSE(brak.Ok());
}

// In code page 1250 the Chinese character is refused by its code point before any file is created;
// in UTF-8 the same data is written, and the file begins with the name and the four spaces of the
// header.
TEST(ZapisPliku, ZnakSpozaStronyKodowejNieZapisujeNiczegoAWUtf8Zapisuje) {
  QTemporaryDir katalog;
  const QString sciezka = katalog.filePath("i.txt");
  wydruki::TDaneWydrukInterpret d;
  d.Nazwa = QString::fromUtf8("李");
  const auto s = ZapiszInterpretacje(sciezka, d, TKodowaniePliku::Cp1250);
  ASSERT_FALSE(s.Ok());
  EXPECT_NE(s.Blad().Komunikat.find("U+674E"), std::string::npos);
  EXPECT_FALSE(QFile::exists(sciezka));
  // UTF-8 holds every character.
  ASSERT_TRUE(ZapiszInterpretacje(sciezka, d, TKodowaniePliku::Utf8).Ok());
  EXPECT_TRUE(Plik(sciezka).startsWith("李    "));
}

} // namespace
} // namespace interpretacja

namespace interpretacja {
namespace {

// The writers behind every "Zapisz" of the windows (a reading, a chart
// image, a PDF print) refuse a database of any data folder, also through a
// link, whatever the dialog before them let through.
TEST(ZapisPliku, ZadenZapisOknaNieNiszczyBazy) {
  QTemporaryDir katalog;
  const QString baza = katalog.filePath("kosmotyp.sqlite");
  {
    QFile f(baza);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A 4096-byte file: the 16-byte SQLite header with its closing zero, then filler. The block
    // closes the QFile before the file is read back.
    f.write(QByteArray("SQLite format 3\0", 16) + QByteArray(4080, 'x'));
  }
  const QByteArray przed = Plik(baza);
  const QString dowiazanie = katalog.filePath("obraz.png");
  // A symbolic link to the database, named like an image, checks that the writers look through
  // links.
  ASSERT_TRUE(QFile::link(baza, dowiazanie));
  // For the database itself, the link, and the "-wal" name beside it, both writers must return
  // BledneDane with the same message, and the PDF writer must fail with that message too.
  // Afterwards the database bytes must be unchanged and no "-wal" file may exist.
  for (const QString& cel : {baza, dowiazanie, baza + "-wal"}) {
    SCOPED_TRACE(cel.toStdString());
    const kosmotyp::TStatus zapisy[] = {
        ZapiszPlik(cel, "tekst"),
        okna::ZapiszObraz(cel, okna::TFormatObrazu::Png, grafika::TRysunek(),
                          QImage(4, 4, QImage::Format_RGB32)),
    };
    for (const auto& s : zapisy) {
      ASSERT_FALSE(s.Ok());
      EXPECT_EQ(s.Blad().Rodzaj, kosmotyp::TRodzajBledu::BledneDane);
      EXPECT_NE(s.Blad().Komunikat.find("zapis zniszczyłby kartotekę"), std::string::npos);
    }
    const auto pdf = wydruki::ZapiszPdf({}, cel);
    ASSERT_FALSE(pdf.Ok());
    EXPECT_NE(pdf.Blad().Komunikat.find("zapis zniszczyłby kartotekę"), std::string::npos);
    EXPECT_EQ(Plik(baza), przed);
    EXPECT_FALSE(QFile::exists(baza + "-wal"));
  }
}

} // namespace
} // namespace interpretacja

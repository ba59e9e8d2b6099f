// The four reports written to PDF through the engine, read back with
// pdftotext and pdftoppm.
#include "pomoc_wydrukow.h"
#include "wydruki.h"
#include "wykres_porown.h"
#include "wykres_urodz.h"
#include "znaki.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace wydruki::testy {
namespace {

class Wydruki : public ::testing::Test {
protected:
  QTemporaryDir Tmp;
  QString Pdf = Tmp.filePath(QStringLiteral("wydruk.pdf"));
  TSilnikWydrukow Silnik = SilnikDoPdf(Pdf);

  static const wykres::TWykresUrodz& WykresA() {
    static const auto w = wykres::ObliczWykresUrodz(OsobaA());
    return *w;
  }
  static const wykres::TWykresPorown& Porown() {
    static const auto w = wykres::ObliczWykresPorown(OsobaA(), OsobaB());
    return *w;
  }
  // The boxes of a report's drawings, as its layout places them (page by page).
  std::vector<std::pair<int, QRectF>> PudelkaGrafik(const QString& raport) const {
    const auto projekt =
        WczytajProjekt(QDir(Silnik.KatalogProjektow).filePath(PlikProjektuWydrukow));
    EXPECT_TRUE(projekt.Ok());
    std::vector<std::pair<int, QRectF>> pudelka;
    int strona = 1;
    for (const TElementRaportu& e : ZnajdzRaport(*projekt, raport)->Elementy) {
      if (e.Rodzaj == TRodzajElementu::NowaStrona)
        ++strona;
      if (e.Rodzaj == TRodzajElementu::Grafika)
        pudelka.push_back({strona, e.Pudelko});
    }
    return pudelka;
  }
};

QString Przemiel(QString s) {
  return s.simplified();
}

TEST_F(Wydruki, NatalChartCarriesHeaderCutTo100AndSixVectorDrawings) {
  const QString nazwa = QStringLiteral("Zofia Brzęczyszczykiewicz-Wańkowicz ") +
                        QString(64, QLatin1Char('x')) + QStringLiteral("NADMIAR");
  ASSERT_GT(nazwa.size(), 100);
  const auto n = wykres::ObliczWykresUrodz(OsobaA());
  const auto status = DrukujWykresUrodz(
      Silnik, nazwa, QStringLiteral("Kraków (19° 57' E, 50° 04' N)"),
      QStringLiteral("17.05.1980    14:25"), RysunkiUrodzDruku(*n, grafika::DrukKolorowy));
  ASSERT_TRUE(status.Ok()) << status.Blad().Komunikat;
  ZostawDoObejrzenia(Pdf, QStringLiteral("urodz-kolor.pdf"));
  EXPECT_EQ(LiczbaStronPdf(Pdf), 1);
  const QString tekst = Przemiel(TekstPdf(Pdf));
  EXPECT_TRUE(tekst.contains(nazwa.left(100))) << tekst.toStdString();
  EXPECT_FALSE(tekst.contains(QStringLiteral("NADMIAR")));
  EXPECT_TRUE(tekst.contains(QStringLiteral("Kraków (19° 57' E, 50° 04' N)")));
  EXPECT_TRUE(tekst.contains(QStringLiteral("17.05.1980 14:25")));
  // The tables' own texts are text in the PDF, not pixels.
  EXPECT_TRUE(tekst.contains(QStringLiteral("Domy (Placidus)"))) << tekst.toStdString();
  EXPECT_TRUE(tekst.contains(QStringLiteral("Strona: 1")));
  EXPECT_EQ(LiczbaObrazowPdf(Pdf), 0);

  const int dpi = 40;
  const QImage strona = StronaPdf(Pdf, 1, dpi);
  ASSERT_FALSE(strona.isNull());
  const auto pudelka = PudelkaGrafik(RaportUrodz);
  ASSERT_EQ(pudelka.size(), 6u);
  for (const auto& [nr, mm] : pudelka)
    EXPECT_GT(Zapelnienie(strona, dpi, mm), 0.02) << "drawing box at " << mm.x() << "," << mm.y();
  EXPECT_TRUE(MaKolor(strona));
  // Nothing reaches into the margins but the footer.
  EXPECT_EQ(Zapelnienie(strona, dpi, {0, 0, 210, 10}), 0);
  EXPECT_EQ(Zapelnienie(strona, dpi, {0, 0, 10, 297}), 0);
  EXPECT_EQ(Zapelnienie(strona, dpi, {200, 0, 10, 297}), 0);
}

TEST_F(Wydruki, BlackAndWhitePrintHasNoColour) {
  const auto status = DrukujWykresPorown(
      Silnik,
      {QStringLiteral("Anna Kowalska"), QStringLiteral("Kraków"), QStringLiteral("17.05.1980"),
       QStringLiteral("Piotr Nowak"), QStringLiteral("Gdańsk"), QStringLiteral("02.11.1977")},
      RysunkiPorownDruku(Porown(), grafika::DrukCzarnoBialy));
  ASSERT_TRUE(status.Ok()) << status.Blad().Komunikat;
  ZostawDoObejrzenia(Pdf, QStringLiteral("porown-czb.pdf"));
  const int strony = LiczbaStronPdf(Pdf);
  EXPECT_GE(strony, 2);
  const int dpi = 40;
  for (int s = 1; s <= strony; ++s)
    EXPECT_FALSE(MaKolor(StronaPdf(Pdf, s, dpi))) << "page " << s;
  const auto pudelka = PudelkaGrafik(RaportPorown);
  ASSERT_EQ(pudelka.size(), 12u);
  for (const auto& [nr, mm] : pudelka)
    EXPECT_GT(Zapelnienie(StronaPdf(Pdf, nr, dpi), dpi, mm), 0.02)
        << "page " << nr << " box at " << mm.x() << "," << mm.y();
  EXPECT_TRUE(Przemiel(TekstPdf(Pdf, 2)).contains(QStringLiteral("Strona: 2")));
}

TEST_F(Wydruki, ColourComparisonPrintKeepsItsColours) {
  const auto status =
      DrukujWykresPorown(Silnik, {}, RysunkiPorownDruku(Porown(), grafika::DrukKolorowy));
  ASSERT_TRUE(status.Ok()) << status.Blad().Komunikat;
  ZostawDoObejrzenia(Pdf, QStringLiteral("porown-kolor.pdf"));
  EXPECT_TRUE(MaKolor(StronaPdf(Pdf, 1, 40)));
}

// A text of n paragraphs, each with its own marker, lines separated by LF CR.
QString DlugiTekst(const QString& przedrostek, int n) {
  QString t;
  for (int i = 1; i <= n; ++i) {
    if (i > 1)
      t += QStringLiteral("\n\r\n\r");
    t += QStringLiteral("%1 %2 W ZNAKU\n\r").arg(przedrostek).arg(i);
    t += QStringLiteral("Znacznik%1x%2 — ").arg(przedrostek).arg(i) +
         QStringLiteral("Twoja Wenus sprzyja łagodnym rozmowom i często szuka zgody. ").repeated(4);
  }
  return t;
}

TEST_F(Wydruki, LongInterpretationFlowsOntoNumberedPagesLosingNothing) {
  TDaneWydrukInterpret d;
  d.Nazwa = QStringLiteral("Anna Kowalska");
  d.Miejsce = QStringLiteral("Kraków (19° 57' E, 50° 04' N)");
  d.DataCzas = QStringLiteral("17.05.1980    14:25");
  d.OpisPlanet = DlugiTekst(QStringLiteral("PLANETA"), 30);
  d.OpisAspektow = DlugiTekst(QStringLiteral("ASPEKT"), 25);
  const auto status = DrukujInterpretacje(Silnik, d);
  ASSERT_TRUE(status.Ok()) << status.Blad().Komunikat;
  ZostawDoObejrzenia(Pdf, QStringLiteral("interpretacja.pdf"));
  const int strony = LiczbaStronPdf(Pdf);
  ASSERT_GE(strony, 3);
  for (int s = 1; s <= strony; ++s)
    EXPECT_TRUE(Przemiel(TekstPdf(Pdf, s)).contains(QStringLiteral("Strona: %1").arg(s)))
        << "page " << s;
  const QString calosc = Przemiel(TekstPdf(Pdf));
  for (int i = 1; i <= 30; ++i)
    EXPECT_EQ(calosc.count(QStringLiteral("ZnacznikPLANETAx%1 ").arg(i)), 1) << i;
  for (int i = 1; i <= 25; ++i)
    EXPECT_EQ(calosc.count(QStringLiteral("ZnacznikASPEKTx%1 ").arg(i)), 1) << i;
  // The planets come before the aspects, and the last aspect is on the last page.
  EXPECT_LT(calosc.indexOf(QStringLiteral("ZnacznikPLANETAx30 ")),
            calosc.indexOf(QStringLiteral("ZnacznikASPEKTx1 ")));
  EXPECT_TRUE(TekstPdf(Pdf, strony).contains(QStringLiteral("ZnacznikASPEKTx25")));
}

// A person's line longer than 100 characters is set smaller, not cut; the
// PDF is titled with the report's kind and the names.
TEST_F(Wydruki, ComparisonInterpretationHeaderWholeAndTitleNamed) {
  TDaneWydrukPorownInterpret porown;
  porown.LiniaA =
      QStringLiteral("Aleksandra Konstancja Wielopolska-Zamoyska  Kraków (19° 57' E, "
                     "50° 04' N)  17.05.1980    14:25  (12:25 GMT)      czas gw. 05:41");
  ASSERT_GT(porown.LiniaA.size(), 100);
  porown.LiniaB = QStringLiteral("Beata Nowak  Gdańsk  02.02.1992");
  porown.Separator3 = QStringLiteral(" ");
  porown.OpisAspektow = QStringLiteral("Tekst");
  ASSERT_TRUE(DrukujInterpretacjePorown(Silnik, porown).Ok());
  const QString t = TekstPdf(Pdf, 1).simplified();
  EXPECT_TRUE(t.contains(QStringLiteral("czas gw. 05:41"))) << t.left(400).toStdString();
  const auto tytul = [this] {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {Pdf});
    p.waitForFinished();
    // "Title:   …" with the blanks collapsed.
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QRegularExpression(":\\s+"), ": ");
  };
  const QString info = tytul();
  EXPECT_TRUE(info.contains(QStringLiteral(": Interpretacja kosmotypu porównawczego – Aleksandra "
                                           "Konstancja Wielopolska-Zamoyska i Beata Nowak\n")))
      << info.toStdString();

  ASSERT_TRUE(DrukujWykresUrodz(Silnik, QStringLiteral("Jan Kowalski"), QStringLiteral("Kraków"),
                                QStringLiteral("17.05.1980"), RysunkiUrodzDruku(WykresA(), 1))
                  .Ok());
  EXPECT_TRUE(tytul().contains(QStringLiteral(": Kosmotyp urodzeniowy – Jan Kowalski\n")));
}

TEST_F(Wydruki, InterpretationPrintsTheModeJustAskedFor) {
  TDaneWydrukInterpret urodz;
  urodz.Nazwa = QStringLiteral("Natalia Urodzeniowa");
  urodz.OpisPlanet = QStringLiteral("TekstUrodzeniowy");
  TDaneWydrukPorownInterpret porown;
  porown.LiniaA = QStringLiteral("Adam Porownawczy");
  porown.LiniaB = QStringLiteral("Beata Porownawcza");
  porown.Separator3 = QStringLiteral(" ");
  porown.OpisAspektow = QStringLiteral("TekstPorownawczy");

  ASSERT_TRUE(DrukujInterpretacjePorown(Silnik, porown).Ok());
  QString t = TekstPdf(Pdf);
  EXPECT_TRUE(t.contains(QStringLiteral("Beata Porownawcza")));
  EXPECT_TRUE(t.contains(QStringLiteral("TekstPorownawczy")));

  ASSERT_TRUE(DrukujInterpretacje(Silnik, urodz).Ok());
  t = TekstPdf(Pdf);
  EXPECT_TRUE(t.contains(QStringLiteral("Natalia Urodzeniowa")));
  EXPECT_TRUE(t.contains(QStringLiteral("TekstUrodzeniowy")));
  EXPECT_FALSE(t.contains(QStringLiteral("Porownawcz")));

  ASSERT_TRUE(DrukujInterpretacjePorown(Silnik, porown).Ok());
  t = TekstPdf(Pdf);
  EXPECT_TRUE(t.contains(QStringLiteral("TekstPorownawczy")));
  EXPECT_FALSE(t.contains(QStringLiteral("Urodzeniow")));
}

TEST_F(Wydruki, MissingProjectFileIsReportedByPathAndReport) {
  QTemporaryDir pusty;
  Silnik.KatalogProjektow = pusty.path();
  const auto status = DrukujInterpretacjePorown(Silnik, {});
  ASSERT_FALSE(status.Ok());
  EXPECT_EQ(status.Blad().Rodzaj, kosmotyp::TRodzajBledu::BladPliku);
  const QString komunikat = QString::fromStdString(status.Blad().Komunikat);
  EXPECT_TRUE(komunikat.contains(QDir(pusty.path()).filePath(QStringLiteral("wydrukip.rav"))))
      << komunikat.toStdString();
  EXPECT_TRUE(komunikat.contains(QStringLiteral("„Interpretacja”")));
  EXPECT_FALSE(QFile::exists(Pdf));
}

// A project file of our own next to the test: what the engine says of it.
struct TPrzypadekProjektu {
  const char* Opis;
  const char* Json;
  kosmotyp::TRodzajBledu Rodzaj;
  const char* WKomunikacie;
};

class ZlyProjekt : public ::testing::TestWithParam<TPrzypadekProjektu> {};

TEST_P(ZlyProjekt, NamesFileAndReportAndPrintsNothing) {
  QTemporaryDir tmp;
  QFile plik(QDir(tmp.path()).filePath(QStringLiteral("wydruki.rav")));
  ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
  plik.write(GetParam().Json);
  plik.close();
  const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("x.pdf"));
  TSilnikWydrukow silnik = SilnikDoPdf(pdf);
  silnik.KatalogProjektow = tmp.path();
  const auto status = DrukujInterpretacje(silnik, {});
  ASSERT_FALSE(status.Ok());
  EXPECT_EQ(status.Blad().Rodzaj, GetParam().Rodzaj);
  const QString k = QString::fromStdString(status.Blad().Komunikat);
  EXPECT_TRUE(k.contains(plik.fileName())) << k.toStdString();
  EXPECT_TRUE(k.contains(QString::fromUtf8(GetParam().WKomunikacie))) << k.toStdString();
  EXPECT_FALSE(QFile::exists(pdf));
}

INSTANTIATE_TEST_SUITE_P(
    Wydruki, ZlyProjekt,
    ::testing::Values(TPrzypadekProjektu{"no such report",
                                         R"({"format":"kosmotyp-raporty","wersja":1,"raporty":[
                              {"nazwa":"KosmotypUrodz","polaczenie":"RCCWydrukUrodz"}]})",
                                         kosmotyp::TRodzajBledu::NieZnaleziono,
                                         "raportu „Interpretacja”"},
                      TPrzypadekProjektu{"unknown column",
                                         R"({"format":"kosmotyp-raporty","wersja":1,"raporty":[
                              {"nazwa":"Interpretacja","polaczenie":"RCCWydrukInterpret",
                               "elementy":[{"rodzaj":"tekst","kolumna":"Nazwisko","x":10,"y":10,
                                            "szer":50,"wys":5}]}]})",
                                         kosmotyp::TRodzajBledu::BledneDane, "kolumny „Nazwisko”"},
                      TPrzypadekProjektu{"drawing bound to a text column",
                                         R"({"format":"kosmotyp-raporty","wersja":1,"raporty":[
                              {"nazwa":"Interpretacja","polaczenie":"RCCWydrukInterpret",
                               "elementy":[{"rodzaj":"grafika","kolumna":"Nazwa","x":10,"y":10,
                                            "szer":50,"wys":5}]}]})",
                                         kosmotyp::TRodzajBledu::BledneDane,
                                         "„Nazwa” jako rysunek"},
                      TPrzypadekProjektu{"not JSON", "RAVE\x01\x02",
                                         kosmotyp::TRodzajBledu::BladPliku, "uszkodzony"},
                      TPrzypadekProjektu{"unknown element kind",
                                         R"({"format":"kosmotyp-raporty","wersja":1,"raporty":[
                              {"nazwa":"Interpretacja","polaczenie":"RCCWydrukInterpret",
                               "elementy":[{"rodzaj":"wykres"}]}]})",
                                         kosmotyp::TRodzajBledu::BladPliku, "„wykres”"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(Wydruki, UnwritablePdfSaysSoAndLeavesNoFile) {
  // A folder that is a file: nothing can be created under it.
  QFile zawalidroga(Tmp.filePath(QStringLiteral("plik")));
  ASSERT_TRUE(zawalidroga.open(QIODevice::WriteOnly));
  zawalidroga.close();
  const QString pdf = Tmp.filePath(QStringLiteral("plik/wydruk.pdf"));
  Silnik.Wyjscie = WyjscieDoPdf(pdf);
  TDaneWydrukInterpret d;
  d.Nazwa = QStringLiteral("Anna");
  const auto status = DrukujInterpretacje(Silnik, d);
  ASSERT_FALSE(status.Ok());
  EXPECT_EQ(status.Blad().Rodzaj, kosmotyp::TRodzajBledu::BladPliku);
  EXPECT_TRUE(QString::fromStdString(status.Blad().Komunikat).contains(pdf));
}

TEST_F(Wydruki, FullDiskLeavesNoPartialPdfAndKeepsTheOldFile) {
  // A file size limit stands in for a full disk: writes past it fail.
  QFile stary(Pdf);
  ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
  stary.write("stary wydruk");
  stary.close();
  rlimit dawny{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &dawny), 0);
  const auto dawnySygnal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit maly = dawny;
  maly.rlim_cur = 16 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &maly), 0);
  const auto status = DrukujWykresUrodz(Silnik, QStringLiteral("Anna"), {}, {},
                                        RysunkiUrodzDruku(WykresA(), grafika::DrukKolorowy));
  setrlimit(RLIMIT_FSIZE, &dawny);
  std::signal(SIGXFSZ, dawnySygnal);
  ASSERT_FALSE(status.Ok());
  EXPECT_EQ(status.Blad().Rodzaj, kosmotyp::TRodzajBledu::BladPliku);
  QFile po(Pdf);
  ASSERT_TRUE(po.open(QIODevice::ReadOnly));
  EXPECT_EQ(po.readAll(), QByteArray("stary wydruk"));
  EXPECT_EQ(QDir(Tmp.path()).entryList(QDir::Files).size(), 1) << "a temporary file was left";
}

TEST_F(Wydruki, ChartPrintReleasesItsDrawingBuffers) {
  ASSERT_TRUE(DrukujWykresUrodz(Silnik, {}, {}, {}, RysunkiUrodzDruku(WykresA(), 1)).Ok());
  for (const QByteArray& b : Silnik.RCCWydrukUrodz.Rysunki)
    EXPECT_TRUE(b.isEmpty());
  Silnik.KatalogProjektow = Tmp.filePath(QStringLiteral("brak"));
  Silnik.OtwarteProjekty.clear();
  ASSERT_FALSE(DrukujWykresPorown(Silnik, {}, RysunkiPorownDruku(Porown(), 1)).Ok());
  for (const QByteArray& b : Silnik.RCCWydrukPorown.Rysunki)
    EXPECT_TRUE(b.isEmpty());
}

} // namespace
} // namespace wydruki::testy

// kosmotyp-oblicz efemeryda, run in-process: the JSON lines of months and of
// eclipses, the refusals, and the printed months read back with pdftotext.
#include "czas.h"
#include "uruchom_polecenie.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

namespace {

// Each call of Efemeryda runs the "efemeryda" command in-process with the given options.
const auto Efemeryda = testy_cli::Polecenie("efemeryda");

// Wiersze reads the output one line at a time as JSON. A line that does not parse is recorded as a
// test failure, is still added (as an empty object, which is what Qt gives for it), and the loop
// goes on.
std::vector<QJsonObject> Wiersze(const std::string& wy) {
  std::vector<QJsonObject> w;
  std::istringstream s(wy);
  for (std::string linia; std::getline(s, linia);) {
    QJsonParseError blad;
    const auto d = QJsonDocument::fromJson(QByteArray::fromStdString(linia), &blad);
    EXPECT_EQ(blad.error, QJsonParseError::NoError) << linia;
    EXPECT_TRUE(d.isObject()) << linia;
    w.push_back(d.object());
  }
  return w;
}

// The moment a line stands for: a day's positions at 0h UT, an event's "ut".
QString Chwila(const QJsonObject& o) {
  // Day lines carry no "ut", so a date such as "2027-02-01" becomes "2027-02-01T00:00:00Z". That
  // makes it sort as text among the events' ISO timestamps.
  return o["rodzaj"] == "dzien" ? o["data"].toString() + "T00:00:00Z" : o["ut"].toString();
}

// pdftotext extracts one page with its layout kept and writes it to standard output ("-"). The
// test waits up to 20 s, and a page past the end reads as empty text.
QString TekstPdf(const QString& plik, int strona) {
  QProcess p;
  p.start("pdftotext",
          {"-layout", "-f", QString::number(strona), "-l", QString::number(strona), plik, "-"});
  EXPECT_TRUE(p.waitForFinished(20000));
  return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(PolecenieEfemeryda, MiesiaceWierszamiWedlugCzasu) {
  // The same checks run once with the default node and once with --wezel prawdziwy.
  for (const bool prawdziwy : {false, true}) {
    std::vector<std::string> opcje = {"--od", "2027-02", "--do", "2027-03"};
    if (prawdziwy)
      opcje.insert(opcje.end(), {"--wezel", "prawdziwy"});
    const auto w = Efemeryda(opcje);
    ASSERT_EQ(w.Kod, 0) << w.Bledy;
    const auto wiersze = Wiersze(w.Wy);
    std::map<QString, int> rodzaje;
    QString poprzednia;
    std::set<QString> dni;
    for (const auto& o : wiersze) {
      const QString rodzaj = o["rodzaj"].toString();
      ++rodzaje[rodzaj];
      // Plain string comparison of the moments works because they all share one UTC ISO form.
      EXPECT_GE(Chwila(o), poprzednia) << Chwila(o).toStdString();
      poprzednia = Chwila(o);
      if (rodzaj == "dzien") {
        dni.insert(o["data"].toString());
        // Qt returns the keys of a JSON object sorted, so each expected list is alphabetical.
        EXPECT_EQ(o.keys(), (QStringList{"DlugEkl", "Retro", "data", "rodzaj"}));
        const auto dlug = o["DlugEkl"].toArray(), retro = o["Retro"].toArray();
        // With --wezel prawdziwy each day carries 12 longitudes; without it, 11.
        ASSERT_EQ(dlug.size(), prawdziwy ? 12 : 11);
        ASSERT_EQ(retro.size(), dlug.size());
        for (int i = 0; i < dlug.size(); ++i) {
          EXPECT_TRUE(dlug[i].isDouble());
          EXPECT_GE(dlug[i].toDouble(), 0.0);
          EXPECT_LT(dlug[i].toDouble(), 360.0);
          EXPECT_TRUE(retro[i].isBool());
        }
        EXPECT_TRUE(retro[10].toBool()); // the mean node
      } else if (rodzaj == "znak") {
        EXPECT_EQ(o.keys(), (QStringList{"planeta", "punkt", "rodzaj", "ut", "wsteczny"}));
        EXPECT_GE(o["punkt"].toInt(), 1);
        EXPECT_LE(o["punkt"].toInt(), 12);
      } else if (rodzaj == "postoj") {
        EXPECT_EQ(o.keys(), (QStringList{"planeta", "rodzaj", "ut", "wsteczny"}));
      } else {
        ASSERT_EQ(rodzaj, "faza");
        // Phase lines belong to planet 2, and their angle is a multiple of 90.
        EXPECT_EQ(o["planeta"].toInt(), 2);
        EXPECT_EQ(o["kat"].toInt() % 90, 0);
      }
    }
    // 59 days: the 28 days of February 2027 and the 31 of March.
    EXPECT_EQ(dni.size(), 59u);
    EXPECT_EQ(rodzaje.size(), 4u);  // Mars turns direct in February 2027
    EXPECT_GT(rodzaje["znak"], 30); // the Moon's 12 or 13 a month and the planets'
    // Eight phases: four in each of the two months.
    EXPECT_EQ(rodzaje["faza"], 8);
    // The new moon of 6 February is an annular eclipse, the full moon of the
    // 20th a penumbral one.
    std::vector<QString> zacmienia;
    for (const auto& o : wiersze)
      if (o.contains("zacmienie"))
        zacmienia.push_back(o["ut"].toString().left(10) + " " + o["zacmienie"].toString());
    EXPECT_EQ(zacmienia, (std::vector<QString>{"2027-02-06 obraczkowe", "2027-02-20 polcieniowe"}));
  }
}

TEST(PolecenieEfemeryda, Zacmienia) {
  // With --zacmienia, --od and --do take whole years, and the list covers both of them.
  const auto w = Efemeryda({"--zacmienia", "--od", "2027", "--do", "2028"});
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  std::vector<std::string> lista;
  for (const auto& o : Wiersze(w.Wy)) {
    EXPECT_EQ(o.keys(), (QStringList{"cialo", "dlugosc", "rodzaj", "typ", "ut", "wielkosc"}));
    EXPECT_EQ(o["rodzaj"], "zacmienie");
    const bool slonce = o["cialo"] == "slonce";
    // The magnitude "wielkosc" is null on exactly the solar eclipses.
    EXPECT_EQ(o["wielkosc"].isNull(), slonce);
    lista.push_back(
        (o["ut"].toString().left(10) + " " + o["cialo"].toString() + " " + o["typ"].toString())
            .toStdString());
  }
  // 2027 and 2028 as the canons list them (their moments are checked against
  // the reference in the eclipse test).
  const std::vector<std::string> oczekiwane = {
      "2027-02-06 slonce obraczkowe",   "2027-02-20 ksiezyc polcieniowe",
      "2027-07-18 ksiezyc polcieniowe", "2027-08-02 slonce calkowite",
      "2027-08-17 ksiezyc polcieniowe", "2028-01-12 ksiezyc czesciowe",
      "2028-01-26 slonce obraczkowe",   "2028-07-06 ksiezyc czesciowe",
      "2028-07-22 slonce calkowite",    "2028-12-31 ksiezyc calkowite"};
  EXPECT_EQ(lista, oczekiwane);
}

// Each bad call must end with code 2, put the given piece of text in the error output and print
// nothing.
TEST(PolecenieEfemeryda, ZleDaneOdrzucaPoPolsku) {
  QTemporaryDir katalog;
  const struct {
    std::vector<std::string> Opcje;
    std::string WBledach;
  } przypadki[] = {
      {{"--od", "2027-13", "--do", "2027-12"}, "01..12"},
      {{"--od", "2027", "--do", "2027-02"}, "miesiąca w postaci RRRR-MM"},
      {{"--zacmienia", "--od", "2027-01", "--do", "2027"}, "roku RRRR"},
      {{"--zacmienia=tak", "--od", "2027", "--do", "2027"}, "nie przyjmuje wartości"},
      {{"--zacmienia", "--od", "2027", "--do", "2027", "--pdf", "x.pdf"}, "tylko bez --zacmienia"},
      {{"--od", "1899-12", "--do", "1900-01"}, "--od: Efemerydę liczy się dla lat 1900..2050."},
      {{"--zacmienia", "--od", "2049", "--do", "2051"}, "--do: Efemerydę liczy się dla lat"},
      {{"--od", "2027-05", "--do", "2027-04"}, "wcześniejszy niż jego początek"},
      {{"--od", "1920-01", "--do", "2020-01"}, "dłuższy niż 100 lat"},
      {{"--od", "2027-01"}, "brak wymaganej opcji --do"},
      {{"--od", "2027-01", "--do", "2027-01", "--pdf", katalog.path().toStdString()}, "--pdf"},
      // A data folder's lock file is never an output.
      {{"--od", "2027-01", "--do", "2027-01", "--pdf",
        katalog.filePath("kosmotyp.lock").toStdString()},
       "plik blokady katalogu danych"},
  };
  for (const auto& p : przypadki) {
    const auto w = Efemeryda(p.Opcje);
    EXPECT_EQ(w.Kod, 2) << p.WBledach;
    EXPECT_NE(w.Bledy.find(p.WBledach), std::string::npos) << w.Bledy;
    EXPECT_TRUE(w.Wy.empty());
  }
  // A century and a half of eclipses is one call.
  const auto w = Efemeryda({"--zacmienia", "--od", "1900", "--do", "2050"});
  EXPECT_EQ(w.Kod, 0) << w.Bledy;
}

// The PDF gets one page per month, and its text must show every day and every event that the JSON
// output lists for that month.
TEST(PolecenieEfemeryda, WydrukStronaNaMiesiac) {
  QTemporaryDir katalog;
  const QString plik = katalog.filePath("efemeryda.pdf");
  const auto w = Efemeryda({"--od", "2027-02", "--do", "2027-03", "--pdf", plik.toStdString()});
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  ASSERT_TRUE(QFile::exists(plik));
  const auto wiersze = Wiersze(w.Wy);
  // The table starts with Monday and is indexed with DzienTygodnia minus 1, so its values are read
  // as 1 to 7 from Monday.
  static const char* const dniTygodnia[] = {"pn", "wt", "śr", "cz", "pt", "sb", "nd"};
  for (int strona = 1; strona <= 2; ++strona) {
    // Page 1 is February and page 2 is March.
    const int miesiac = strona + 1;
    const QString tekst = TekstPdf(plik, strona);
    EXPECT_TRUE(tekst.contains(
        QString::fromUtf8(strona == 1 ? "Efemeryda: luty 2027" : "Efemeryda: marzec 2027")));
    EXPECT_TRUE(tekst.contains(QString("Strona: %1").arg(strona)));
    // Every day of the month with its weekday, and every event of the
    // month with its date and minute.
    for (int d = 1; d <= obliczenia::DniWMiesiacu(2027, miesiac); ++d) {
      const QString dzien = QString("%1 %2").arg(d).arg(
          QString::fromUtf8(dniTygodnia[obliczenia::DzienTygodnia({2027, miesiac, d}) - 1]));
      EXPECT_TRUE(tekst.contains(dzien)) << dzien.toStdString();
    }
    int zdarzenia = 0;
    for (const auto& o : wiersze) {
      const QString ut = o["ut"].toString();
      // Day lines and events of the other month are skipped; the month comes from the "MM" part of
      // the timestamp.
      if (o["rodzaj"] == "dzien" || ut.mid(5, 2).toInt() != miesiac)
        continue;
      // "2027-02-06T15:59:36Z" prints as "06.02 16:00" (to the minute).
      const double mjd = obliczenia::ObliczMJD(
          ut.mid(8, 2).toInt(), miesiac, 2027,
          ut.mid(11, 2).toInt() + ut.mid(14, 2).toInt() / 60.0 + ut.mid(17, 2).toInt() / 3600.0);
      // Rounding the MJD in minutes gives the printed minute. For example, 15:59:36 is 959.6
      // minutes into the day, which rounds to 960, that is 16:00.
      const double minuty = std::round(mjd * 1440.0);
      // Adding half a day to the whole MJD day keeps DataZMJD away from the day boundary, and m is
      // what is left of the minutes within that day.
      const auto d = obliczenia::DataZMJD(std::floor(minuty / 1440.0) + 0.5);
      const int m = static_cast<int>(minuty - std::floor(minuty / 1440.0) * 1440.0);
      const QString chwila =
          QString::asprintf("%02d.%02d %02d:%02d", d.Dzien, d.Miesiac, m / 60, m % 60);
      EXPECT_TRUE(tekst.contains(chwila)) << chwila.toStdString();
      ++zdarzenia;
    }
    // More than 15 events are expected on each month's page.
    EXPECT_GT(zdarzenia, 15);
    EXPECT_TRUE(tekst.contains(
        QString::fromUtf8(strona == 1 ? "zaćmienie Słońca obrączkowe" : "Ostatnia kwadra")));
  }
  // Two months give two pages, so page 3 yields no text.
  EXPECT_TRUE(TekstPdf(plik, 3).isEmpty());
}

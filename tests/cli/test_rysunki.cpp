// kosmotyp-oblicz urodz/porown --rysunki: every drawing written at its pixel size.
#include "polecenia.h"
#include "rozmiary_rysunkow.h"
#include "uruchom_polecenie.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

using testy_cli::TWynikUruchomienia;
using testy_cli::UruchomPolecenie;

// Takes the arguments by value so the tests can pass brace lists or built vectors alike.
TWynikUruchomienia Uruchom(std::vector<std::string> argumenty) {
  return UruchomPolecenie(argumenty);
}

// One birth given as separate options; the porown test passes the same fields, in this order,
// joined by semicolons.
const std::vector<std::string> Osoba1 = {"--data", "1980-05-17", "--czas", "14:25",  "--przes",
                                         "120",    "--dlug",     "-1257",  "--szer", "3014"};

// Puts the command name first, then the options in their given order.
std::vector<std::string> Argumenty(std::string polecenie, std::vector<std::string> reszta) {
  std::vector<std::string> a{std::move(polecenie)};
  a.insert(a.end(), reszta.begin(), reszta.end());
  return a;
}

// For each drawing name, the PNG must have exactly the expected pixel size and an SVG of the same
// name must exist; the name is streamed into each failure so it shows which drawing was wrong.
void SprawdzRozmiary(const QString& katalog,
                     const std::vector<std::pair<const char*, QSize>>& pliki) {
  for (const auto& [nazwa, rozmiar] : pliki) {
    EXPECT_EQ(QImage(QDir(katalog).filePath(QString::fromLatin1(nazwa) + ".png")).size(), rozmiar)
        << nazwa;
    EXPECT_TRUE(QFile::exists(QDir(katalog).filePath(QString::fromLatin1(nazwa) + ".svg")))
        << nazwa;
  }
}

} // namespace

TEST(RysunkiCli, UrodzPiszeSzescRysunkow) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  auto a = Argumenty("urodz", Osoba1);
  // The drawings go into the temporary folder and use the black-and-white print style.
  a.insert(a.end(), {"--rysunki", tmp.path().toStdString(), "--druk", "czb"});
  const auto w = Uruchom(a);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_FALSE(w.Wy.empty()); // the JSON still comes
  SprawdzRozmiary(tmp.path(), testy::RozmiaryRysunkowUrodz);
  // Black-and-white print: no coloured pixel in the wheel.
  const QImage kolo(tmp.filePath("kolo.png"));
  int kolorowe = 0;
  for (int y = 0; y < kolo.height(); ++y)
    for (int x = 0; x < kolo.width(); ++x) {
      const QColor k = kolo.pixelColor(x, y);
      // A pixel counts as coloured when its largest and smallest channels differ by more than 8:
      // grey (120,120,125) differs by 5 and passes, while (200,40,40) differs by 160 and counts.
      if (std::max({k.red(), k.green(), k.blue()}) - std::min({k.red(), k.green(), k.blue()}) > 8)
        ++kolorowe;
    }
  EXPECT_EQ(kolorowe, 0);
}

TEST(RysunkiCli, PorownPiszeDwanascieRysunkow) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const std::vector<std::string> a = {"porown",
                                      "--osoba1",
                                      "1980-05-17;14:25;120;-1257;3014",
                                      "--osoba2",
                                      "1975-11-02;08:10;60;-1197;3004",
                                      "--rysunki",
                                      tmp.path().toStdString()};
  const auto w = Uruchom(a);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  SprawdzRozmiary(tmp.path(), testy::RozmiaryRysunkowPorown);
}

// The folder exists but no drawing is written, and the run ends with code 2 and an error naming
// the bad option.
TEST(RysunkiCli, BlednyDrukToBladDanych) {
  QTemporaryDir tmp;
  auto a = Argumenty("urodz", Osoba1);
  a.insert(a.end(), {"--rysunki", tmp.path().toStdString(), "--druk", "sepia"});
  const auto w = Uruchom(a);
  EXPECT_EQ(w.Kod, 2);
  EXPECT_NE(w.Bledy.find("--druk"), std::string::npos) << w.Bledy;
  EXPECT_FALSE(QFile::exists(tmp.filePath("kolo.png")));
}

// One call's "--druk" never colours another call's drawings, whichever of the
// two options came first.
TEST(RysunkiCli, DrukDotyczyTylkoSwojegoWywolania) {
  QTemporaryDir tmp;
  auto druk = Argumenty("urodz", Osoba1);
  druk.insert(druk.end(), {"--druk", "czb"});
  // This first run gets "--druk czb" without "--rysunki", so it writes no drawings; the runs below
  // show it leaves nothing behind.
  ASSERT_EQ(Uruchom(druk).Kod, 0);
  // Each run writes into its own subfolder, which does not exist beforehand, and the lambda
  // returns that run's wheel image.
  const auto rysunki = [&](const char* katalog, std::vector<std::string> reszta) {
    auto a = Argumenty("urodz", Osoba1);
    a.insert(a.end(), reszta.begin(), reszta.end());
    a.insert(a.end(), {"--rysunki", tmp.filePath(katalog).toStdString()});
    EXPECT_EQ(Uruchom(a).Kod, 0);
    return QImage(tmp.filePath(QString(katalog) + "/kolo.png"));
  };
  const QImage poDruku = rysunki("po_druku", {});
  const QImage ekran = rysunki("ekran", {});
  const QImage czb = rysunki("czb", {"--druk", "czb"});
  // A plain run after the print-style run matches a plain run, so the earlier "--druk" did not
  // carry over.
  EXPECT_EQ(poDruku, ekran);
  EXPECT_NE(czb, ekran);
  // Same options as the "czb" run, but with "--druk" after "--rysunki"; the wheel must come out
  // identical.
  auto odwrotnie = Argumenty("urodz", Osoba1);
  odwrotnie.insert(odwrotnie.end(),
                   {"--rysunki", tmp.filePath("czb2").toStdString(), "--druk", "czb"});
  ASSERT_EQ(Uruchom(odwrotnie).Kod, 0);
  EXPECT_EQ(QImage(tmp.filePath("czb2/kolo.png")), czb);
}

// An empty folder name is refused: nothing is written into the current folder.
TEST(RysunkiCli, PustyKatalogJestOdrzucany) {
  QTemporaryDir tmp;
  const QString bylo = QDir::currentPath();
  // The run happens inside the empty temporary folder, so any file written to the current folder
  // would show up in the final check.
  ASSERT_TRUE(QDir::setCurrent(tmp.path()));
  auto a = Argumenty("urodz", Osoba1);
  a.insert(a.end(), {"--rysunki", ""});
  const auto w = Uruchom(a);
  // The working folder is restored right after the run and before any check, so later tests start
  // in the original folder.
  QDir::setCurrent(bylo);
  EXPECT_EQ(w.Kod, 2);
  EXPECT_NE(w.Bledy.find("--rysunki"), std::string::npos) << w.Bledy;
  EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// A disk that fills up half-way: exit 6 with a Polish message, and no file is
// left at all (the drawings are written all or none). Needs a small file system of its
// own, so it runs where a tmpfs can be mounted (as root, in CI containers).
TEST(RysunkiCli, PelnyDyskToBladBezUcietychPlikow) {
  QTemporaryDir tmp;
  const QString maly = tmp.filePath("maly");
  ASSERT_TRUE(QDir().mkpath(maly));
  // A 96 KiB tmpfs is mounted over the folder, and the mount's error output is discarded; if the
  // mount fails, for example without root, the test is skipped.
  const std::string zamontuj =
      "mount -t tmpfs -o size=96k tmpfs '" + maly.toStdString() + "' 2>/dev/null";
  if (std::system(zamontuj.c_str()) != 0)
    GTEST_SKIP() << "no tmpfs can be mounted here";
  auto a = Argumenty("urodz", Osoba1);
  a.insert(a.end(), {"--rysunki", maly.toStdString()});
  const auto w = Uruchom(a);
  // Every file left is read while the tmpfs is still mounted, because unmounting discards its
  // contents.
  QStringList pliki = QDir(maly).entryList(QDir::Files);
  std::vector<std::pair<QString, QByteArray>> tresci;
  for (const QString& p : pliki) {
    QFile f(QDir(maly).filePath(p));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    tresci.emplace_back(p, f.readAll());
  }
  EXPECT_EQ(std::system(("umount '" + maly.toStdString() + "'").c_str()), 0);
  EXPECT_EQ(w.Kod, 6) << w.Bledy;
  EXPECT_NE(w.Bledy.find("nie można zapisać pliku"), std::string::npos) << w.Bledy;
  EXPECT_NE(w.Bledy.find("brak miejsca na dysku"), std::string::npos) << w.Bledy;
  // Nothing may remain. If something does, the loop reports whether each leftover is a complete
  // PNG, a complete SVG, or some other file.
  EXPECT_TRUE(tresci.empty());
  for (const auto& [nazwa, dane] : tresci) {
    if (nazwa.endsWith(".png"))
      EXPECT_FALSE(QImage::fromData(dane, "PNG").isNull()) << nazwa.toStdString();
    else if (nazwa.endsWith(".svg"))
      EXPECT_TRUE(dane.trimmed().endsWith("</svg>")) << nazwa.toStdString();
    else
      ADD_FAILURE() << "left behind: " << nazwa.toStdString();
  }
}

// The print kind: its ini file and its dialog.
#include "okno_ustaw_druk.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace wydruki {
namespace {

class UstawDruk : public ::testing::Test {
protected:
  QTemporaryDir Tmp;
  QString Ini = Tmp.filePath(QStringLiteral("kosmotyp.ini"));

  void ZapiszRecznie(const QByteArray& tresc) {
    QFile f(Ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tresc);
  }
  // Shows the dialog, lets `zrob` act on it, clicks OK.
  static void OkPo(TFormUstawDruk& okno, const std::function<void()>& zrob) {
    okno.show();
    zrob();
    QTest::mouseClick(okno.findChild<QPushButton*>(QStringLiteral("ButtonOK")), Qt::LeftButton);
  }
};

TEST_F(UstawDruk, NoFileMeansColourAndOkWritesTheChoice) {
  TUstawieniaDruku u = WczytajUstawieniaDruku(Ini);
  EXPECT_EQ(u.RodzajDruk, RodzajDrukuKolorowy);
  EXPECT_EQ(RodzajDrukuPalety(u.RodzajDruk), 1);
  TFormUstawDruk okno(u);
  OkPo(okno, [&] {
    EXPECT_TRUE(okno.findChild<QRadioButton*>(QStringLiteral("RadioKolorowy"))->isChecked());
    okno.findChild<QRadioButton*>(QStringLiteral("RadioCzarnoBialy"))->click();
  });
  EXPECT_EQ(u.RodzajDruk, RodzajDrukuCzarnoBialy);
  const QSettings ini(Ini, QSettings::IniFormat);
  EXPECT_EQ(ini.value(QStringLiteral("UstawDruk/RodzajDruk")).toInt(), 2);
  EXPECT_EQ(WczytajUstawieniaDruku(Ini).RodzajDruk, 2);
  EXPECT_EQ(RodzajDrukuPalety(2), 2);
}

TEST_F(UstawDruk, HandEditedThreeShowsNoItemAndPrintsInColour) {
  ZapiszRecznie("[UstawDruk]\nRodzajDruk=3\n");
  TUstawieniaDruku u = WczytajUstawieniaDruku(Ini);
  EXPECT_EQ(u.RodzajDruk, 3);
  EXPECT_EQ(RodzajDrukuPalety(u.RodzajDruk), RodzajDrukuKolorowy);
  TFormUstawDruk okno(u);
  OkPo(okno, [&] {
    EXPECT_FALSE(okno.findChild<QRadioButton*>(QStringLiteral("RadioKolorowy"))->isChecked());
    EXPECT_FALSE(okno.findChild<QRadioButton*>(QStringLiteral("RadioCzarnoBialy"))->isChecked());
  });
  // OK with nothing picked keeps the value and still writes it.
  EXPECT_EQ(u.RodzajDruk, 3);
  EXPECT_EQ(
      QSettings(Ini, QSettings::IniFormat).value(QStringLiteral("UstawDruk/RodzajDruk")).toInt(),
      3);
}

TEST_F(UstawDruk, CancelChangesNothingAndReopeningShowsTheStoredKind) {
  TUstawieniaDruku u = WczytajUstawieniaDruku(Ini);
  TFormUstawDruk okno(u);
  okno.show();
  okno.findChild<QRadioButton*>(QStringLiteral("RadioCzarnoBialy"))->click();
  QTest::mouseClick(okno.findChild<QPushButton*>(QStringLiteral("ButtonAnuluj")), Qt::LeftButton);
  EXPECT_EQ(u.RodzajDruk, 1);
  EXPECT_FALSE(QFile::exists(Ini));
  okno.show();
  EXPECT_TRUE(okno.findChild<QRadioButton*>(QStringLiteral("RadioKolorowy"))->isChecked());
}

TEST_F(UstawDruk, TextValueAndMissingKeyGiveColour) {
  ZapiszRecznie("[UstawDruk]\nRodzajDruk=czarny\n");
  EXPECT_EQ(WczytajUstawieniaDruku(Ini).RodzajDruk, 1);
  ZapiszRecznie("[Inne]\nX=2\n");
  EXPECT_EQ(WczytajUstawieniaDruku(Ini).RodzajDruk, 1);
}

TEST_F(UstawDruk, UnwritableIniIsReportedAndTheDialogStaysOpen) {
  QFile zawalidroga(Tmp.filePath(QStringLiteral("plik")));
  ASSERT_TRUE(zawalidroga.open(QIODevice::WriteOnly));
  zawalidroga.close();
  TUstawieniaDruku u;
  u.PlikIni = Tmp.filePath(QStringLiteral("plik/kosmotyp.ini"));
  TFormUstawDruk okno(u);
  QTimer::singleShot(0, [] {
    if (QWidget* w = QApplication::activeModalWidget())
      w->close();
  });
  OkPo(okno, [] {});
  EXPECT_TRUE(okno.OstatniBlad().contains(u.PlikIni.section(QLatin1Char('/'), 0, -2)))
      << okno.OstatniBlad().toStdString();
  EXPECT_TRUE(okno.isVisible());
}

TEST(IniObokProgramu, OnlyAPortableCopyInAFolderOfTheUsersOwnKeepsItBesideItself) {
  struct TPrzypadek {
    const char* Folder;
    bool Zapisywalny, Wlasny;
    bool Obok;
  };
  const TPrzypadek przypadki[] = {
      {"/home/anna/kosmotyp", true, true, true}, // portable copy
      {"/home/anna/kosmotyp/build/shell", true, true, true},
      {"/root/kosmotyp", true, true, true},     // root's own copy
      {"/home/anna/usr/bin", true, true, true}, // "usr" not at the root
      {"/usr/bin", true, true, false},          // installed, run as root
      {"/usr/local/bin", true, true, false},
      {"/usr", true, true, false},
      {"/opt/kosmotyp/bin", true, true, false},
      {"/bin", true, true, false},
      {"/usrlocal/kosmotyp", true, true, true},        // a prefix only by its letters
      {"/home/anna/kosmotyp", false, true, false},     // read-only copy
      {"/srv/wspolny/kosmotyp", true, false, false},   // writable, someone else's
      {"/home/anna/../../usr/bin", true, true, false}, // not cleaned by the caller
      {"kosmotyp", true, true, false},                 // not an absolute path
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(IniObokProgramu({.Sciezka = QString::fromUtf8(p.Folder),
                               .Zapisywalny = p.Zapisywalny,
                               .NalezyDoUzytkownika = p.Wlasny}),
              p.Obok)
        << p.Folder << " writable " << p.Zapisywalny << " own " << p.Wlasny;
}

TEST_F(UstawDruk, IniLiesBesideTheProgramWhenItsFolderIsWritable) {
  const QString plik = PlikIniDruku();
  EXPECT_TRUE(plik.endsWith(QStringLiteral(".ini")));
  EXPECT_EQ(QFileInfo(plik).absolutePath(), QCoreApplication::applicationDirPath());
}

} // namespace
} // namespace wydruki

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

TEST_F(UstawDruk, IniLiesBesideTheProgramWhenItsFolderIsWritable) {
  const QString plik = PlikIniDruku();
  EXPECT_TRUE(plik.endsWith(QStringLiteral(".ini")));
  EXPECT_EQ(QFileInfo(plik).absolutePath(), QCoreApplication::applicationDirPath());
}

} // namespace
} // namespace wydruki

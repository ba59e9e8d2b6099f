// "Wybierz wykres": the choice of drawing to save, kept between uses.
#include "wybor_wykresu.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace wydruki {
namespace {

// Opens the dialog modally, picks radio button `n` (0: none), presses the button.
template <typename TOkno> int Wybierz(TOkno& okno, int n, const char* przycisk) {
  QTimer::singleShot(0, [&] {
    if (n > 0)
      okno.template findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(n))->click();
    QTest::mouseClick(okno.template findChild<QPushButton*>(QString::fromLatin1(przycisk)),
                      Qt::LeftButton);
  });
  return okno.exec();
}

TEST(WyborWykresu, NatalDialogStartsAtTheWheelAndRemembersThePick) {
  TForm1 okno;
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("Wybierz wykres"));
  EXPECT_EQ(okno.size(), QSize(231, 231));
  EXPECT_EQ(okno.findChildren<QRadioButton*>().size(), 6);
  EXPECT_EQ(okno.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
            QStringLiteral("Wybierz, który wykres chcesz zapisać:"));
  EXPECT_EQ(okno.getWybor(), 1);
  EXPECT_EQ(Wybierz(okno, 4, "ButtonZapisz"), QDialog::Accepted);
  EXPECT_EQ(okno.getWybor(), 4);
  EXPECT_EQ(okno.findChild<QRadioButton*>(QStringLiteral("RadioButton4"))->text(),
            QStringLiteral("Tabela planet"));
  // Opened again: "Tabela planet" is still selected.
  EXPECT_EQ(Wybierz(okno, 0, "ButtonZapisz"), QDialog::Accepted);
  EXPECT_EQ(okno.getWybor(), 4);
  // Anuluj keeps the last choice.
  EXPECT_EQ(Wybierz(okno, 6, "ButtonAnuluj"), QDialog::Rejected);
  EXPECT_EQ(okno.getWybor(), 4);
}

TEST(WyborWykresu, ComparisonDialogOffersThreeDrawings) {
  TForm2 okno;
  EXPECT_GE(okno.minimumSize().width(), 290);
  EXPECT_GE(okno.minimumSize().height(), 215);
  const QStringList oczekiwane = {QStringLiteral("Wykres kołowy"),
                                  QStringLiteral("Tabela aspektów porównawczych"),
                                  QStringLiteral("Tabela aspektów urodzeniowych")};
  for (int i = 0; i < oczekiwane.size(); ++i)
    EXPECT_EQ(okno.findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(i + 1))->text(),
              oczekiwane[i]);
  EXPECT_EQ(Wybierz(okno, 3, "ButtonZapisz"), QDialog::Accepted);
  EXPECT_EQ(okno.getWybor(), 3);
  EXPECT_EQ(Wybierz(okno, 0, "ButtonZapisz"), QDialog::Accepted);
  EXPECT_EQ(okno.getWybor(), 3);
}

} // namespace
} // namespace wydruki

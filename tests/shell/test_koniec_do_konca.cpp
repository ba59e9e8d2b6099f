// The program end to end under a real X server, driven as a user drives it:
// the start menu comes up; a natal chart opens as the person list hands it
// on; a planet glyph shows its hint under the mouse; the chart prints to a
// PDF file; the interpretation is saved; a comparison opens; closing the
// chart brings the start menu back.
#include "czcionki.h"
#include "data_czas.h"
#include "menu.h"
#include "okno_glowne.h"
#include "okno_podpowiedzi.h"
#include "okno_wykresu_porown.h"
#include "okno_wykresu_urodz.h"
#include "pomoc_testow.h"
#include "program.h"
#include "silnik_wydrukow.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace powloka;
using namespace powloka::testy;

namespace {

wykres::TDaneKosmotypuUrodz Osoba(const char* nazwa, const char* miejsce, int rok, int miesiac,
                                  int dzien, int godzina, int minuta, int przes, int dlug,
                                  int szer) {
  wykres::TDaneKosmotypuUrodz d;
  d.Nazwa = nazwa;
  d.Miejsce = miejsce;
  d.DataCzas = obliczenia::ZakodujDateCzas({rok, miesiac, dzien}, {godzina, minuta});
  d.PrzesGMT = przes;
  d.Dlug = dlug;
  d.Szer = szer;
  return d;
}

QPushButton* Przycisk(QWidget* okno, const QString& tekst) {
  for (auto* b : okno->findChildren<QPushButton*>())
    if (b->text().remove('&') == tekst && b->isVisible())
      return b;
  return nullptr;
}

} // namespace

TEST(KoniecDoKonca, StartMenuChartHintPdfInterpretationComparison) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under an X server";
  QTemporaryDir tmp;
  TProgram program({.KatalogDanych = tmp.filePath("dane"),
                    .FolderProgramu = tmp.path(),
                    .FolderKopiiPomocy = tmp.filePath("pomoc")});
  ASSERT_TRUE(program.Otworz());
  int pokazaniaMenu = 0;
  QObject::connect(program.Menu(), &TFormMenu::Zamkniete, [&](bool) { ++pokazaniaMenu; });
  const QString pdf = tmp.filePath("wykres.pdf");
  program.SilnikWydrukow()->Wyjscie = wydruki::WyjscieDoPdf(pdf);

  // Start: the start menu comes up over the maximised main window.
  GdyWidoczne<TFormMenu>([](TFormMenu* m) { QTest::mouseClick(m->ButtonZamknij, Qt::LeftButton); });
  program.Pokaz();
  QTest::qWaitFor([&] { return pokazaniaMenu >= 1; }, 15000);
  ASSERT_EQ(pokazaniaMenu, 1);

  const auto anna = Osoba("Anna Przykładowa", "Kraków", 1980, 5, 17, 14, 25, 120, -1197, 3004);
  const auto tomasz = Osoba("Tomasz Przykładowy", "Warszawa", 1978, 2, 11, 6, 40, 60, -1261, 3134);
  const QString txt = tmp.filePath("interpretacja.txt");
  QString podpowiedz;

  // The natal chart window, as the list's OK opens it.
  GdyWidoczne<okna::TFormWykresUrodz>([&](okna::TFormWykresUrodz* w) {
    // The Sun's glyph: the middle of its hit rectangle on the wheel.
    auto* kolo = w->findChild<QWidget*>("ImageWykresKolowy");
    ASSERT_NE(kolo, nullptr);
    const auto& r = w->ProstokatySymboli()[1];
    const QPoint srodek(qRound(static_cast<double>((r.X1 + r.X2) / 2) * kolo->width()),
                        qRound(static_cast<double>((r.Y1 + r.Y2) / 2) * kolo->height()));
    QTest::mouseMove(kolo, srodek);
    Odczekaj(300);
    podpowiedz = w->Podpowiedz()->isVisible() ? w->Podpowiedz()->text() : QString();

    // Print the chart (to the PDF file set above).
    QTest::mouseClick(w->findChild<QPushButton*>("ButtonDrukujWykres"), Qt::LeftButton);
    Odczekaj(300);
    // Save the interpretation: the file dialog, then the name typed in.
    GdyWidoczne<QFileDialog>([&](QFileDialog* d) {
      d->selectFile(txt);
      static_cast<QDialog*>(d)->accept();
    });
    QTest::mouseClick(w->findChild<QPushButton*>("ButtonZapiszInterpretacje"), Qt::LeftButton);
    Odczekaj(300);
    QTest::mouseClick(w->findChild<QPushButton*>("ButtonZamknij"), Qt::LeftButton);
  });
  // Closing the chart brings the start menu back; close it again.
  GdyWidoczne<TFormMenu>([](TFormMenu* m) { QTest::mouseClick(m->ButtonZamknij, Qt::LeftButton); });
  program.PokazWykresUrodz(anna);
  QTest::qWaitFor([&] { return pokazaniaMenu >= 2; }, 15000);

  EXPECT_TRUE(podpowiedz.contains(QStringLiteral("SŁOŃCE"))) << podpowiedz.toStdString();
  EXPECT_GT(QFile(pdf).size(), 1000);
  QFile plik(pdf);
  ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
  EXPECT_TRUE(plik.read(5) == "%PDF-");
  EXPECT_GT(QFile(txt).size(), 200);
  EXPECT_EQ(pokazaniaMenu, 2);

  // The comparison.
  bool porownanie = false;
  GdyWidoczne<okna::TFormWykresPorown>([&](okna::TFormWykresPorown* w) {
    porownanie = w->isVisible();
    Odczekaj(300);
    QTest::mouseClick(w->findChild<QPushButton*>("ButtonZamknij"), Qt::LeftButton);
  });
  GdyWidoczne<TFormMenu>([](TFormMenu* m) { QTest::mouseClick(m->ButtonZamknij, Qt::LeftButton); });
  program.PokazWykresPorown(anna, tomasz);
  QTest::qWaitFor([&] { return pokazaniaMenu >= 3; }, 15000);
  EXPECT_TRUE(porownanie);
  EXPECT_EQ(pokazaniaMenu, 3);
  (void)Przycisk;
}

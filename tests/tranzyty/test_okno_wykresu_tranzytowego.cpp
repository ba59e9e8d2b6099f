// "Kosmotyp tranzytowy" driven as a user would: the step buttons move the
// moment in local time and redraw at once, "Teraz" comes back, the cross
// grid's hover shows the transit's text, the print gets the twelve drawings.
#include "dane_testowe.h"
#include "okno_wykresu_tranzytowego.h"
#include "podpowiedzi_tranzytu.h"

#include "czas.h"
#include "miejsca.h"
#include "obraz_wykresu.h"
#include "okno_podpowiedzi.h"
#include "panstwa.h"
#include "rysunki_wykresu.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using tranzyty::TFormWykresTranzytowy;

double Mjd(int rok, int miesiac, int dzien, int godzina, int minuta = 0) {
  return obliczenia::ObliczMJD(dzien, miesiac, rok, godzina + minuta / 60.0);
}

class OknoTranzytu : public ::testing::Test {
protected:
  void SetUp() override {
    auto m = tranzyty::testy::PustyMagazyn(Katalog);
    ASSERT_TRUE(m.Ok()) << m.Blad().Komunikat;
    Mag = std::move(m).Wartosc();
    QSqlQuery q(Mag->Baza());
    ASSERT_TRUE(q.exec("INSERT INTO Tranzyty (Planeta, Punkt, Aspekt, Opis) VALUES "
                       "(7, 10, 16, 'Saturn naprzeciw Plutona.')"));
    const auto usa = kartoteka::DodajPanstwo(*Mag, "Stany Zjednoczone");
    ASSERT_TRUE(usa);
    ASSERT_TRUE(
        kartoteka::ZapiszMiejsce(*Mag, {0, "Nowy Jork", 4440, 2443, kartoteka::RodzajZagraniczny,
                                        *usa, "America/New_York"}));
    ::okna::TDrukWykresow druk;
    druk.DrukujWykresPorown = [this](QWidget*, const std::array<QString, 6>& teksty,
                                     const ::okna::TRysunkiDruku& r) -> kosmotyp::TStatus {
      Teksty = teksty;
      Drukowane = r.size();
      NazwyDrukowanych.clear();
      for (const auto& rysunek : r)
        NazwyDrukowanych << rysunek.Nazwa;
      return {};
    };
    druk.WybierzWykresPorown = [this](QWidget*) { return Wybor; };
    ::okna::TDialogiWykresu dialogi;
    dialogi.Komunikat = [this](QWidget*, const QString& t) { Komunikaty << t; };
    dialogi.PlikDoZapisu = [this](QWidget*, const podstawa::TZapytaniePliku&) {
      return podstawa::TWybranyPlik{PlikZapisu, 1};
    };
    Okno = std::make_unique<TFormWykresTranzytowy>(*Mag, druk, dialogi);
    Okno->ZegarTeraz = [] { return Mjd(2027, 4, 21, 19, 33); };
    wykres::TDaneKosmotypuUrodz u = tranzyty::testy::UrodzenieWKrakowie();
    u.Nazwa = "Anna Maria Konstancja Kowalska-Wiśniewska";
    u.Miejsce = "Kraków";
    Dane = tranzyty::TranzytyNadMiejscemUrodzenia(
        u, {tranzyty::TStrefaMiejsca::RegulyPolskie, {}, 120}, wykres::UstawieniaDomyslne());
  }
  QTemporaryDir Katalog;
  std::unique_ptr<kartoteka::TMagazyn> Mag;
  std::unique_ptr<TFormWykresTranzytowy> Okno;
  tranzyty::TDaneTranzytu Dane;
  std::array<QString, 6> Teksty;
  std::size_t Drukowane = 0;
  QStringList NazwyDrukowanych;
  int Wybor = 0;      // the drawing picked for saving
  QString PlikZapisu; // and where it goes (PNG)
  QStringList Komunikaty;
};

TEST_F(OknoTranzytu, KrokiTerazIPodpowiedz) {
  ASSERT_TRUE(Okno->Przygotuj(Dane, Mjd(2027, 4, 21, 19, 33)).Ok());
  Okno->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Okno.get()));
  EXPECT_EQ(Okno->windowTitle(), "Kosmotyp tranzytowy");
  EXPECT_EQ(Okno->LabelChwila->text(), QString::fromUtf8("21.04.2027  21:33  (GMT +2:00)"));

  struct TKlik {
    int Przycisk;
    const char* Chwila;
  };
  // − rok, − miesiąc, − dzień, Teraz, + dzień, + miesiąc, + rok.
  const TKlik kliki[] = {
      {4, "22.04.2027  21:33  (GMT +2:00)"}, {5, "22.05.2027  21:33  (GMT +2:00)"},
      {6, "22.05.2028  21:33  (GMT +2:00)"}, {1, "22.04.2028  21:33  (GMT +2:00)"},
      {0, "22.04.2027  21:33  (GMT +2:00)"}, {2, "21.04.2027  21:33  (GMT +2:00)"},
  };
  for (const auto& k : kliki) {
    const auto przed = Okno->Wykres().Wykres2;
    QTest::mouseClick(Okno->PrzyciskiKrokow[std::size_t(k.Przycisk)], Qt::LeftButton);
    EXPECT_EQ(Okno->LabelChwila->text(), QString::fromUtf8(k.Chwila));
    EXPECT_NE(Okno->Wykres().Wykres2, przed) << k.Chwila;
  }
  // Months into winter: the clock time is kept, the offset follows the rules.
  for (int i = 0; i < 7; ++i)
    QTest::mouseClick(Okno->PrzyciskiKrokow[5], Qt::LeftButton);
  EXPECT_EQ(Okno->LabelChwila->text(), QString::fromUtf8("21.11.2027  21:33  (GMT +1:00)"));
  QTest::mouseClick(Okno->PrzyciskiKrokow[3], Qt::LeftButton);
  EXPECT_NEAR(Okno->Moment(), Mjd(2027, 4, 21, 19, 33), 1e-9);
  // A moment typed in.
  Okno->EditChwila->setDateTime(QDateTime(QDate(2030, 1, 2), QTime(8, 15)));
  QTest::mouseClick(Okno->ButtonPokaz, Qt::LeftButton);
  EXPECT_EQ(Okno->LabelChwila->text(), QString::fromUtf8("02.01.2030  08:15  (GMT +1:00)"));
  QTest::mouseClick(Okno->PrzyciskiKrokow[3], Qt::LeftButton);

  // The cross grid: natal Pluto's row, transiting Saturn's column.
  ::okna::TObrazWykresu* siatka = Okno->ObrazSlotu(2);
  const auto& s = Okno->SiatkaAspektow();
  const QPoint komorka(int((8 - 0.5) * siatka->width() * double(s.UlamekKolumny)),
                       int((11 - 0.5) * siatka->height() * double(s.UlamekWiersza)));
  QTest::mouseMove(siatka, komorka);
  ASSERT_TRUE(Okno->Podpowiedz()->isVisible());
  EXPECT_TRUE(Okno->Podpowiedz()->text().contains(
      QString::fromUtf8("SATURN (tranzyt): opozycja do Plutona (urodzeniowego)")))
      << Okno->Podpowiedz()->text().toStdString();
  EXPECT_TRUE(Okno->Podpowiedz()->text().contains("Saturn naprzeciw Plutona."));

  // The print: twelve drawings, the moment in B's captions.
  Okno->DrukujWykres();
  EXPECT_EQ(Drukowane, 12u);
  EXPECT_EQ(Teksty[3], "Tranzyty");
  EXPECT_TRUE(Teksty[5].startsWith("21.04.2027"));
  EXPECT_TRUE(Komunikaty.isEmpty()) << Komunikaty.join('\n').toStdString();
  // The slots as the drawing table has them: the controls' sizes, the
  // drawings' names in the report's column order, three of them on screen.
  const auto tablica = grafika::TablicaRysunkowTranzytu();
  ASSERT_EQ(tablica.size(), 12u);
  ASSERT_EQ(NazwyDrukowanych.size(), 12);
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    const auto& opis = tablica[std::size_t(n - 1)];
    EXPECT_EQ(Okno->ObrazSlotu(n)->size(), opis.Piksele);
    EXPECT_EQ(NazwyDrukowanych[opis.Kolumna - 1], QString::fromLatin1(opis.Nazwa));
    EXPECT_EQ(Okno->ObrazSlotu(n)->isVisible(), n == 1 || n == 2 || n == 4);
  }
  EXPECT_EQ(NazwyDrukowanych[1], "aspekty_tranzytow");
  EXPECT_EQ(Okno->ObrazSlotu(2)->objectName(), "ImageTabelaAspektow");
  EXPECT_EQ(Okno->ObrazSlotu(2)->pos(), QPoint(8, 160));
}

// Each of the three drawings offered for saving comes with its picture, the
// natal-aspect grid (printed, not shown in the window) included.
TEST_F(OknoTranzytu, ZapisKazdegoRysunku) {
  ASSERT_TRUE(Okno->Przygotuj(Dane, Mjd(2027, 4, 21, 19, 33)).Ok());
  for (Wybor = 1; Wybor <= 3; ++Wybor) {
    SCOPED_TRACE(Wybor);
    PlikZapisu = Katalog.filePath(QStringLiteral("rysunek%1.png").arg(Wybor));
    Okno->ZapiszWykres();
    QImage obraz(PlikZapisu);
    ASSERT_FALSE(obraz.isNull());
    EXPECT_EQ(obraz.size(), Okno->ObrazSlotu(Wybor)->size());
    int ciemne = 0;
    for (int y = 0; y < obraz.height(); ++y)
      for (int x = 0; x < obraz.width(); ++x)
        ciemne += qGray(obraz.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(ciemne, obraz.width() * obraz.height() / 100);
  }
  EXPECT_TRUE(Komunikaty.isEmpty()) << Komunikaty.join('\n').toStdString();
}

TEST_F(OknoTranzytu, MiejsceZeSpisu) {
  ASSERT_TRUE(Okno->Przygotuj(Dane, Mjd(2027, 4, 21, 19, 33)).Ok());
  const int nowyJork = Okno->ComboMiejsce->findText("Nowy Jork (Stany Zjednoczone)");
  ASSERT_GT(nowyJork, 0);
  const auto krakow = Okno->Wykres().Wykres2;
  Okno->WybierzMiejsce(nowyJork);
  // The same moment over another place: its local time by its zone, its own houses.
  EXPECT_EQ(Okno->LabelChwila->text(), QString::fromUtf8("21.04.2027  15:33  (GMT -4:00)"));
  EXPECT_TRUE(Okno->LabelMiejsceTranzytu->text().contains("Nowy Jork"));
  EXPECT_NE(Okno->Wykres().Wykres2.PozycjaDomu, krakow.PozycjaDomu);
  EXPECT_NEAR(Okno->Wykres().Wykres2.DlugEkl[7], krakow.DlugEkl[7], 1e-6);
  Okno->WybierzMiejsce(0);
  EXPECT_EQ(Okno->LabelChwila->text(), QString::fromUtf8("21.04.2027  21:33  (GMT +2:00)"));
  EXPECT_EQ(Okno->Wykres().Wykres2, krakow);
}

// The place list and the grid's labels as the forecast windows have them:
// the birth place first, named; the natal points in the rows, the transits of
// the moment in the columns.
TEST_F(OknoTranzytu, MiejscaISiatkaJakWOknachPrognoz) {
  ASSERT_TRUE(Okno->Przygotuj(Dane, Mjd(2027, 4, 21, 19, 33)).Ok());
  EXPECT_EQ(Okno->ComboMiejsce->itemText(0), QString::fromUtf8("miejsce urodzenia (Kraków)"));
  EXPECT_EQ(Okno->ComboMiejsce->itemData(0).toInt(), 0);
  EXPECT_EQ(Okno->ComboMiejsce->lineEdit()->cursorPosition(), 0); // the start of a long entry
  EXPECT_EQ(Okno->LabelSiatkaWiersze->text(),
            QString::fromUtf8("A: Anna Maria Konstancja Kowalska-Wiśniewska"));
  EXPECT_EQ(Okno->LabelSiatkaKolumny->text(),
            QString::fromUtf8("B: Tranzyty 21.04.2027  21:33  (GMT +2:00)"));
  EXPECT_FALSE(Okno->LabelSiatkaKolumny->isHidden());
  Okno->Krok(prognozy::TKrokTranzytu::Dzien, 1);
  EXPECT_EQ(Okno->LabelSiatkaKolumny->text(),
            QString::fromUtf8("B: Tranzyty 22.04.2027  21:33  (GMT +2:00)"));
}

// A store that cannot list its places fails the window's opening with the
// store's own message, as the return windows do, instead of a list cut short.
TEST_F(OknoTranzytu, BladSpisuMiejscZgloszony) {
  QSqlQuery q(Mag->Baza());
  ASSERT_TRUE(q.exec("ALTER TABLE Miejsca RENAME TO MiejscaUsuniete"));
  const auto s = Okno->Przygotuj(Dane, Mjd(2027, 4, 21, 19, 33));
  ASSERT_FALSE(s.Ok());
  EXPECT_NE(s.Blad().Komunikat.find("Błąd bazy danych"), std::string::npos) << s.Blad().Komunikat;
}

TEST_F(OknoTranzytu, BezGodzinyUrodzenia) {
  Dane.Urodzenie.CzasNieznany = true;
  ASSERT_TRUE(Okno->Przygotuj(Dane, Mjd(2027, 4, 21, 19, 33)).Ok());
  // No natal houses: the transiting planets have no house text.
  int ostatni = 0;
  const auto p = tranzyty::PodpowiedzKolaTranzytu(ostatni, {}, {}, {500, 500}, {250, 250},
                                                  Mag.get(), Okno->Wykres());
  EXPECT_EQ(p.Akcja, ::okna::TPodpowiedz::TAkcja::Ukryj);
}

} // namespace

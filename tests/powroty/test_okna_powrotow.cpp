// The "Solariusz", "Lunariusz" and "Progresje" windows offscreen, driven by
// Qt Test events: the header and the controls, stepping to the neighbouring
// returns, another place and the bi-wheel, the hover texts from the store,
// the prints handed to the report layer, a refused date.
#include "magazyn.h"
#include "naglowek_wydruku.h"
#include "obraz_wykresu.h"
#include "okno_podpowiedzi.h"
#include "okno_powrotu.h"
#include "okno_progresji.h"
#include "punkt_w_widoku.h"
#include "rysunki_druku.h"
#include "rysunki_wykresu.h"
#include "trafienia.h"
#include "wspolne_powrotow.h"
#include "zrodlo_opisow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

using namespace powroty;
using namespace progresje;
using namespace interpretacja;
using powroty::testy::Osoba;

namespace {

// What the windows handed on: messages, prints and their captions.
struct TSkrypt : testy::TPytaniaStref {
  QStringList Komunikaty;
  QStringList Teksty;
  QStringList Rysunki;
  std::vector<QPicture> Obrazy; // of the last chart print, in the report's column order
  int RodzajPalety = grafika::DrukKolorowy;
  std::optional<wydruki::TDaneWydrukInterpret> Druk;
  okna::TDialogiWykresu Dialogi() {
    return {[](QWidget*, const okna::TZapytaniePliku&) { return okna::TWybranyPlik{}; },
            [this](QWidget*, const QString& k) { Komunikaty << k; },
            [](QWidget*, const QString&) { return false; }, [](QWidget*, const QString&) {}};
  }
  okna::TDrukWykresow DrukWykresow() {
    okna::TDrukWykresow d;
    d.RodzajDruku = [this] { return RodzajPalety; };
    const auto zapamietaj = [this](const okna::TRysunkiDruku& r) {
      Rysunki.clear();
      Obrazy.clear();
      for (const grafika::TRysunek& x : r) {
        Rysunki << x.Nazwa;
        Obrazy.push_back(x.Obraz);
      }
    };
    d.DrukujWykresUrodz = [this, zapamietaj](QWidget*, const QString& n, const QString& m,
                                             const QString& dc, const okna::TRysunkiDruku& r) {
      Teksty = {n, m, dc};
      zapamietaj(r);
      return kosmotyp::TStatus{};
    };
    d.DrukujWykresPorown = [this, zapamietaj](QWidget*, const std::array<QString, 6>& t,
                                              const okna::TRysunkiDruku& r) {
      Teksty = QStringList(t.begin(), t.end());
      zapamietaj(r);
      return kosmotyp::TStatus{};
    };
    const auto druk = [this](QWidget*, const wydruki::TDaneWydrukInterpret& dane) {
      Druk = dane;
      return kosmotyp::TStatus{};
    };
    d.DrukujListeProgresji = druk;
    d.DrukujOpisyPowrotu = druk;
    return d;
  }
};

class OknaPowrotow : public testy::TMagazynPowrotow {
protected:
  TSkrypt Skrypt;
  template <class O> static QString Tekst(O& okno, const char* nazwa) {
    return okno.template findChild<QLabel*>(nazwa)->text();
  }
};

// The pointer on a point of a drawing, scrolled into view first as the user
// scrolls a window larger than the screen.
void Najedz(QWidget* obraz, QPoint p) {
  testy_okien::PrzewinDoPunktu(*obraz, p);
  QTest::mouseMove(obraz, p);
}

// A pixel of box i not covered by a box of a lower index.
template <class K, class S>
QPoint WolnyPiksel(const K& kropki, const S& symbole, int i, bool kropka, QSize obraz) {
  const QRect cel = okna::PudelkoWPikselach(kropka ? kropki[i] : symbole[i], obraz);
  for (int y = cel.top(); y <= cel.bottom(); ++y)
    for (int x = cel.left(); x <= cel.right(); ++x) {
      bool wolny = true;
      for (int j = 1; j <= i && wolny; ++j) {
        if (okna::WPudelku(okna::PudelkoWPikselach(kropki[j], obraz), {x, y}))
          wolny = j == i && kropka;
        if (j < i && j <= S::Rozmiar() &&
            okna::WPudelku(okna::PudelkoWPikselach(symbole[j], obraz), {x, y}))
          wolny = false;
      }
      if (wolny)
        return {x, y};
    }
  return {-1, -1};
}

} // namespace

TEST_F(OknaPowrotow, SolariuszKrokiMiejsceIUklad) {
  TFormPowrot okno(TRodzajPowrotu::Solariusz, *Magazyn, interpretacja::ZrodloZMagazynu(*Magazyn),
                   Skrypt.DrukWykresow(), Skrypt.Dialogi(), Skrypt.DialogiStref());
  EXPECT_EQ(okno.windowTitle(), "Solariusz");
  auto* miejsce = okno.findChild<QComboBox*>("ComboBoxMiejsce");
  ASSERT_TRUE(miejsce);
  TZadaniePowrotu z = ZadanieNaDzien(TRodzajPowrotu::Solariusz, Osoba(), 61406.0); // 2027-01-01
  ASSERT_TRUE(okno.Przygotuj(z).Ok());
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  EXPECT_EQ(miejsce->itemText(0), "miejsce urodzenia (Kraków)");
  EXPECT_EQ(Tekst(okno, "LabelNazwa"), "Solariusz 2027 – Jan Kowalski");
  EXPECT_TRUE(Tekst(okno, "LabelDataCzas").startsWith("17.05.2027    23:"));
  EXPECT_TRUE(Tekst(okno, "LabelDataCzas").endsWith("+2:00 (polskie przepisy o czasie)"));
  EXPECT_EQ(okno.findChild<QSpinBox*>("SpinEditRok")->value(), 2027);

  QTest::mouseClick(okno.findChild<QPushButton*>("ButtonNastepny"), Qt::LeftButton);
  EXPECT_EQ(Tekst(okno, "LabelNazwa"), "Solariusz 2028 – Jan Kowalski");
  EXPECT_EQ(okno.findChild<QSpinBox*>("SpinEditRok")->value(), 2028);
  QTest::mouseClick(okno.findChild<QPushButton*>("ButtonPoprzedni"), Qt::LeftButton);
  QTest::mouseClick(okno.findChild<QPushButton*>("ButtonPoprzedni"), Qt::LeftButton);
  EXPECT_EQ(Tekst(okno, "LabelNazwa"), "Solariusz 2026 – Jan Kowalski");

  // Another place typed in, then Enter.
  miejsce->lineEdit()->clear();
  QTest::keyClicks(miejsce->lineEdit(), "Nowy Jork (Stany Zjednoczone)");
  QTest::keyClick(miejsce->lineEdit(), Qt::Key_Return);
  EXPECT_TRUE(okno.isVisible()); // Enter chose the place, it closed nothing
  EXPECT_EQ(Tekst(okno, "LabelNazwa"), "Solariusz 2026 – Jan Kowalski");
  EXPECT_TRUE(Tekst(okno, "LabelMiejsce").startsWith("Nowy Jork ("));
  EXPECT_TRUE(Tekst(okno, "LabelDataCzas").endsWith("-4:00 (strefa America/New_York)"))
      << Tekst(okno, "LabelDataCzas").toStdString();

  // Inside the natal chart: a bi-wheel, printed as a comparison with the return inside.
  EXPECT_FALSE(okno.findChild<QLabel*>("LabelSiatkaKolumny")->isVisible());
  okno.findChild<QComboBox*>("ComboBoxUklad")->setCurrentIndex(1);
  ASSERT_TRUE(okno.Powrot().Porown.has_value());
  EXPECT_TRUE(okno.findChild<QLabel*>("LabelSiatkaKolumny")->isVisible());
  EXPECT_EQ(Tekst(okno, "LabelSiatkaKolumny"), "B: Jan Kowalski");
  EXPECT_EQ(Tekst(okno, "LabelSiatkaWiersze"), "A: Solariusz 2026");
  QTest::mouseClick(okno.findChild<QPushButton*>("ButtonDrukujWykres"), Qt::LeftButton);
  ASSERT_EQ(Skrypt.Teksty.size(), 6);
  EXPECT_EQ(Skrypt.Teksty[0], "Solariusz 2026 – Jan Kowalski");
  EXPECT_EQ(Skrypt.Teksty[3], "Jan Kowalski");
  // All the drawings of the comparison report, none left empty.
  EXPECT_EQ(Skrypt.Rysunki.size(), grafika::TablicaRysunkowPorown().size());
  // Alone: the natal chart report with the return's captions.
  okno.findChild<QComboBox*>("ComboBoxUklad")->setCurrentIndex(0);
  QTest::mouseClick(okno.findChild<QPushButton*>("ButtonDrukujWykres"), Qt::LeftButton);
  ASSERT_EQ(Skrypt.Teksty.size(), 3);
  EXPECT_EQ(Skrypt.Teksty[0], "Solariusz 2026 – Jan Kowalski");
  EXPECT_EQ(Skrypt.Rysunki.size(), 6);
  // The texts printed through their own report.
  QTest::mouseClick(okno.findChild<QPushButton*>("ButtonDrukujInterpretacje"), Qt::LeftButton);
  ASSERT_TRUE(Skrypt.Druk);
  EXPECT_TRUE(Skrypt.Druk->OpisPlanet.contains("SŁOŃCE SOLARIUSZA W DOMU"));
  EXPECT_TRUE(Skrypt.Komunikaty.isEmpty()) << Skrypt.Komunikaty.join('\n').toStdString();
  EXPECT_EQ(Skrypt.Pytania, 0);

  // The year past the ephemeris: said so, the shown return stays.
  okno.findChild<QSpinBox*>("SpinEditRok")->setValue(2050);
  QTest::mouseClick(okno.findChild<QPushButton*>("ButtonNastepny"), Qt::LeftButton);
  ASSERT_EQ(Skrypt.Komunikaty.size(), 1);
  EXPECT_TRUE(Skrypt.Komunikaty[0].contains("1900–2050"));
  EXPECT_EQ(Tekst(okno, "LabelNazwa"), "Solariusz 2050 – Jan Kowalski");
  EXPECT_EQ(okno.findChild<QSpinBox*>("SpinEditRok")->value(), 2050);
}

// The command line prints a return alone with the drawings its window
// prints: the return's own table (its aspect grid narrower than the natal
// chart's), byte for byte, in either print kind.
TEST_F(OknaPowrotow, WydrukPowrotuJakZWierszaPolecen) {
  struct TPrzypadek {
    TRodzajPowrotu Rodzaj;
    bool CzasZnany;
    int Druk;
  };
  for (const TPrzypadek p :
       {TPrzypadek{TRodzajPowrotu::Solariusz, true, grafika::DrukKolorowy},
        TPrzypadek{TRodzajPowrotu::Lunariusz, false, grafika::DrukCzarnoBialy}}) {
    SCOPED_TRACE(p.Druk);
    Skrypt.RodzajPalety = p.Druk;
    TFormPowrot okno(p.Rodzaj, *Magazyn, interpretacja::ZrodloZMagazynu(*Magazyn),
                     Skrypt.DrukWykresow(), Skrypt.Dialogi(), Skrypt.DialogiStref());
    ASSERT_TRUE(okno.Przygotuj(ZadanieNaDzien(p.Rodzaj, Osoba(p.CzasZnany), 61406.0)).Ok());
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QTest::mouseClick(okno.findChild<QPushButton*>("ButtonDrukujWykres"), Qt::LeftButton);
    ASSERT_EQ(Skrypt.Obrazy.size(), 6u);
    const wydruki::TRysunkiUrodz wiersz =
        wydruki::RysunkiDrukuPowrotu(okno.Powrot().Wykres, p.Druk);
    for (std::size_t i = 0; i < wiersz.size(); ++i) {
      SCOPED_TRACE(Skrypt.Rysunki[int(i)].toStdString());
      const auto bajty = [](const QPicture& o) { return QByteArray(o.data(), o.size()); };
      EXPECT_EQ(bajty(wiersz[i]), bajty(Skrypt.Obrazy[i]));
    }
  }
  EXPECT_TRUE(Skrypt.Komunikaty.isEmpty()) << Skrypt.Komunikaty.join('\n').toStdString();
}

// Over the Sun's glyph the solar return's own text; over another planet the
// placement text of the natal tables.
TEST_F(OknaPowrotow, PodpowiedziSolariusza) {
  TFormPowrot okno(TRodzajPowrotu::Solariusz, *Magazyn, interpretacja::ZrodloZMagazynu(*Magazyn),
                   Skrypt.DrukWykresow(), Skrypt.Dialogi(), Skrypt.DialogiStref());
  ASSERT_TRUE(okno.Przygotuj(ZadanieNaDzien(TRodzajPowrotu::Solariusz, Osoba(), 61406.0)).Ok());
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  okna::TObrazWykresu* kolo = okno.Obraz(1);
  auto* hint = okno.Podpowiedz();
  Najedz(kolo,
         WolnyPiksel(okno.ProstokatyKropek(), okno.ProstokatySymboli(), 1, false, kolo->size()));
  ASSERT_TRUE(hint->isVisible());
  EXPECT_TRUE(hint->text().startsWith("SŁOŃCE SOLARIUSZA W DOMU")) << hint->text().toStdString();
  Najedz(kolo,
         WolnyPiksel(okno.ProstokatyKropek(), okno.ProstokatySymboli(), 5, false, kolo->size()));
  ASSERT_TRUE(hint->isVisible());
  EXPECT_FALSE(hint->text().contains("solariusza", Qt::CaseInsensitive));
}

TEST_F(OknaPowrotow, LunariuszKolejneMiesiace) {
  TFormPowrot okno(TRodzajPowrotu::Lunariusz, *Magazyn, interpretacja::ZrodloZMagazynu(*Magazyn),
                   Skrypt.DrukWykresow(), Skrypt.Dialogi(), Skrypt.DialogiStref());
  EXPECT_EQ(okno.windowTitle(), "Lunariusz");
  ASSERT_TRUE(
      okno.Przygotuj(ZadanieNaDzien(TRodzajPowrotu::Lunariusz, Osoba(false), 61406.0)).Ok());
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  EXPECT_TRUE(Tekst(okno, "LabelNazwa").startsWith("Lunariusz 01.2027"));
  EXPECT_TRUE(Tekst(okno, "LabelUwaga").contains("domy i osie pominięto"));
  // Without a birth time no texts of the return: the interpretation says why.
  QTest::mouseClick(okno.findChild<QPushButton*>("ButtonDrukujInterpretacje"), Qt::LeftButton);
  ASSERT_TRUE(Skrypt.Druk);
  EXPECT_TRUE(Skrypt.Druk->OpisPlanet.contains("domy i osie pominięto"));
  const double pierwszy = okno.Powrot().Moment;
  QTest::mouseClick(okno.findChild<QPushButton*>("ButtonNastepny"), Qt::LeftButton);
  EXPECT_NEAR(okno.Powrot().Moment - pierwszy, 27.3, 0.4);
  // Choosing a month: the first return from its first day.
  okno.findChild<QDateEdit*>("DateEditMiesiac")->setDate(QDate(2027, 6, 1));
  EXPECT_TRUE(Tekst(okno, "LabelNazwa").startsWith("Lunariusz 06.2027"));
}

// The lunar return's texts: over its Moon on the wheel, and printed.
TEST_F(OknaPowrotow, OpisyLunariusza) {
  TFormPowrot okno(TRodzajPowrotu::Lunariusz, *Magazyn, interpretacja::ZrodloZMagazynu(*Magazyn),
                   Skrypt.DrukWykresow(), Skrypt.Dialogi(), Skrypt.DialogiStref());
  ASSERT_TRUE(okno.Przygotuj(ZadanieNaDzien(TRodzajPowrotu::Lunariusz, Osoba(), 61406.0)).Ok());
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  EXPECT_TRUE(okno.findChild<QWidget*>("GroupBoxInterpretacja")->isVisible());
  okna::TObrazWykresu* kolo = okno.Obraz(1);
  Najedz(kolo,
         WolnyPiksel(okno.ProstokatyKropek(), okno.ProstokatySymboli(), 2, false, kolo->size()));
  ASSERT_TRUE(okno.Podpowiedz()->isVisible());
  EXPECT_TRUE(okno.Podpowiedz()->text().startsWith("KSIĘŻYC LUNARIUSZA W DOMU"))
      << okno.Podpowiedz()->text().toStdString();
  QTest::mouseClick(okno.findChild<QPushButton*>("ButtonDrukujInterpretacje"), Qt::LeftButton);
  ASSERT_TRUE(Skrypt.Druk);
  EXPECT_TRUE(Skrypt.Druk->Nazwa.startsWith("Lunariusz 01.2027"));
  EXPECT_TRUE(Skrypt.Druk->OpisPlanet.startsWith("ASCENDENT LUNARIUSZA W "));
  EXPECT_TRUE(Skrypt.Druk->OpisPlanet.contains("KSIĘŻYC LUNARIUSZA W DOMU "));
  EXPECT_TRUE(Skrypt.Komunikaty.isEmpty()) << Skrypt.Komunikaty.join('\n').toStdString();
}

TEST_F(OknaPowrotow, ProgresjeListaIDruk) {
  TFormProgresje okno(*Magazyn, interpretacja::ZrodloZMagazynu(*Magazyn), Skrypt.DrukWykresow(),
                      Skrypt.Dialogi());
  EXPECT_EQ(okno.windowTitle(), "Progresje");
  TZadanieProgresji z;
  z.Osoba = Osoba();
  z.NaDzien = PoludnieDnia({2020, 5, 17}, 120);
  ASSERT_TRUE(okno.Przygotuj(z).Ok());
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  EXPECT_EQ(Tekst(okno, "LabelNazwa"), "Progresje na 17.05.2020 – Jan Kowalski");
  auto* tabela = okno.findChild<QTableView*>("TableViewLista");
  ASSERT_GT(tabela->model()->rowCount(), 100);
  EXPECT_EQ(tabela->model()->headerData(0, Qt::Horizontal).toString(), "Data");
  // The list opens at the chosen date: the row at the top is of age 40.
  const int gora = tabela->rowAt(0);
  EXPECT_GE(okno.Model().Wiersze()[static_cast<std::size_t>(gora)].WiekLat, 40.0);

  // Over the progressed Moon's glyph, its texts from the store.
  okna::TObrazWykresu* kolo = okno.Obraz(1);
  Najedz(kolo,
         WolnyPiksel(okno.ProstokatyKropek(), okno.ProstokatySymboli(), 14, false, kolo->size()));
  ASSERT_TRUE(okno.Podpowiedz()->isVisible());
  EXPECT_TRUE(okno.Podpowiedz()->text().startsWith("PROGRESYWNY KSIĘŻYC W"));
  // The progressed Sun speaks of the progression, not of a second person; the
  // nodes of both charts have hints of their own chart too.
  Najedz(kolo,
         WolnyPiksel(okno.ProstokatyKropek(), okno.ProstokatySymboli(), 13, false, kolo->size()));
  ASSERT_TRUE(okno.Podpowiedz()->isVisible());
  EXPECT_TRUE(okno.Podpowiedz()->text().startsWith("SŁOŃCE (progresja) W "))
      << okno.Podpowiedz()->text().toStdString();
  EXPECT_FALSE(okno.Podpowiedz()->text().contains("osoby"))
      << okno.Podpowiedz()->text().toStdString();
  for (const auto& [wezel, poczatek] :
       {std::pair{11, "WĘZEŁ KSIĘŻYCOWY"}, std::pair{23, "WĘZEŁ KSIĘŻYCOWY (progresja)"}}) {
    Najedz(kolo, WolnyPiksel(okno.ProstokatyKropek(), okno.ProstokatySymboli(), wezel, false,
                             kolo->size()));
    ASSERT_TRUE(okno.Podpowiedz()->isVisible()) << wezel;
    EXPECT_TRUE(okno.Podpowiedz()->text().startsWith(QString::fromUtf8(poczatek)))
        << okno.Podpowiedz()->text().toStdString();
  }

  // The cross grid says whose points its rows and columns hold, and over an
  // aspect it names the two points, the orb and the exact date.
  EXPECT_EQ(Tekst(okno, "LabelSiatkaKolumny"), "B: progresje wtórne na 17.05.2020");
  EXPECT_EQ(Tekst(okno, "LabelSiatkaWiersze"), "A: Jan Kowalski");
  okna::TObrazWykresu* siatka = okno.Obraz(2);
  const auto& lista = okno.ListaPorown();
  const auto wpis = std::find_if(lista.begin(), lista.end(), [](const auto& w) {
    const int rodzaj = w.RodzajPlus1 - 1; // the list holds the major aspects
    return w.PunktA >= 1 && w.PunktA <= 10 && w.PunktB >= 1 && w.PunktB <= 10 &&
           (rodzaj == 0 || rodzaj == 7 || rodzaj == 9 || rodzaj == 11 || rodzaj == 15);
  });
  ASSERT_NE(wpis, lista.end());
  const okna::TSiatka& s = okno.SiatkaPorown();
  const QPoint komorka(int((wpis->PunktB + 0.5) * siatka->width() * double(s.UlamekKolumny)),
                       int((wpis->PunktA + 0.5) * siatka->height() * double(s.UlamekWiersza)));
  Najedz(siatka, komorka);
  ASSERT_TRUE(okno.Podpowiedz()->isVisible());
  const QString hint = okno.Podpowiedz()->text();
  EXPECT_TRUE(hint.contains(" (progresja) - ")) << hint.toStdString();
  EXPECT_TRUE(hint.contains(" (urodzenie)")) << hint.toStdString();
  EXPECT_TRUE(hint.contains("orb ")) << hint.toStdString();
  EXPECT_TRUE(hint.contains("dokładny ")) << hint.toStdString();
  Najedz(siatka, {2, 2}); // the corner cell: nothing
  EXPECT_FALSE(okno.Podpowiedz()->isVisible());

  // Directions: the list stays, the outer chart moves by the solar arc.
  okno.findChild<QComboBox*>("ComboBoxRuch")->setCurrentIndex(1);
  EXPECT_EQ(okno.Zadanie().Rodzaj, prognozy::TRodzajRuchu::Dyrekcja);
  QTest::mouseClick(okno.findChild<QPushButton*>("ButtonDrukujInterpretacje"), Qt::LeftButton);
  ASSERT_TRUE(Skrypt.Druk);
  EXPECT_TRUE(Skrypt.Druk->OpisPlanet.contains("01.08.1985   wiek 5,21   progresja: Słońce "
                                               "koniunkcja Merkury"));
  QTest::mouseClick(okno.findChild<QPushButton*>("ButtonDrukujWykres"), Qt::LeftButton);
  ASSERT_EQ(Skrypt.Teksty.size(), 6);
  EXPECT_TRUE(Skrypt.Teksty[3].contains("dyrekcje łukiem słonecznym"));
  // The moving chart's captions in the order of the person's: place, then date.
  EXPECT_EQ(Skrypt.Teksty[4], Tekst(okno, "LabelMiejsce"));
  EXPECT_TRUE(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d{4}").match(Skrypt.Teksty[5]).hasMatch())
      << Skrypt.Teksty[5].toStdString();
  EXPECT_EQ(Tekst(okno, "LabelSiatkaKolumny"), "B: dyrekcje na 17.05.2020");

  // A direction moves the angles with every point: no method to choose.
  auto* osie = okno.findChild<QComboBox*>("ComboBoxOsie");
  EXPECT_FALSE(osie->isEnabled());
  EXPECT_TRUE(Tekst(okno, "LabelOpisOsi").startsWith("Osie i wszystkie punkty przesuwa łuk"));

  // A date before birth: refused with a message, the shown date kept.
  okno.findChild<QDateEdit*>("DateEditNaDzien")->setDate(QDate(1970, 1, 1));
  ASSERT_EQ(Skrypt.Komunikaty.size(), 1);
  EXPECT_TRUE(Skrypt.Komunikaty[0].contains("wcześniejszy niż dzień urodzenia"));
  EXPECT_EQ(okno.findChild<QDateEdit*>("DateEditNaDzien")->date(), QDate(2020, 5, 17));
}

// The progressed angles' method: chosen in the window, computed as the
// progressions' own function computes it, stated with the year of life under
// the controls; the birthday itself (age 0) gives the natal angles.
TEST_F(OknaPowrotow, ProgresjeOsieWedlugMetody) {
  TFormProgresje okno(*Magazyn, interpretacja::ZrodloZMagazynu(*Magazyn), Skrypt.DrukWykresow(),
                      Skrypt.Dialogi());
  TZadanieProgresji z;
  z.Osoba = Osoba();
  z.NaDzien = PoludnieDnia({2020, 5, 17}, 120);
  ASSERT_TRUE(okno.Przygotuj(z).Ok());
  auto* osie = okno.findChild<QComboBox*>("ComboBoxOsie");
  ASSERT_NE(osie, nullptr);
  EXPECT_TRUE(osie->isEnabled());
  EXPECT_EQ(osie->currentText(), "łuk słoneczny");
  EXPECT_TRUE(Tekst(okno, "LabelOpisOsi").contains("365,2422 doby"));
  const auto ustawienia = wykres::UstawieniaDomyslne();
  for (int i : {1, 2, 0}) {
    osie->setCurrentIndex(i);
    const auto metoda = static_cast<prognozy::TOsieProgresji>(osie->currentData().toInt());
    EXPECT_EQ(okno.Zadanie().Osie, metoda);
    const auto w = prognozy::ObliczWykresProgresji(
        z.Osoba, z.NaDzien, prognozy::TRodzajRuchu::Progresja, ustawienia, z.Orb, metoda);
    ASSERT_TRUE(w);
    EXPECT_EQ(okno.Progresje().Wykres.Porown.Wykres2.MC, w->Porown.Wykres2.MC) << i;
    EXPECT_EQ(okno.Progresje().Wykres.Porown.Wykres2.Ascendent, w->Porown.Wykres2.Ascendent);
    EXPECT_TRUE(Tekst(okno, "LabelOpisOsi")
                    .contains(i == 1   ? "Naibod"
                              : i == 2 ? "rektascensji"
                                       : "łuk słoneczny"));
  }
  // The birthday, before the birth hour: allowed, the natal angles.
  okno.findChild<QDateEdit*>("DateEditNaDzien")->setDate(QDate(1980, 5, 17));
  EXPECT_TRUE(Skrypt.Komunikaty.isEmpty()) << Skrypt.Komunikaty.join('\n').toStdString();
  EXPECT_NEAR(okno.Progresje().Wykres.Porown.Wykres2.MC, okno.Progresje().Wykres.Porown.Wykres1.MC,
              1e-9);
}

// The longest name the card index holds (30 + 30 letters, Polish ones among
// them), a long place and no birth time: every printed caption keeps what it
// says within the header's 100 characters – the return's note on the missing
// time, the kind of the moving chart of the progressions.
TEST_F(OknaPowrotow, DlugaNazwaBezGodzinyWCalosciWNaglowkachWydruku) {
  const std::string nazwa = "Małgorzata Łucja Bożena Jadźka Grzegorzewska-Żółtowska-Ślęzak";
  auto osoba = Osoba(false, nazwa);
  osoba.Miejsce = "Biskupiec (warmińsko-mazurskie, 53°30' N)";
  const auto wCalosci = [&](const char* przypadek) {
    for (const QString& t : Skrypt.Teksty)
      EXPECT_LE(t.size(), wydruki::DlugoscNaglowka) << przypadek << ": " << t.toStdString();
  };

  TFormPowrot solariusz(TRodzajPowrotu::Solariusz, *Magazyn,
                        interpretacja::ZrodloZMagazynu(*Magazyn), Skrypt.DrukWykresow(),
                        Skrypt.Dialogi(), Skrypt.DialogiStref());
  TZadaniePowrotu z = ZadanieNaDzien(TRodzajPowrotu::Solariusz, osoba, 61406.0);
  for (const TUkladPowrotu uklad : {TUkladPowrotu::Sam, TUkladPowrotu::WokolUrodzeniowego}) {
    z.Uklad = uklad;
    ASSERT_TRUE(solariusz.Przygotuj(z).Ok());
    // The return place, wider than its box, shows from its start.
    const QLineEdit* miejsce = solariusz.findChild<QComboBox*>("ComboBoxMiejsce")->lineEdit();
    EXPECT_TRUE(miejsce->text().startsWith("miejsce urodzenia (Biskupiec"));
    EXPECT_EQ(miejsce->cursorPosition(), 0);
    Skrypt.Teksty.clear();
    QTest::mouseClick(solariusz.findChild<QPushButton*>("ButtonDrukujWykres"), Qt::LeftButton);
    ASSERT_EQ(Skrypt.Teksty.size(), uklad == TUkladPowrotu::Sam ? 3 : 6);
    wCalosci("solariusz");
    // Alone: name, place, date; around the natal chart the return is person B.
    const QString data = Skrypt.Teksty[uklad == TUkladPowrotu::Sam ? 2 : 5];
    EXPECT_TRUE(data.endsWith("godzina urodzenia nieznana: bez domów i osi")) << data.toStdString();
  }

  TFormProgresje progresje(*Magazyn, interpretacja::ZrodloZMagazynu(*Magazyn),
                           Skrypt.DrukWykresow(), Skrypt.Dialogi());
  TZadanieProgresji p;
  p.Osoba = osoba;
  p.NaDzien = PoludnieDnia({2020, 5, 17}, 120);
  for (const auto& [ruch, rodzaj] :
       {std::pair{prognozy::TRodzajRuchu::Progresja,
                  "Progresje na 17.05.2020 (wykres progresywny)"},
        std::pair{prognozy::TRodzajRuchu::Dyrekcja, "Progresje na 17.05.2020 (dyrekcje łukiem "
                                                    "słonecznym)"}}) {
    p.Rodzaj = ruch;
    ASSERT_TRUE(progresje.Przygotuj(p).Ok());
    Skrypt.Teksty.clear();
    QTest::mouseClick(progresje.findChild<QPushButton*>("ButtonDrukujWykres"), Qt::LeftButton);
    ASSERT_EQ(Skrypt.Teksty.size(), 6);
    wCalosci("progresje");
    EXPECT_EQ(Skrypt.Teksty[0].toStdString(), nazwa);
    EXPECT_EQ(Skrypt.Teksty[3].toStdString(), rodzaj);
  }
}

// The two chart windows offscreen: header, layout, hover over the real
// drawings, the drawings handed to printing, saved files.
#include "druk_okien.h"
#include "interpretacja_urodz.h"
#include "nazwy_opisow.h"
#include "obraz_wykresu.h"
#include "okno_czytania.h"
#include "okno_podpowiedzi.h"
#include "okno_wykresu_porown.h"
#include "okno_wykresu_urodz.h"
#include "opisy_testowe.h"
#include "plik_interpretacji.h"
#include "polecenia.h"
#include "teksty_opisow.h"
#include "teksty_w_kontrolkach.h"
#include "trafienia.h"
#include "wspolne_okien_wykresu.h"
#include "wybor_wykresu.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <sstream>

namespace okna {
namespace {

using interpretacja::testy::TOpisyTestowe;

wykres::TDaneKosmotypuUrodz Osoba(const std::string& nazwa, bool czasZnany = true) {
  wykres::TDaneKosmotypuUrodz d;
  d.Nazwa = nazwa;
  d.Miejsce = "Kraków";
  d.DataCzas =
      obliczenia::ZakodujDateCzas({1980, 5, 17}, {czasZnany ? 14 : 0, czasZnany ? 25 : 0, 0, 0});
  d.CzasNieznany = !czasZnany;
  d.PrzesGMT = 120;
  d.Dlug = -1197;
  d.Szer = 3004;
  return d;
}

wykres::TDaneKosmotypuUrodz Druga() {
  wykres::TDaneKosmotypuUrodz d = Osoba("Anna Nowak");
  d.Miejsce = "Gdańsk";
  d.DataCzas = obliczenia::ZakodujDateCzas({1983, 11, 2}, {6, 5, 0, 0});
  d.PrzesGMT = 60;
  d.Dlug = -1119;
  d.Szer = 3261;
  return d;
}

// What the windows asked the rest of the program, and scripted answers.
struct TSkrypt {
  QString Plik;
  int Filtr = 0;
  TZapytaniePliku Zapytanie; // the last file question
  int Wybor = 1;
  int Rodzaj = 1;
  QStringList Komunikaty;
  QStringList Rysunki;
  std::vector<QSize> Plotna;
  QStringList Teksty;
  std::optional<wydruki::TDaneWydrukInterpret> Interpretacja;
  kosmotyp::TStatus Wynik; // what the prints report

  QStringList Pytania, Informacje;
  bool Zastapic = true;
  QList<QWidget*> Rodzice;           // the parent of every dialog asked for
  std::function<void()> PrzyDialogu; // runs as the file dialog would open

  TDialogiWykresu Dialogi() {
    return {[this](QWidget* r, const TZapytaniePliku& z) {
              Zapytanie = z;
              if (PrzyDialogu)
                PrzyDialogu();
              Rodzice << r;
              return TWybranyPlik{Plik, Filtr};
            },
            [this](QWidget* r, const QString& k) {
              Rodzice << r;
              Komunikaty << k;
            },
            [this](QWidget* r, const QString& p) {
              Rodzice << r;
              Pytania << p;
              return Zastapic;
            },
            [this](QWidget* r, const QString& i) {
              Rodzice << r;
              Informacje << i;
            }};
  }
  TDrukWykresow Druk() {
    TDrukWykresow d;
    d.RodzajDruku = [this] { return Rodzaj; };
    const auto zapamietaj = [this](const TRysunkiDruku& r) {
      for (const grafika::TRysunek& x : r) {
        Rysunki << x.Nazwa;
        Plotna.push_back(x.Plotno);
      }
    };
    d.DrukujWykresUrodz = [this, zapamietaj](QWidget* rodzic, const QString& n, const QString& m,
                                             const QString& dc, const TRysunkiDruku& r) {
      Rodzice << rodzic;
      Teksty = {n, m, dc};
      zapamietaj(r);
      return kosmotyp::TStatus{};
    };
    d.DrukujWykresPorown = [this, zapamietaj](QWidget*, const std::array<QString, 6>& t,
                                              const TRysunkiDruku& r) {
      Teksty = QStringList(t.begin(), t.end());
      zapamietaj(r);
      return Wynik;
    };
    d.DrukujInterpretacje = [this](QWidget* r, const wydruki::TDaneWydrukInterpret& i) {
      Rodzice << r;
      Interpretacja = i;
      return Wynik;
    };
    d.WybierzWykresUrodz = [this](QWidget* r) {
      Rodzice << r;
      return Wybor;
    };
    d.WybierzWykresPorown = [this](QWidget* r) {
      Rodzice << r;
      return Wybor;
    };
    return d;
  }
};

QByteArray Plik(const QString& sciezka) {
  QFile f(sciezka);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A pixel inside box i of the wheel that no box of a lower index (nor i's own dot) covers.
template <class K, class S>
QPoint WolnyPiksel(const K& kropki, const S& symbole, int i, bool kropka, QSize obraz) {
  const QRect cel = PudelkoWPikselach(kropka ? kropki[i] : symbole[i], obraz);
  for (int y = cel.top(); y <= cel.bottom(); ++y)
    for (int x = cel.left(); x <= cel.right(); ++x) {
      bool wolny = true;
      for (int j = 1; j <= i && wolny; ++j) {
        if (WPudelku(PudelkoWPikselach(kropki[j], obraz), {x, y}))
          wolny = j == i && kropka;
        if (j < i && j <= S::Rozmiar() && WPudelku(PudelkoWPikselach(symbole[j], obraz), {x, y}))
          wolny = false;
      }
      if (wolny)
        return {x, y};
    }
  return {-1, -1};
}

void Rusz(QWidget* obraz, QPoint p) {
  QTest::mouseMove(obraz, p);
}

// Ink of a drawing that the window does not show: pixels drawn in the image
// control's own picture that come out white in the window, where another
// control covers them. Checked over the whole design surface, scrolled or not.
std::string ZakryteRysunki(QWidget& okno) {
  QWidget* tlo = okno.findChild<QWidget*>(QStringLiteral("Tlo"));
  if (!tlo)
    return "no surface";
  const QImage ekran = tlo->grab().toImage();
  std::string wynik;
  for (const TObrazWykresu* o : tlo->findChildren<TObrazWykresu*>()) {
    if (!o->isVisibleTo(&okno))
      continue;
    const QImage wlasny = o->ObrazEkranu();
    const QPoint poczatek = o->mapTo(tlo, QPoint(0, 0));
    int zakryte = 0;
    QRect gdzie;
    for (int y = 0; y < wlasny.height(); ++y)
      for (int x = 0; x < wlasny.width(); ++x) {
        const QColor c = wlasny.pixelColor(x, y);
        if (std::min({c.red(), c.green(), c.blue()}) > 200)
          continue; // the white ground: another control may cover it
        const QColor w = ekran.pixelColor(poczatek + QPoint(x, y));
        if (std::min({w.red(), w.green(), w.blue()}) >= 250) {
          ++zakryte;
          gdzie |= QRect(poczatek + QPoint(x, y), QSize(1, 1));
        }
      }
    if (zakryte > 0)
      wynik += QStringLiteral("%1: %2 px in %3,%4 %5x%6\n")
                   .arg(o->objectName())
                   .arg(zakryte)
                   .arg(gdzie.x())
                   .arg(gdzie.y())
                   .arg(gdzie.width())
                   .arg(gdzie.height())
                   .toStdString();
  }
  return wynik;
}

class OknoUrodz : public ::testing::Test {
protected:
  OknoUrodz() {
    Opisy.Dodaj("pwz", {1, 2}, "Słońce w Byku: cierpliwość.");
    Opisy.Dodaj("pwd", {1, 9}, "Dziewiąty dom.");
  }
  TOpisyTestowe Opisy;
  TSkrypt Skrypt;
  TFormWykresUrodz Okno{Opisy.Zrodlo(), Skrypt.Druk(), Skrypt.Dialogi()};
  QTemporaryDir Katalog;

  QString Tekst(const char* nazwa) { return Okno.findChild<QLabel*>(nazwa)->text(); }
};

TEST_F(OknoUrodz, NaglowekZnanaINieznanaGodzina) {
  ASSERT_TRUE(Okno.Przygotuj(Osoba("Jan Kowalski")).Ok());
  EXPECT_EQ(Tekst("LabelNazwa"), "Jan Kowalski");
  EXPECT_TRUE(QRegularExpression("^17\\.05\\.1980    14:25  \\(12:25 GMT\\)      czas gw\\. "
                                 "\\d\\d:\\d\\d$")
                  .match(Tekst("LabelDataCzas"))
                  .hasMatch())
      << Tekst("LabelDataCzas").toStdString();
  EXPECT_EQ(Tekst("LabelMiejsce"), "Kraków (19° 57' E, 50° 04' N)");
  ASSERT_TRUE(Okno.Przygotuj(Osoba("Jan Kowalski", false)).Ok());
  EXPECT_EQ(Tekst("LabelDataCzas"), "17.05.1980");

  EXPECT_EQ(Okno.windowTitle(),
            "Kosmotyp urodzeniowy - najedź kursorem myszki na symbole w kosmotypie");
  EXPECT_EQ(Okno.maximumSize(), QSize(1300, 950));
  EXPECT_EQ(Okno.minimumSize(), QSize(540, 380));
  const struct {
    const char* nazwa;
    QRect miejsce;
  } uklad[] = {{"ImageTabelaPlanetWDomach", {16, 51, 193, 85}},
               {"ImageTabelaPlanetWZnakach", {226, 51, 193, 85}},
               {"ImageTabelaPlanet", {16, 168, 116, 223}},
               {"ImageTabelaDomow", {154, 168, 89, 195}},
               {"ImageTabelaAspektow", {8, 432, 521, 231}},
               {"ImageWykresKolowy", {394, 80, 500, 500}},
               {"GroupBoxWykres", {532, 584, 169, 65}},
               {"GroupBoxInterpretacja", {706, 584, 247, 65}},
               {"ButtonCzytajInterpretacje", {164, 28, 75, 25}},
               {"ButtonZamknij", {878, 654, 75, 25}}};
  for (const auto& u : uklad)
    EXPECT_EQ(Okno.findChild<QWidget*>(u.nazwa)->geometry(), u.miejsce) << u.nazwa;
  for (int n = 1; n <= 6; ++n)
    EXPECT_NE(Okno.Obraz(n), nullptr);
  EXPECT_EQ(Okno.Obraz(0), nullptr);
  EXPECT_EQ(Okno.Obraz(7), nullptr);
}

TEST_F(OknoUrodz, TekstyMieszczaSie) {
  ASSERT_TRUE(Okno.Przygotuj(Osoba("Konstanty Ildefons Gałczyński-Wielkopolski")).Ok());
  Okno.show();
  EXPECT_TRUE(testy_okien::TekstyNieMieszczaceSie(Okno).empty())
      << testy_okien::Opis(testy_okien::TekstyNieMieszczaceSie(Okno));
}

// The design lets the planets-in-signs table reach 25 px into the wheel's
// square: the wheel's white ground must not cut the table.
TEST_F(OknoUrodz, KazdyRysunekWidacWCalosci) {
  ASSERT_TRUE(Okno.Przygotuj(Osoba("Jan Kowalski")).Ok());
  Okno.show();
  QTest::qWait(20);
  ASSERT_TRUE(Okno.findChild<QWidget*>("ImageTabelaPlanetWZnakach")
                  ->geometry()
                  .intersects(Okno.findChild<QWidget*>("ImageWykresKolowy")->geometry()));
  EXPECT_EQ(ZakryteRysunki(Okno), "");
  // Both button groups stand on the surface that scrolls with the drawings.
  QWidget* tlo = Okno.findChild<QWidget*>("Tlo");
  for (const char* g : {"GroupBoxWykres", "GroupBoxInterpretacja", "ButtonZamknij"})
    EXPECT_EQ(Okno.findChild<QWidget*>(g)->parentWidget(), tlo) << g;
}

// "Czytaj": the interpretation in a window of its own, beside the chart.
TEST_F(OknoUrodz, CzytanieInterpretacjiNaglowkiRozmiarSzukanieKopiowanie) {
  // Whichever planet leads the chart, the portrait has its text.
  for (int p = 1; p <= 10; ++p)
    Opisy.Dodaj("Dominanta", {p}, QString("Planeta %1 prowadzi wykres.").arg(p));
  ASSERT_TRUE(Okno.Przygotuj(Osoba("Jan Kowalski")).Ok());
  Okno.show();
  QTest::mouseClick(Okno.findChild<QPushButton*>("ButtonCzytajInterpretacje"), Qt::LeftButton);
  TFormCzytaj* c = Okno.Czytanie();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->isVisible());
  EXPECT_FALSE(c->isModal());
  EXPECT_EQ(c->parentWidget(), &Okno);
  // Kept above its chart by the window manager (a dialog of it), so it does
  // not sink below the main window with the chart above it.
  ASSERT_NE(c->windowHandle(), nullptr);
  EXPECT_EQ(c->windowHandle()->type(), Qt::Dialog);
  EXPECT_EQ(c->windowHandle()->transientParent(), Okno.windowHandle());
  EXPECT_TRUE(c->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(c->windowTitle(), "Interpretacja – Jan Kowalski");
  const auto d = Okno.ZbudujInterpretacje();
  ASSERT_TRUE(d.Ok());
  const QString tekst = c->Tekst->toPlainText();
  EXPECT_TRUE(tekst.startsWith("Jan Kowalski\nKraków")) << tekst.left(80).toStdString();
  EXPECT_TRUE(tekst.contains("SŁOŃCE W BYKU\nSłońce w Byku: cierpliwość."));
  // The reading opens with the portrait of the whole chart.
  const qsizetype portret = tekst.indexOf("\nPORTRET WYKRESU\nPlaneta ");
  EXPECT_GT(portret, 0) << tekst.left(300).toStdString();
  EXPECT_LT(portret, tekst.indexOf("SŁOŃCE W BYKU"));

  // Headings in bold, the descriptions not.
  const auto gruby = [&](const QString& akapit) {
    for (QTextBlock b = c->Tekst->document()->begin(); b.isValid(); b = b.next())
      if (b.text() == akapit)
        return QTextCursor(b).charFormat().fontWeight() == QFont::Bold ||
               b.begin().fragment().charFormat().fontWeight() == QFont::Bold;
    ADD_FAILURE() << "no paragraph " << akapit.toStdString();
    return false;
  };
  EXPECT_TRUE(gruby("SŁOŃCE W BYKU"));
  EXPECT_TRUE(gruby("PORTRET WYKRESU"));
  EXPECT_TRUE(gruby("Jan Kowalski"));
  EXPECT_FALSE(gruby("Słońce w Byku: cierpliwość."));

  // Larger and smaller type, within limits.
  const int rozmiar = c->RozmiarTekstu();
  QTest::mouseClick(c->ButtonWieksze, Qt::LeftButton);
  QTest::mouseClick(c->ButtonWieksze, Qt::LeftButton);
  EXPECT_EQ(c->RozmiarTekstu(), rozmiar + 2);
  EXPECT_EQ(c->Tekst->document()->defaultFont().pointSize(), rozmiar + 2);
  for (int i = 0; i < 40; ++i)
    c->Mniejsze();
  EXPECT_FALSE(c->ButtonMniejsze->isEnabled());
  EXPECT_GE(c->RozmiarTekstu(), 6);

  // Search: the next match, from the top again past the end; none said so.
  c->PoleSzukaj->setText("dziewiąty");
  QTest::keyClick(c->PoleSzukaj, Qt::Key_Return);
  EXPECT_EQ(c->Tekst->textCursor().selectedText(), "Dziewiąty");
  const int gdzie = c->Tekst->textCursor().position();
  EXPECT_TRUE(c->SzukajDalej()); // the only one again, from the top
  EXPECT_EQ(c->Tekst->textCursor().position(), gdzie);
  c->PoleSzukaj->setText("Wodnik w dziesiątym");
  EXPECT_FALSE(c->SzukajDalej());
  EXPECT_EQ(c->LabelWynik->text(), "Nie znaleziono „Wodnik w dziesiątym”.");

  // Copy: the selection, or everything without one.
  c->PoleSzukaj->setText("cierpliwość");
  ASSERT_TRUE(c->SzukajDalej());
  QTest::mouseClick(c->ButtonKopiuj, Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(), "cierpliwość");
  c->Tekst->moveCursor(QTextCursor::Start);
  QTest::mouseClick(c->ButtonKopiuj, Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(), tekst);

  // Closing the chart window closes the reading one.
  Okno.hide();
  EXPECT_FALSE(c->isVisible());
}

TEST_F(OknoUrodz, MiejscePolarneDajeKomunikatINieOtwieraOkna) {
  wykres::TDaneKosmotypuUrodz polarne = Osoba("Ola");
  polarne.Szer = 78 * 60;
  Okno.PokazWykres(polarne); // returns at once: nothing to show
  ASSERT_EQ(Skrypt.Komunikaty.size(), 1);
  EXPECT_FALSE(Skrypt.Komunikaty[0].isEmpty());
  EXPECT_FALSE(Okno.isVisible());
}

TEST_F(OknoUrodz, PodpowiedziNadKolemISiatka) {
  ASSERT_TRUE(Okno.Przygotuj(Osoba("Jan Kowalski")).Ok());
  Okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Okno));
  TObrazWykresu* kolo = Okno.Obraz(1);
  const QSize s = kolo->size();
  const auto& kropki = Okno.ProstokatyKropek();
  const auto& symbole = Okno.ProstokatySymboli();
  const interpretacja::TInterpretacjaUrodz i{Okno.Wykres(), Okno.Pokazane(), Opisy.Zrodlo()};
  TOknoPodpowiedzi* hint = Okno.Podpowiedz();

  const QPoint kropkaSlonca = WolnyPiksel(kropki, symbole, 1, true, s);
  Rusz(kolo, kropkaSlonca);
  ASSERT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->text(), interpretacja::DoWyswietlenia(*interpretacja::OpisStopnia(i, 1)));
  EXPECT_LE(hint->width(), 300);
  const QRect p = PudelkoWPikselach(kropki[1], s);
  // Beside the dot, never over it nor over a button, on the screen.
  const QRect ekran = kolo->screen()->availableGeometry();
  const QRect wOknie(Okno.mapToGlobal(QPoint(0, 0)), Okno.size());
  const auto obok = [&](const QRect& wolne) {
    EXPECT_TRUE(ekran.contains(hint->geometry()));
    EXPECT_TRUE(wOknie.contains(hint->geometry()));
    EXPECT_FALSE(hint->geometry().intersects(wolne));
    for (const QPushButton* b : Okno.findChildren<QPushButton*>())
      EXPECT_FALSE(hint->geometry().intersects(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
          << b->objectName().toStdString();
  };
  obok(QRect(kolo->mapToGlobal(p.topLeft()), p.size()));
  // It never takes the focus nor the mouse.
  EXPECT_TRUE(hint->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_TRUE(hint->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_TRUE(hint->windowFlags() & Qt::WindowTransparentForInput);
  EXPECT_TRUE(hint->windowFlags() & Qt::WindowDoesNotAcceptFocus);

  Rusz(kolo, WolnyPiksel(kropki, symbole, 1, false, s));
  ASSERT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->text(), "SŁOŃCE W BYKU\nSłońce w Byku: cierpliwość.\n\n"
                          "SŁOŃCE W 9. DOMU\nDziewiąty dom.");
  EXPECT_LE(hint->width(), std::max(300, Okno.width() * 2 / 5) + 1);
  obok(QRect(kolo->mapToGlobal(PudelkoWPikselach(symbole[1], s).topLeft()),
             PudelkoWPikselach(symbole[1], s).size()));

  Rusz(kolo, WolnyPiksel(kropki, symbole, 11, false, s));
  EXPECT_FALSE(hint->isVisible());
  EXPECT_EQ(Okno.OstatniSymbol(), 0);

  // The aspect grid: the first cell that shows an aspect.
  TObrazWykresu* siatka = Okno.Obraz(2);
  int slot = 1;
  while (slot <= 90 && Okno.Pokazane()[slot].Rodzaj == wykres::BrakAspektu)
    ++slot;
  ASSERT_LE(slot, 90);
  const wykres::TParaPunktow para = wykres::ParaSlotuWykresu(slot);
  const int wiersz = para.B == 15 ? 14 : para.B;
  const QPoint komorka(int((para.A - 0.5) * siatka->width() / 13.0),
                       int((wiersz - 0.5) * siatka->height() / 14.0));
  Rusz(siatka, komorka);
  ASSERT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->text(),
            interpretacja::DoWyswietlenia(*interpretacja::OpisAspektu(i, slot, para.A, wiersz)));
  EXPECT_FALSE(hint->geometry().contains(siatka->mapToGlobal(komorka)));
  obok(QRect(siatka->mapToGlobal(komorka), QSize(1, 1)));

  // Hidden when the pointer leaves the drawing, when the window loses the
  // focus (another window over it, a dialog opening) and when it is hidden.
  QEvent opuszczenie(QEvent::Leave);
  QCursor::setPos(Okno.mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(siatka, &opuszczenie);
  EXPECT_FALSE(hint->isVisible());
  Rusz(siatka, komorka);
  ASSERT_TRUE(hint->isVisible());
  QEvent nieaktywne(QEvent::WindowDeactivate);
  QApplication::sendEvent(&Okno, &nieaktywne);
  EXPECT_FALSE(hint->isVisible());
  Rusz(siatka, komorka + QPoint(1, 0)); // a move within the same cell
  ASSERT_TRUE(hint->isVisible());
  bool ukrytaPrzyDialogu = false;
  Skrypt.PrzyDialogu = [&] { ukrytaPrzyDialogu = !hint->isVisible(); };
  Okno.findChild<QPushButton*>("ButtonZapiszInterpretacje")->click();
  EXPECT_TRUE(ukrytaPrzyDialogu);
  Rusz(siatka, komorka);
  ASSERT_TRUE(hint->isVisible());
  Okno.hide();
  EXPECT_FALSE(hint->isVisible());
}

// On a small or magnified screen a long text wraps within the screen's
// width: the hint stays whole on it, beside the pointer.
TEST(OknoPodpowiedzi, DlugiTekstWSzerokosciEkranu) {
  TOknoPodpowiedzi hint;
  const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect wolne(ekran.center(), QSize(12, 12));
  hint.Pokaz(QStringLiteral("SŁOŃCE W BYKU\n") +
                 QStringLiteral("Twoja siła rośnie powoli. ").repeated(12),
             ekran.width() + 600, wolne, {});
  ASSERT_TRUE(hint.isVisible());
  EXPECT_TRUE(ekran.contains(hint.geometry()));
  EXPECT_FALSE(hint.geometry().intersects(wolne));
  EXPECT_GT(hint.width(), ekran.width() / 2);
}

// The hint of a chart window stays inside it and compact: a text of the
// usual length (some 1 200 letters) beside a symbol in the middle of the
// wheel takes two fifths of the window's width and less than half its
// height, never over the symbol.
TEST(OknoPodpowiedzi, WOknieWykresuZwartaObokSymbolu) {
  QWidget okno;
  okno.resize(960, 690);
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  TOknoPodpowiedzi hint(&okno);
  const QRect wOknie(okno.mapToGlobal(QPoint(0, 0)), okno.size());
  const QString tekst =
      QStringLiteral("SŁOŃCE W BYKU\n") +
      QStringLiteral("Twoja siła rośnie powoli, ale pewnie i wytrwale. ").repeated(24);
  for (const QPoint srodek : {wOknie.center(), wOknie.topLeft() + QPoint(700, 120),
                              wOknie.bottomRight() - QPoint(60, 60)}) {
    const QRect wolne(srodek, QSize(14, 14));
    hint.Pokaz(tekst, 750, wolne, {});
    ASSERT_TRUE(hint.isVisible());
    EXPECT_TRUE(wOknie.contains(hint.geometry())) << srodek.x() << "," << srodek.y();
    EXPECT_FALSE(hint.geometry().intersects(wolne)) << srodek.x() << "," << srodek.y();
    EXPECT_LT(hint.width() * hint.height(), 750 * 225);
    EXPECT_LE(hint.height(), okno.height() / 2);
  }
}

TEST_F(OknoUrodz, SzescRysunkowDoDrukuWKolejnosciKolumn) {
  ASSERT_TRUE(Okno.Przygotuj(Osoba(std::string(130, 'X'))).Ok());
  const QPicture naEkranie = Okno.Obraz(1)->Rysunek();
  Skrypt.Rodzaj = 2;
  Okno.findChild<QPushButton*>("ButtonDrukujWykres")->click();
  EXPECT_EQ(Skrypt.Rysunki, (QStringList{"kolo", "planety", "domy", "aspekty", "planety_w_domach",
                                         "planety_w_znakach"}));
  EXPECT_EQ(Skrypt.Plotna[0], QSize(2001, 2001));
  EXPECT_EQ(Skrypt.Plotna[3], QSize(1042, 462));
  EXPECT_EQ(Skrypt.Teksty[0], QString(100, 'X'));
  // The screen keeps its own drawings.
  EXPECT_EQ(Okno.Obraz(1)->Rysunek().size(), naEkranie.size());
  EXPECT_EQ(QByteArray(Okno.Obraz(1)->Rysunek().data(), Okno.Obraz(1)->Rysunek().size()),
            QByteArray(naEkranie.data(), naEkranie.size()));

  Okno.findChild<QPushButton*>("ButtonDrukujInterpretacje")->click();
  ASSERT_TRUE(Skrypt.Interpretacja.has_value());
  EXPECT_EQ(Skrypt.Interpretacja->Nazwa, QString(100, 'X'));

  // A print the user cancelled says nothing; a failed one is shown.
  Skrypt.Wynik = kosmotyp::Blad(kosmotyp::TRodzajBledu::Anulowano, "anulowano");
  Okno.findChild<QPushButton*>("ButtonDrukujInterpretacje")->click();
  EXPECT_TRUE(Skrypt.Komunikaty.isEmpty());
  Skrypt.Wynik = kosmotyp::Blad(kosmotyp::TRodzajBledu::BladPliku, "Brak pliku „wydruki.rav”.");
  Okno.findChild<QPushButton*>("ButtonDrukujInterpretacje")->click();
  EXPECT_EQ(Skrypt.Komunikaty, QStringList{"Brak pliku „wydruki.rav”."});
}

// The window's file and the command line's file are the same bytes. The
// command line opens the directory first: it fills in the delivered texts,
// which the window then reads too.
TEST_F(OknoUrodz, ZapisanaInterpretacjaJakZWierszaPolecen) {
  std::istringstream we;
  std::ostringstream wy, bledy;
  const QString zCli = Katalog.filePath("cli.txt");
  const int kod = wiersz_polecen::Uruchom(
      {"urodz", "--data", "1980-05-17", "--czas", "14:25", "--przes", "120", "--dlug", "-1197",
       "--szer", "3004", "--nazwa", "Jan Kowalski", "--miejsce", "Kraków", "--dane",
       Opisy.Magazyn().Katalog.toStdString(), "--interpretacja", zCli.toStdString()},
      we, wy, bledy);
  ASSERT_EQ(kod, 0) << bledy.str();

  ASSERT_TRUE(Okno.Przygotuj(Osoba("Jan Kowalski")).Ok());
  Skrypt.Plik = Katalog.filePath("okno.txt");
  Okno.findChild<QPushButton*>("ButtonZapiszInterpretacje")->click();
  EXPECT_TRUE(Skrypt.Komunikaty.isEmpty()) << Skrypt.Komunikaty.join("; ").toStdString();
  const QByteArray zOkna = Plik(Skrypt.Plik);
  ASSERT_FALSE(zOkna.isEmpty());
  EXPECT_EQ(Plik(zCli), zOkna);

  // A failed write is reported and keeps the earlier file.
  Skrypt.Plik = Katalog.filePath("brak/katalogu/okno.txt");
  Okno.findChild<QPushButton*>("ButtonZapiszInterpretacje")->click();
  ASSERT_EQ(Skrypt.Komunikaty.size(), 1);
  EXPECT_TRUE(Skrypt.Komunikaty[0].startsWith("Nie udało się zapisać pliku"))
      << Skrypt.Komunikaty[0].toStdString();
}

TEST_F(OknoUrodz, ZapisRysunkuBmpPngSvg) {
  ASSERT_TRUE(Okno.Przygotuj(Osoba("Jan Kowalski")).Ok());
  Skrypt.Wybor = 1;
  Skrypt.Plik = Katalog.filePath("kolo.bmp");
  Okno.findChild<QPushButton*>("ButtonZapiszWykres")->click();
  EXPECT_EQ(QImage(Skrypt.Plik, "BMP").size(), QSize(500, 500));
  Skrypt.Wybor = 2;
  Skrypt.Plik = Katalog.filePath("aspekty");
  Skrypt.Filtr = 1;
  Okno.findChild<QPushButton*>("ButtonZapiszWykres")->click();
  EXPECT_EQ(QImage(Skrypt.Plik, "PNG").size(), QSize(521, 231));
  Skrypt.Plik = Katalog.filePath("aspekty.svg");
  Skrypt.Filtr = 0; // the extension decides
  Okno.findChild<QPushButton*>("ButtonZapiszWykres")->click();
  const QByteArray svg = Plik(Skrypt.Plik);
  EXPECT_TRUE(svg.contains("viewBox=\"0 0 1042 462\""));
  // Titled for people; the name of the person is the file name offered.
  EXPECT_TRUE(svg.contains("<title>Tabela aspektów – kosmotyp urodzeniowy: Jan Kowalski</title>"))
      << svg.left(600).toStdString();
  EXPECT_EQ(Skrypt.Zapytanie.Nazwa, "Jan Kowalski");
  // The symbols are outlines: no text that would need our fonts.
  EXPECT_FALSE(svg.contains("<text")) << svg.left(2000).toStdString();
  // Cancelling the choice saves nothing.
  Skrypt.Wybor = 0;
  Skrypt.Plik = Katalog.filePath("nic.bmp");
  Okno.findChild<QPushButton*>("ButtonZapiszWykres")->click();
  EXPECT_FALSE(QFile::exists(Skrypt.Plik));
  EXPECT_TRUE(Skrypt.Komunikaty.isEmpty());
  // Every file written was named afterwards, none was asked about.
  EXPECT_TRUE(Skrypt.Pytania.isEmpty());
  ASSERT_EQ(Skrypt.Informacje.size(), 3);
  EXPECT_EQ(Skrypt.Informacje[0], TekstZapisano(Katalog.filePath("kolo.bmp")));
}

TEST_F(OknoUrodz, PlikZastepowanyPoPytaniuDialogiNadOknem) {
  ASSERT_TRUE(Okno.Przygotuj(Osoba("Jan Kowalski")).Ok());
  Skrypt.Plik = Katalog.filePath("kolo.png");
  {
    QFile f(Skrypt.Plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("dawny");
  }
  // "No": the earlier file stays, nothing is said to be written.
  Skrypt.Zastapic = false;
  Okno.findChild<QPushButton*>("ButtonZapiszWykres")->click();
  EXPECT_EQ(Skrypt.Pytania, QStringList{TekstZastapic(Skrypt.Plik)});
  EXPECT_EQ(Plik(Skrypt.Plik), "dawny");
  EXPECT_TRUE(Skrypt.Informacje.isEmpty());
  Okno.findChild<QPushButton*>("ButtonZapiszInterpretacje")->click();
  EXPECT_EQ(Skrypt.Pytania.size(), 2);
  EXPECT_EQ(Plik(Skrypt.Plik), "dawny");
  // "Yes": replaced, and the window says where it went.
  Skrypt.Zastapic = true;
  Okno.findChild<QPushButton*>("ButtonZapiszWykres")->click();
  EXPECT_EQ(QImage(Skrypt.Plik).size(), QSize(500, 500));
  EXPECT_EQ(Skrypt.Informacje, QStringList{TekstZapisano(Skrypt.Plik)});
  // Every dialog of the window opened over the window itself.
  for (QWidget* r : Skrypt.Rodzice)
    EXPECT_EQ(r, &Okno);
  EXPECT_FALSE(Skrypt.Rodzice.isEmpty());
}

QString TekstPdf(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  p.waitForFinished();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Through the report engine into a PDF: the chart and its interpretation.
TEST(DrukRaportami, WykresIInterpretacjaDoPdf) {
  TOpisyTestowe opisy;
  opisy.Dodaj("pwz", {1, 2}, "Słońce w Byku: cierpliwość.");
  QTemporaryDir katalog;
  const QString pdf = katalog.filePath("wydruk.pdf");
  wydruki::TSilnikWydrukow silnik = wydruki::UtworzSilnikWydrukow();
  // The output sees the chart window as the window the print was asked from.
  QList<QObject*> okna;
  silnik.Wyjscie = [&, doPdf = wydruki::WyjscieDoPdf(pdf)](const wydruki::TDokumentWydruku& d) {
    okna << silnik.OknoWydruku.data();
    return doPdf(d);
  };
  QWidget glowne;
  wydruki::TForm1 wybor1(&glowne);
  wydruki::TForm2 wybor2(&glowne);
  TSkrypt skrypt;
  TFormWykresUrodz okno(opisy.Zrodlo(), powloka::DrukRaportami(silnik, wybor1, wybor2),
                        skrypt.Dialogi());
  ASSERT_TRUE(okno.Przygotuj(Osoba("Jan Kowalski")).Ok());
  okno.findChild<QPushButton*>("ButtonDrukujWykres")->click();
  EXPECT_TRUE(skrypt.Komunikaty.isEmpty()) << skrypt.Komunikaty.join("; ").toStdString();
  EXPECT_TRUE(TekstPdf(pdf).contains("Jan Kowalski"));
  okno.findChild<QPushButton*>("ButtonDrukujInterpretacje")->click();
  EXPECT_TRUE(skrypt.Komunikaty.isEmpty()) << skrypt.Komunikaty.join("; ").toStdString();
  EXPECT_TRUE(TekstPdf(pdf).contains("cierpliwość")) << TekstPdf(pdf).left(400).toStdString();
  EXPECT_EQ(okna, (QList<QObject*>{&okno, &okno}));
  EXPECT_EQ(silnik.OknoWydruku, nullptr);

  // The drawing choice opens over the chart window and goes back to its owner.
  QWidget* rodzicWyboru = nullptr;
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    rodzicWyboru = w->parentWidget();
    QMetaObject::invokeMethod(w, "reject");
  });
  okno.findChild<QPushButton*>("ButtonZapiszWykres")->click();
  EXPECT_EQ(rodzicWyboru, &okno);
  EXPECT_EQ(wybor1.parentWidget(), &glowne);
}

class OknoPorown : public ::testing::Test {
protected:
  TOpisyTestowe Opisy;
  TSkrypt Skrypt;
  TFormWykresPorown Okno{Opisy.Zrodlo(), Skrypt.Druk(), Skrypt.Dialogi()};
  QTemporaryDir Katalog;
};

TEST_F(OknoPorown, NaglowkiRysunkiIDruk) {
  ASSERT_TRUE(Okno.Przygotuj(Osoba("Jan Kowalski"), Osoba("Ewa Nowak", false)).Ok());
  EXPECT_EQ(Okno.windowTitle(), "Kosmotyp porównawczy");
  // Person A and person B named on screen, at the header and at the cross grid.
  EXPECT_EQ(Okno.findChild<QLabel*>("LabelOsobaA")->text(), "Osoba A:");
  EXPECT_EQ(Okno.findChild<QLabel*>("LabelOsobaB")->text(), "Osoba B:");
  EXPECT_EQ(Okno.findChild<QLabel*>("LabelNazwa")->text(), "Jan Kowalski");
  EXPECT_EQ(Okno.findChild<QLabel*>("LabelNazwa_2")->text(), "A: Jan Kowalski");
  EXPECT_EQ(Okno.findChild<QLabel*>("LabelNazwa2_2")->text(), "B: Ewa Nowak");
  EXPECT_TRUE(Okno.findChild<QLabel*>("LabelAspektyUrodzeniowe")->text().contains("osoby A"));
  EXPECT_EQ(Okno.findChild<QLabel*>("LabelDataCzas2")->text(), "17.05.1980");
  EXPECT_EQ(Okno.maximumSize(), QSize(1400, 1050));
  EXPECT_EQ(Okno.minimumSize(), QSize(740, 580));
  EXPECT_EQ(Okno.Obraz(1)->objectName(), "ImageWykresKolowy");
  EXPECT_EQ(Okno.Obraz(3)->objectName(), "ImageTabelaAspektowUrodz");
  EXPECT_EQ(Okno.Obraz(4), nullptr);
  EXPECT_FALSE(Okno.ObrazSlotu(5)->isVisibleTo(&Okno));

  Okno.findChild<QPushButton*>("ButtonDrukujWykres")->click();
  EXPECT_EQ(Skrypt.Rysunki,
            (QStringList{"kolo", "aspekty_porown", "aspekty_urodz", "suma_aspektow", "planety1",
                         "planety2", "domy1", "domy2", "pwz1", "pwz2", "pwd1", "pwd2"}));
  EXPECT_EQ(Skrypt.Plotna[6], QSize(178, 210));
  EXPECT_EQ(Skrypt.Teksty[3], "Ewa Nowak");
  EXPECT_EQ(Skrypt.Teksty[5], "17.05.1980");

  Okno.findChild<QPushButton*>("ButtonCzytajInterpretacje")->click();
  ASSERT_NE(Okno.Czytanie(), nullptr);
  EXPECT_EQ(Okno.Czytanie()->windowTitle(), "Interpretacja porównawcza – Jan Kowalski i Ewa Nowak");
  EXPECT_TRUE(Okno.Czytanie()->Tekst->toPlainText().startsWith("OSOBA A - Jan Kowalski"));
  Okno.Czytanie()->close();
}

TEST_F(OknoPorown, TekstyMieszczaSie) {
  ASSERT_TRUE(Okno.Przygotuj(Osoba("Konstanty Ildefons Gałczyński"), Druga()).Ok());
  Okno.show();
  EXPECT_TRUE(testy_okien::TekstyNieMieszczaceSie(Okno).empty())
      << testy_okien::Opis(testy_okien::TekstyNieMieszczaceSie(Okno));
}

TEST_F(OknoPorown, KazdyRysunekWidacWCalosci) {
  ASSERT_TRUE(Okno.Przygotuj(Osoba("Jan Kowalski"), Druga()).Ok());
  Okno.show();
  QTest::qWait(20);
  EXPECT_EQ(ZakryteRysunki(Okno), "");
  QWidget* tlo = Okno.findChild<QWidget*>("Tlo");
  for (const char* g : {"GroupBoxWykres", "GroupBoxInterpretacja", "ButtonZamknij"})
    EXPECT_EQ(Okno.findChild<QWidget*>(g)->parentWidget(), tlo) << g;
}

TEST_F(OknoPorown, PodpowiedziKolaISiatek) {
  ASSERT_TRUE(Okno.Przygotuj(Osoba("Jan Kowalski"), Druga()).Ok());
  Okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Okno));
  const wykres::TWykresPorown& w = Okno.Porownanie();
  TOknoPodpowiedzi* hint = Okno.Podpowiedz();
  TObrazWykresu* kolo = Okno.Obraz(1);
  const auto& kropki = Okno.ProstokatyKropek();
  const auto& symbole = Okno.ProstokatySymboli();

  // A dot shows the degree block of that person's point.
  Rusz(kolo, WolnyPiksel(kropki, symbole, 13, true, kolo->size()));
  ASSERT_TRUE(hint->isVisible());
  EXPECT_TRUE(hint->text().startsWith("SŁOŃCE  ")) << hint->text().toStdString();

  // The cross grid: the first aspect the table shows.
  const interpretacja::TWpisAspektuPorown pierwszy = Okno.ListaAspektowPorown()[1];
  ASSERT_NE(pierwszy.PunktB, 0);
  TObrazWykresu* porown = Okno.Obraz(2);
  const QPoint komorka(int((pierwszy.PunktB + 0.5) * porown->width() / 13.0),
                       int((pierwszy.PunktA + 0.5) * porown->height() / 13.0));
  Rusz(porown, komorka);
  ASSERT_TRUE(hint->isVisible());
  EXPECT_TRUE(hint->text().contains(" osoby B - ")) << hint->text().toStdString();
  EXPECT_TRUE(hint->text().endsWith(" osoby A"));

  // Above the diagonal of the natal grid: person B's own aspect.
  TObrazWykresu* urodz = Okno.Obraz(3);
  int nizszy = 0, wyzszy = 0;
  for (int a = 1; a <= 10 && nizszy == 0; ++a)
    for (int b = a + 1; b <= 10 && nizszy == 0; ++b)
      if (grafika::WpisZnakuAspektu(w.Wykres2.Aspekty[wykres::SlotWykresu(a, b)].Rodzaj) != 0) {
        nizszy = a;
        wyzszy = b;
      }
  ASSERT_NE(nizszy, 0);
  Rusz(urodz, QPoint(int((wyzszy - 0.5) * urodz->width() / 13.0),
                     int((nizszy - 0.5) * urodz->height() / 13.0)));
  ASSERT_TRUE(hint->isVisible());
  const int rodzaj = w.Wykres2.Aspekty[wykres::SlotWykresu(nizszy, wyzszy)].Rodzaj;
  EXPECT_EQ(hint->text(), interpretacja::NazwaPunktu(nizszy) + " - " +
                              interpretacja::NazwaAspektu(rodzaj) + " - " +
                              interpretacja::NazwaPunktu(wyzszy) + " (osoba B)");
  // A label cell on the diagonal shows nothing.
  Rusz(urodz, QPoint(int(0.5 * urodz->width() / 13.0), int(0.5 * urodz->height() / 13.0)));
  EXPECT_FALSE(hint->isVisible());
}

TEST_F(OknoPorown, ZapisInterpretacjiIObrazu) {
  Opisy.Dodaj("APorown", {1, 1, 1}, "x");
  ASSERT_TRUE(Okno.Przygotuj(Osoba(std::string(90, 'A')), Druga()).Ok());
  // The second filter: the Windows text.
  Skrypt.Plik = Katalog.filePath("porown.txt");
  Skrypt.Filtr = 1;
  Okno.findChild<QPushButton*>("ButtonZapiszInterpretacje")->click();
  EXPECT_EQ(Skrypt.Zapytanie.Filtry,
            QStringList({"Tekst UTF-8 (*.txt)", "Tekst Windows, strona kodowa 1250 (*.txt)"}));
  EXPECT_EQ(Skrypt.Zapytanie.Nazwa, QString(90, 'A') + " i Anna Nowak");
  const QByteArray plik = Plik(Skrypt.Plik);
  const auto d = Okno.ZbudujInterpretacjePorown();
  ASSERT_TRUE(d.Ok());
  EXPECT_EQ(plik, *interpretacja::TekstPlikuInterpretacjiPorown(
                      *d, interpretacja::TKodowaniePliku::Cp1250));
  const QList<QByteArray> linie = plik.split('\n');
  EXPECT_TRUE(linie[0].startsWith("OSOBA A - AAAA"));
  EXPECT_EQ(linie[0].size(), 110 + 1); // 10 + 100 characters and the CR
  EXPECT_TRUE(linie[1].startsWith("OSOBA B - Anna Nowak  Gda"));
  // The first, the default: UTF-8 with LF, Polish letters as they are.
  Skrypt.Filtr = 0;
  Okno.findChild<QPushButton*>("ButtonZapiszInterpretacje")->click();
  const QByteArray utf8 = Plik(Skrypt.Plik);
  EXPECT_EQ(utf8, *interpretacja::TekstPlikuInterpretacjiPorown(
                      *d, interpretacja::TKodowaniePliku::Utf8));
  EXPECT_FALSE(utf8.contains('\r'));
  EXPECT_TRUE(utf8.split('\n')[1].startsWith("OSOBA B - Anna Nowak  Gdańsk"))
      << utf8.left(300).toStdString();

  Skrypt.Wybor = 3;
  Skrypt.Plik = Katalog.filePath("urodz.bmp");
  Okno.findChild<QPushButton*>("ButtonZapiszWykres")->click();
  EXPECT_EQ(QImage(Skrypt.Plik, "BMP").size(), QSize(353, 257));
}

} // namespace
} // namespace okna

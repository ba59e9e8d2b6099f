// The place and country editors and the place lists, driven offscreen.
#include "form_miejsca.h"
#include "form_miejsce.h"
#include "form_panstwo.h"
#include "okna_testowe.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace kartoteka;
using namespace kartoteka;

namespace {

// The three editors work on the fixture's store. Each one's messages go to Zbieraj(), so instead
// of appearing they are collected in Komunikaty for the tests to read. The foreign-place editor is
// built with the country editor.
class OknaMiejsc : public testy::TOknaTestowe {
protected:
  void SetUp() override {
    TOknaTestowe::SetUp();
    Panstwo = std::make_unique<TFormPanstwo>(*Mag);
    Panstwo->Komunikaty = Zbieraj();
    Polskie = std::make_unique<TFormMiejsce>(*Mag);
    Polskie->Komunikaty = Zbieraj();
    Obce = std::make_unique<TFormMiejsceZagr>(*Mag, *Panstwo);
    Obce->Komunikaty = Zbieraj();
  }
  // Fills the name and the four degree and minute fields as plain text. Hemispheres are set
  // separately through the combo boxes.
  static void Wpisz(TEdytorMiejsca& e, const QString& nazwa, const QString& dlSt,
                    const QString& dlMin, const QString& szSt, const QString& szMin) {
    e.DBEditNazwa->setText(nazwa);
    e.EditDlugStopnie->setText(dlSt);
    e.EditDlugMinuty->setText(dlMin);
    e.EditSzerStopnie->setText(szSt);
    e.EditSzerMinuty->setText(szMin);
  }
  // After the click, pending events are processed so the dialog's checks and closing finish before
  // the test looks at the result. The dialog argument itself is unused.
  void OK(QDialog& e, QPushButton* ok) {
    QTest::mouseClick(ok, Qt::LeftButton);
    Zdarzenia();
    (void)e;
  }
  // Types hours into the strip's cell (the last one adds an offset).
  void Komorka(int kolumna, const QString& tekst) {
    // The strip has one row. Setting a cell's text triggers the editor's handling of the change,
    // which the following event processing completes.
    Obce->DBCtrlGridPrzes->item(0, kolumna)->setText(tekst);
    Zdarzenia();
  }
  // This is the index of the last column, the cell where a new offset is typed.
  int Ostatnia() const { return Obce->DBCtrlGridPrzes->columnCount() - 1; }

  std::unique_ptr<TFormPanstwo> Panstwo;
  std::unique_ptr<TFormMiejsce> Polskie;
  std::unique_ptr<TFormMiejsceZagr> Obce;
};

// Each bad entry must give exactly one message, put focus on the field at fault and leave the
// dialog open. reject then clears the dialog before the next case.
TEST_F(OknaMiejsc, KomunikatyMiejscaPolskiego) {
  struct {
    const char* nazwa;
    const char *dlSt, *dlMin, *szSt, *szMin;
    const char* komunikat;
    const char* fokus;
  } przypadki[] = {
      {"  ", "19", "57", "50", "4", "Podaj nazwę.", "DBEditNazwa"},
      {" Kraków ", "19", "57", "50", "4", "Istnieje już miejsowość z podaną nazwą.", "DBEditNazwa"},
      {"Nowe", "19", "57", "46", "59", "Podaj ilość stopni z zakresu 47..56.", "EditSzerStopnie"},
      {"Nowe", "19", "57", "57", "0", "Podaj ilość stopni z zakresu 47..56.", "EditSzerStopnie"},
      {"Nowe", "19", "57", "50", "", "Podaj ilość minut z zakresu 0..59.", "EditSzerMinuty"},
      {"Nowe", "19", "57", "50", "60", "Podaj ilość minut z zakresu 0..59.", "EditSzerMinuty"},
      {"Nowe", "13", "59", "50", "0", "Podaj ilość stopni z zakresu 14..27.", "EditDlugStopnie"},
      {"Nowe", "28", "0", "50", "0", "Podaj ilość stopni z zakresu 14..27.", "EditDlugStopnie"},
      {"Nowe", "", "0", "50", "0", "Podaj ilość stopni z zakresu 14..27.", "EditDlugStopnie"},
      {"Nowe", "20", "75", "50", "0", "Podaj ilość minut z zakresu 0..59.", "EditDlugMinuty"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.komunikat);
    Polskie->RozpocznijDodawanie();
    Polskie->show();
    QApplication::setActiveWindow(Polskie.get());
    Wpisz(*Polskie, p.nazwa, p.dlSt, p.dlMin, p.szSt, p.szMin);
    Komunikaty.clear();
    OK(*Polskie, Polskie->ButtonOK);
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_EQ(Komunikaty[0].toStdString(), p.komunikat);
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), p.fokus);
    EXPECT_TRUE(Polskie->isVisible());
    Polskie->reject();
  }
  // The edges are accepted; 50° 04' N 19° 57' E is stored as the convention says.
  for (auto [sz, dl] : {std::pair{"47", "14"}, std::pair{"56", "27"}, std::pair{"50", "19"}}) {
    // The first two entries sit on the edges of the box, 47° and 56° north and 14° and 27° east,
    // and are accepted. The third entry is the place checked after the loop.
    Polskie->RozpocznijDodawanie();
    Polskie->show();
    Wpisz(*Polskie, QString("Miejsce %1").arg(sz), dl, "57", sz, "4");
    OK(*Polskie, Polskie->ButtonOK);
    EXPECT_EQ(Polskie->result(), QDialog::Accepted) << sz;
  }
  // IdOstatniego is the place last saved by the editor, "Miejsce 50". 50°04' N gives 50*60+4 =
  // 3004. 19°57' E gives -(19*60+57) = -1197.
  auto m = ZnajdzMiejsce(*Mag, Polskie->IdOstatniego());
  ASSERT_TRUE(m.Ok() && *m);
  EXPECT_EQ((*m)->Szerokosc, 3004);
  EXPECT_EQ((*m)->Dlugosc, -1197);

  // The list writes coordinates back with zero-padded minutes and a hemisphere letter, and it
  // selects the row of the given id.
  TFormMiejsca lista(*Mag, *Polskie);
  lista.Odswiez(Polskie->IdOstatniego());
  const QModelIndex i = lista.Panel->Siatka->currentIndex();
  EXPECT_EQ(i.siblingAtColumn(0).data().toString(), "Miejsce 50");
  EXPECT_EQ(i.siblingAtColumn(1).data().toString(), "19° 57' E");
  EXPECT_EQ(i.siblingAtColumn(2).data().toString(), "50° 04' N");
}

TEST_F(OknaMiejsc, KomunikatyMiejscaZagranicznego) {
  struct {
    const char* nazwa;
    bool panstwo;
    const char *dlSt, *dlMin, *dlP, *szSt, *szMin, *szP;
    const char* komunikat;
    const char* fokus;
  } przypadki[] = {
      {"", true, "13", "24", "E", "52", "31", "N", "Podaj nazwę.", "DBEditNazwa"},
      {"Poczdam", false, "13", "4", "E", "52", "24", "N", "Wybierz państwo.",
       "DBLookupComboBoxPanstwo"},
      {"Berlin", true, "13", "24", "E", "52", "31", "N", "Istnieje już miejsowość z podaną nazwą.",
       "DBEditNazwa"},
      {"Poczdam", true, "13", "4", "E", "91", "0", "N", "Podaj ilość stopni z zakresu 0..90.",
       "EditSzerStopnie"},
      {"Poczdam", true, "13", "4", "E", "52", "99", "N", "Podaj ilość minut z zakresu 0..59.",
       "EditSzerMinuty"},
      {"Poczdam", true, "13", "4", "E", "0", "1", "", "Wybierz szerokość geograficzną.",
       "ComboBoxSzer"},
      {"Poczdam", true, "181", "0", "E", "52", "24", "N", "Podaj ilość stopni z zakresu 0..180.",
       "EditDlugStopnie"},
      {"Poczdam", true, "13", "", "E", "52", "24", "N", "Podaj ilość minut z zakresu 0..59.",
       "EditDlugMinuty"},
      {"Poczdam", true, "13", "4", "", "52", "24", "N", "Wybierz długość geograficzną.",
       "ComboBoxDlug"},
  };
  // An empty hemisphere text makes findText return -1, which leaves no hemisphere chosen. A
  // latitude of 0°01' without one is refused.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.komunikat);
    Obce->RozpocznijDodawanie();
    Obce->show();
    QApplication::setActiveWindow(Obce.get());
    Wpisz(*Obce, p.nazwa, p.dlSt, p.dlMin, p.szSt, p.szMin);
    Obce->ComboBoxDlug->setCurrentIndex(Obce->ComboBoxDlug->findText(p.dlP));
    Obce->ComboBoxSzer->setCurrentIndex(Obce->ComboBoxSzer->findText(p.szP));
    if (p.panstwo)
      Wybierz(Obce->DBLookupComboBoxPanstwo, Niemcy);
    Komunikaty.clear();
    OK(*Obce, Obce->ButtonOK);
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_EQ(Komunikaty[0].toStdString(), p.komunikat);
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), p.fokus);
    Obce->reject();
  }
  // On the equator and the meridian no hemisphere is needed; 180° 30' is 180° 00'.
  Obce->RozpocznijDodawanie();
  Obce->show();
  // 180°30' W is accepted but stored as 10800 = 180*60, so the minutes past 180° are dropped, and
  // west comes out positive. A latitude of exactly 0 needs no hemisphere.
  Wpisz(*Obce, "Zero", "180", "30", "0", "0");
  Wybierz(Obce->DBLookupComboBoxPanstwo, Niemcy);
  Obce->ComboBoxDlug->setCurrentIndex(Obce->ComboBoxDlug->findText("W"));
  Komunikaty.clear();
  OK(*Obce, Obce->ButtonOK);
  ASSERT_EQ(Obce->result(), QDialog::Accepted)
      << (Komunikaty.empty() ? "" : Komunikaty[0].toStdString());
  auto m = ZnajdzMiejsce(*Mag, Obce->IdOstatniego());
  ASSERT_TRUE(m.Ok() && *m);
  EXPECT_EQ((*m)->Dlugosc, 10800);
  EXPECT_EQ((*m)->Szerokosc, 0);
}

// Offsets typed before the place's first save are kept, attached to its new identifier.
TEST_F(OknaMiejsc, PasekPrzesuniec) {
  Obce->RozpocznijDodawanie();
  Obce->show();
  Wpisz(*Obce, "Kolkata", "88", "22", "22", "34");
  Obce->ComboBoxDlug->setCurrentIndex(Obce->ComboBoxDlug->findText("E"));
  Obce->ComboBoxSzer->setCurrentIndex(Obce->ComboBoxSzer->findText("N"));
  Wybierz(Obce->DBLookupComboBoxPanstwo, Niemcy);
  // Hours are typed with a decimal comma. "5,75" becomes 345 minutes and "6,5" becomes 390.
  Komorka(Ostatnia(), "5,75");
  Komorka(Ostatnia(), "6,5");
  EXPECT_TRUE(Komunikaty.empty());
  struct {
    const char* tekst;
    const char* komunikat;
  } zle[] = {
      {"-12,5", "Przesunięcie czasowe musi być w zakresie -12..13."},
      {"13,5", "Przesunięcie czasowe musi być w zakresie -12..13."},
      {"5,75", "Podane przesunięcie czasowe już istnieje."},
      {"abc", "Podaj wartość liczbową lub wciśnij Esc."},
  };
  // Each bad entry gives one message: -12,5 is below -12, 13,5 is above 13, "5,75" repeats 345,
  // and "abc" is not a number.
  for (const auto& z : zle) {
    Komunikaty.clear();
    Komorka(Ostatnia(), z.tekst);
    ASSERT_EQ(Komunikaty.size(), 1u) << z.tekst;
    EXPECT_EQ(Komunikaty[0].toStdString(), z.komunikat);
  }
  Komunikaty.clear();
  Komorka(Ostatnia(), "-12");
  Komorka(Ostatnia(), "13");
  EXPECT_TRUE(Komunikaty.empty());
  // Offsets stay in the order they were typed, not sorted. The first cell still shows the entered
  // text.
  EXPECT_EQ(Obce->Przesuniecia().Biezace, (std::vector<int>{345, 390, -720, 780}));
  EXPECT_EQ(Obce->DBCtrlGridPrzes->item(0, 0)->text(), "5,75");
  // Delete takes the current cell's offset out.
  Obce->DBCtrlGridPrzes->setFocus();
  // Column 3 holds 780, the fourth offset typed.
  Obce->DBCtrlGridPrzes->setCurrentCell(0, 3);
  QTest::keyClick(Obce->DBCtrlGridPrzes, Qt::Key_Delete);
  EXPECT_EQ(Obce->Przesuniecia().Biezace, (std::vector<int>{345, 390, -720}));
  OK(*Obce, Obce->ButtonOK);
  ASSERT_EQ(Obce->result(), QDialog::Accepted);
  auto zapisane = PrzesunieciaMiejsca(*Mag, Obce->IdOstatniego());
  ASSERT_TRUE(zapisane.Ok());
  // Saving attaches the typed offsets to the new place. Read back, they come sorted ascending.
  EXPECT_EQ(*zapisane, (std::vector<int>{-720, 345, 390}));

  // Cancel drops every change of the strip.
  ASSERT_TRUE(Obce->RozpocznijZmiane(Obce->IdOstatniego()));
  Komorka(Ostatnia(), "1");
  Komorka(0, "");
  Obce->reject();
  auto poAnulowaniu = PrzesunieciaMiejsca(*Mag, Obce->IdOstatniego());
  ASSERT_TRUE(poAnulowaniu.Ok());
  EXPECT_EQ(*poAnulowaniu, (std::vector<int>{-720, 345, 390}));
}

TEST_F(OknaMiejsc, NowePanstwo) {
  // The name is trimmed and compared without regard to case, so "  NIEMCY " clashes with the
  // existing Niemcy. A blank name asks for a name. The accepted name is stored without its
  // trailing space.
  Panstwo->Rozpocznij();
  Panstwo->show();
  Panstwo->DBEditNazwa->setText("  NIEMCY ");
  OK(*Panstwo, Panstwo->ButtonOK);
  ASSERT_EQ(Komunikaty.size(), 1u);
  EXPECT_EQ(Komunikaty[0], "Istnieje już państwo z podaną nazwą.");
  EXPECT_TRUE(Panstwo->isVisible());
  Panstwo->DBEditNazwa->setText(" ");
  OK(*Panstwo, Panstwo->ButtonOK);
  EXPECT_EQ(Komunikaty.back(), "Podaj nazwę.");
  Panstwo->DBEditNazwa->setText("Świętokrzyż Wschodni ");
  OK(*Panstwo, Panstwo->ButtonOK);
  ASSERT_EQ(Panstwo->result(), QDialog::Accepted);
  auto p = ZnajdzPanstwo(*Mag, Panstwo->IdOstatniego());
  ASSERT_TRUE(p.Ok() && *p);
  EXPECT_EQ((*p)->Nazwa, "Świętokrzyż Wschodni");
}

// A place that persons were born in is not deleted: the store's message, the list unchanged.
TEST_F(OknaMiejsc, UsuniecieMiejscaUrodzeniaOdmowione) {
  // A person born in Berlin makes the place referenced, so the store refuses to delete it.
  TOsoba o;
  o.Nazwisko = "Nowak"; // no first name: stored as "", not refused
  o.IdMiejsca = Berlin;
  o.Data = {1970, 1, 1};
  o.Czas = obliczenia::TCzasZegarowy{12, 0, 0, 0};
  o.PrzesGMT = 60;
  Id(ZapiszOsobe(*Mag, o));
  TFormMiejscaZagr lista(*Mag, *Obce);
  lista.Komunikaty = Zbieraj();
  lista.show();
  const int przed = lista.Panel->Siatka->model()->rowCount();
  lista.Panel->UstawBiezacy(Berlin);
  QTest::mouseClick(lista.ButtonUsun, Qt::LeftButton);
  // The confirmation question is recorded first, and the refusal follows once the deletion has
  // been tried. The row count and the current row stay as they were.
  ASSERT_EQ(Komunikaty.size(), 2u);
  EXPECT_EQ(Komunikaty[0], "Czy na pewno usunąć miejscowość „Berlin”?");
  EXPECT_TRUE(Komunikaty[1].startsWith("Nie można usunąć miejscowości"))
      << Komunikaty[1].toStdString();
  EXPECT_EQ(lista.Panel->Siatka->model()->rowCount(), przed);
  EXPECT_EQ(lista.Panel->Biezacy(), Berlin);
  // Grouping by country and deleting a place nobody was born in.
  lista.CheckBoxGrupuj->click();
  lista.Panel->UstawBiezacy(Pustkowo);
  Komunikaty.clear();
  QTest::mouseClick(lista.ButtonUsun, Qt::LeftButton);
  EXPECT_EQ(lista.Panel->Siatka->model()->rowCount(), przed - 1);
}

} // namespace

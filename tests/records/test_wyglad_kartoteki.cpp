// The card index windows as the user sees them: every text fits its control
// (long names and Polish letters included); with KOSMOTYP_ZRZUTY set to a
// folder, each window is also saved there as a PNG to look at.
#include "form_miejsca.h"
#include "form_miejsce.h"
#include "form_osoba.h"
#include "form_osoby.h"
#include "form_panstwo.h"
#include "okna_testowe.h"
#include "teksty_w_kontrolkach.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <string>

using namespace kartoteka;
using namespace kartoteka;

namespace {

class WygladKartoteki : public testy::TOknaTestowe {
protected:
  void Zrzut(QWidget& okno, const QString& nazwa) {
    okno.show();
    Zdarzenia();
    const QString katalog = qEnvironmentVariable("KOSMOTYP_ZRZUTY");
    if (katalog.isEmpty())
      return;
    QDir().mkpath(katalog);
    EXPECT_TRUE(okno.grab().save(QDir(katalog).filePath(nazwa + ".png")));
  }
};

TEST_F(WygladKartoteki, EdytorOsobyIListy) {
  const auto dlugie = Id(ZapiszMiejsce(
      *Mag,
      {0, "Szczebrzeszyn-Zwierzyniec Wielkopolski Górny", -1197, 3004, RodzajPolski, {}, {}}));
  Osoba("Grzegorzewska-Żółtowska", "Małgorzata Łucja", dlugie, {1957, 11, 23},
        obliczenia::TCzasZegarowy{23, 45, 0, 0}, 60);
  Osoba("Łukasiewicz", "Ścibor", Lodz, {1900, 1, 1}, std::nullopt, std::nullopt);
  Osoba("Müller", "Hans", Berlin, {1990, 7, 15}, obliczenia::TCzasZegarowy{14, 30, 0, 0}, 120);
  Osoba("Kowalski", "Jan", Krakow, {1980, 7, 1}, obliczenia::TCzasZegarowy{8, 15, 0, 0}, 120);

  TFormOsoba edytor(*Mag, Dialogi());
  edytor.Komunikaty = Zbieraj();
  edytor.RozpocznijDodawanie();
  edytor.EditNazwisko->setText("Grzegorzewska-Żółtowska");
  edytor.EditImie->setText("Małgorzata Łucja");
  Wybierz(edytor.DBLookupComboBoxMiejsce, dlugie);
  edytor.DBEditData->setText("1957-11-23");
  edytor.DBEditCzas->setText("23:45");
  emit edytor.DBEditCzas->editingFinished();
  Zrzut(edytor, "osoba-polska");
  EXPECT_EQ(edytor.EditPrzesGMT->text(), "+1:00");
  auto bledy = testy_okien::TekstyNieMieszczaceSie(edytor);
  EXPECT_TRUE(bledy.empty()) << testy_okien::Opis(bledy);
  edytor.reject();

  edytor.RozpocznijDodawanie();
  edytor.EditNazwisko->setText("Müller");
  edytor.EditImie->setText("Jürgen");
  edytor.RadioButtonZagraniczna->click();
  Zdarzenia();
  Wybierz(edytor.DBLookupComboBoxMiejsce, Berlin);
  edytor.DBEditData->setText("1990-01-15");
  edytor.DBEditCzas->setText("12:00");
  emit edytor.DBEditCzas->editingFinished();
  Zrzut(edytor, "osoba-zagraniczna");
  EXPECT_EQ(edytor.LabelStrefa->text(), "wg strefy Europe/Berlin");
  bledy = testy_okien::TekstyNieMieszczaceSie(edytor);
  EXPECT_TRUE(bledy.empty()) << testy_okien::Opis(bledy);
  edytor.reject();

  ASSERT_TRUE(edytor.RozpocznijZmiane(1));
  Zrzut(edytor, "osoba-zmiana");
  edytor.reject();

  TFormOsoby osoby(*Mag, edytor);
  Zrzut(osoby, "osoby");
  bledy = testy_okien::TekstyNieMieszczaceSie(osoby);
  EXPECT_TRUE(bledy.empty()) << testy_okien::Opis(bledy);
  TFormOsobyUrodz urodz(*Mag, edytor);
  Zrzut(urodz, "osoby-urodz");
  bledy = testy_okien::TekstyNieMieszczaceSie(urodz);
  EXPECT_TRUE(bledy.empty()) << testy_okien::Opis(bledy);
  TFormOsobyPorown porown(*Mag, edytor);
  Zrzut(porown, "osoby-porown");
  bledy = testy_okien::TekstyNieMieszczaceSie(porown);
  EXPECT_TRUE(bledy.empty()) << testy_okien::Opis(bledy);
}

// The place and country windows with what makes them hard to lay out: the
// longest country name there is, a long Polish place, offsets of a third of
// an hour.
TEST_F(WygladKartoteki, MiejscowosciIPanstwa) {
  const auto dalekie = Id(DodajPanstwo(*Mag, "Francuskie Terytoria Południowe i Antarktyczne"));
  TEdycjaPrzesuniec e;
  e.Biezace = {20, 80, 345, -690};
  const auto port = Id(ZapiszMiejsceZPrzesunieciami(
      *Mag, {0, "Port-aux-Français", -4213, -2941, RodzajZagraniczny, dalekie, {}}, e));
  const auto dlugie = Id(ZapiszMiejsce(
      *Mag,
      {0, "Szczebrzeszyn-Zwierzyniec Wielkopolski Górny", -1197, 3004, RodzajPolski, {}, {}}));
  const auto sprawdz = [](QWidget& okno) {
    const auto bledy = testy_okien::TekstyNieMieszczaceSie(okno);
    EXPECT_TRUE(bledy.empty()) << okno.objectName().toStdString() << "\n"
                               << testy_okien::Opis(bledy);
  };

  TFormMiejsce miejsce(*Mag);
  miejsce.RozpocznijDodawanie();
  Zrzut(miejsce, "miejsce-dodawanie");
  sprawdz(miejsce);
  ASSERT_TRUE(miejsce.RozpocznijZmiane(dlugie));
  Zrzut(miejsce, "miejsce-zmiana");
  sprawdz(miejsce);
  miejsce.reject();

  TFormMiejsca miejsca(*Mag, miejsce);
  miejsca.Odswiez(dlugie);
  Zrzut(miejsca, "miejsca");
  sprawdz(miejsca);

  TFormPanstwo panstwo(*Mag);
  panstwo.Rozpocznij();
  Zrzut(panstwo, "panstwo");
  sprawdz(panstwo);
  panstwo.reject();

  TFormMiejsceZagr zagr(*Mag, panstwo);
  zagr.RozpocznijDodawanie();
  Zrzut(zagr, "miejsce-zagr-dodawanie");
  sprawdz(zagr);
  zagr.reject();
  ASSERT_TRUE(zagr.RozpocznijZmiane(port));
  Zrzut(zagr, "miejsce-zagr-zmiana");
  EXPECT_EQ(zagr.DBLookupComboBoxPanstwo->currentText(),
            "Francuskie Terytoria Południowe i Antarktyczne");
  sprawdz(zagr);
  zagr.reject();

  TFormMiejscaZagr zagraniczne(*Mag, zagr);
  zagraniczne.show();
  Zdarzenia();
  Zrzut(zagraniczne, "miejsca-zagr");
  sprawdz(zagraniczne);
  zagraniczne.CheckBoxGrupuj->click();
  Zdarzenia();
  Zrzut(zagraniczne, "miejsca-zagr-grupami");
  sprawdz(zagraniczne);
}

// Every list opens at its design size where the screen has room for it; on
// a magnified or small screen it can be made as small as the work area, the
// grid takes the loss (scrolling rather than cutting its texts) and every
// button stays inside the window.
TEST_F(WygladKartoteki, ListyMieszczaSieNaMalymEkranie) {
  Osoba("Grzegorzewska-Żółtowska", "Małgorzata Łucja", Krakow, {1957, 11, 23},
        obliczenia::TCzasZegarowy{23, 45, 0, 0}, 60);
  TFormOsoba osoba(*Mag, Dialogi());
  TFormMiejsce miejsce(*Mag);
  TFormPanstwo panstwo(*Mag);
  TFormMiejsceZagr zagr(*Mag, panstwo);
  TFormOsoby osoby(*Mag, osoba);
  TFormOsobyUrodz urodz(*Mag, osoba);
  TFormOsobyPorown porown(*Mag, osoba);
  TFormMiejsca miejsca(*Mag, miejsce);
  TFormMiejscaZagr zagraniczne(*Mag, zagr);
  const struct {
    TOknoListy* Okno;
    QSize Projekt;
  } listy[] = {{&osoby, {693, 470}},
               {&urodz, {720, 540}},
               {&porown, {720, 540}},
               {&miejsca, {600, 450}},
               {&zagraniczne, {760, 450}}};
  // The client area a window gets: 1366 x 768 at double scale, 1024 x 768,
  // 800 x 600, each less a window manager's frame.
  const QSize ekrany[] = {{681, 370}, {1022, 745}, {798, 575}};
  for (const auto& l : listy) {
    TOknoListy& okno = *l.Okno;
    okno.show();
    Zdarzenia();
    EXPECT_EQ(okno.size(), l.Projekt) << okno.objectName().toStdString();
    for (const QSize ekran : ekrany) {
      const QSize rozmiar = l.Projekt.boundedTo(ekran);
      okno.resize(rozmiar);
      Zdarzenia();
      const std::string opis = okno.objectName().toStdString() + " na " +
                               std::to_string(ekran.width()) + "x" + std::to_string(ekran.height());
      EXPECT_EQ(okno.size(), rozmiar) << opis;
      for (QPushButton* b : okno.findChildren<QPushButton*>())
        EXPECT_TRUE(okno.rect().contains(QRect(b->mapTo(&okno, QPoint(0, 0)), b->size())))
            << opis << ": " << b->objectName().toStdString();
      EXPECT_GE(okno.Panel->Siatka->viewport()->height(), 100) << opis;
      // The last column keeps what its texts need; the grid scrolls instead.
      const auto bledy = testy_okien::TekstyNieMieszczaceSie(okno);
      EXPECT_TRUE(bledy.empty()) << opis << "\n" << testy_okien::Opis(bledy);
    }
    okno.hide();
  }
}

} // namespace

// The "Efemeryda" window offscreen: it shows what the command line computes
// for the month, steps month by month within the ephemeris' years, follows
// the calculation settings and prints through the report layer.
#include "efemeryda_miesiecy.h"
#include "okno_efemerydy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace efemeryda;

namespace {

struct TOkno {
  QByteArray Pdf;
  wydruki::TSilnikWydrukow Silnik;
  TUstawieniaEfemerydy Ustawienia;
  std::unique_ptr<TFormEfemeryda> Okno;
  std::vector<QString> Komunikaty;

  explicit TOkno(std::optional<TMiejsceCzasu> miejsce = std::nullopt) {
    Silnik.KatalogProjektow = wydruki::KatalogProjektowDomyslny();
    Silnik.Wyjscie = wydruki::WyjscieDoPamieci(Pdf);
    TUslugiEfemerydy u;
    u.Dialogi.Komunikat = [this](QWidget*, const QString& k) { Komunikaty.push_back(k); };
    u.Silnik = &Silnik;
    u.Miejsce = std::move(miejsce);
    u.Ustawienia = [this]() -> kosmotyp::TWynik<TUstawieniaEfemerydy> { return Ustawienia; };
    Okno = std::make_unique<TFormEfemeryda>(u);
  }
};

QString TekstPdf(const QByteArray& pdf) {
  QTemporaryFile plik;
  EXPECT_TRUE(plik.open());
  plik.write(pdf);
  plik.close();
  QProcess p;
  p.start("pdftotext", {plik.fileName(), "-"});
  EXPECT_TRUE(p.waitForFinished(20000));
  return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

} // namespace

TEST(OknoEfemerydy, TenSamMiesiacCoWierszPolecen) {
  TOkno t;
  t.Ustawienia.WezelPrawdziwy = true;
  t.Okno->Pokaz({2027, 2});
  EXPECT_EQ(t.Okno->windowTitle(), QString::fromUtf8("Efemeryda: luty 2027"));
  EXPECT_EQ(t.Okno->ComboMiesiac->currentIndex(), 1);
  EXPECT_EQ(t.Okno->EditRok->value(), 2027);
  const auto wzor = EfemerydaMiesiecy({{2027, 2}, {2027, 2}}, t.Ustawienia);
  ASSERT_TRUE(wzor);
  const auto& pokazany = t.Okno->Efemeryda();
  ASSERT_EQ(pokazany.Miesiace.size(), 1u);
  EXPECT_EQ(pokazany.Kolumny, wzor->Kolumny);
  EXPECT_EQ(pokazany.Kolumny.size(), 12u); // the true node with the setting
  ASSERT_EQ(pokazany.Miesiace[0].Dni.size(), wzor->Miesiace[0].Dni.size());
  ASSERT_EQ(pokazany.Miesiace[0].Zdarzenia.size(), wzor->Miesiace[0].Zdarzenia.size());
  for (std::size_t i = 0; i < wzor->Miesiace[0].Zdarzenia.size(); ++i)
    EXPECT_EQ(pokazany.Miesiace[0].Zdarzenia[i].Moment, wzor->Miesiace[0].Zdarzenia[i].Moment);

  // The settings changed: the same month again, without the true node.
  t.Ustawienia.WezelPrawdziwy = false;
  ASSERT_TRUE(t.Okno->PrzeliczZUstawieniami());
  EXPECT_EQ(t.Okno->Efemeryda().Kolumny.size(), 11u);
  EXPECT_EQ(t.Okno->Miesiac(), (TMiesiac{2027, 2}));
  EXPECT_TRUE(t.Komunikaty.empty());
}

TEST(OknoEfemerydy, KrokiMiesiacamiWLatachEfemerydy) {
  TOkno t;
  t.Okno->Pokaz({2027, 12});
  QTest::mouseClick(t.Okno->ButtonNastepny, Qt::LeftButton);
  EXPECT_EQ(t.Okno->Miesiac(), (TMiesiac{2028, 1}));
  EXPECT_EQ(t.Okno->EditRok->value(), 2028);
  QTest::mouseClick(t.Okno->ButtonPoprzedni, Qt::LeftButton);
  QTest::mouseClick(t.Okno->ButtonPoprzedni, Qt::LeftButton);
  EXPECT_EQ(t.Okno->Miesiac(), (TMiesiac{2027, 11}));
  t.Okno->ComboMiesiac->setCurrentIndex(4);
  EXPECT_EQ(t.Okno->Miesiac(), (TMiesiac{2027, 5}));
  t.Okno->EditRok->setValue(1900);
  t.Okno->ComboMiesiac->setCurrentIndex(0);
  EXPECT_EQ(t.Okno->Miesiac(), (TMiesiac{1900, 1}));
  EXPECT_FALSE(t.Okno->ButtonPoprzedni->isEnabled());
  EXPECT_TRUE(t.Okno->ButtonNastepny->isEnabled());
  t.Okno->EditRok->setValue(2050);
  t.Okno->ComboMiesiac->setCurrentIndex(11);
  EXPECT_FALSE(t.Okno->ButtonNastepny->isEnabled());
  EXPECT_EQ(t.Okno->windowTitle(), QString::fromUtf8("Efemeryda: grudzień 2050"));
}

TEST(OknoEfemerydy, DrukujeMiesiac) {
  TOkno t;
  t.Okno->Pokaz({2027, 8});
  QTest::mouseClick(t.Okno->ButtonDrukuj, Qt::LeftButton);
  EXPECT_TRUE(t.Komunikaty.empty());
  EXPECT_TRUE(t.Pdf.startsWith("%PDF"));
  // The window drawn as the user sees it (for a look at it by hand).
  if (const QByteArray plik = qgetenv("KOSMOTYP_ZRZUT_EFEMERYDY"); !plik.isEmpty())
    t.Okno->grab().save(QString::fromLocal8Bit(plik));
}

TEST(OknoEfemerydy, ChwileWCzasieLokalnymMiejscaAlboUT) {
  // Without a place of its own: Warsaw by the Polish rules.
  TOkno t;
  t.Okno->Pokaz({2027, 3});
  EXPECT_TRUE(t.Okno->CheckCzasLokalny->isChecked());
  EXPECT_EQ(t.Okno->CheckCzasLokalny->text(), QString::fromUtf8("Czas &lokalny: Warszawa"));
  EXPECT_TRUE(t.Okno->LabelUwagi->text().contains(
      QString::fromUtf8("Chwile zdarzeń w czasie lokalnym: Warszawa")));
  QTest::mouseClick(t.Okno->ButtonDrukuj, Qt::LeftButton);
  // The new moon of 8 March at 09:29 UT, the last quarter of the 30th at
  // 00:54 UT in summer time.
  QString tekst = TekstPdf(t.Pdf);
  EXPECT_TRUE(tekst.contains(QString::fromUtf8("08.03 10:29 Nów"))) << tekst.toStdString();
  EXPECT_TRUE(tekst.contains(QString::fromUtf8("30.03 02:54 Ostatnia kwadra")));

  t.Okno->CheckCzasLokalny->setChecked(false);
  EXPECT_TRUE(t.Okno->LabelUwagi->text().contains(QString::fromUtf8("Chwile zdarzeń w UT.")));
  t.Pdf.clear();
  QTest::mouseClick(t.Okno->ButtonDrukuj, Qt::LeftButton);
  tekst = TekstPdf(t.Pdf);
  EXPECT_TRUE(tekst.contains(QString::fromUtf8("08.03 09:29 Nów")));
  EXPECT_TRUE(tekst.contains(QString::fromUtf8("30.03 00:54 Ostatnia kwadra")));

  // A place of the program's own, abroad, by its zone.
  tranzyty::TStrefaMiejsca s;
  s.Rodzaj = tranzyty::TStrefaMiejsca::Iana;
  s.StrefaIana = QStringLiteral("America/New_York");
  TOkno n(TMiejsceCzasu{QStringLiteral("Nowy Jork"), s});
  n.Okno->Pokaz({2027, 3});
  QTest::mouseClick(n.Okno->ButtonDrukuj, Qt::LeftButton);
  EXPECT_TRUE(TekstPdf(n.Pdf).contains(QString::fromUtf8("08.03 04:29 Nów")));
  EXPECT_TRUE(n.Komunikaty.empty());
}

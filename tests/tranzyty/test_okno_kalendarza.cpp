// "Kalendarz tranzytów" driven as a user would: the search of the next
// twelve months on opening, the filters, a bad period, a cancelled century,
// the timeline's hover and zoom, the PDF.
#include "dane_testowe.h"
#include "okno_kalendarza.h"

#include "czas.h"
#include "efemeryda_silnika.h"
#include "magazyn.h"
#include "opcje_prognoz.h"
#include "szukanie_tranzytow.h"
#include "uruchom_polecenie.h"
#include "ustawienia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

using tranzyty::TDaneKalendarza;
using tranzyty::TFormKalendarzTranzytow;

TDaneKalendarza Anna(bool czasZnany = true) {
  TDaneKalendarza d;
  d.Urodzenie = tranzyty::testy::UrodzenieWKrakowie();
  d.Urodzenie.Nazwa = "Anna Maria Konstancja Kowalska-Wiśniewska";
  d.Urodzenie.Miejsce = "Kraków";
  d.Urodzenie.CzasNieznany = !czasZnany;
  d.Strefa = {tranzyty::TStrefaMiejsca::RegulyPolskie, {}, 120};
  return d;
}

struct TOkno {
  QStringList Komunikaty;
  QString PlikPdf;
  wydruki::TSilnikWydrukow Silnik;
  std::unique_ptr<TFormKalendarzTranzytow> Forma;
  TOkno() {
    Silnik.KatalogProjektow = QStringLiteral(KOSMOTYP_RAPORTY);
    tranzyty::TUslugiKalendarza u;
    u.Dialogi.Komunikat = [this](QWidget*, const QString& t) { Komunikaty << t; };
    u.Dialogi.PlikDoZapisu = [this](QWidget*, const podstawa::TZapytaniePliku&) {
      return podstawa::TWybranyPlik{PlikPdf, 0};
    };
    u.Silnik = &Silnik;
    u.Teraz = [] { return obliczenia::ObliczMJD(1, 1, 2027, 9.5); };
    Forma = std::make_unique<TFormKalendarzTranzytow>(u);
    Forma->show();
  }
  bool Czekaj() {
    QSignalSpy gotowe(Forma->Wyszukiwanie, &tranzyty::TSzukanieWTle::Gotowe);
    return !Forma->Wyszukiwanie->Trwa() || gotowe.wait(30000);
  }
};

TEST(OknoKalendarza, RokOdDzisiajFiltryIOs) {
  TOkno o;
  // The bar says 0 % before anything is searched, not an empty groove.
  EXPECT_EQ(o.Forma->PasekPostepu->value(), 0);
  o.Forma->Przygotuj(Anna());
  ASSERT_TRUE(o.Czekaj());
  auto& f = *o.Forma;
  EXPECT_EQ(f.EditOd->date(), QDate(2027, 1, 1));
  EXPECT_EQ(f.EditDo->date(), QDate(2027, 12, 31));
  EXPECT_TRUE(f.LabelOsoba->text().startsWith("Anna Maria Konstancja Kowalska-Wiśniewska, ur. "
                                              "17.05.1980 14:25"));
  // The window's events are those of the search the command line runs.
  const auto w = prognozy::WyszukiwanieWykresu(Anna().Urodzenie, wykres::UstawieniaDomyslne(),
                                               obliczenia::ObliczMJD(1, 1, 2027, 0),
                                               obliczenia::ObliczMJD(1, 1, 2028, 0));
  ASSERT_TRUE(w);
  const auto zdarzenia = prognozy::SzukajZdarzen(w->Zapytanie, prognozy::EfemerydaSilnika(true));
  ASSERT_EQ(f.Model->Wszystkie().size(), zdarzenia.size());
  for (std::size_t i = 0; i < zdarzenia.size(); ++i)
    EXPECT_EQ(f.Model->Wszystkie()[i].Zdarzenie, zdarzenia[i]);
  const int wszystkie = f.Model->rowCount();

  // Saturn only: a combo chosen by keyboard.
  f.ComboPlaneta->setFocus();
  f.ComboPlaneta->setCurrentIndex(f.ComboPlaneta->findData(7));
  const int saturna = f.Model->rowCount();
  EXPECT_GT(saturna, 0);
  EXPECT_LT(saturna, wszystkie);
  for (const auto* r : f.Model->Widoczne())
    EXPECT_EQ(r->Zdarzenie.Planeta, 7);
  // The list opens on the major aspects; the search holds every kind the
  // settings show, and unticking the box brings in Saturn's minor ones.
  EXPECT_TRUE(f.CheckGlowne->isChecked());
  for (const auto* r : f.Model->Widoczne()) {
    if (r->Zdarzenie.Rodzaj == prognozy::TRodzajZdarzenia::Aspekt) {
      EXPECT_TRUE(tranzyty::AspektGlowny(r->Zdarzenie.RodzajAspektu));
    }
  }
  QTest::mouseClick(f.CheckGlowne, Qt::LeftButton, {}, QPoint(5, f.CheckGlowne->height() / 2));
  EXPECT_FALSE(f.CheckGlowne->isChecked());
  EXPECT_GT(f.Model->rowCount(), saturna);
  QTest::mouseClick(f.CheckGlowne, Qt::LeftButton, {}, QPoint(5, f.CheckGlowne->height() / 2));
  EXPECT_EQ(f.Model->rowCount(), saturna);
  EXPECT_TRUE(f.LabelStan->text().startsWith("Zdarzeń: "));

  // The timeline: a bar per stay, its hover the event's heading.
  ASSERT_FALSE(f.Os->Uklad().Paski.empty());
  const auto pasek = f.Os->Uklad().Paski.front();
  EXPECT_TRUE(f.Os->TekstWPunkcie(pasek.Prostokat.center()).startsWith("Saturn: "));
  EXPECT_TRUE(f.Os->TekstWPunkcie(pasek.Prostokat.center()).contains("W orbie: "));
  const auto odstep = [&f] {
    const auto& z = f.Os->Uklad().Podzialka;
    return z.size() < 2 ? 0 : z[1].X - z[0].X;
  };
  const int przed = odstep();
  QTest::mouseClick(f.ButtonPrzybliz, Qt::LeftButton);
  QTest::mouseClick(f.ButtonPrzybliz, Qt::LeftButton);
  // Zoomed in 2.25 times: the months of the scale stand further apart.
  EXPECT_GT(odstep(), 2 * przed);
  QTest::mouseClick(f.ButtonNaprzod, Qt::LeftButton);
  QTest::mouseClick(f.ButtonOddal, Qt::LeftButton);

  // The PDF of what the list shows.
  QTemporaryDir katalog;
  o.PlikPdf = katalog.filePath("kalendarz.pdf");
  QTest::mouseClick(f.ButtonPdf, Qt::LeftButton);
  EXPECT_TRUE(o.Komunikaty.isEmpty()) << o.Komunikaty.join('\n').toStdString();
  QFile pdf(o.PlikPdf);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(4) == "%PDF");
  EXPECT_TRUE(f.DaneWydruku().Uwagi.contains("planeta: Saturn"));
}

// What the window lists is what `kosmotyp-oblicz tranzyty` writes for the same
// person, period and settings: event for event, in the same order, with the
// same local date and minute, pass and direction. Once with the default
// settings, once with settings of the data folder that hide most kinds, widen
// one transit orb and add orbs to a transiting planet and to a natal point.
TEST(OknoKalendarza, TeSameZdarzeniaCoWierszPolecen) {
  auto wlasne = wykres::UstawieniaDomyslne();
  wlasne.Wlaczony.fill(false);
  for (int k : {0, 9, 14}) // conjunction, square, quincunx
    wlasne.Wlaczony[std::size_t(k)] = true;
  wlasne.OrbyTranzytow[9] = 3.0;
  wlasne.DodatekPunktu[7] = 1.0;  // Saturn
  wlasne.DodatekPunktu[13] = 2.0; // the Ascendant
  for (const bool domyslne : {true, false}) {
    SCOPED_TRACE(domyslne ? "ustawienia domyślne" : "ustawienia katalogu danych");
    QTemporaryDir katalog;
    std::vector<std::string> argumenty =
        przyklady::ZUrodzeniemWKrakowie({"tranzyty", "--od", "2027-01-01", "--do", "2027-12-31"});
    TDaneKalendarza dane = Anna();
    dane.Strefa = {tranzyty::TStrefaMiejsca::Stala, {}, 120}; // as the command line's bare offset
    if (!domyslne) {
      const auto mag = tranzyty::testy::PustyMagazyn(katalog);
      ASSERT_TRUE(mag) << mag.Blad().Komunikat;
      ASSERT_TRUE(kartoteka::ZapiszUstawienia(**mag, wlasne));
      argumenty.insert(argumenty.end(), {"--dane", katalog.filePath("dane").toStdString()});
      dane.Ustawienia = wlasne;
    }
    TOkno o;
    o.Forma->Przygotuj(dane);
    ASSERT_TRUE(o.Czekaj());
    const auto w = testy_cli::UruchomPolecenie(argumenty);
    ASSERT_EQ(w.Kod, 0) << w.Bledy;
    std::vector<std::string> linie;
    std::istringstream wy(w.Wy);
    for (std::string l; std::getline(wy, l);)
      linie.push_back(l);
    const auto& wiersze = o.Forma->Model->Wszystkie();
    ASSERT_EQ(linie.size(), wiersze.size());
    std::set<int> rodzaje;
    static constexpr const char* nazwy[] = {"aspekt", "znak", "dom", "postoj"};
    for (std::size_t i = 0; i < linie.size(); ++i) {
      SCOPED_TRACE(linie[i]);
      const auto& r = wiersze[i];
      const auto& e = r.Zdarzenie;
      const bool aspekt = e.Rodzaj == prognozy::TRodzajZdarzenia::Aspekt;
      if (aspekt)
        rodzaje.insert(e.RodzajAspektu);
      std::string poczatek = std::string("{\"rodzaj\": \"") + nazwy[int(e.Rodzaj)] +
                             "\", \"planeta\": " + std::to_string(e.Planeta) + ", \"punkt\": " +
                             std::to_string(aspekt ? prognozy::PunktDoOpisu(e.Punkt) : e.Punkt);
      if (aspekt)
        poczatek += ", \"kat\": " + std::to_string(int(e.Kat));
      EXPECT_EQ(linie[i].rfind(poczatek, 0), 0u) << poczatek;
      // "17.05.2027" and "14:25" against "2027-05-17T14:25:..".
      const QString d = r.Data;
      const std::string lokalnie =
          "\"lokalnie\": \"" + (d.mid(6, 4) + '-' + d.mid(3, 2) + '-' + d.left(2)).toStdString() +
          'T' + r.Godzina.toStdString() + ':';
      EXPECT_NE(linie[i].find(lokalnie), std::string::npos) << lokalnie;
      if (aspekt) {
        EXPECT_NE(linie[i].find("\"przejscie\": " + std::to_string(e.Przejscie)),
                  std::string::npos);
        EXPECT_NE(
            linie[i].find("\"wejscie\": \"" + wiersz_polecen::TekstMomentu(e.Wejscie, 0, "Z")),
            std::string::npos);
      }
      EXPECT_NE(linie[i].find(std::string("\"wsteczny\": ") + (e.Wsteczny ? "true" : "false")),
                std::string::npos);
    }
    // The kinds searched are those the settings show, minor ones included.
    if (domyslne) {
      EXPECT_GT(rodzaje.size(), 5u);
    } else {
      EXPECT_EQ(rodzaje, (std::set<int>{0, 9, 14}));
    }
  }
}

TEST(OknoKalendarza, ZlyOkresIPrzerwanie) {
  TOkno o;
  o.Forma->Przygotuj(Anna(false));
  ASSERT_TRUE(o.Czekaj());
  auto& f = *o.Forma;
  // Without a birth time: no houses, no angles; the window says which events are missing.
  EXPECT_TRUE(f.LabelUwagi->text().contains("Bez godziny urodzenia"));
  // The print's notes read as one sentence: no full stop before the next note.
  ASSERT_TRUE(f.CheckGlowne->isChecked());
  const QString uwagi = f.DaneWydruku().Uwagi;
  EXPECT_TRUE(uwagi.startsWith("Bez godziny urodzenia")) << uwagi.toStdString();
  EXPECT_TRUE(uwagi.endsWith(" MC; tylko aspekty główne")) << uwagi.toStdString();
  EXPECT_EQ(f.ComboPunkt->findText("Ascendent"), -1);
  for (const auto& w : f.Model->Wszystkie())
    EXPECT_NE(w.Zdarzenie.Rodzaj, prognozy::TRodzajZdarzenia::Dom);

  const struct {
    QDate Od, Do;
    const char* Komunikat;
  } zle[] = {
      {QDate(2027, 5, 1), QDate(2027, 4, 30), "wcześniejszy niż jego początek"},
      {QDate(1899, 12, 1), QDate(1900, 6, 1), "Początek okresu leży poza zakresem"},
      {QDate(1920, 1, 1), QDate(2030, 1, 1), "dłuższy niż 100 lat"},
  };
  for (const auto& z : zle) {
    o.Komunikaty.clear();
    f.EditOd->setDate(z.Od);
    f.EditDo->setDate(z.Do);
    QTest::mouseClick(f.ButtonSzukaj, Qt::LeftButton);
    ASSERT_EQ(o.Komunikaty.size(), 1) << z.Komunikat;
    EXPECT_TRUE(o.Komunikaty.front().contains(QString::fromUtf8(z.Komunikat)))
        << o.Komunikaty.front().toStdString();
    EXPECT_FALSE(f.Wyszukiwanie->Trwa());
  }

  // A century with the Moon, cancelled: the list empties, the window says why.
  f.EditOd->setDate(QDate(1950, 1, 1));
  f.EditDo->setDate(QDate(2049, 12, 31));
  QTest::mouseClick(f.CheckKsiezyc, Qt::LeftButton, {}, QPoint(5, f.CheckKsiezyc->height() / 2));
  QSignalSpy anulowane(f.Wyszukiwanie, &tranzyty::TSzukanieWTle::Anulowane);
  QTest::mouseClick(f.ButtonSzukaj, Qt::LeftButton);
  EXPECT_TRUE(f.ButtonPrzerwij->isEnabled());
  EXPECT_FALSE(f.ButtonSzukaj->isEnabled());
  QTest::mouseClick(f.ButtonPrzerwij, Qt::LeftButton);
  ASSERT_TRUE(anulowane.wait(30000));
  EXPECT_EQ(f.Model->rowCount(), 0);
  EXPECT_TRUE(f.LabelStan->text().contains("przerwane"));
  EXPECT_TRUE(f.ButtonSzukaj->isEnabled());
  EXPECT_FALSE(f.ButtonDrukuj->isEnabled());
}

} // namespace

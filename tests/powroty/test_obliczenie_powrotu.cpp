// What the return and progression windows compute, without widgets: the
// return at the place chosen with its offset, the neighbouring returns, the
// layouts with the natal chart, the progressions and their list, bad input.
#include "czas.h"
#include "domy_wykresu.h"
#include "magazyn.h"
#include "miejsca.h"
#include "miejsca_do_wyboru.h"
#include "model_progresji.h"
#include "obliczenie_powrotu.h"
#include "obliczenie_progresji.h"
#include "opisy_listy_progresji.h"
#include "opisy_prognoz.h"
#include "wspolne_powrotow.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace powroty;
using namespace progresje;
using namespace interpretacja;
using kartoteka::MiejscaDoWyboru;
using kartoteka::TWyborMiejsca;
using obliczenia::ObliczMJD;
using powroty::testy::Osoba;

namespace {

// Fixture joining the store of returns with the time-zone dialogs. Each test reads Magazyn and
// hands DialogiStref() to ObliczPowrot. The first test checks that the Pytania count stays 0.
class ObliczeniePowrotu : public testy::TMagazynPowrotow, public testy::TPytaniaStref {
protected:
  // Finds a place's id by comparing its description, as MiejscaDoWyboru lists it for Osoba(), with
  // the given UTF-8 text. The first exact match wins.
  static std::int32_t IdMiejsca(const char* nazwa) {
    const auto lista = MiejscaDoWyboru(*Magazyn, Osoba());
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void.
    EXPECT_TRUE(lista);
    for (const TWyborMiejsca& w : *lista)
      if (w.Opis == QString::fromUtf8(nazwa))
        return w.IdMiejsca;
    // A nonfatal failure naming the sought text; the test goes on with -1 as the place id.
    ADD_FAILURE() << nazwa;
    return -1;
  }
};

} // namespace

TEST_F(ObliczeniePowrotu, MiejsceIPrzesuniecie) {
  const auto ustawienia = wykres::UstawieniaDomyslne();
  const auto lista = MiejscaDoWyboru(*Magazyn, Osoba());
  ASSERT_TRUE(lista);
  // The list opens with the person's birth place, which has id 0.
  EXPECT_EQ(lista->front().Opis, "miejsce urodzenia (Kraków)");
  EXPECT_EQ(lista->front().IdMiejsca, 0);
  // The full place list from the store, not a short sample.
  EXPECT_GT(lista->size(), 8000u);
  const struct {
    const char* Miejsce; // as the list shows it; empty: the birth place
    const char* Nazwa;
    // Offset in minutes from GMT: 120 is +2:00 and -240 is -4:00, as the Przesuniecie text shows.
    std::int32_t Przes;
    const char* Przesuniecie;
  } przypadki[] = {
      {"", "Kraków", 120, "+2:00 (polskie przepisy o czasie)"},
      {"Gdańsk", "Gdańsk", 120, "+2:00 (polskie przepisy o czasie)"},
      {"Nowy Jork (Stany Zjednoczone)", "Nowy Jork", -240, "-4:00 (strefa America/New_York)"},
  };
  for (const auto& p : przypadki) {
    TZadaniePowrotu z =
        ZadanieNaDzien(TRodzajPowrotu::Solariusz, Osoba(), ObliczMJD(1, 1, 2027, 0));
    // An empty Miejsce keeps id 0, the birth place; any other text is looked up by its
    // description.
    z.IdMiejsca = *p.Miejsce ? IdMiejsca(p.Miejsce) : 0;
    const auto w = ObliczPowrot(z, *Magazyn, ustawienia, DialogiStref());
    // On failure the error's message is printed with the case's place name.
    ASSERT_TRUE(w) << p.Nazwa << ": " << w.Blad().Komunikat;
    EXPECT_EQ(w->Miejsce.Miejsce.Nazwa, p.Nazwa);
    EXPECT_EQ(w->Dane.Miejsce, p.Nazwa);
    EXPECT_EQ(w->Dane.PrzesGMT, p.Przes) << p.Nazwa;
    EXPECT_EQ(w->Miejsce.Przesuniecie, QString::fromUtf8(p.Przesuniecie));
    // The header begins with kind, year and person; the long dash is matched as it is written.
    EXPECT_TRUE(w->Naglowek.Nazwa.startsWith("Solariusz 2027 – Jan Kowalski"));
    // The date-and-time header carries the same offset text as the place line.
    EXPECT_TRUE(w->Naglowek.DataCzas.contains(QString::fromUtf8(p.Przesuniecie)));
    // No note is expected, since Osoba() has a known birth time.
    EXPECT_TRUE(w->Uwaga.isEmpty());
    // The same moment is expected for all three places, within 0.2 day (4.8 h). Choosing a place
    // changes only the offset and houses, not when the Sun returns. 21:00 UT is 23:00 at +2:00.
    EXPECT_NEAR(w->Moment, ObliczMJD(17, 5, 2027, 21.0), 0.2);
  }
  // None of the three places, including New York with its named zone, caused a zone question.
  EXPECT_EQ(Pytania, 0);
}

// No return before the birth: the year before the birth year and the month
// before the birth month are refused naming the first one; the birth year
// and month give the birth's own returns. A person born after today opens
// on the birth's year and month.
TEST_F(ObliczeniePowrotu, PowrotPrzedUrodzeniem) {
  const auto ustawienia = wykres::UstawieniaDomyslne();
  const struct {
    TRodzajPowrotu Rodzaj;
    int Rok, Miesiac;
    const char* Blad; // empty: found
  } przypadki[] = {
      {TRodzajPowrotu::Solariusz, 1979, 1, "pierwszy solariusz to rok urodzenia (1980)"},
      {TRodzajPowrotu::Solariusz, 1980, 1, ""},
      {TRodzajPowrotu::Lunariusz, 1980, 4, "pierwszy lunariusz to miesiąc urodzenia (05.1980)"},
      {TRodzajPowrotu::Lunariusz, 1980, 5, ""},
  };
  for (const auto& p : przypadki) {
    TZadaniePowrotu z = ZadanieNaDzien(p.Rodzaj, Osoba(), ObliczMJD(1, 1, 2027, 0));
    z.Rok = p.Rok;
    // Rok and Od are both overridden after ZadanieNaDzien. Od becomes the first moment of the
    // case's month at the person's offset, so the lunar search starts in that month.
    z.Od = PoczatekMiesiaca(p.Rok, p.Miesiac, z.Osoba.PrzesGMT);
    const auto w = ObliczPowrot(z, *Magazyn, ustawienia, DialogiStref());
    if (*p.Blad) {
      ASSERT_FALSE(w) << p.Rok;
      // Only a substring of the message is required; the whole message is printed if it is
      // missing.
      EXPECT_NE(w.Blad().Komunikat.find(p.Blad), std::string::npos) << w.Blad().Komunikat;
      // The error names the field that holds the bad value: the year for a solar return, the month
      // for a lunar one.
      EXPECT_EQ(w.Blad().Pole, p.Rodzaj == TRodzajPowrotu::Solariusz ? "Rok" : "Miesiac");
    } else {
      EXPECT_TRUE(w) << p.Rok << "." << p.Miesiac << ": " << w.Blad().Komunikat;
    }
  }
  // "Today" 1.1.1975 lies before the 1980 birth, so the request opens on year 1980 and on May
  // (month 5) at offset 120.
  const TZadaniePowrotu przyszly =
      ZadanieNaDzien(TRodzajPowrotu::Lunariusz, Osoba(), ObliczMJD(1, 1, 1975, 0));
  EXPECT_EQ(przyszly.Rok, 1980);
  EXPECT_EQ(przyszly.Od, PoczatekMiesiaca(1980, 5, 120));
}

// "Następny" and "Poprzedni": twelve lunar returns forward, then back, each
// 27.2–27.6 days from the last, back to the very first second; solar returns
// step by a year.
TEST_F(ObliczeniePowrotu, SasiedniePowroty) {
  const auto ustawienia = wykres::UstawieniaDomyslne();
  TZadaniePowrotu z =
      ZadanieNaDzien(TRodzajPowrotu::Lunariusz, Osoba(), ObliczMJD(20, 12, 2026, 0));
  EXPECT_NEAR(z.Od, ObliczMJD(30, 11, 2026, 22.0), 1e-9); // 1 December, midnight at +2:00
  std::vector<double> momenty;
  // The twelve gaps must lie between 27.1 and 27.7 days, around the Moon's sidereal month of about
  // 27.3 days.
  for (int i = 0; i < 12; ++i) {
    const auto w = ObliczPowrot(z, *Magazyn, ustawienia, DialogiStref());
    ASSERT_TRUE(w) << w.Blad().Komunikat;
    if (!momenty.empty()) {
      EXPECT_GT(w->Moment - momenty.back(), 27.1);
      EXPECT_LT(w->Moment - momenty.back(), 27.7);
    }
    momenty.push_back(w->Moment);
    // The next request is built from the current request and the return just found; +1 steps
    // forward.
    z = ZadanieSasiednie(z, *w, +1);
  }
  // After the loop z already asks for a thirteenth return. Computing it and stepping back by -1
  // lands on the twelfth, momenty[11].
  z = ZadanieSasiednie(z, *ObliczPowrot(z, *Magazyn, ustawienia, DialogiStref()), -1);
  for (int i = 11; i >= 0; --i) {
    const auto w = ObliczPowrot(z, *Magazyn, ustawienia, DialogiStref());
    ASSERT_TRUE(w);
    // Stepping back must find exactly the moments found going forward, within prognozy::Sekunda.
    EXPECT_NEAR(w->Moment, momenty[static_cast<std::size_t>(i)], prognozy::Sekunda) << i;
    z = ZadanieSasiednie(z, *w, -1);
  }
  // 2050 is still accepted; the next step asks for 2051.
  TZadaniePowrotu s = ZadanieNaDzien(TRodzajPowrotu::Solariusz, Osoba(), ObliczMJD(1, 6, 2050, 0));
  const auto w2050 = ObliczPowrot(s, *Magazyn, ustawienia, DialogiStref());
  ASSERT_TRUE(w2050);
  s = ZadanieSasiednie(s, *w2050, +1);
  // For solar returns the neighbouring request simply carries the next year.
  EXPECT_EQ(s.Rok, 2051);
  const auto w2051 = ObliczPowrot(s, *Magazyn, ustawienia, DialogiStref());
  ASSERT_FALSE(w2051);
  // A year past the range is bad input, reported on field Rok with the 1900–2050 range in the
  // text.
  EXPECT_EQ(w2051.Blad().Rodzaj, kosmotyp::TRodzajBledu::BledneDane);
  EXPECT_EQ(w2051.Blad().Pole, "Rok");
  EXPECT_NE(w2051.Blad().Komunikat.find("1900–2050"), std::string::npos);
}

// The return chart alone, inside the natal chart (person 1) or around it
// (person 2); without a birth time, no houses and a note.
TEST_F(ObliczeniePowrotu, UkladyIBrakGodziny) {
  const auto ustawienia = wykres::UstawieniaDomyslne();
  for (const TUkladPowrotu u :
       {TUkladPowrotu::Sam, TUkladPowrotu::WUrodzeniowym, TUkladPowrotu::WokolUrodzeniowego}) {
    TZadaniePowrotu z =
        ZadanieNaDzien(TRodzajPowrotu::Solariusz, Osoba(), ObliczMJD(1, 1, 2030, 0));
    z.Uklad = u;
    const auto w = ObliczPowrot(z, *Magazyn, ustawienia, DialogiStref());
    ASSERT_TRUE(w);
    // Only the two bi-wheel layouts fill Porown; Sam leaves it empty.
    ASSERT_EQ(w->Porown.has_value(), u != TUkladPowrotu::Sam);
    if (u == TUkladPowrotu::WUrodzeniowym) {
      // Inside the natal chart the return is chart 1; around it (next branch) the return is chart
      // 2.
      EXPECT_EQ(w->Porown->Wykres1, w->Wykres);
    } else if (u == TUkladPowrotu::WokolUrodzeniowego) {
      EXPECT_EQ(w->Porown->Wykres2, w->Wykres);
    }
  }
  // Osoba(false) is the same person with an unknown birth time.
  const auto bez = ObliczPowrot(
      ZadanieNaDzien(TRodzajPowrotu::Solariusz, Osoba(false), ObliczMJD(1, 1, 2030, 0)), *Magazyn,
      ustawienia, DialogiStref());
  ASSERT_TRUE(bez);
  EXPECT_EQ(bez->Uwaga, UwagaBezGodziny);
  EXPECT_TRUE(bez->Dane.CzasNieznany);
  EXPECT_TRUE(bez->Naglowek.DataCzas.contains("bez domów i osi"));
  // Without a time the cusps 1–6 stay at exactly 0.0. Wierzcholek is indexed from 1 here.
  for (int d = 1; d <= 6; ++d)
    EXPECT_EQ(bez->Wykres.Wierzcholek[d], 0.0);
}

// The progressions window opens on noon of today in the birth's offset, and
// for a person born after today on the birthday (age 0).
TEST(ProgresjePierwszegoWidoku, DzisAlboDzienUrodzin) {
  const auto o = Osoba(); // 17.05.1980 14:25, offset +2:00
  // "Today" 21.4.2027 at 10:00 UT gives noon of that calendar day at +2:00.
  EXPECT_DOUBLE_EQ(progresje::ZadanieNaDzien(o, ObliczMJD(21, 4, 2027, 10.0)).NaDzien,
                   PoludnieDnia({2027, 4, 21}, 120));
  // A "today" before the 1980 birth falls back to noon of the birthday.
  EXPECT_DOUBLE_EQ(progresje::ZadanieNaDzien(o, ObliczMJD(1, 1, 1970, 10.0)).NaDzien,
                   PoludnieDnia({1980, 5, 17}, 120));
  // The person is carried into the request unchanged, even for a 0.0 date.
  EXPECT_EQ(progresje::ZadanieNaDzien(o, 0.0).Osoba, o);
}

TEST_F(ObliczeniePowrotu, Progresje) {
  const auto ustawienia = wykres::UstawieniaDomyslne();
  TZadanieProgresji z;
  z.Osoba = Osoba();
  // Noon of the 40th birthday at the birth offset.
  z.NaDzien = PoludnieDnia({2020, 5, 17}, z.Osoba.PrzesGMT);
  const auto p = ObliczProgresje(z, ustawienia);
  ASSERT_TRUE(p) << p.Blad().Komunikat;
  EXPECT_EQ(p->Naglowek.Nazwa, "Progresje na 17.05.2020 – Jan Kowalski");
  // The solar arc for age 40 begins "38," (decimal comma), so its whole degrees are 38.
  EXPECT_TRUE(p->Naglowek.DataCzas.contains("łuk słoneczny 38,"));
  EXPECT_GT(p->Wiersze.size(), 100u);
  EXPECT_TRUE(std::any_of(p->Wiersze.begin(), p->Wiersze.end(), [](const auto& w) {
    // A known row: progressed Sun conjunct natal Mercury, dated 1.8.1985.
    return w.Data == "01.08.1985" && w.Rodzaj == "progresja" && w.Punkt == "Słońce" &&
           w.Aspekt == "koniunkcja" && w.Cel == "Merkury";
  }));
  // With a known time the list also holds house ingress rows.
  EXPECT_TRUE(std::any_of(p->Wiersze.begin(), p->Wiersze.end(),
                          [](const auto& w) { return w.Aspekt == "wchodzi w dom"; }));

  TZadanieProgresji bez = z;
  bez.Osoba = Osoba(false);
  const auto b = ObliczProgresje(bez, ustawienia);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Uwaga, UwagaProgresjiBezGodziny);
  // Without a time, no row may depend on houses or angles: no ingress, no Ascendant target, no MC
  // point.
  EXPECT_FALSE(std::any_of(b->Wiersze.begin(), b->Wiersze.end(), [](const auto& w) {
    return w.Aspekt == "wchodzi w dom" || w.Cel == "Ascendent" || w.Punkt == "MC";
  }));

  // Each bad request must fail and name its field. The dates are before birth and past 2050. The
  // age spans are empty (40–40) and too long (0–121, while 0–90 passes).
  const struct {
    double NaDzien, WiekOd, WiekDo;
    const char* Pole;
  } zle[] = {
      {ObliczMJD(1, 1, 1970, 0), 0, 90, "NaDzien"},
      {ObliczMJD(1, 1, 2051, 0), 0, 90, "NaDzien"},
      {z.NaDzien, 40, 40, "WiekDo"},
      {z.NaDzien, 0, 121, "WiekDo"},
  };
  for (const auto& p : zle) {
    TZadanieProgresji zz = z;
    zz.NaDzien = p.NaDzien;
    zz.WiekOd = p.WiekOd;
    zz.WiekDo = p.WiekDo;
    const auto w = ObliczProgresje(zz, ustawienia);
    ASSERT_FALSE(w) << p.Pole;
    EXPECT_EQ(w.Blad().Pole, p.Pole);
  }
}

// The hover and reading texts from the store's tables, each under its heading;
// without a birth time only what does not need houses.
TEST_F(ObliczeniePowrotu, OpisyZTabel) {
  const auto ustawienia = wykres::UstawieniaDomyslne();
  const auto w =
      ObliczPowrot(ZadanieNaDzien(TRodzajPowrotu::Solariusz, Osoba(), ObliczMJD(1, 1, 2027, 0)),
                   *Magazyn, ustawienia, DialogiStref());
  ASSERT_TRUE(w);
  // The last argument says whether the birth time is known. Each text starts with its own table's
  // heading and runs past 100 characters.
  const auto o = OpisySolariusza(*Magazyn, w->Wykres, true);
  ASSERT_TRUE(o) << o.Blad().Komunikat;
  for (const auto& [tekst, naglowek] : {std::pair{o->Ascendent, "ASCENDENT SOLARIUSZA W "},
                                        std::pair{o->Slonce, "SŁOŃCE SOLARIUSZA W DOMU "},
                                        std::pair{o->Ksiezyc, "KSIĘŻYC SOLARIUSZA W DOMU "}}) {
    EXPECT_TRUE(tekst.startsWith(QString::fromUtf8(naglowek))) << tekst.left(60).toStdString();
    EXPECT_GT(tekst.size(), 100) << naglowek;
  }
  // With false, all three texts stay empty, since each needs the Ascendant or a house.
  const auto bez = OpisySolariusza(*Magazyn, w->Wykres, false);
  ASSERT_TRUE(bez);
  EXPECT_TRUE(bez->Ascendent.isEmpty() && bez->Slonce.isEmpty() && bez->Ksiezyc.isEmpty());

  // The lunar return: its Ascendant and its Moon, from the table of its own.
  const auto l =
      ObliczPowrot(ZadanieNaDzien(TRodzajPowrotu::Lunariusz, Osoba(), ObliczMJD(1, 3, 2027, 0)),
                   *Magazyn, ustawienia, DialogiStref());
  ASSERT_TRUE(l);
  const auto ol = OpisyLunariusza(*Magazyn, l->Wykres, true);
  ASSERT_TRUE(ol) << ol.Blad().Komunikat;
  // A lunar return gives no Sun text; only Ascendant and Moon are filled.
  EXPECT_TRUE(ol->Slonce.isEmpty());
  for (const auto& [tekst, naglowek] : {std::pair{ol->Ascendent, "ASCENDENT LUNARIUSZA W "},
                                        std::pair{ol->Ksiezyc, "KSIĘŻYC LUNARIUSZA W DOMU "}}) {
    EXPECT_TRUE(tekst.startsWith(QString::fromUtf8(naglowek))) << tekst.left(60).toStdString();
    EXPECT_GT(tekst.size(), 100) << naglowek;
  }
  const auto lBez = OpisyLunariusza(*Magazyn, l->Wykres, false);
  ASSERT_TRUE(lBez);
  EXPECT_TRUE(lBez->Ascendent.isEmpty() && lBez->Ksiezyc.isEmpty());

  TZadanieProgresji z;
  z.Osoba = Osoba();
  z.NaDzien = PoludnieDnia({2020, 5, 17}, z.Osoba.PrzesGMT);
  const auto p = ObliczProgresje(z, ustawienia);
  ASSERT_TRUE(p);
  // The progression texts are read from the bi-wheel (Porown), which holds natal and progressed
  // charts.
  const auto op = OpisyProgresji(*Magazyn, p->Wykres.Porown, true);
  ASSERT_TRUE(op);
  EXPECT_TRUE(op->Ksiezyc.startsWith("PROGRESYWNY KSIĘŻYC W "));
  EXPECT_TRUE(op->Ksiezyc.contains(" DOMU URODZENIOWYM"));
  const auto opBez = OpisyProgresji(*Magazyn, p->Wykres.Porown, false);
  ASSERT_TRUE(opBez);
  // Without a time the Moon's text loses its natal-house part but keeps its sign part.
  EXPECT_FALSE(opBez->Ksiezyc.contains(" DOMU URODZENIOWYM"));
  EXPECT_FALSE(opBez->Ksiezyc.isEmpty());

  // Houses by the cusps, across 0° Aries included.
  const wykres::TWykresUrodz& natal = p->Wykres.Porown.Wykres1;
  // For cusp d, 0.01° past it lies in house d and 180.01° past it in house d+6. 359.99° past it
  // (0.01° before) lies in the previous house, with 1 wrapping to 12. fmod brings the value back
  // into 0–360; for a cusp at 350°, 350 + 180.01 becomes 170.01.
  for (int d = 1; d <= 6; ++d) {
    EXPECT_EQ(wykres::DomDlugosci(natal, natal.Wierzcholek[d] + 0.01), d);
    EXPECT_EQ(wykres::DomDlugosci(natal, std::fmod(natal.Wierzcholek[d] + 180.01, 360.0)), d + 6);
    EXPECT_EQ(wykres::DomDlugosci(natal, std::fmod(natal.Wierzcholek[d] + 359.99, 360.0)),
              d == 1 ? 12 : d - 1);
  }
}

TEST_F(ObliczeniePowrotu, ModelListy) {
  TZadanieProgresji z;
  z.Osoba = Osoba();
  z.NaDzien = PoludnieDnia({2020, 5, 17}, z.Osoba.PrzesGMT);
  // WiekDo 45 cuts the span short, so the list ends soon after age 40.
  z.WiekDo = 45.0;
  const auto p = ObliczProgresje(z, wykres::UstawieniaDomyslne());
  ASSERT_TRUE(p);
  TModelProgresji model;
  model.Ustaw(p->Wiersze);
  ASSERT_EQ(model.rowCount(), static_cast<int>(p->Wiersze.size()));
  // Six columns; the header of the last (index 5) is checked.
  ASSERT_EQ(model.columnCount(), 6);
  EXPECT_EQ(model.headerData(5, Qt::Horizontal).toString(), "Punkt urodzeniowy");
  // WierszWieku returns the first row aged 40 or more. The two checks below show that the row
  // before it is younger.
  const int w40 = model.WierszWieku(40.0);
  EXPECT_GE(p->Wiersze[static_cast<std::size_t>(w40)].WiekLat, 40.0);
  EXPECT_LT(p->Wiersze[static_cast<std::size_t>(w40 - 1)].WiekLat, 40.0);
  EXPECT_EQ(model.data(model.index(w40, TModelProgresji::Wiek)).toString(),
            p->Wiersze[static_cast<std::size_t>(w40)].Wiek);
  // An age past every row gives the last row.
  EXPECT_EQ(model.WierszWieku(200.0), model.rowCount() - 1);

  // The exact aspect nearest to an age, for the grid's hint: of its kind of
  // motion only, none for a pair the span never brings together.
  ASSERT_EQ(p->Zdarzenia.size(), p->Wiersze.size());
  const auto& e = p->Zdarzenia[static_cast<std::size_t>(w40)];
  // Only aspect events have a kind of motion to search by; the Moon's sign and house ingresses are
  // skipped.
  if (e.Rodzaj == prognozy::TRodzajProgresji::Progresja ||
      e.Rodzaj == prognozy::TRodzajProgresji::Dyrekcja) {
    const auto ruch = e.Rodzaj == prognozy::TRodzajProgresji::Progresja
                          ? prognozy::TRodzajRuchu::Progresja
                          : prognozy::TRodzajRuchu::Dyrekcja;
    // Asked just 0.001 year after its exact age, the search still returns the same row w40.
    const auto i = NajblizszeDokladne(*p, ruch, e.Zdarzenie.Planeta, e.Zdarzenie.Punkt,
                                      e.Zdarzenie.RodzajAspektu, e.Wiek + 0.001);
    ASSERT_TRUE(i);
    EXPECT_EQ(*i, static_cast<std::size_t>(w40));
  }
  // Each progression event, asked at its own age, must find an event of the same age. Only the age
  // is compared, since another row may share it.
  for (std::size_t k = 0; k < p->Zdarzenia.size(); ++k) {
    const auto& z1 = p->Zdarzenia[k];
    if (z1.Rodzaj != prognozy::TRodzajProgresji::Progresja)
      continue;
    const auto i = NajblizszeDokladne(*p, prognozy::TRodzajRuchu::Progresja, z1.Zdarzenie.Planeta,
                                      z1.Zdarzenie.Punkt, z1.Zdarzenie.RodzajAspektu, z1.Wiek);
    ASSERT_TRUE(i);
    EXPECT_NEAR(p->Zdarzenia[*i].Wiek, z1.Wiek, 1e-9);
  }
  // The pair 10–10 with aspect kind 0 is expected to have no exact aspect in the span, so the
  // result is empty.
  EXPECT_FALSE(NajblizszeDokladne(*p, prognozy::TRodzajRuchu::Progresja, 10, 10, 0, 40.0));
}

// Every row of the progressions list, over ninety years of both kinds of
// motion, shows a text under the pointer: the Moon's ingresses their own, the
// aspects how long they hold with the natal pair's text of their family.
TEST_F(ObliczeniePowrotu, KazdyWierszListyMaOpis) {
  // Counts events per kind over both motions, so each kind is shown to occur.
  std::map<prognozy::TRodzajProgresji, int> rodzaje;
  int doWlasnegoMiejsca = 0;
  for (const auto ruch : {prognozy::TRodzajRuchu::Progresja, prognozy::TRodzajRuchu::Dyrekcja}) {
    TZadanieProgresji z;
    z.Osoba = Osoba();
    z.NaDzien = PoludnieDnia({2020, 5, 17}, z.Osoba.PrzesGMT);
    z.Rodzaj = ruch;
    const auto p = ObliczProgresje(z, wykres::UstawieniaDomyslne());
    ASSERT_TRUE(p);
    // One description per event, in the events' order.
    const auto opisy = OpisyListyProgresji(*Magazyn, p->Zdarzenia);
    ASSERT_TRUE(opisy) << opisy.Blad().Komunikat;
    ASSERT_EQ(opisy->size(), p->Zdarzenia.size());
    TModelProgresji model;
    // Passing the descriptions lets the model build a tooltip for every row.
    model.Ustaw(p->Wiersze, *opisy);
    for (std::size_t i = 0; i < opisy->size(); ++i) {
      const prognozy::TZdarzenieProgresji& e = p->Zdarzenia[i];
      // A failing check shows the first 80 characters of that row's hint.
      SCOPED_TRACE(model.Podpowiedz(static_cast<int>(i)).left(80).toStdString());
      ++rodzaje[e.Rodzaj];
      const QString& opis = (*opisy)[i];
      EXPECT_GT(opis.size(), 100);
      const bool aspekt = e.Rodzaj == prognozy::TRodzajProgresji::Progresja ||
                          e.Rodzaj == prognozy::TRodzajProgresji::Dyrekcja;
      // Aspects between two different points carry the natal pair's text under its heading. A
      // point aspecting its own natal place has no such pair.
      if (aspekt && e.Zdarzenie.Planeta != e.Zdarzenie.Punkt) {
        EXPECT_TRUE(opis.contains(QString::fromUtf8("opis aspektu urodzeniowego:\n\r")));
      }
      // Counts aspects of a point to its own natal place, so the branch skipped above is shown to
      // occur.
      doWlasnegoMiejsca += aspekt && e.Zdarzenie.Planeta == e.Zdarzenie.Punkt;
      const QString podpowiedz =
          model.data(model.index(static_cast<int>(i), 0), Qt::ToolTipRole).toString();
      // The tooltip opens a paragraph with the row's date, then a blank line before the
      // description.
      EXPECT_TRUE(podpowiedz.startsWith("<p>" + p->Wiersze[i].Data));
      EXPECT_TRUE(podpowiedz.contains("<br><br>"));
    }
  }
  // More than ten events of each of the four kinds over both motions.
  EXPECT_GT(rodzaje[prognozy::TRodzajProgresji::Progresja], 10);
  EXPECT_GT(rodzaje[prognozy::TRodzajProgresji::Dyrekcja], 10);
  EXPECT_GT(rodzaje[prognozy::TRodzajProgresji::ZnakKsiezyca], 10);
  EXPECT_GT(rodzaje[prognozy::TRodzajProgresji::DomKsiezyca], 10);
  EXPECT_GT(doWlasnegoMiejsca, 0);
}

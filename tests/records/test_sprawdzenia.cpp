// The card index's checks: one typed field for every failure, one message for
// every fault whichever way it is met (the store, an editor), the lists'
// column tables and the offsets strip's cells.
#include "bledy_okien.h"
#include "katalog_testowy.h"
#include "kolumny_list.h"
#include "miejsca.h"
#include "miejsce_formularz.h"
#include "okna_wynik.h"
#include "osoba_formularz.h"
#include "osoby.h"
#include "panstwa.h"
#include "przesuniecia.h"

#include <gtest/gtest.h>

namespace kartoteka {
namespace {

using enum TPoleKartoteki;
using obliczenia::TCzasZegarowy;

std::string Tekst(const TBlad& b) {
  return b.Komunikat;
}

// Every field's name reads back as the field: the windows find the control
// from the failure and never compare names.
TEST(PolaKartoteki, NazwaWracaJakoPole) {
  for (int i = static_cast<int>(Brak); i <= static_cast<int>(SzerPolkula); ++i) {
    const auto pole = static_cast<TPoleKartoteki>(i);
    EXPECT_EQ(PoleBledu(BledneDane("x", pole)), pole) << NazwaPola(pole);
  }
  EXPECT_EQ(PoleBledu(BladKartoteki(TRodzajBledu::BladBazy, "x", "Cokolwiek")), Brak);
}

// A "Podaj …" about a date, time or offset typed into an edit tells that the
// edit may be left with Esc; other fields and other sentences stay as they are.
TEST(PolaKartoteki, TekstOknaPolaWpisywanego) {
  const struct {
    TBlad blad;
    const char* tekst;
  } przypadki[] = {
      {BledneDane("Podaj prawidłową datę.", Data), "Podaj prawidłową datę lub wciśnij Esc."},
      {BledneDane("Podaj prawidłową godzinę.", Czas), "Podaj prawidłową godzinę lub wciśnij Esc."},
      {BledneDane("Podaj wartość liczbową.", Przesuniecie),
       "Podaj wartość liczbową lub wciśnij Esc."},
      {BledneDane("Podaj nazwisko.", Nazwisko), "Podaj nazwisko."},
      {BledneDane("Podaj ilość minut z zakresu 0..59.", DlugMinuty),
       "Podaj ilość minut z zakresu 0..59."},
      {BledneDane("Rok urodzenia musi być z zakresu 1900..2050.", Data),
       "Rok urodzenia musi być z zakresu 1900..2050."},
      {BladPola(TRodzajBledu::BazaZajeta, "Podaj datę.", Data), "Podaj datę."},
      {BladKartoteki(TRodzajBledu::BazaZajeta, "Baza danych jest zablokowana."),
       "Baza danych jest zablokowana."},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(kartoteka::TekstBleduOkna(p.blad), QString::fromUtf8(p.tekst)) << p.tekst;
    // A failure already worded for the window (an editor's own check) is shown as it is.
    EXPECT_EQ(podstawa::TekstBleduOkna(kartoteka::BladOkna(p.blad)), QString::fromUtf8(p.tekst))
        << p.tekst;
  }
}

class Sprawdzenia : public testy::TKatalogTestowy {
protected:
  std::unique_ptr<TMagazyn> Mag = testy::Otworz(Katalog());
  std::int32_t Krakow = *ZapiszMiejsce(*Mag, {0, "Kraków", -1197, 3004, RodzajPolski, {}, {}});

  TOsoba Osoba() const {
    return {0, "Nowak", "Anna", {1970, 5, 1}, TCzasZegarowy{13, 45, 0, 0}, 60, Krakow};
  }
  kartoteka::TFormularzOsoby Formularz() const {
    kartoteka::TFormularzOsoby f;
    f.Nazwisko = "Nowak";
    f.Imie = "Anna";
    f.IdMiejsca = Krakow;
    f.Data = "1970-05-01";
    f.Czas = "13:45";
    f.PrzesGMT = 60;
    return f;
  }
  kartoteka::TFormularzMiejsca Miejsce(const QString& nazwa) const {
    return {0, nazwa, "50", "4", "19", "57", {}, {}, {}, {}};
  }
};

// A fault met in the store and in an editor reads the same and names the same
// field; the editor's text differs only by what a window adds to a value typed
// into an edit ("lub wciśnij Esc").
TEST_F(Sprawdzenia, JedenKomunikatNaBlad) {
  const auto osoba = [&](auto zmien) {
    TOsoba o = Osoba();
    zmien(o);
    return SprawdzOsobe(o).Blad();
  };
  const auto formularz = [&](auto zmien) {
    kartoteka::TFormularzOsoby f = Formularz();
    zmien(f);
    auto w = kartoteka::SprawdzFormularzOsoby(*Mag, f);
    EXPECT_FALSE(w.Ok());
    return w.Ok() ? TBlad{} : w.Blad();
  };
  const struct {
    const char* opis;
    TBlad magazyn, edytor;
    std::string dopisek;
  } przypadki[] = {
      {"nazwisko", osoba([](TOsoba& o) { o.Nazwisko = " "; }),
       formularz([](kartoteka::TFormularzOsoby& f) { f.Nazwisko = " "; }), ""},
      {"imię", osoba([](TOsoba& o) { o.Imie = QString(31, 'a'); }),
       formularz([](kartoteka::TFormularzOsoby& f) { f.Imie = QString(31, 'a'); }), ""},
      {"miejsce", osoba([](TOsoba& o) { o.IdMiejsca = 0; }),
       formularz([](kartoteka::TFormularzOsoby& f) { f.IdMiejsca = 0; }), ""},
      {"data", osoba([](TOsoba& o) {
         o.Data = {1970, 2, 30};
       }),
       formularz([](kartoteka::TFormularzOsoby& f) { f.Data = "1970-02-30"; }), " lub wciśnij Esc"},
      {"rok", osoba([](TOsoba& o) {
         o.Data = {2051, 1, 1};
       }),
       formularz([](kartoteka::TFormularzOsoby& f) { f.Data = "2051-01-01"; }), ""},
      {"godzina", osoba([](TOsoba& o) {
         o.Czas = TCzasZegarowy{24, 0, 0, 0};
       }),
       formularz([](kartoteka::TFormularzOsoby& f) { f.Czas = "24:00"; }), " lub wciśnij Esc"},
  };
  for (const auto& p : przypadki) {
    std::string oczekiwany = Tekst(p.magazyn);
    oczekiwany.insert(oczekiwany.size() - 1, p.dopisek);
    EXPECT_EQ(Tekst(p.edytor), oczekiwany) << p.opis;
    EXPECT_EQ(PoleBledu(p.edytor), PoleBledu(p.magazyn)) << p.opis;
    EXPECT_NE(PoleBledu(p.magazyn), Brak) << p.opis;
  }
  // The same person twice, and a place's name taken or empty, as the store
  // refuses them when it writes.
  ASSERT_TRUE(ZapiszOsobe(*Mag, Osoba()));
  const auto drugaRaz = kartoteka::SprawdzFormularzOsoby(*Mag, Formularz());
  ASSERT_FALSE(drugaRaz);
  EXPECT_EQ(drugaRaz.Blad(), ZapiszOsobe(*Mag, Osoba()).Blad());
  const auto krakow = kartoteka::SprawdzMiejscePolskie(*Mag, Miejsce(" Kraków "));
  ASSERT_FALSE(krakow);
  EXPECT_EQ(krakow.Blad(),
            ZapiszMiejsce(*Mag, {0, "Kraków", -1197, 3004, RodzajPolski, {}, {}}).Blad());
  EXPECT_EQ(PoleBledu(krakow.Blad()), Nazwa);
  const auto bezNazwy = kartoteka::SprawdzMiejscePolskie(*Mag, Miejsce("  "));
  ASSERT_FALSE(bezNazwy);
  EXPECT_EQ(bezNazwy.Blad(), SprawdzMiejsce({0, " ", 0, 0, RodzajPolski, {}, {}}).Blad());
  EXPECT_EQ(bezNazwy.Blad(), DodajPanstwo(*Mag, " ").Blad());
  // An offset out of range, for a person and in the offsets strip.
  TEdycjaPrzesuniec e;
  TOsoba daleko = Osoba();
  daleko.PrzesGMT = 781;
  EXPECT_EQ(Tekst(DodajPrzesuniecie(e, 781).Blad()), Tekst(SprawdzOsobe(daleko).Blad()));
}

// Typed hours in a cell of the offsets strip: added past the last cell,
// changed in place, taken out when emptied, refused with the store's message.
TEST(KomorkiPrzesuniec, WpisaneGodziny) {
  const QLocale polski(QLocale::Polish, QLocale::Poland);
  TEdycjaPrzesuniec e;
  const struct {
    std::size_t komorka;
    const char* tekst;
    std::vector<int> potem;
    const char* blad;
  } kroki[] = {
      {0, "1", {60}, ""},
      {1, "5,75", {60, 345}, ""},
      {2, " 13 ", {60, 345, 780}, ""},
      {3, "13,5", {60, 345, 780}, "Przesunięcie czasowe musi być w zakresie -12..13."},
      {3, "jeden", {60, 345, 780}, "Podaj wartość liczbową."},
      {0, "5,75", {60, 345, 780}, "Podane przesunięcie czasowe już istnieje."},
      {0, "-12", {-720, 345, 780}, ""},
      {1, "  ", {-720, 780}, ""},
  };
  for (const auto& k : kroki) {
    const TStatus s = WpiszPrzesuniecie(e, k.komorka, k.tekst, polski);
    EXPECT_EQ(s ? std::string() : Tekst(s.Blad()), k.blad) << k.tekst;
    if (!s) {
      EXPECT_EQ(PoleBledu(s.Blad()), Przesuniecie) << k.tekst;
    }
    EXPECT_EQ(e.Biezace, k.potem) << k.tekst;
  }
}

// The lists' tables: what each column shows of a row, aligned as the
// coordinates are (to the right), and the last column stretched.
TEST_F(Sprawdzenia, KolumnyList) {
  TWierszOsoby osoba{Osoba(), "Kraków", 3004, -1197};
  osoba.Osoba.Czas.reset();
  osoba.Osoba.PrzesGMT.reset();
  const auto teksty = [](const auto& kolumny, const auto& wiersz) {
    std::vector<QString> t;
    for (const auto& k : kolumny)
      t.push_back(k.Tekst(wiersz));
    return t;
  };
  EXPECT_EQ(teksty(KolumnyOsob(), osoba),
            (std::vector<QString>{"Nowak Anna", "Kraków", "1970-05-01   (godzina nieznana)"}));
  const TMiejsce krakow{Krakow, "Kraków", -1197, 3004, RodzajPolski, {}, {}};
  EXPECT_EQ(teksty(KolumnyMiejscPolskich(), krakow),
            (std::vector<QString>{"Kraków", "19° 57' E", "50° 04' N"}));
  const TWierszMiejscaZagr berlin{1, "Berlin", 3151, -804, "Niemcy"};
  EXPECT_EQ(teksty(KolumnyMiejscZagranicznych(), berlin),
            (std::vector<QString>{"Berlin", "Niemcy", "13° 24' E", "52° 31' N"}));
  for (const auto& k : KolumnyMiejscZagranicznych())
    EXPECT_EQ(k.DoPrawej, k.Naglowek.endsWith("geograficzna")) << k.Naglowek.toStdString();
  EXPECT_EQ(KolumnyOsob().back().Szerokosc, 0);
  EXPECT_EQ(KolumnyMiejscPolskich().back().Szerokosc, 0);
  EXPECT_EQ(KolumnyMiejscZagranicznych().back().Szerokosc, 0);
  // The Polish order: Ł after L.
  ASSERT_TRUE(ZapiszMiejsce(*Mag, {0, "Łódź", -1168, 3085, RodzajPolski, {}, {}}));
  ASSERT_TRUE(ZapiszMiejsce(*Mag, {0, "Lublin", -1354, 3075, RodzajPolski, {}, {}}));
  const auto polskie = WierszeMiejscPolskich(*Mag);
  ASSERT_TRUE(polskie);
  std::vector<QString> nazwy;
  for (const TMiejsce& m : *polskie)
    nazwy.push_back(m.Nazwa);
  EXPECT_EQ(nazwy, (std::vector<QString>{"Kraków", "Lublin", "Łódź"}));
}

} // namespace
} // namespace kartoteka

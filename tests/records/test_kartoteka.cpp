// Persons, places and countries: uniqueness rules, deletion, lists and display fields.
#include "dane_urodz.h"
#include "katalog_testowy.h"
#include "miejsca.h"
#include "osoby.h"
#include "osoby_wykresu.h"
#include "panstwa.h"
#include "pola_pokazowe.h"
#include "porzadek_polski.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace kartoteka {
namespace {

using obliczenia::TCzasZegarowy;
using obliczenia::TDataKalendarzowa;

// Each test gets a fresh store in the fixture's directory. The helpers below report a failed save
// with EXPECT rather than ASSERT, so the test goes on and later checks show what followed.
class Kartoteka : public testy::TKatalogTestowy {
protected:
  // Opened as the fixture is built, so the store exists before the test body runs. It is not
  // checked for null here.
  std::unique_ptr<TMagazyn> Mag = testy::Otworz(Katalog());

  std::int32_t Panstwo(const QString& nazwa) {
    auto w = DodajPanstwo(*Mag, nazwa);
    EXPECT_TRUE(w.Ok()) << w.Blad().Komunikat;
    return w.Wartosc();
  }
  std::int32_t Miejsce(const QString& nazwa, int rodzaj = RodzajPolski,
                       std::optional<std::int32_t> panstwo = std::nullopt) {
    // Every place gets the same coordinates, in minutes of arc with east negative: -1196 is 19°56'
    // E (19·60+56) and 3004 is 50°04' N (50·60+4). Only the name, kind and country tell places
    // apart.
    auto w = ZapiszMiejsce(*Mag, {0, nazwa, -1196, 3004, rodzaj, panstwo});
    EXPECT_TRUE(w.Ok()) << w.Blad().Komunikat;
    return w.Wartosc();
  }
  TOsoba Osoba(const QString& nazwisko, const QString& imie, std::int32_t miejsce) {
    // Every person made here shares the birth date 1970-05-01, 13:45 and offset 60 (minutes, shown
    // as +1:00). So two calls with the same names and place make the same person, and each case
    // below changes just one field.
    return {0, nazwisko, imie, {1970, 5, 1}, TCzasZegarowy{13, 45, 0, 0}, 60, miejsce};
  }
};

// Namesakes are stored; only the same name with the same birth date, time and
// place is the same person written twice.
TEST_F(Kartoteka, ImiennicyIDuplikaty) {
  const auto krakow = Miejsce("Kraków");
  const auto lodz = Miejsce("Łódź");
  auto pierwsza = ZapiszOsobe(*Mag, Osoba("Kowalski", "Jan", krakow));
  ASSERT_TRUE(pierwsza.Ok()) << pierwsza.Blad().Komunikat;
  // Copies the first stored record and applies one change, so each case differs from the stored
  // Jan Kowalski only where its lambda says.
  const auto inna = [&](auto zmien) {
    TOsoba o = Osoba("Kowalski", "Jan", krakow);
    zmien(o);
    return o;
  };
  // Order matters: each accepted case is stored and becomes something later cases can duplicate.
  // "znów godzina nieznana" is refused only because "godzina nieznana" was saved before it.
  // Likewise, the null first name is refused because the empty one was stored just above.
  const struct {
    const char* opis;
    TOsoba osoba;
    bool przyjeta;
  } przypadki[] = {
      {"inna data", inna([](TOsoba& o) {
         o.Data = {1971, 5, 1};
       }),
       true},
      {"inna godzina", inna([](TOsoba& o) {
         o.Czas = TCzasZegarowy{13, 46, 0, 0};
       }),
       true},
      {"godzina nieznana", inna([](TOsoba& o) { o.Czas.reset(); }), true},
      {"inne miejsce", inna([&](TOsoba& o) { o.IdMiejsca = lodz; }), true},
      {"inne imię", inna([](TOsoba& o) { o.Imie = "Adam"; }), true},
      {"to samo", inna([](TOsoba&) {}), false},
      {"to samo w odstępach", inna([](TOsoba& o) { o.Nazwisko = "  Kowalski "; }), false},
      // The offset is not what tells two persons apart.
      {"to samo, inne przesunięcie", inna([](TOsoba& o) { o.PrzesGMT = 120; }), false},
      {"znów godzina nieznana", inna([](TOsoba& o) { o.Czas.reset(); }), false},
      // No first name, as an empty text and as no text at all (what a file
      // read field by field gives): the same person.
      {"bez imienia", inna([](TOsoba& o) { o.Imie = ""; }), true},
      {"bez imienia, pusty tekst", inna([](TOsoba& o) { o.Imie = QString(); }), false},
  };
  for (const auto& p : przypadki) {
    const auto w = ZapiszOsobe(*Mag, p.osoba);
    EXPECT_EQ(w.Ok(), p.przyjeta) << p.opis;
    if (!p.przyjeta) {
      // A refused record must give the duplicate message itself, not some other check's message.
      EXPECT_EQ(Komunikat(w), KomunikatDuplikatuOsoby) << p.opis;
    }
  }
  // Saving a person under her own data is fine.
  TOsoba ta = Osoba("Kowalski", "Jan", krakow);
  // The same id as the stored record, so the duplicate check must skip the record itself. The
  // changed offset shows that the data is really rewritten.
  ta.IdOsoby = pierwsza.Wartosc();
  ta.PrzesGMT = 120;
  auto zmiana = ZapiszOsobe(*Mag, ta);
  ASSERT_TRUE(zmiana.Ok()) << zmiana.Blad().Komunikat;
  EXPECT_EQ(zmiana.Wartosc(), pierwsza.Wartosc());
  // Reading back by id returns the edited record whole, the new offset included. An id never given
  // out reads as an empty value, not an error.
  EXPECT_EQ(*ZnajdzOsobe(*Mag, pierwsza.Wartosc()).Wartosc(), ta);
  EXPECT_FALSE(ZnajdzOsobe(*Mag, 9999).Wartosc());
  // Her namesakes: the other four Jan Kowalskis, by birth date.
  TOsoba bezImienia = Osoba("Kowalski", "", krakow);
  // A null first name must find the record stored with an empty one: exactly one namesake, which
  // is also its duplicate.
  bezImienia.Imie = QString();
  EXPECT_EQ(ImiennicyOsoby(*Mag, bezImienia).Wartosc().size(), 1u);
  EXPECT_TRUE(ZnajdzDuplikatOsoby(*Mag, bezImienia).Wartosc());
  auto imiennicy = ImiennicyOsoby(*Mag, ta);
  ASSERT_TRUE(imiennicy.Ok());
  // Five Jan Kowalskis are stored: the first, and those with another date, time, unknown time and
  // place. The record's own id is left out, which leaves 4.
  EXPECT_EQ(imiennicy.Wartosc().size(), 4u);
}

// The order the database gives from its stored keys is the collator's
// Polish order (the lists sorted in memory before), and the filter finds the
// names whatever their letter case.
TEST_F(Kartoteka, KolejnoscIFiltrZBazy) {
  const auto krakow = Miejsce("Kraków");
  // Names chosen to stress ordering: Polish letters against their plain forms, letter case, digits
  // inside names, hyphen, apostrophe, a lowercase particle and other accented Latin letters.
  const char* nazwiska[][2] = {
      {"Żak", "Anna"},     {"Łoś", "Ewa"},       {"Lis", ""},         {"Lis", "Adam"},
      {"lis", "Zenon"},    {"LIS", "Bogna"},     {"Śliwa", "Ewa"},    {"Sowa", "Ewa"},
      {"Ćwik", "Jan"},     {"Czarnecki", "Jan"}, {"Cebula", "Jan"},   {"Nowak2", "Jan"},
      {"Nowak10", "Jan"},  {"Nowak", "Łucja"},   {"Nowak", "Lucyna"}, {"Kowalska-Nowak", "Ida"},
      {"Kowalski", "Jan"}, {"Kowal", "Jan"},     {"Müller", "Jan"},   {"Mueller", "Jan"},
      {"O'Brien", "Sean"}, {"de Gaulle", "Jan"}, {"Éva", "Anna"},     {"Eva", "Anna"},
      {"Ąbecki", "Jan"},   {"Abecki", "Jan"},    {"Źrebiec", "Jan"},  {"Zięba", "Jan"},
      {"Ziemba", "Jan"},   {"Óbrycki", "Jan"},   {"Obrycki", "Jan"},  {"Ńowak", "Jan"},
  };
  for (const auto& [n, i] : nazwiska)
    ASSERT_TRUE(ZapiszOsobe(*Mag, Osoba(QString::fromUtf8(n), QString::fromUtf8(i), krakow)).Ok())
        << n;
  auto zBazy = ListaOsob(*Mag);
  ASSERT_TRUE(zBazy.Ok());
  // A copy of the database's order, re-sorted in memory by the collator. Both must agree name by
  // name.
  std::vector<TWierszOsoby> kolatorem = *zBazy;
  SortujOsoby(kolatorem);
  QStringList a, b;
  for (const auto& w : *zBazy)
    a << w.Osoba.Nazwisko + " " + w.Osoba.Imie;
  for (const auto& w : kolatorem)
    b << w.Osoba.Nazwisko + " " + w.Osoba.Imie;
  // Whole joined lists are compared so that a failure prints both orders side by side.
  EXPECT_EQ(a.join(" | ").toStdString(), b.join(" | ").toStdString());
  // Without a filter, the id order must follow the list order one to one.
  auto kolejnosc = KolejnoscOsob(*Mag);
  ASSERT_TRUE(kolejnosc.Ok());
  ASSERT_EQ(kolejnosc->size(), zBazy->size());
  for (std::size_t k = 0; k < kolejnosc->size(); ++k)
    EXPECT_EQ((*kolejnosc)[k], (*zBazy)[k].Osoba.IdOsoby);

  // WierszeOsob is not relied on for order. Rows are picked by id in the order KolejnoscOsob
  // gives, so the result shows the filter's order.
  const auto znalezione = [&](const QString& filtr) {
    QStringList wynik;
    auto id = KolejnoscOsob(*Mag, filtr);
    EXPECT_TRUE(id.Ok());
    auto wiersze = WierszeOsob(*Mag, *id);
    EXPECT_TRUE(wiersze.Ok());
    for (std::int32_t i : *id)
      for (const auto& w : *wiersze)
        if (w.Osoba.IdOsoby == i)
          wynik << w.Osoba.Nazwisko + " " + w.Osoba.Imie;
    return wynik.join("|").toStdString();
  };
  // "ŁO" finds "Łoś" regardless of case, with Polish capitals folded too. The spaces around "
  // łucja " do not stop the match.
  EXPECT_EQ(znalezione(QString::fromUtf8("ŁO")), "Łoś Ewa");
  EXPECT_EQ(znalezione(QString::fromUtf8(" łucja ")), "Nowak Łucja");
  EXPECT_EQ(znalezione("lis a"), "Lis Adam");
  // The filter matches anywhere in surname and first name joined by a space: "Ćwik Jan" and "Ńowak
  // Jan" contain "k J", while "Kowalski Jan" and "Kowal Jan" do not.
  EXPECT_EQ(znalezione("k j"), "Ćwik Jan|Ńowak Jan");
  // No match gives an empty list, not an error.
  EXPECT_EQ(znalezione("xyz"), "");
}

TEST_F(Kartoteka, SprawdzenieOsobyZatrzymujeSieNaPierwszymBledzie) {
  const auto krakow = Miejsce("Kraków");
  struct TPrzypadek {
    TOsoba O;
    const char* Blad;
  };
  auto o = [&](auto zmien) {
    TOsoba x = Osoba("Nowak", "Anna", krakow);
    zmien(x);
    return x;
  };
  // Each case breaks one rule and must yield exactly that message. The last two are valid edges
  // and are really saved, so an empty message means accepted.
  const TPrzypadek przypadki[] = {
      {o([](TOsoba& x) { x.Nazwisko = "   "; }), "Podaj nazwisko."},
      {o([](TOsoba& x) { x.Nazwisko = QString(31, 'a'); }),
       "Nazwisko może mieć najwyżej 30 znaków."},
      {o([](TOsoba& x) { x.Imie = QString(31, QChar(0x0142)); }),
       "Imię może mieć najwyżej 30 znaków."},
      {o([](TOsoba& x) { x.IdMiejsca = 0; }), "Wybierz miejsce urodzenia."},
      {o([](TOsoba& x) { x.IdMiejsca = 4242; }), "Wybierz miejsce urodzenia."},
      {o([](TOsoba& x) {
         x.Data = {1970, 2, 30};
       }),
       "Podaj prawidłową datę."},
      {o([](TOsoba& x) {
         x.Data = {1899, 12, 31};
       }),
       "Rok urodzenia musi być z zakresu 1900..2050."},
      {o([](TOsoba& x) {
         x.Data = {2051, 1, 1};
       }),
       "Rok urodzenia musi być z zakresu 1900..2050."},
      {o([](TOsoba& x) {
         x.Czas = TCzasZegarowy{24, 0, 0, 0};
       }),
       "Podaj prawidłową godzinę."},
      {o([](TOsoba& x) { x.PrzesGMT = 781; }), "Przesunięcie czasowe musi być w zakresie -12..13."},
      {o([](TOsoba& x) {
         x.Data = {1900, 1, 1};
       }),
       ""},
      {o([](TOsoba& x) {
         x.Nazwisko = "Nowak2";
         x.Data = {2050, 12, 31};
         x.PrzesGMT = -720;
       }),
       ""},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(Komunikat(ZapiszOsobe(*Mag, p.O)), QString(p.Blad)) << p.Blad;
}

// A window decides from the kind and the field, not from the text: which
// control takes the focus, whether the row is gone.
TEST_F(Kartoteka, BledyMajaRodzajIPole) {
  const auto krakow = Miejsce("Kraków");
  ASSERT_TRUE(ZapiszOsobe(*Mag, Osoba("Nowak", "Anna", krakow)));
  TOsoba bezDaty = Osoba("Nowak", "Jan", krakow);
  bezDaty.Data = {1970, 2, 30};
  TOsoba zlyCzas = Osoba("Nowak", "Jan", krakow);
  zlyCzas.Czas = TCzasZegarowy{12, 60, 0, 0};
  TOsoba zlePrzes = Osoba("Nowak", "Jan", krakow);
  zlePrzes.PrzesGMT = -721;
  TOsoba nieMa = Osoba("Nowak", "Jan", krakow);
  nieMa.IdOsoby = 4242;
  // The checks run without the store, and Pole names the record member that failed, spelled like
  // the C++ member.
  const struct {
    TStatus Wynik;
    TRodzajBledu Rodzaj;
    std::string Pole;
  } przypadki[] = {
      {SprawdzOsobe(Osoba(" ", "Jan", krakow)), TRodzajBledu::BledneDane, "Nazwisko"},
      {SprawdzOsobe(Osoba("Nowak", QString(31, 'a'), krakow)), TRodzajBledu::BledneDane, "Imie"},
      {SprawdzOsobe(Osoba("Nowak", "Jan", 0)), TRodzajBledu::BledneDane, "IdMiejsca"},
      {SprawdzOsobe(bezDaty), TRodzajBledu::BledneDane, "Data"},
      {SprawdzOsobe(zlyCzas), TRodzajBledu::BledneDane, "Czas"},
      {SprawdzOsobe(zlePrzes), TRodzajBledu::BledneDane, "PrzesGMT"},
      {SprawdzMiejsce({0, "X", 10801, 0, RodzajPolski, {}}), TRodzajBledu::BledneDane, "Dlugosc"},
      {SprawdzMiejsce({0, "X", 0, 5401, RodzajPolski, {}}), TRodzajBledu::BledneDane, "Szerokosc"},
  };
  for (const auto& p : przypadki) {
    ASSERT_FALSE(p.Wynik) << p.Pole;
    EXPECT_EQ(p.Wynik.Blad().Rodzaj, p.Rodzaj) << p.Pole;
    EXPECT_EQ(p.Wynik.Blad().Pole, p.Pole);
  }
  // A duplicate is reported on the surname field with its own kind.
  const auto drugaAnna = ZapiszOsobe(*Mag, Osoba("Nowak", "Anna", krakow));
  ASSERT_FALSE(drugaAnna);
  EXPECT_EQ(drugaAnna.Blad().Rodzaj, TRodzajBledu::Duplikat);
  EXPECT_EQ(drugaAnna.Blad().Pole, "Nazwisko");
  // Saving under an id with no stored row is NieZnaleziono, not a new insert.
  const auto zniknela = ZapiszOsobe(*Mag, nieMa);
  ASSERT_FALSE(zniknela);
  EXPECT_EQ(zniknela.Blad().Rodzaj, TRodzajBledu::NieZnaleziono);
  // Kraków still has a person born there, so the deletion is refused as WUzyciu.
  const auto wUzyciu = UsunMiejsce(*Mag, krakow);
  ASSERT_FALSE(wUzyciu);
  EXPECT_EQ(wUzyciu.Blad().Rodzaj, TRodzajBledu::WUzyciu);
  const auto panstwo = DodajPanstwo(*Mag, "Kraj");
  ASSERT_TRUE(panstwo);
  // Country names clash regardless of letter case.
  EXPECT_EQ(DodajPanstwo(*Mag, "KRAJ").Blad().Rodzaj, TRodzajBledu::Duplikat);
}

TEST_F(Kartoteka, MiejscowosciPolskieUnikalneWgNazwyZagraniczneWgPanstwaINazwy) {
  const auto niemcy = Panstwo("Niemcy");
  const auto austria = Panstwo("Austria");
  const auto osiek = Miejsce("Osiek");
  const QString istnieje = "Istnieje już miejsowość z podaną nazwą.";
  // " Osiek " clashes with "Osiek": the name is trimmed before the comparison.
  EXPECT_EQ(Komunikat(ZapiszMiejsce(*Mag, {0, " Osiek ", -1196, 3004, RodzajPolski, {}})),
            istnieje);
  // Exact comparison, as the index lookup: another letter case is another name.
  EXPECT_TRUE(ZapiszMiejsce(*Mag, {0, "OSIEK", -1196, 3004, RodzajPolski, {}}).Ok());
  // The same name abroad is another place.
  Miejsce("Osiek", RodzajZagraniczny, niemcy);
  EXPECT_EQ(Komunikat(ZapiszMiejsce(*Mag, {0, "Osiek", 0, 0, RodzajZagraniczny, niemcy})),
            istnieje);
  EXPECT_TRUE(ZapiszMiejsce(*Mag, {0, "Osiek", 0, 0, RodzajZagraniczny, austria}).Ok());
  // Editing a place under its own name.
  auto sam = ZapiszMiejsce(*Mag, {osiek, "Osiek", -1197, 3005, RodzajPolski, {}});
  ASSERT_TRUE(sam.Ok()) << sam.Blad().Komunikat;
  EXPECT_EQ(sam.Wartosc(), osiek);
  auto znalezione = ZnajdzMiejscePolskie(*Mag, "Osiek");
  ASSERT_TRUE(znalezione.Wartosc());
  EXPECT_EQ(znalezione.Wartosc()->Dlugosc, -1197);
  EXPECT_TRUE(ZnajdzMiejsceZagraniczne(*Mag, austria, "Osiek").Wartosc());
  EXPECT_FALSE(ZnajdzMiejsceZagraniczne(*Mag, austria, "Wiedeń").Wartosc());
  // The store's own checks.
  EXPECT_EQ(Komunikat(ZapiszMiejsce(*Mag, {0, "", 0, 0, RodzajPolski, {}})), "Podaj nazwę.");
  // 10801 and 5401 exceed 180° and 90° in minutes. Kind 3 is neither of the two kinds. A Polish
  // place may not name a country, and 101 characters exceed the name limit.
  EXPECT_FALSE(ZapiszMiejsce(*Mag, {0, "X", 10801, 0, RodzajZagraniczny, niemcy}).Ok());
  EXPECT_FALSE(ZapiszMiejsce(*Mag, {0, "X", 0, 5401, RodzajZagraniczny, niemcy}).Ok());
  EXPECT_FALSE(ZapiszMiejsce(*Mag, {0, "X", 0, 0, 3, {}}).Ok());
  EXPECT_FALSE(ZapiszMiejsce(*Mag, {0, "X", 0, 0, RodzajPolski, niemcy}).Ok());
  EXPECT_FALSE(ZapiszMiejsce(*Mag, {0, QString(101, 'x'), 0, 0, RodzajPolski, {}}).Ok());
}

// Country names are trimmed and compared ignoring case, Polish letters included. "Lodz" without
// diacritics is still another name.
TEST_F(Kartoteka, PanstwaUnikalneBezWzgleduNaWielkoscLiterPolskichTez) {
  const auto lodz = Panstwo("Łódź");
  const char* takieSame[] = {"ŁÓDŹ", "łódź", "  Łódź ", "łÓdŹ"};
  for (const char* n : takieSame)
    EXPECT_EQ(Komunikat(DodajPanstwo(*Mag, n)), "Istnieje już państwo z podaną nazwą.") << n;
  EXPECT_TRUE(DodajPanstwo(*Mag, "Lodz").Ok());
  EXPECT_EQ(Komunikat(DodajPanstwo(*Mag, "  ")), "Podaj nazwę.");
  EXPECT_FALSE(DodajPanstwo(*Mag, QString(51, 'x')).Ok());
  // Lookup by name ignores case as well, but returns the spelling that was stored.
  auto w = ZnajdzPanstwoWgNazwy(*Mag, "ŁÓDŹ");
  ASSERT_TRUE(w.Ok() && w.Wartosc());
  EXPECT_EQ(w.Wartosc()->IdPanstwa, lodz);
  EXPECT_EQ(w.Wartosc()->Nazwa, "Łódź");
  EXPECT_EQ(ZnajdzPanstwo(*Mag, lodz).Wartosc()->Nazwa, "Łódź");
  EXPECT_FALSE(ZnajdzPanstwoWgNazwy(*Mag, "Śląsk").Wartosc());
}

// Persons pile up across the cases, 1, 2, 5 and then 22, and the refusal must inflect the count.
// After "urodzenia" the genitive is needed: "1 osoby" but "2 osób", and also "22 osób".
TEST_F(Kartoteka, OdmowaUsunieciaOdmieniaLiczbeOsob) {
  const auto krakow = Miejsce("Kraków");
  const struct {
    int Osob;
    const char* Slowa;
  } przypadki[] = {{1, "1 osoby"}, {2, "2 osób"}, {5, "5 osób"}, {22, "22 osób"}};
  int dodane = 0;
  for (const auto& p : przypadki) {
    // Adds only the persons still missing. The numbered first names keep them from being
    // duplicates.
    for (; dodane < p.Osob; ++dodane)
      ASSERT_TRUE(ZapiszOsobe(*Mag, Osoba("Nowak", QString("Imię%1").arg(dodane), krakow)));
    EXPECT_EQ(Komunikat(UsunMiejsce(*Mag, krakow)),
              QString("Nie można usunąć miejscowości: jest miejscem urodzenia %1.")
                  .arg(QString::fromUtf8(p.Slowa)));
  }
}

TEST_F(Kartoteka, UsuniecieMiejscowosciZOsobamiJestOdmawiane) {
  const auto krakow = Miejsce("Kraków");
  const auto niemcy = Panstwo("Niemcy");
  const auto berlin = Miejsce("Berlin", RodzajZagraniczny, niemcy);
  ASSERT_TRUE(ZapiszOsobe(*Mag, Osoba("Nowak", "Anna", krakow)).Ok());
  ASSERT_TRUE(ZapiszOsobe(*Mag, Osoba("Nowak", "Jan", krakow)).Ok());
  EXPECT_EQ(Komunikat(UsunMiejsce(*Mag, krakow)),
            "Nie można usunąć miejscowości: jest miejscem urodzenia 2 osób.");
  EXPECT_TRUE(ZnajdzMiejsce(*Mag, krakow).Wartosc());

  // A foreign place goes together with its offsets.
  QSqlQuery q(Mag->Baza());
  // Two offset rows for Berlin are written straight into the table; the store has no call for that
  // here.
  ASSERT_TRUE(q.exec(QString("INSERT INTO PrzesGMT VALUES (%1, 60), (%1, 120)").arg(berlin)));
  EXPECT_TRUE(UsunMiejsce(*Mag, berlin).Ok());
  EXPECT_FALSE(ZnajdzMiejsce(*Mag, berlin).Wartosc());
  // Only Berlin had offset rows, so a zero count shows that deleting the place removed all of
  // them.
  ASSERT_TRUE(q.exec("SELECT count(*) FROM PrzesGMT") && q.next());
  EXPECT_EQ(q.value(0).toInt(), 0);
}

// Foreign places without a country are left out of the list, and Polish places never appear in it.
TEST_F(Kartoteka, ListaZagranicznychWObuPorzadkachBezMiejscowosciBezPanstwa) {
  const auto niemcy = Panstwo("Niemcy");
  const auto austria = Panstwo("Austria");
  Miejsce("Monachium", RodzajZagraniczny, niemcy);
  Miejsce("Berlin", RodzajZagraniczny, niemcy);
  Miejsce("Wiedeń", RodzajZagraniczny, austria);
  Miejsce("Graz", RodzajZagraniczny, austria);
  const auto bezPanstwa = Miejsce("Atlantyda", RodzajZagraniczny);
  Miejsce("Kraków");

  auto nazwy = [](const std::vector<TWierszMiejscaZagr>& w) {
    QStringList n;
    for (const auto& r : w)
      n << r.Nazwa + "/" + r.NazPanstwa;
    return n;
  };
  auto wgNazw = ListaMiejscZagranicznych(*Mag, false);
  ASSERT_TRUE(wgNazw.Ok()) << wgNazw.Blad().Komunikat;
  // false orders by place name alone.
  EXPECT_EQ(nazwy(wgNazw.Wartosc()),
            (QStringList{"Berlin/Niemcy", "Graz/Austria", "Monachium/Niemcy", "Wiedeń/Austria"}));
  auto wgPanstw = ListaMiejscZagranicznych(*Mag, true);
  // true orders by country name, then by place name within it.
  EXPECT_EQ(nazwy(wgPanstw.Wartosc()),
            (QStringList{"Graz/Austria", "Wiedeń/Austria", "Berlin/Niemcy", "Monachium/Niemcy"}));

  // Absent from the list, still a birth place.
  auto o = Osoba("Nemo", "", bezPanstwa);
  o.PrzesGMT = 0;
  auto zapis = ZapiszOsobe(*Mag, o);
  ASSERT_TRUE(zapis.Ok()) << zapis.Blad().Komunikat;
  auto lista = ListaOsob(*Mag);
  ASSERT_EQ(lista.Wartosc().size(), 1u);
  // The person row carries the place's name and its coordinates, 3004 and -1196, even for a place
  // no list shows.
  EXPECT_EQ(lista.Wartosc()[0].Miejsce, "Atlantyda");
  EXPECT_EQ(lista.Wartosc()[0].Szer, 3004);
  EXPECT_EQ(lista.Wartosc()[0].Dlug, -1196);

  auto polskie = ListaMiejsc(*Mag, RodzajPolski);
  ASSERT_EQ(polskie.Wartosc().size(), 1u);
  EXPECT_EQ(polskie.Wartosc()[0].Nazwa, "Kraków");
  // Listing by kind still counts Atlantyda: five foreign places.
  EXPECT_EQ(ListaMiejsc(*Mag, RodzajZagraniczny).Wartosc().size(), 5u);
}

TEST_F(Kartoteka, PolaPokazoweOsobyIMiejsca) {
  const auto krakow = Miejsce("Kraków");
  // Stored data may lack both the time and the offset.
  QSqlQuery q(Mag->Baza());
  // Inserted by SQL past the store, so Czas and PrzesGMT are NULL and no sort key is written.
  ASSERT_TRUE(q.exec(QString("INSERT INTO Osoby (Nazwisko, Imie, Data, IdMiejsca) VALUES "
                             "('Pusty', 'Czas', '1985-07-09', %1)")
                         .arg(krakow)));
  ASSERT_TRUE(ZapiszOsobe(*Mag, Osoba("Kowalski", "Jan", krakow)).Ok());
  auto lista = ListaOsob(*Mag);
  ASSERT_TRUE(lista.Ok()) << lista.Blad().Komunikat;
  ASSERT_EQ(lista.Wartosc().size(), 2u);
  // The row written past the store has no sort key: it may come first.
  const bool pierwszaPelna = lista.Wartosc()[0].Osoba.Nazwisko == "Kowalski";
  const TOsoba& pelna = lista.Wartosc()[pierwszaPelna ? 0 : 1].Osoba;
  const TOsoba& pusta = lista.Wartosc()[pierwszaPelna ? 1 : 0].Osoba;
  EXPECT_FALSE(pusta.Czas);
  EXPECT_FALSE(pusta.PrzesGMT);
  // No clock time, no GMT time (midnight at +1:00 would read as the day before).
  EXPECT_EQ(DataCzas(pusta), "1985-07-09   (godzina nieznana)");
  // 13:45 at +60 minutes gives 12:45 GMT.
  EXPECT_EQ(DataCzas(pelna), "1970-05-01   13:45  (12:45 GMT)");
  EXPECT_EQ(NazImie(pelna), "Kowalski Jan");
  EXPECT_EQ(lista.Wartosc()[pierwszaPelna ? 0 : 1].Miejsce, "Kraków");

  struct TWsp {
    std::int32_t Dlug, Szer;
    const char *TekstDlug, *TekstSzer;
  };
  // Minutes to degrees: -1197 is 19·60+57, east; 4440 is 74·60, west; -2443 is 40·60+43, south.
  // Zero gets no hemisphere letter.
  for (const TWsp& w :
       {TWsp{-1197, 3004, "19° 57' E", "50° 04' N"}, TWsp{4440, -2443, "74° 00' W", "40° 43' S"},
        TWsp{0, 0, "0° 00'", "0° 00'"}}) {
    EXPECT_EQ(DlugoscSM(w.Dlug), QString(w.TekstDlug));
    EXPECT_EQ(SzerokoscSM(w.Szer), QString(w.TekstSzer));
  }
  EXPECT_EQ(PrzesFormat(60.0), "+1:00");
  EXPECT_EQ(PrzesFormat(-330.0), "-5:30");
  EXPECT_EQ(PrzesFormat(0.0), "0:00");
  // 344.6 minutes is 5 h 44.6 min, which rounds to +5:45. Zero shows no sign.
  EXPECT_EQ(PrzesFormat(344.6), "+5:45");
}

} // namespace
} // namespace kartoteka

namespace kartoteka {
namespace {

// An open chart's persons read again after the card index changed: an edit
// hands on everyone's new data, a deletion outweighs an edit, a person not
// from the card index (id 0) and an unchanged one are left as drawn.
TEST_F(Kartoteka, OsobyOtwartegoWykresuPoZmianieKartoteki) {
  const auto krakow = Miejsce("Kraków");
  const auto jan = ZapiszOsobe(*Mag, Osoba("Kowalski", "Jan", krakow)).Wartosc();
  const auto anna = ZapiszOsobe(*Mag, Osoba("Nowak", "Anna", krakow)).Wartosc();
  const auto dane = [&](std::int32_t id) {
    return WypelnijDaneUrodz(**ZnajdzWierszOsoby(*Mag, id));
  };
  wykres::TDaneKosmotypuUrodz spoza;
  spoza.Nazwa = "Spoza Kartoteki";
  // Id 0 marks a person drawn from outside the card index. Its data has nothing to be read back
  // from.
  const std::vector<TOsobaWykresu> osoby{{jan, dane(jan)}, {anna, dane(anna)}, {0, spoza}};

  // Nothing stored has changed since the chart was drawn.
  EXPECT_EQ(OsobyPoZmianie(*Mag, osoby).Stan, TStanOsobWykresu::BezZmian);

  TOsoba zmieniona = WczytajOsobe(*Mag, anna).Wartosc();
  zmieniona.Czas = TCzasZegarowy{6, 30, 0, 0};
  ASSERT_TRUE(ZapiszOsobe(*Mag, zmieniona));
  const TOsobyPoZmianie poZmianie = OsobyPoZmianie(*Mag, osoby);
  EXPECT_EQ(poZmianie.Stan, TStanOsobWykresu::Zmienione);
  ASSERT_EQ(poZmianie.Nowe.size(), 3u);
  // Nowe keeps every person in the chart's order: Jan unchanged, Anna with her edited time, and
  // the outsider as given.
  EXPECT_EQ(poZmianie.Nowe[0], osoby[0].Dane);
  EXPECT_EQ(poZmianie.Nowe[1], dane(anna));
  EXPECT_NE(poZmianie.Nowe[1], osoby[1].Dane);
  EXPECT_EQ(poZmianie.Nowe[2], spoza);
  // Opis names the changed person as first name then surname, in Polish quotes.
  EXPECT_TRUE(poZmianie.Opis.contains(QStringLiteral("„Anna Nowak”")))
      << poZmianie.Opis.toStdString();

  ASSERT_TRUE(UsunOsobe(*Mag, jan));
  const TOsobyPoZmianie poUsunieciu = OsobyPoZmianie(*Mag, osoby);
  // Anna's edit still differs, yet Jan's deletion sets the state.
  EXPECT_EQ(poUsunieciu.Stan, TStanOsobWykresu::Usuniete);
  EXPECT_TRUE(poUsunieciu.Opis.contains(QStringLiteral("„Jan Kowalski” usunięto")))
      << poUsunieciu.Opis.toStdString();
}

} // namespace
} // namespace kartoteka

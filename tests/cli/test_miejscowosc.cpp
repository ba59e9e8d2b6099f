// --miejscowosc: the place from the data folder's gazetteer, the offset from
// the Polish zone rules or the place's zone; every question of the rules
// stops the command with the answers listed, never a guess.
#include "json_wykresu.h"
#include "json_wykresu_calosci.h"
#include "magazyn.h"
#include "miejsca.h"
#include "opcje_ustawien.h"
#include "osoby.h"
#include "pola_urodz.h"
#include "polecenia.h"
#include "strefy_czas.h"
#include "wykres_urodz.h"

#include "dane_urodz.h"
#include "katalog_danych_testow.h"
#include "uruchom_polecenie.h"

#include <gtest/gtest.h>

namespace wiersz_polecen {
namespace {

using testy_cli::TWynikUruchomienia;
using testy_cli::UruchomPolecenie;

class Miejscowosc : public testy_cli::TKatalogDanychTestow {
protected:
  static TWynikUruchomienia Urodz(const char* data, const char* czas, const char* miejscowosc,
                                  std::vector<std::string> reszta = {}) {
    std::vector<std::string> a = {"urodz",         "--data",    data,     "--czas",       czas,
                                  "--miejscowosc", miejscowosc, "--dane", KatalogDanych()};
    a.insert(a.end(), reszta.begin(), reszta.end());
    return UruchomPolecenie(a);
  }
  static std::string Json(const TDaneKosmotypuUrodz& d) {
    const auto u = wykres::UstawieniaDomyslne();
    std::string json;
    const auto w = wykres::ObliczWykresUrodz(d, u);
    DopiszWykresUrodzJson(json, d, *w);
    DopiszCaloscJson(json, wykres::CaloscWykresu(*w, u));
    DopiszUstawieniaJson(json, u, TZestawOrbow::Urodz, {DeltaTSekund(d, u)});
    return json + '\n';
  }
  static TDaneKosmotypuUrodz Dane(const char* data, const char* czas, int przes, int dlug, int szer,
                                  const char* miejsce) {
    return *ParsujDaneUrodz({data, czas, std::to_string(przes), std::to_string(dlug),
                             std::to_string(szer), std::nullopt, miejsce});
  }
};

// The person as the window has her: a place from the list, the offset the
// editor settles through the zone rules, the chart from the stored row.
TEST_F(Miejscowosc, KrakowJakWOknie) {
  kartoteka::TOpcjeMagazynu o;
  o.Opisy = false;
  auto mag = kartoteka::OtworzMagazyn(QString::fromStdString(KatalogDanych()), o);
  ASSERT_TRUE(mag);
  const auto krakow = kartoteka::ZnajdzMiejscePolskie(**mag, "Kraków");
  ASSERT_TRUE(krakow && *krakow);
  kartoteka::TOsoba osoba;
  osoba.Nazwisko = "Kowalska";
  osoba.Imie = "Anna";
  osoba.Data = {1980, 5, 17};
  osoba.Czas = obliczenia::TCzasZegarowy{14, 25};
  osoba.IdMiejsca = (*krakow)->IdMiejsca;
  const auto przes = strefy::UstalPrzesuniecieGMT(
      obliczenia::ZakodujDateCzas(osoba.Data, *osoba.Czas), strefy::TDialogiStref{});
  ASSERT_TRUE(przes);
  osoba.PrzesGMT = *przes;
  const auto id = kartoteka::ZapiszOsobe(**mag, osoba);
  ASSERT_TRUE(id) << id.Blad().Komunikat;
  const auto wiersz = kartoteka::ZnajdzWierszOsoby(**mag, *id);
  ASSERT_TRUE(wiersz && *wiersz);
  const TDaneKosmotypuUrodz zOkna = kartoteka::WypelnijDaneUrodz(**wiersz);
  mag->reset();

  const auto w = Urodz("1980-05-17", "14:25", "Kraków", {"--nazwa", "Anna Kowalska"});
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_EQ(w.Bledy, "");
  EXPECT_EQ(w.Wy, Json(zOkna));
  EXPECT_EQ(zOkna.PrzesGMT, 120); // summer time of 1980
  // --przes still decides; the name in any letter case.
  const auto zPrzes = Urodz("1980-05-17", "14:25", "KRAKÓW", {"--przes", "60"});
  ASSERT_EQ(zPrzes.Kod, 0) << zPrzes.Bledy;
  EXPECT_EQ(zPrzes.Wy, Json(Dane("1980-05-17", "14:25", 60, zOkna.Dlug, zOkna.Szer, "Kraków")));
}

// A name typed with a combining accent (o + U+0301, as some keyboards and
// copied texts give it) is the same place.
TEST_F(Miejscowosc, NazwaZLaczonymZnakiemDiakrytycznym) {
  const auto zlozona = Urodz("1980-05-17", "14:25", "Kraków");
  const auto rozlozona = Urodz("1980-05-17", "14:25", "Krako\u0301w");
  ASSERT_EQ(zlozona.Kod, 0) << zlozona.Bledy;
  EXPECT_EQ(rozlozona.Kod, 0) << rozlozona.Bledy;
  EXPECT_EQ(rozlozona.Wy, zlozona.Wy);
}

TEST_F(Miejscowosc, PowtorzonaNazwaZagranicznaWymagaPanstwa) {
  const auto w = Urodz("1980-05-17", "14:25", "Barcelona");
  EXPECT_EQ(w.Kod, KodBladDanych);
  EXPECT_TRUE(w.Wy.empty());
  EXPECT_NE(w.Bledy.find("Barcelona (Hiszpania)"), std::string::npos) << w.Bledy;
  EXPECT_NE(w.Bledy.find("Barcelona (Wenezuela)"), std::string::npos) << w.Bledy;
  // The zone of each: Madrid's summer time, Caracas four hours behind.
  const struct {
    const char* Nazwa;
    int Przes, Dlug, Szer;
  } przypadki[] = {{"Barcelona (Hiszpania)", 120, -130, 2483},
                   {"barcelona (hiszpania)", 120, -130, 2483},
                   {"Barcelona (Wenezuela)", -240, 3881, 608}};
  for (const auto& p : przypadki) {
    const auto z = Urodz("1980-05-17", "14:25", p.Nazwa);
    ASSERT_EQ(z.Kod, 0) << p.Nazwa << ": " << z.Bledy;
    EXPECT_EQ(z.Wy, Json(Dane("1980-05-17", "14:25", p.Przes, p.Dlug, p.Szer, "Barcelona")))
        << p.Nazwa;
  }
}

// 1941: Kraków under the German occupation, but the rules do not know the
// place's area: the user names it, as in the person editor.
TEST_F(Miejscowosc, Krakow1941WymagaObszaru) {
  const auto w = Urodz("1941-03-02", "10:00", "Kraków");
  EXPECT_EQ(w.Kod, KodBladDanych);
  EXPECT_TRUE(w.Wy.empty());
  for (const char* f : {"--obszar N", "8 Okupacja niemiecka", "9 Okupacja radziecka", "--przes"})
    EXPECT_NE(w.Bledy.find(f), std::string::npos) << f << " in " << w.Bledy;
  const auto niemiecka = Urodz("1941-03-02", "10:00", "Kraków", {"--obszar", "8"});
  ASSERT_EQ(niemiecka.Kod, 0) << niemiecka.Bledy;
  // German summer time, kept through the winters of the war.
  EXPECT_TRUE(niemiecka.Wy == Json(Dane("1941-03-02", "10:00", 120, -1196, 3004, "Kraków")));
  const auto zly = Urodz("1941-03-02", "10:00", "Kraków", {"--obszar", "2"});
  EXPECT_EQ(zly.Kod, KodBladDanych);
  EXPECT_NE(zly.Bledy.find("obszar 2 nie istniał"), std::string::npos) << zly.Bledy;
}

TEST_F(Miejscowosc, PytaniaRegulINieznaneNazwy) {
  const struct {
    const char *Data, *Czas, *Miejscowosc;
    std::vector<std::string> Reszta;
    std::vector<const char*> Fragmenty;
  } przypadki[] = {
      // The clocks went back: the hour came twice.
      {"1983-09-25", "01:30", "Kraków", {}, {"--czas-letni tak (120 min", "nie (60 min"}},
      // The clocks went forward over it.
      {"2004-03-28", "02:30", "Kraków", {}, {"nie istnieje", "--przes"}},
      {"2004-03-28", "02:30", "Barcelona (Hiszpania)", {}, {"Europe/Madrid", "--przes"}},
      {"1980-09-28", "02:30", "Barcelona (Hiszpania)", {}, {"--czas-letni tak (120 min"}},
      {"1980-05-17", "14:25", "Nibylandia", {}, {"nie ma miejscowości „Nibylandia”"}},
      {"1980-05-17", "14:25", "Barcelona (Polska)", {}, {"nie ma miejscowości"}},
      {"1980-05-17", "14:25", "Kraków", {"--dlug", "0", "--szer", "0"}, {"nie obiema naraz"}},
      {"1980-05-17", "14:25", "Kraków", {"--czas-letni", "może"}, {"--czas-letni"}},
      {"1980-05-17", "14:25", "Kraków", {"--obszar", "12"}, {"--obszar"}},
  };
  for (const auto& p : przypadki) {
    const auto w = Urodz(p.Data, p.Czas, p.Miejscowosc, p.Reszta);
    EXPECT_EQ(w.Kod, KodBladDanych) << p.Miejscowosc << " " << p.Data << ": " << w.Bledy;
    EXPECT_TRUE(w.Wy.empty());
    for (const char* f : p.Fragmenty)
      EXPECT_NE(w.Bledy.find(f), std::string::npos) << f << " in " << w.Bledy;
  }
  // An answer settles the question.
  const auto zimowy = Urodz("1983-09-25", "01:30", "Kraków", {"--czas-letni", "nie"});
  ASSERT_EQ(zimowy.Kod, 0) << zimowy.Bledy;
  EXPECT_EQ(zimowy.Wy, Json(Dane("1983-09-25", "01:30", 60, -1196, 3004, "Kraków")));
  // The options of the rules belong to --miejscowosc.
  const auto w = UruchomPolecenie({"urodz", "--data", "1941-03-02", "--przes", "60", "--dlug", "0",
                                   "--szer", "0", "--obszar", "8"});
  EXPECT_EQ(w.Kod, KodBladDanych);
  EXPECT_NE(w.Bledy.find("tylko z --miejscowosc"), std::string::npos) << w.Bledy;
}

} // namespace
} // namespace wiersz_polecen

// The calculation settings on the command line: --domy, --orb, --delta-t, --wezel and
// the data folder's settings, for urodz, porown, wsadowo and tranzyty alike.
#include "json_bez_calosci.h"
#include "json_wykresu.h"
#include "json_wykresu_calosci.h"
#include "magazyn.h"
#include "opcje_ustawien.h"
#include "pola_urodz.h"
#include "polecenia.h"
#include "uruchom_polecenie.h"
#include "ustawienia.h"
#include "wykres_porown.h"
#include "wykres_urodz.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wiersz_polecen {
namespace {

using testy_cli::TWynikUruchomienia;
using testy_cli::UruchomPolecenie;

using wykres::TUstawieniaObliczen;
using wykres::UstawieniaDomyslne;

// Forwards the arguments and the optional input text to UruchomPolecenie. The checks below read
// the result's Kod, Wy and Bledy fields as the exit code, the output and the messages.
TWynikUruchomienia Uruchom(std::vector<std::string> a, const std::string& wejscie = "") {
  return UruchomPolecenie(a, wejscie);
}

// One birth as the raw strings a user types. The same five fields feed the parser, the urodz
// options, and the semicolon-joined form that porown takes after --osoba1 and --osoba2.
struct TUrodzenie {
  const char *Data, *Czas, *Przes, *Dlug, *Szer;
  TDaneKosmotypuUrodz Dane() const {
    // The parse result is dereferenced without a check, so every sample in Proba must parse. The
    // last two fields are passed as std::nullopt.
    return *ParsujDaneUrodz({Data, Czas, Przes, Dlug, Szer, std::nullopt, std::nullopt});
  }
  std::vector<std::string> Opcje() const {
    std::vector<std::string> o = {"urodz",  "--data", Data,     "--przes", Przes,
                                  "--dlug", Dlug,     "--szer", Szer};
    // An empty Czas leaves --czas out entirely. Proba[1] therefore runs as a birth without a time,
    // not as one with an empty value.
    if (*Czas)
      o.insert(o.end(), {"--czas", Czas});
    return o;
  }
  // The fields are joined with ';' and nothing is escaped. With Proba[1] the empty time gives
  // "1975-11-02;;60;-1197;3004".
  std::string Osoba() const {
    return std::string(Data) + ";" + Czas + ";" + Przes + ";" + Dlug + ";" + Szer;
  }
};

// Four samples, one of them without a time. The batch check runs all four in this order, and other
// tests pick Proba[0], [1] and [2] by index, so reordering changes what they check.
const TUrodzenie Proba[] = {
    {"1980-05-17", "14:25", "120", "-1197", "3004"},
    {"1975-11-02", "", "60", "-1197", "3004"},
    {"1911-03-08", "03:10", "-300", "4440", "2454"},
    {"2031-12-31", "23:59", "780", "-10800", "-3000"},
};

// The chart's JSON as the settings path gives it, closed with the settings.
std::string OczekiwanyUrodz(const TUrodzenie& u, const TUstawieniaObliczen& ust) {
  // The birth is parsed once, and the same data feeds the chart, the whole-chart analysis and ΔT.
  const TDaneKosmotypuUrodz d = u.Dane();
  std::string json;
  const auto w = wykres::ObliczWykresUrodz(d, ust);
  DopiszWykresUrodzJson(json, d, *w);
  // The pieces are appended in the order the program writes them: chart, whole-chart analysis,
  // then the settings with the birth orb set and a single ΔT. Any other order breaks the
  // byte-for-byte comparison.
  DopiszCaloscJson(json, wykres::CaloscWykresu(*w, ust));
  DopiszUstawieniaJson(json, ust, TZestawOrbow::Urodz, {DeltaTSekund(d, ust)});
  // The command's output ends with a newline, so the expectation must end with one too.
  return json + '\n';
}

// Without ΔT the chart is exactly what the program gave before the settings:
// the old object byte for byte, the settings and ΔT = 0 only appended.
TEST(OpcjeUstawien, BezDeltaTWykresJakDawniej) {
  // Header row of the batch input. The loop adds one CSV row per sample, for example
  // "1975-11-02,,60,-1197,3004" for the sample without a time.
  std::string wsad = "data,czas,przes,dlug,szer\n", oczekiwanyWsad;
  for (const TUrodzenie& u : Proba) {
    SCOPED_TRACE(u.Data);
    std::vector<std::string> a = u.Opcje();
    // --delta-t nie is given to every run in this test: urodz, wsadowo and porown alike.
    a.insert(a.end(), {"--delta-t", "nie"});
    const auto w = Uruchom(a);
    ASSERT_EQ(w.Kod, 0) << w.Bledy;
    std::string dawny;
    // The old object is rebuilt with ObliczWykresUrodz called without any settings argument.
    DopiszWykresUrodzJson(dawny, u.Dane(), *wykres::ObliczWykresUrodz(u.Dane()));
    // Drops the last character the writer appended. The old object then only has to match as a
    // prefix, with the settings following it.
    dawny.pop_back();
    // The analysis of the whole chart (which the batch does not write) aside.
    const std::string wykres = testy_cli::BezCalosci(w.Wy);
    EXPECT_EQ(wykres.substr(0, dawny.size()), dawny);
    // Checks the 38 characters right after the old object: the comma, the Ustawienia key,
    // SystemDomow with 'P' (what the defaults give, placidus below), and the start of the next
    // key.
    EXPECT_EQ(wykres.substr(dawny.size(), 38), ",\"Ustawienia\":{\"SystemDomow\":\"P\",\"Nazw");
    // On failure only the last 40 characters are printed, which is where ΔT sits.
    EXPECT_TRUE(w.Wy.ends_with(",\"DeltaT\":0}\n")) << w.Wy.substr(w.Wy.size() - 40);
    TUstawieniaObliczen bez = UstawieniaDomyslne();
    bez.CzasDynamiczny = false;
    // Beyond the prefix checks, the whole output must equal the settings path run with the
    // defaults and CzasDynamiczny switched off, which is what --delta-t nie sets.
    EXPECT_EQ(w.Wy, OczekiwanyUrodz(u, bez));
    wsad += std::string(u.Data) + "," + u.Czas + "," + u.Przes + "," + u.Dlug + "," + u.Szer + "\n";
    // The expected batch output is the single-chart outputs, without the analysis, concatenated in
    // row order.
    oczekiwanyWsad += wykres;
  }
  // The rows arrive as input text, and no birth options are given.
  const auto w = Uruchom({"wsadowo", "--delta-t", "nie"}, wsad);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_EQ(w.Wy, oczekiwanyWsad);

  // porown is checked the same way: its old object comes from ObliczWykresPorown without settings
  // and must be a prefix of the output once the analysis is removed.
  const auto p = Uruchom(
      {"porown", "--osoba1", Proba[0].Osoba(), "--osoba2", Proba[1].Osoba(), "--delta-t", "nie"});
  ASSERT_EQ(p.Kod, 0) << p.Bledy;
  std::string dawny;
  DopiszWykresPorownJson(dawny, Proba[0].Dane(), Proba[1].Dane(),
                         *wykres::ObliczWykresPorown(Proba[0].Dane(), Proba[1].Dane()));
  dawny.pop_back();
  EXPECT_EQ(testy_cli::BezCalosci(p.Wy).substr(0, dawny.size()), dawny);
  // porown ends with one ΔT per person, and both are 0 when ΔT is off.
  EXPECT_TRUE(p.Wy.ends_with(",\"DeltaT\":[0,0]}\n"));
}

// Each option gives what the settings path gives under the same settings,
// and the orbs add and remove the aspects they should.
TEST(OpcjeUstawien, OpcjeDajaWykresUstawien) {
  // Each case pairs the options appended to urodz with a function that makes the same change to
  // the defaults. The "znaki" case also passes --delta-t tak, which matches the default and so
  // changes nothing more.
  const struct {
    std::vector<std::string> Opcje;
    void (*Zmien)(TUstawieniaObliczen&);
  } przypadki[] = {
      {{}, [](TUstawieniaObliczen&) {}},
      {{"--domy", "koch"}, [](TUstawieniaObliczen& u) { u.SystemDomow = 'K'; }},
      {{"--domy", "znaki", "--delta-t", "tak"},
       [](TUstawieniaObliczen& u) { u.SystemDomow = 'W'; }},
      {{"--domy=rowne"}, [](TUstawieniaObliczen& u) { u.SystemDomow = 'E'; }},
      {{"--wezel", "prawdziwy"}, [](TUstawieniaObliczen& u) { u.WezelPrawdziwy = true; }},
      {{"--wezel", "sredni", "--delta-t", "nie"},
       [](TUstawieniaObliczen& u) { u.CzasDynamiczny = false; }},
      {{"--orb", "kwadratura=0", "--orb=trygon=12,5", "--orb", "paralela=0.3"},
       [](TUstawieniaObliczen& u) {
         // These cases expect kwadratura to set index 9 of OrbyUrodz, trygon index 11 and paralela
         // index 16.
         u.OrbyUrodz[9] = 0;
         // "12,5", given with a comma through the --orb= form, must read as 12.5.
         u.OrbyUrodz[11] = 12.5;
         // The dot form of a fraction is accepted as well.
         u.OrbyUrodz[16] = 0.3;
       }},
  };
  for (const auto& p : przypadki) {
    // Fresh defaults for every case, so one case's change never carries into the next.
    TUstawieniaObliczen ust = UstawieniaDomyslne();
    p.Zmien(ust);
    // Proba[0] and Proba[2], so each setting is compared on two different births.
    for (const TUrodzenie& u : {Proba[0], Proba[2]}) {
      std::vector<std::string> a = u.Opcje();
      a.insert(a.end(), p.Opcje.begin(), p.Opcje.end());
      const auto w = Uruchom(a);
      ASSERT_EQ(w.Kod, 0) << w.Bledy;
      // On failure the first option names the case; the empty case prints nothing.
      EXPECT_EQ(w.Wy, OczekiwanyUrodz(u, ust)) << (p.Opcje.empty() ? "" : p.Opcje[0]);
    }
  }
  // 1980-05-17: the Sun (7°) squares nothing within 0°, so the squares go; a
  // trine orb of 12.5° adds trines the standard 7° leaves out.
  const auto liczba = [](const std::string& json, const char* rodzaj) {
    std::size_t n = 0;
    // Counts hits by searching again from one past each one. Every pattern here starts with its
    // only '{', so hits cannot overlap.
    for (auto i = json.find(rodzaj); i != std::string::npos; i = json.find(rodzaj, i + 1))
      ++n;
    return n;
  };
  auto a = Proba[0].Opcje();
  const auto zwykly = Uruchom(a);
  a.insert(a.end(), {"--orb", "kwadratura=0", "--orb", "trygon=12.5"});
  const auto zmieniony = Uruchom(a);
  // The unchanged chart must contain at least one kind-9 aspect; otherwise the next check would
  // pass without proving anything.
  EXPECT_GT(liczba(zwykly.Wy, "{\"Rodzaj\":9,"), 0u);
  EXPECT_EQ(liczba(zmieniony.Wy, "{\"Rodzaj\":9,"), 0u);
  // The wider trine orb must give strictly more kind-11 entries than the standard one.
  EXPECT_GT(liczba(zmieniony.Wy, "{\"Rodzaj\":11,"), liczba(zwykly.Wy, "{\"Rodzaj\":11,"));

  // The true node is named among the settings; the mean one, as before, is not.
  auto wezel = Proba[0].Opcje();
  wezel.insert(wezel.end(), {"--wezel", "prawdziwy"});
  const auto prawdziwy = Uruchom(wezel);
  // The key order is fixed: Wezel comes straight after CzasDynamiczny, and CzasDynamiczny is true
  // by default.
  EXPECT_NE(prawdziwy.Wy.find("\"CzasDynamiczny\":true,\"Wezel\":\"prawdziwy\","),
            std::string::npos);
  // With the mean node the key is absent altogether, not written with another value.
  EXPECT_EQ(zwykly.Wy.find("\"Wezel\""), std::string::npos);
  EXPECT_NE(prawdziwy.Wy, zwykly.Wy);

  // porown: --orb changes the comparison set.
  const auto porown = Uruchom({"porown", "--osoba1", Proba[0].Osoba(), "--osoba2", Proba[2].Osoba(),
                               "--orb", "opozycja=0", "--domy", "porfiriusz"});
  ASSERT_EQ(porown.Kod, 0) << porown.Bledy;
  TUstawieniaObliczen ust = UstawieniaDomyslne();
  // opozycja=0 changes the comparison set OrbyPorown at index 15, and porfiriusz maps to 'O'.
  ust.OrbyPorown[15] = 0;
  ust.SystemDomow = 'O';
  std::string json;
  const auto wykresPorown = wykres::ObliczWykresPorown(Proba[0].Dane(), Proba[2].Dane(), ust);
  // porown has its own writer that includes CaloscPorown. Its settings carry the Porown orb set
  // and two ΔT values, one per person in argument order.
  DopiszWykresPorownZCaloscJson(json, Proba[0].Dane(), Proba[2].Dane(), *wykresPorown,
                                CaloscPorown(*wykresPorown, ust));
  DopiszUstawieniaJson(json, ust, TZestawOrbow::Porown,
                       {DeltaTSekund(Proba[0].Dane(), ust), DeltaTSekund(Proba[2].Dane(), ust)});
  EXPECT_EQ(porown.Wy, json + '\n');
}

// Each bad value must end with KodBladDanych and no output. Fragment must appear in the messages:
// the option, its allowed values, or the failing argument itself.
TEST(OpcjeUstawien, ZlaWartoscOdrzucanaZNazwaOpcji) {
  const struct {
    std::vector<std::string> Opcje;
    const char* Polecenie;
    const char* Fragment;
  } przypadki[] = {
      {{"--domy", "Placidus"}, "urodz", "--domy"},
      {{"--domy", "xx"}, "porown", "porfiriusz, rowne, znaki"},
      {{"--orb", "kwadratura"}, "urodz", "RODZAJ=STOPNIE"},
      {{"--orb", "kwadrat=3"}, "urodz", "nieznany rodzaj aspektu"},
      {{"--orb", "paralela=1"}, "porown", "nieznany rodzaj aspektu"},
      {{"--orb", "trygon=abc"}, "wsadowo", "liczbą stopni"},
      {{"--orb", "trygon=15.5"}, "tranzyty", "0–15°"},
      {{"--orb", "trygon=-1"}, "urodz", "0–15°"},
      {{"--orb", "trygon=nan"}, "urodz", "liczbą stopni"},
      {{"--orb", "sekstyl=4", "--orb", "trygon=16"}, "urodz", "„trygon=16”"},
      {{"--delta-t", "1"}, "urodz", "--delta-t"},
      {{"--wezel", "prawdziwa"}, "wsadowo", "„sredni” albo „prawdziwy”"},
      {{"--domy", "koch", "--domy", "placidus"}, "urodz", "więcej niż raz"},
      {{"--orb", "kwadratura=6", "--orb", "kwadratura=4"}, "urodz", "podano więcej niż raz"},
      {{"--orb", "trygon=6", "--orb", "sekstyl=3", "--orb", "trygon=6"},
       "tranzyty",
       "„trygon=6”: orb tego rodzaju aspektu podano więcej niż raz"},
  };
  // The cases show that the values are case sensitive (Placidus is refused, placidus is accepted
  // later), that the orb must lie in 0–15°, that nan is not a number of degrees, that the quoted
  // argument is the failing one and not the first --orb, and that a repeat fails even with the
  // same value.
  for (const auto& p : przypadki) {
    std::vector<std::string> a;
    const std::string polecenie = p.Polecenie;
    // porown needs two persons. wsadowo gets no birth options and takes its birth from the input
    // row.
    if (polecenie == "porown")
      a = {"porown", "--osoba1", Proba[0].Osoba(), "--osoba2", Proba[1].Osoba()};
    else if (polecenie == "wsadowo")
      a = {"wsadowo"};
    else
      a = Proba[0].Opcje();
    if (polecenie == "tranzyty") {
      // tranzyty reuses the urodz options, with the subcommand name swapped and a one-month range
      // added.
      a[0] = "tranzyty";
      a.insert(a.end(), {"--od", "2027-01-01", "--do", "2027-02-01"});
    }
    a.insert(a.end(), p.Opcje.begin(), p.Opcje.end());
    // The input row is the same birth as Proba[0]; it matters for the wsadowo cases.
    const auto w = Uruchom(a, "1980-05-17,14:25,120,-1197,3004\n");
    EXPECT_EQ(w.Kod, KodBladDanych) << p.Fragment << ": " << w.Bledy;
    // A refused value must stop the run before any chart is printed.
    EXPECT_TRUE(w.Wy.empty()) << p.Fragment;
    EXPECT_NE(w.Bledy.find(p.Fragment), std::string::npos) << w.Bledy;
  }
}

// A wrong option is said before anything is made: a new data folder named
// with it is not created (nor filled with the gazetteer). The place read from
// the gazetteer opens the folder before the settings do.
TEST(OpcjeUstawien, ZlaOpcjaNieZakladaKatalogu) {
  QTemporaryDir tmp;
  // A path that does not yet exist. Every call names it with --dane, and none may create it.
  const std::string nowy = tmp.filePath("nowy").toStdString();
  const std::vector<std::vector<std::string>> wywolania = {
      {"--orb", "trygon=99"},
      {"--domy", "xx"},
      {"--miejscowosc", "Kraków", "--orb", "kwadratura=99"},
  };
  for (const auto& opcje : wywolania) {
    for (const char* polecenie : {"urodz", "tranzyty"}) {
      std::vector<std::string> a = Proba[0].Opcje();
      a[0] = polecenie;
      // With --miejscowosc the place comes from the gazetteer, so przes, dlug and szer are left
      // out.
      if (opcje[0] == "--miejscowosc")
        a = {polecenie, "--data", "1980-05-17", "--czas", "14:25"};
      if (a[0] == "tranzyty")
        a.insert(a.end(), {"--od", "2027-01-01", "--do", "2027-02-01"});
      a.insert(a.end(), opcje.begin(), opcje.end());
      // --dane comes after the bad option on the command line.
      a.insert(a.end(), {"--dane", nowy});
      const auto w = Uruchom(a);
      EXPECT_EQ(w.Kod, KodBladDanych) << polecenie << ": " << w.Bledy;
      // Checked after every call, because a folder made once would remain for all the calls after
      // it.
      EXPECT_FALSE(QFile::exists(tmp.filePath("nowy"))) << polecenie << " " << opcje[0];
    }
  }
  // porown with an orb kind refused for porown above, plus the same new folder.
  const auto porown = Uruchom({"porown", "--osoba1", Proba[0].Osoba(), "--osoba2", Proba[1].Osoba(),
                               "--orb", "paralela=1", "--dane", nowy});
  EXPECT_EQ(porown.Kod, KodBladDanych) << porown.Bledy;
  EXPECT_FALSE(QFile::exists(tmp.filePath("nowy")));
}

// The data folder's settings stand for every command given --dane; options
// change them for one call; a damaged row is reported and costs only itself.
TEST(OpcjeUstawien, UstawieniaKataloguDanych) {
  QTemporaryDir tmp;
  const QString katalog = tmp.filePath("dane");
  // The stored settings differ from the defaults in house system, ΔT, one birth orb and one
  // transit orb, so each of them must come through.
  TUstawieniaObliczen zapisane = UstawieniaDomyslne();
  zapisane.SystemDomow = 'R';
  zapisane.CzasDynamiczny = false;
  zapisane.OrbyUrodz[0] = 3;
  zapisane.OrbyTranzytow[0] = 0.25;
  {
    // Opens the new folder directly with Zasiej off and stores the settings. The block ends mag's
    // lifetime before any command opens the same folder.
    kartoteka::TOpcjeMagazynu o;
    o.Zasiej = false;
    auto mag = kartoteka::OtworzMagazyn(katalog, o);
    ASSERT_TRUE(mag) << mag.Blad().Komunikat;
    ASSERT_TRUE(kartoteka::ZapiszUstawienia(**mag, zapisane));
  }
  const std::string dane = katalog.toStdString();
  auto a = Proba[0].Opcje();
  a.insert(a.end(), {"--dane", dane});
  auto w = Uruchom(a);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  // Intact stored settings produce no message at all.
  EXPECT_EQ(w.Bledy, "");
  // With no setting options, the stored settings alone decide the chart.
  EXPECT_EQ(w.Wy, OczekiwanyUrodz(Proba[0], zapisane));

  a.insert(a.end(), {"--domy", "placidus", "--delta-t", "tak"});
  w = Uruchom(a);
  // Built from zapisane, so stored values the options do not touch, such as the orbs, must still
  // apply.
  TUstawieniaObliczen zmienione = zapisane;
  zmienione.SystemDomow = 'P';
  zmienione.CzasDynamiczny = true;
  EXPECT_EQ(w.Wy, OczekiwanyUrodz(Proba[0], zmienione));

  // tranzyty: the transit set and the house system from the folder, as the
  // same settings given as options.
  const std::vector<std::string> tranzyty = {
      "tranzyty",   "--data",    "1980-05-17", "--czas",    "14:25",     "--przes",    "120",
      "--dlug",     "-1197",     "--szer",     "3004",      "--od",      "2027-01-01", "--do",
      "2027-12-31", "--planety", "1,4",        "--aspekty", "koniunkcja"};
  auto zDanych = tranzyty;
  zDanych.insert(zDanych.end(), {"--dane", dane});
  auto zOpcji = tranzyty;
  zOpcji.insert(zOpcji.end(),
                {"--orb", "koniunkcja=0.25", "--domy", "regiomontanus", "--delta-t", "nie"});
  // t1 takes its settings from the folder; t2 names the same values as options (koniunkcja=0.25
  // for OrbyTranzytow[0], regiomontanus for 'R', ΔT off); t3 has neither.
  const auto t1 = Uruchom(zDanych), t2 = Uruchom(zOpcji), t3 = Uruchom(tranzyty);
  ASSERT_EQ(t1.Kod, 0) << t1.Bledy;
  // At least one aspect event, so t1 and t2 being equal is not just two empty lists.
  EXPECT_NE(t1.Wy.find("\"rodzaj\": \"aspekt\""), std::string::npos);
  EXPECT_EQ(t1.Wy, t2.Wy);
  // Without the folder or the options the result differs, proving the settings changed something.
  EXPECT_NE(t1.Wy, t3.Wy);

  {
    // A separate named connection writes 'Q', a letter no option in this file produces, into the
    // stored house system.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "reczna");
    db.setDatabaseName(katalog + "/" + kartoteka::NazwaPlikuBazy);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("UPDATE Ustawienia SET Wartosc = 'Q' WHERE Klucz = 'SystemDomow'"));
    db.close();
  }
  // Removed only after the block, once db and q are gone; Qt warns when a connection that is still
  // in use is removed.
  QSqlDatabase::removeDatabase("reczna");
  a = Proba[0].Opcje();
  a.insert(a.end(), {"--dane", dane});
  w = Uruchom(a);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  // The damaged key is named in the messages, while the exit code stays 0.
  EXPECT_NE(w.Bledy.find("„SystemDomow”"), std::string::npos) << w.Bledy;
  TUstawieniaObliczen poUszkodzeniu = zapisane;
  poUszkodzeniu.SystemDomow = 'P';
  // Only SystemDomow falls back to 'P'. ΔT off and the changed orbs still apply from the stored
  // row.
  EXPECT_EQ(w.Wy, OczekiwanyUrodz(Proba[0], poUszkodzeniu));

  // A data folder that cannot be made: a Polish message, no chart.
  auto b = Proba[0].Opcje();
  // A folder under /proc cannot be created.
  b.insert(b.end(), {"--dane", "/proc/nie-ma-takiego"});
  const auto zly = Uruchom(b);
  EXPECT_NE(zly.Kod, 0);
  EXPECT_TRUE(zly.Wy.empty());
  // The message must name the data folder.
  EXPECT_NE(zly.Bledy.find("katalogu danych"), std::string::npos) << zly.Bledy;
}

} // namespace
} // namespace wiersz_polecen

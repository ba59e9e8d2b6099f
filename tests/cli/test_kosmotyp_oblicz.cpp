// kosmotyp-oblicz as a user runs it: a separate process, JSON on standard output.
#include "program.h"
#include "program_lekki.h"
#include "urodzenia.h"
#include "uruchom_polecenie.h"
#include "wykres_porown.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

using namespace wykres;
namespace fs = std::filesystem;

namespace {

// Kod stays -1 when the process did not exit normally, for example when a signal killed it.
struct TWynikProcesu {
  int Kod = -1;
  std::string Wy, Bledy;
};

// Each test gets a fresh temporary folder holding the input, output and error files, and the
// folder is removed afterwards.
class KosmotypOblicz : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so the template must be a writable array, not a string
    // literal.
    char wzor[] = "/tmp/kosmotyp-oblicz-XXXXXX";
    ASSERT_NE(mkdtemp(wzor), nullptr);
    Katalog = wzor;
  }
  void TearDown() override { fs::remove_all(Katalog); }

  // Quotes one argument for the POSIX shell. Each single quote closes the quoted run, adds an
  // escaped quote and reopens it, so a'b becomes 'a'\''b'.
  static std::string Cytuj(const std::string& a) {
    std::string w = "'";
    for (char c : a)
      w += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return w + "'";
  }
  // Reads a whole file as bytes. A file that cannot be opened yields an empty string.
  static std::string Czytaj(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  // Builds one shell command from the quoted executable and arguments. Standard input, output and
  // error are redirected to files in the test folder. The command runs through std::system, and
  // both output files are read back.
  TWynikProcesu Uruchom(const std::vector<std::string>& argumenty,
                        const std::string& wejscie = "") {
    // The input file is written even when it is empty, so the program never reads the terminal.
    std::ofstream(Katalog / "we") << wejscie;
    // Appended piece by piece: GCC 12 at -O3 misreads `" " + std::string`
    // inside a loop as an overlapping copy (-Wrestrict).
    std::string polecenie = Cytuj(KOSMOTYP_OBLICZ);
    for (const auto& a : argumenty) {
      polecenie += ' ';
      polecenie += Cytuj(a);
    }
    for (const auto& [przekierowanie, plik] :
         {std::pair{" < ", "we"}, std::pair{" > ", "wy"}, std::pair{" 2> ", "bledy"}}) {
      polecenie += przekierowanie;
      polecenie += Cytuj(Katalog / plik);
    }
    // std::system returns a wait status, which WIFEXITED and WEXITSTATUS decode.
    const int status = std::system(polecenie.c_str());
    TWynikProcesu w;
    w.Kod = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    w.Wy = Czytaj(Katalog / "wy");
    w.Bledy = Czytaj(Katalog / "bledy");
    return w;
  }

  fs::path Katalog;
};

// On a parse failure, the message includes the first 200 characters of the text, since a batch
// line may be long.
QJsonObject Obiekt(const std::string& json) {
  QJsonParseError blad;
  const auto doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &blad);
  EXPECT_EQ(blad.error, QJsonParseError::NoError) << blad.errorString().toStdString() << "\n"
                                                  << json.substr(0, 200);
  return doc.object();
}

// TTablicaOd1 is indexed from 1 to N and the JSON array from 0, so element i is compared with a[i
// - 1]. A size mismatch stops this comparison before any element is read.
template <typename T, int N, typename F>
void PorownajTablice(const QJsonObject& o, const char* klucz, const TTablicaOd1<T, N>& t,
                     F sprawdz) {
  const QJsonArray a = o.value(klucz).toArray();
  ASSERT_EQ(a.size(), N) << klucz;
  for (int i = 1; i <= N; ++i)
    sprawdz(a[i - 1], t[i], klucz, i);
}

// Equality is exact: the written text must read back as the very same double.
void SprawdzLiczbe(const QJsonValue& v, double x, const char* k, int i) {
  ASSERT_TRUE(v.isDouble()) << k << i;
  EXPECT_EQ(v.toDouble(), x) << k << "[" << i << "] must read back bit for bit";
}
// The default of -99 keeps a missing or non-integer value from passing as a real 0.
void SprawdzCalkowita(const QJsonValue& v, int x, const char* k, int i) {
  EXPECT_EQ(v.toInt(-99), x) << k << i;
}
void SprawdzLogiczna(const QJsonValue& v, bool x, const char* k, int i) {
  ASSERT_TRUE(v.isBool()) << k << i;
  EXPECT_EQ(v.toBool(), x) << k << i;
}
void SprawdzPozycje(const QJsonValue& v, const TPozycjaWZnaku& p, const char* k, int i) {
  EXPECT_EQ(v["Znak"].toInt(-99), p.Znak) << k << i;
  EXPECT_EQ(v["Stopien"].toDouble(), p.Stopien) << k << i;
}
void SprawdzAspekt(const QJsonValue& v, const TAspekt& a, const char* k, int i) {
  EXPECT_EQ(v["Rodzaj"].toInt(-99), a.Rodzaj) << k << i;
  EXPECT_EQ(v["Odchylenie"].toDouble(), a.Odchylenie) << k << i;
  EXPECT_EQ(v["Zbliza"].toBool(), a.Zbliza) << k << i;
}

void SprawdzWykres(const QJsonObject& o, const TWykresUrodz& w) {
  PorownajTablice(o, "DlugEkl", w.DlugEkl, SprawdzLiczbe);
  PorownajTablice(o, "PozycjaPunktu", w.PozycjaPunktu, SprawdzPozycje);
  PorownajTablice(o, "Retro", w.Retro, SprawdzLogiczna);
  PorownajTablice(o, "DomPunktu", w.DomPunktu, SprawdzCalkowita);
  PorownajTablice(o, "Deklinacja", w.Deklinacja, SprawdzLiczbe);
  PorownajTablice(o, "Wierzcholek", w.Wierzcholek, SprawdzLiczbe);
  PorownajTablice(o, "PozycjaDomu", w.PozycjaDomu, SprawdzPozycje);
  PorownajTablice(o, "Aspekty", w.Aspekty, SprawdzAspekt);
  PorownajTablice(o, "Paralele", w.Paralele, SprawdzAspekt);
  // Sidereal time is compared as HH:MM text. For example, hour 7 and minute 5 give "07:05", which
  // fits in the eight-byte buffer with its terminator.
  const auto cg = obliczenia::RozkodujCzas(w.CzasGwiazdowy);
  char tekst[8];
  std::snprintf(tekst, sizeof tekst, "%02d:%02d", cg.Godzina, cg.Minuta);
  EXPECT_EQ(o.value("CzasGwiazdowy").toString().toStdString(), tekst);
}

// When nieznany is set the hour and minute are dropped through BezGodziny, so callers pass 0 and 0
// there.
TDaneKosmotypuUrodz Dane(int rok, int miesiac, int dzien, int godzina, int minuta, bool nieznany,
                         int przes, int dlug, int szer) {
  const auto d = przyklady::Urodzenie(rok, miesiac, dzien, godzina, minuta, przes, dlug, szer);
  return nieznany ? przyklady::BezGodziny(d) : d;
}

} // namespace

TEST_F(KosmotypOblicz, UrodzZgodnyZBiblioteka) {
  // The name carries double quotes and Polish letters, which exercises escaping and UTF-8 in the
  // output.
  const auto w =
      Uruchom({"urodz", "--data", "1980-05-17", "--czas", "14:25", "--przes", "120", "--dlug",
               "-1257", "--szer", "3014", "--nazwa", "Jan \"Żółć\"", "--miejsce", "Kraków"});
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_EQ(w.Bledy, "");
  // The whole chart must be a single line ending in one newline.
  ASSERT_EQ(std::count(w.Wy.begin(), w.Wy.end(), '\n'), 1);
  const QJsonObject o = Obiekt(w.Wy);
  EXPECT_EQ(o.value("Nazwa").toString().toStdString(), "Jan \"Żółć\"");
  EXPECT_EQ(o.value("Miejsce").toString().toStdString(), "Kraków");
  // A default of true makes a missing field fail rather than read as false.
  EXPECT_FALSE(o.value("CzasNieznany").toBool(true));
  const auto wykres =
      ObliczWykresUrodz(Dane(1980, 5, 17, 14, 25, false, 120, -1257, 3014), UstawieniaDomyslne());
  ASSERT_TRUE(wykres);
  SprawdzWykres(o, *wykres);
}

TEST_F(KosmotypOblicz, UrodzBezGodziny) {
  const auto w = Uruchom(
      {"urodz", "--data", "1975-11-02", "--przes", "60", "--dlug", "-1197", "--szer", "3004"});
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  const QJsonObject o = Obiekt(w.Wy);
  EXPECT_TRUE(o.value("CzasNieznany").toBool());
  SprawdzWykres(
      o, *ObliczWykresUrodz(Dane(1975, 11, 2, 0, 0, true, 60, -1197, 3004), UstawieniaDomyslne()));
  // Without a birth time, every point's house must be written as 0. The default of -1 keeps a
  // missing value from passing.
  for (const auto v : o.value("DomPunktu").toArray())
    EXPECT_EQ(v.toInt(-1), 0);
}

// A chart of a date outside the years of the series' stated accuracy says so
// in a field of its own, in urodz, porown and the batch alike; the days on
// both sides of the calendar reform are charts like any other.
TEST_F(KosmotypOblicz, UwagaPozaZakresemDokladnosci) {
  // Dates paired with whether the accuracy note is expected. 1890-01-01 and 2099-12-31 are the
  // first and last dates without one. Both days around the calendar reform still produce charts.
  const struct {
    std::string Data;
    bool Uwaga;
  } przypadki[] = {{"1500-05-17", true},  {"1582-10-04", true},  {"1582-10-15", true},
                   {"1889-12-31", true},  {"1890-01-01", false}, {"1980-05-17", false},
                   {"2099-12-31", false}, {"2100-01-01", true},  {"2500-05-17", true}};
  for (const auto& p : przypadki) {
    const auto w = Uruchom({"urodz", "--data", p.Data, "--czas", "12:00", "--przes", "0", "--dlug",
                            "-1197", "--szer", "3004"});
    ASSERT_EQ(w.Kod, 0) << p.Data << " " << w.Bledy;
    const QJsonObject o = Obiekt(w.Wy);
    EXPECT_EQ(o.contains("UwagaDokladnosci"), p.Uwaga) << p.Data;
    if (p.Uwaga) {
      // The note must name the range, written with an en dash.
      EXPECT_TRUE(o.value("UwagaDokladnosci").toString().contains("1890–2099")) << p.Data;
    }
    // The settings field stays present whether or not the note is added.
    EXPECT_TRUE(o.contains("Ustawienia")) << p.Data;
  }
  // Only person 2 lies outside the range, yet the note appears at the top level of the comparison.
  const auto porown = Uruchom({"porown", "--osoba1", "1980-05-17;14:25;120;-1257;3014", "--osoba2",
                               "1500-11-02;;60;-1197;3004"});
  ASSERT_EQ(porown.Kod, 0) << porown.Bledy;
  EXPECT_TRUE(Obiekt(porown.Wy).contains("UwagaDokladnosci"));
  // The second row is far in the future and keeps its DeltaT field beside the note. The third date
  // lies between the two reform days accepted above, and its line must mention the calendar
  // reform.
  const auto wsadowo = Uruchom(
      {"wsadowo"}, "1980-05-17,14:25,120,-1257,3014\n2500-01-01,12:00,0,0,0\n1582-10-10,,0,0,0\n");
  ASSERT_EQ(wsadowo.Kod, 0) << wsadowo.Bledy;
  std::istringstream s(wsadowo.Wy);
  std::vector<std::string> wiersze;
  for (std::string l; std::getline(s, l);)
    wiersze.push_back(l);
  ASSERT_EQ(wiersze.size(), 3u);
  EXPECT_FALSE(Obiekt(wiersze[0]).contains("UwagaDokladnosci"));
  const QJsonObject daleki = Obiekt(wiersze[1]);
  EXPECT_TRUE(daleki.contains("UwagaDokladnosci"));
  EXPECT_TRUE(daleki.contains("DeltaT"));
  EXPECT_NE(wiersze[2].find("reforma kalendarza"), std::string::npos) << wiersze[2];
}

TEST_F(KosmotypOblicz, Porownanie) {
  // Person 2's empty time field between the two semicolons gives a chart without a birth time.
  const auto w = Uruchom({"porown", "--osoba1", "1980-05-17;14:25;120;-1257;3014", "--osoba2",
                          "1975-11-02;;60;-1197;3004"});
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  const QJsonObject o = Obiekt(w.Wy);
  const auto p =
      ObliczWykresPorown(Dane(1980, 5, 17, 14, 25, false, 120, -1257, 3014),
                         Dane(1975, 11, 2, 0, 0, true, 60, -1197, 3004), UstawieniaDomyslne());
  ASSERT_TRUE(p);
  SprawdzWykres(o.value("Wykres1").toObject(), p->Wykres1);
  SprawdzWykres(o.value("Wykres2").toObject(), p->Wykres2);
  // The cross aspects sit at the top level, beside the two charts.
  PorownajTablice(o, "AspektyPorown", p->AspektyPorown, SprawdzAspekt);
}

TEST_F(KosmotypOblicz, WsadowoZBlednymWierszemWSrodku) {
  // Input rows are counted from 1, with the header as row 1. The CRLF ends, the empty row 4 and
  // the missing final newline must all be accepted. Row 3 has an impossible date, row 6 a refused
  // latitude, and row 7 only four fields.
  const std::string wejscie = "data,czas,przes,dlug,szer\r\n"
                              "1980-05-17,14:25,120,-1257,3014\r\n"
                              "1980-02-30,12:00,60,0,0\n"
                              "\n"
                              "1975-11-02,,60,-1197,3004\n"
                              "2000-06-21,12:00,0,0,4200\n"
                              "1990-01-01,10:00,60,-1197\n"
                              "1999-12-31,23:59,-780,10800,-3000";
  const auto w = Uruchom({"wsadowo"}, wejscie);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  std::vector<std::string> wiersze;
  std::istringstream s(w.Wy);
  for (std::string l; std::getline(s, l);)
    wiersze.push_back(l);
  // Seven rows minus the header and the blank row give six lines: chart, error, chart, error,
  // error, chart.
  ASSERT_EQ(wiersze.size(), 6u) << w.Wy.substr(0, 300);
  SprawdzWykres(
      Obiekt(wiersze[0]),
      *ObliczWykresUrodz(Dane(1980, 5, 17, 14, 25, false, 120, -1257, 3014), UstawieniaDomyslne()));
  const QJsonObject blad = Obiekt(wiersze[1]);
  // Error lines carry the input row number and a message naming the faulty field.
  EXPECT_EQ(blad.value("wiersz").toInt(), 3);
  EXPECT_NE(blad.value("blad").toString().toStdString().find("data"), std::string::npos);
  SprawdzWykres(
      Obiekt(wiersze[2]),
      *ObliczWykresUrodz(Dane(1975, 11, 2, 0, 0, true, 60, -1197, 3004), UstawieniaDomyslne()));
  const QJsonObject polarny = Obiekt(wiersze[3]);
  EXPECT_EQ(polarny.value("wiersz").toInt(), 6);
  EXPECT_NE(polarny.value("blad").toString().toStdString().find("szerokości"), std::string::npos);
  const QJsonObject krotki = Obiekt(wiersze[4]);
  EXPECT_EQ(krotki.value("wiersz").toInt(), 7);
  EXPECT_NE(krotki.value("blad").toString().toStdString().find("5 pól"), std::string::npos);
  SprawdzWykres(Obiekt(wiersze[5]),
                *ObliczWykresUrodz(Dane(1999, 12, 31, 23, 59, false, -780, 10800, -3000),
                                   UstawieniaDomyslne()));
}

// Output of several blocks (a chart is ~11 kB, a block 64 kB): every line
// whole, once and in the order of the input, errors among them.
TEST_F(KosmotypOblicz, WsadowoWieluBlokow) {
  std::string wejscie;
  // Every row with i % 7 == 3 (i = 3, 10, 17, 24, 31, 38) is an impossible date, giving six errors
  // among 40 rows. The other rows vary year, day and minute, so i = 12 gives
  // "1962-03-04,10:22,...".
  for (int i = 0; i < 40; ++i)
    wejscie += i % 7 == 3 ? "1980-02-30,12:00,60,0,0\n"
                          : "19" + std::to_string(50 + i) + "-03-0" + std::to_string(1 + i % 9) +
                                ",10:" + std::to_string(10 + i) + ",60,-1197,3004\n";
  const auto w = Uruchom({"wsadowo"}, wejscie);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  std::istringstream s(w.Wy);
  int i = 0;
  for (std::string l; std::getline(s, l); ++i) {
    ASSERT_LT(i, 40);
    const QJsonObject o = Obiekt(l);
    if (i % 7 == 3) {
      // There is no header here, so row i + 1 is the 1-based number of the failing row.
      EXPECT_EQ(o.value("wiersz").toInt(), i + 1);
      continue;
    }
    SprawdzWykres(
        o, *ObliczWykresUrodz(Dane(1950 + i, 3, 1 + i % 9, 10, 10 + i, false, 60, -1197, 3004),
                              UstawieniaDomyslne()));
  }
  // Exactly 40 lines: none lost and none repeated.
  EXPECT_EQ(i, 40);
}

TEST_F(KosmotypOblicz, KodyWyjscia) {
  // Each case holds arguments, the expected exit status, and a fragment that must appear on
  // standard error. A chart that cannot be computed gives 1, rejected arguments give 2, and help
  // gives 0.
  struct {
    std::vector<std::string> argumenty;
    int kod;
    const char* fragment;
  } przypadki[] = {
      {{"urodz", "--data", "2000-06-21", "--czas", "12:00", "--przes", "0", "--dlug", "0", "--szer",
        "4200"},
       1,
       "szerokości"},
      {{"porown", "--osoba1", "2000-06-21;12:00;0;0;4200", "--osoba2",
        "1980-05-17;14:25;120;-1257;3014"},
       1,
       "Osoba 1"},
      {{"urodz", "--data", "2000-06-21", "--czas", "12:00", "--przes", "0", "--dlug", "0", "--szer",
        "5401"},
       2,
       "--szer"},
      {{"urodz", "--data", "2000-06-31", "--przes", "0", "--dlug", "0", "--szer", "0"},
       2,
       "--data"},
      {{"wsadowo", "--cokolwiek"}, 2, "--cokolwiek"},
      {{"wsadowo", "--orb", "trygon=-1"}, 2, "--orb"},
      {{}, 2, "Polecenia"},
      {{"--help"}, 0, ""},
  };
  for (const auto& p : przypadki) {
    const auto w = Uruchom(p.argumenty);
    EXPECT_EQ(w.Kod, p.kod) << w.Bledy;
    if (p.kod != 0) {
      // A failed run writes nothing to standard output.
      EXPECT_EQ(w.Wy, "") << "no chart after a failure";
      EXPECT_NE(w.Bledy.find(p.fragment), std::string::npos) << w.Bledy;
    }
  }
}

// Houses far north, as the commands were run when the faults were found:
// Koch at Reykjavik (cusps 5 and 6 and the Sun's house), Porphyry at Tromsø
// (the rising Ascendant), Koch beyond the polar circle refused in Polish.
TEST_F(KosmotypOblicz, DomyNaDalekiejPolnocy) {
  // The same birth data is used in each case. Only --domy selects the house system.
  const std::vector<std::string> reykjavik = {"urodz",   "--data", "1990-01-15", "--czas", "15:00",
                                              "--przes", "0",      "--dlug",     "1316",   "--szer",
                                              "3848",    "--domy", "koch"};
  const std::vector<std::string> tromso = {"urodz",   "--data", "2001-06-21", "--czas", "00:00",
                                           "--przes", "60",     "--dlug",     "-1137",  "--szer",
                                           "4179",    "--domy", "porfiriusz"};
  const struct {
    std::vector<std::string> Argumenty;
    const char* Klucz; // an array of cusps, or "Ascendent"/"MC"
    int Indeks;        // 0-based in the array
    double Oczekiwane;
  } przypadki[] = {
      {reykjavik, "Wierzcholek", 4, 250.72}, {reykjavik, "Wierzcholek", 5, 273.10},
      {reykjavik, "DomPunktu", 0, 7}, // the Sun
      {tromso, "Ascendent", 0, 340.55},      {tromso, "MC", 0, 272.90},
      {tromso, "Wierzcholek", 1, 18.00},
  };
  for (const auto& p : przypadki) {
    const auto w = Uruchom(p.Argumenty);
    ASSERT_EQ(w.Kod, 0) << w.Bledy;
    const QJsonObject o = Obiekt(w.Wy);
    // Arrays are indexed, while Ascendent and MC are plain numbers taken whole. Every value must
    // lie within 0.006 of the expectation.
    const QJsonValue v =
        o.value(p.Klucz).isArray() ? o.value(p.Klucz).toArray()[p.Indeks] : o.value(p.Klucz);
    EXPECT_NEAR(v.toDouble(), p.Oczekiwane, 0.006) << p.Klucz << "[" << p.Indeks << "]";
  }
  // The Tromsø input with Koch instead of Porphyry must fail with status 1, no chart, and the
  // Polish message naming the latitude.
  auto tromsoKoch = tromso;
  tromsoKoch.back() = "koch";
  const auto w = Uruchom(tromsoKoch);
  EXPECT_EQ(w.Kod, 1);
  EXPECT_EQ(w.Wy, "");
  EXPECT_NE(w.Bledy.find("Nie można wyznaczyć domów systemem Kocha dla szerokości 69°39′ N"),
            std::string::npos)
      << w.Bledy;
}

// The executable runs the batch itself without the Qt libraries and hands
// every other call to the whole program: both give what the whole program
// gives in-process, byte for byte, errors and exit status included.
TEST_F(KosmotypOblicz, WykonywalnyJakCalyProgram) {
  // The input starts with a UTF-8 byte order mark and a capitalised header. The first data row
  // ends in a lone carriage return, and the last has no newline. Some rows fail on date, latitude
  // or field count, so both paths must treat them identically.
  const std::string urodzenia = "\xEF\xBB\xBF"
                                "Data,czas,przes,dlug,szer\r\n"
                                "1980-05-17,14:25,120,-1257,3014\r"
                                "1980-02-30,12:00,60,0,0\n"
                                "\n"
                                "1975-11-02,,60,-1197,3004\n"
                                "2000-06-21,12:00,0,0,4200\n"
                                "1990-01-01,10:00,60,-1197\n"
                                "2049-12-31,23:59,-780,10800,-3000\n"
                                "1899-07-01,06:00,0,-1000,5000";
  // BezQt records whether the executable should handle the case itself. An unknown option such as
  // --danex still stays on the batch path, so the batch must report it exactly as the whole
  // program would.
  const struct {
    std::vector<std::string> Argumenty;
    bool BezQt;
  } przypadki[] = {
      {{"wsadowo"}, true},
      {{"wsadowo", "--domy", "koch", "--orb", "kwadratura=6,5", "--orb=paralela=0.5", "--delta-t",
        "nie"},
       true},
      {{"wsadowo", "--domy=regiomontanus"}, true},
      {{"wsadowo", "--domy", "zadne"}, true},
      {{"wsadowo", "--orb", "trygon=-1"}, true},
      {{"wsadowo", "--delta-t", "moze"}, true},
      {{"wsadowo", "--cokolwiek", "1"}, true},
      {{"wsadowo", "--domy"}, true},
      {{"wsadowo", "--help"}, false},
      {{"wsadowo", "--domy", "-h"}, false},
      {{"wsadowo", "--miejscowosc", "Kraków"}, false},
      {{"wsadowo", "--opisy=x"}, false},
      {{"wsadowo", "--danex"}, true}, // mistyped: the batch's own error, as the program's
      {{"urodz", "--data", "1980-05-17", "--czas", "14:25", "--przes", "120", "--dlug", "-1257",
        "--szer", "3014"},
       false},
      {{"strefa", "--data", "1941-03-02", "--czas", "10:00"}, false},
      {{"nieznane"}, false},
      {{"--version"}, false},
      {{}, false},
  };
  for (const auto& p : przypadki) {
    std::string opis;
    // The arguments joined with spaces, used to label each failure.
    for (const auto& a : p.Argumenty)
      opis += a + ' ';
    EXPECT_EQ(wiersz_polecen::CzyWsadowoBezQt(p.Argumenty), p.BezQt) << opis;
    if (p.BezQt) {
      // Where the batch runs without Qt, no application object must be required.
      EXPECT_EQ(wiersz_polecen::PotrzebnaAplikacja(p.Argumenty),
                wiersz_polecen::TRodzajAplikacji::Brak)
          << opis;
    }
    const auto proces = Uruchom(p.Argumenty, urodzenia);
    const auto wzor = testy_cli::UruchomPolecenie(p.Argumenty, urodzenia);
    EXPECT_EQ(proces.Kod, wzor.Kod) << opis << proces.Bledy;
    EXPECT_EQ(proces.Bledy, wzor.Bledy) << opis;
    // EXPECT_TRUE on the comparison prints only the first 200 characters of each side rather than
    // both whole outputs.
    EXPECT_TRUE(proces.Wy == wzor.Wy) << opis << "\n"
                                      << proces.Wy.substr(0, 200) << "\n"
                                      << wzor.Wy.substr(0, 200);
  }
}

// Standard input that cannot be read (a folder, or closed): a Polish message
// and status 1, not an abort; nothing of Qt's own English on standard error.
TEST_F(KosmotypOblicz, WsadowoBezCzytelnegoWejscia) {
  // One case redirects standard input from a folder and the other closes it. Uruchom always
  // supplies an input file, so the command is built here by hand.
  for (const char* wejscie : {"< /tmp", "<&-"}) {
    const std::string polecenie = Cytuj(KOSMOTYP_OBLICZ) + " wsadowo " + wejscie + " > " +
                                  Cytuj(Katalog / "wy") + " 2> " + Cytuj(Katalog / "bledy");
    const int status = std::system(polecenie.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << wejscie;
    EXPECT_EQ(WEXITSTATUS(status), 1) << wejscie;
    // Standard error must hold only this sentence, with no further text.
    EXPECT_EQ(Czytaj(Katalog / "bledy"),
              "kosmotyp-oblicz: nie można czytać standardowego wejścia (czy to plik lub potok?).\n")
        << wejscie;
  }
}

// Standard output on a full disk: one Polish sentence with the reason, a
// non-zero status, whether the subcommand or the program notices it.
TEST_F(KosmotypOblicz, WynikNaPelnyDyskZgloszonyRazPoPolsku) {
  // Enough charts for the batch to write whole blocks as well as what is left.
  std::ofstream we(Katalog / "we");
  // Twenty charts in all, since each round adds two rows.
  for (int i = 0; i < 10; ++i)
    we << "1980-05-17,14:25,120,-1257,3014\n1975-11-02,,60,-1197,3004\n";
  we.close();
  // The batch, a single chart, and the help text each meet the full device from different code.
  for (const char* polecenie :
       {"wsadowo", "urodz --data 1980-05-17 --czas 14:25 --przes 120 --dlug -1257 --szer 3014",
        "--help"}) {
    // Writes to /dev/full fail with a no-space error, which simulates a full disk.
    const std::string wiersz = Cytuj(KOSMOTYP_OBLICZ) + " " + polecenie + " < " +
                               Cytuj(Katalog / "we") + " > /dev/full 2> " +
                               Cytuj(Katalog / "bledy");
    const int status = std::system(wiersz.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << polecenie;
    EXPECT_EQ(WEXITSTATUS(status), 6) << polecenie; // an output could not be written
    // The message must appear exactly once, however many writes failed.
    EXPECT_EQ(Czytaj(Katalog / "bledy"), "kosmotyp-oblicz: nie udało się zapisać wyniku na "
                                         "standardowe wyjście: brak miejsca na dysku.\n")
        << polecenie;
  }
}

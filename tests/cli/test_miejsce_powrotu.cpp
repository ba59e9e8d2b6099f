// solariusz and lunariusz cast at another place than the birth: a place of
// the gazetteer with its offset at the return itself (a doubled hour answered
// by the instant), bare coordinates, the options' conflicts; --pdf of a
// return and of the progressions list; their readings as the windows save
// and print them.
#include "katalog_danych_testow.h"
#include "uruchom_polecenie.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class MiejscePowrotu : public testy_cli::TKatalogDanychTestow {
protected:
  static testy_cli::TWynikUruchomienia Uruchom(std::vector<std::string> a) {
    a.insert(a.end(), {"--dane", KatalogDanych(), "--delta-t", "nie"});
    return testy_cli::UruchomPolecenie(a);
  }
};

const std::vector<std::string> Krakow = {"--data", "1980-05-17",    "--czas",
                                         "14:25",  "--miejscowosc", "Kraków"};

std::vector<std::string> Z(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

} // namespace

TEST_F(MiejscePowrotu, MiejsceIPrzesuniecie) {
  const struct {
    std::vector<std::string> Argumenty;
    int Kod;
    std::vector<std::string> WWyniku; // pieces of the output, or of the message
  } przypadki[] = {
      // The birth place from the gazetteer: its rules at the return (summer time).
      {Z({"solariusz", "--rok", "2027"}, Krakow),
       0,
       {"\"lokalnie\": \"2027-05-17T23:", "+02:00\"", "\"nazwa\": \"Kraków\"", "\"przes\": 120",
        "polskie przepisy o czasie"}},
      // Another place of the gazetteer, abroad: its zone at the return.
      {Z({"solariusz", "--rok", "2027", "--miejscowosc-powrotu", "Nowy Jork"}, Krakow),
       0,
       {"\"nazwa\": \"Nowy Jork\"", "\"dlug\": 4440", "\"przes\": -240", "-04:00\"",
        "strefa America/New_York", "\"Miejsce\":\"Nowy Jork\""}},
      // Bare coordinates keep the birth's offset, and say so.
      {Z({"lunariusz", "--miesiac", "2027-03", "--dlug-powrotu", "-1119", "--szer-powrotu", "3261"},
         {"--data", "1980-05-17", "--czas", "14:25", "--przes", "120", "--dlug", "-1197", "--szer",
          "3004"}),
       0,
       {"\"nazwa\": \"\"", "\"szer\": 3261", "\"przes\": 120", "jak przy urodzeniu"}},
      {Z({"solariusz", "--rok", "2027", "--miejscowosc-powrotu", "Gdańsk", "--przes-powrotu", "60"},
         Krakow),
       0,
       {"\"nazwa\": \"Gdańsk\"", "\"przes\": 60", "podane opcją --przes-powrotu"}},
      {Z({"solariusz", "--rok", "2027", "--miejscowosc-powrotu", "Atlantyda"}, Krakow),
       2,
       {"--miejscowosc-powrotu: nie ma miejscowości „Atlantyda”"}},
      {Z({"solariusz", "--rok", "2027", "--miejscowosc-powrotu", "Gdańsk", "--dlug-powrotu", "1"},
         Krakow),
       2,
       {"nie obiema naraz"}},
      {Z({"solariusz", "--rok", "2027", "--dlug-powrotu", "1"}, Krakow), 2, {"--szer-powrotu"}},
      // Kraków in 1941: the rules ask for the area at the return; an area given
      // that did not exist then is named as such before the areas offered.
      {{"solariusz", "--rok", "1941", "--data", "1930-03-02", "--czas", "10:00", "--miejscowosc",
        "Kraków", "--obszar-powrotu", "2"},
       2,
       {"obszar 2 nie istniał w chwili powrotu", "8 Okupacja niemiecka", "--przes-powrotu"}},
      // Without a birth time: found all the same, houses left out and said so.
      {{"solariusz", "--rok", "2027", "--data", "1980-05-17", "--miejscowosc", "Kraków"},
       0,
       {"\"uwaga\": \"Godzina urodzenia nieznana", "\"CzasNieznany\":true"}},
  };
  for (const auto& p : przypadki) {
    const auto w = Uruchom(p.Argumenty);
    EXPECT_EQ(w.Kod, p.Kod) << p.Argumenty[0] << " " << w.Bledy;
    for (const std::string& kawalek : p.WWyniku)
      EXPECT_NE((p.Kod == 0 ? w.Wy : w.Bledy).find(kawalek), std::string::npos)
          << kawalek << "\n"
          << w.Wy.substr(0, 400) << w.Bledy;
  }
}

// Lunar returns in the hour that came twice on 25 October 2026 (clocks back at
// 01:00 UT in Poland): the instant itself says which occurrence it is, so the
// local time 02:30 is stated with its offset and nothing is asked.
TEST_F(MiejscePowrotu, PowrotWPodwojnejGodzinie) {
  const struct {
    const char* CzasUrodzenia;
    const char* Ut;
    const char* Lokalnie;
    const char* Opis;
  } przypadki[] = {
      {"17:13", "2026-10-25T00:30:", "2026-10-25T02:30:42+02:00",
       "czas letni (+2:00), ta godzina wystąpiła dwa razy"},
      {"18:13", "2026-10-25T01:29:", "2026-10-25T02:29:57+01:00",
       "czas zimowy (+1:00), ta godzina wystąpiła dwa razy"},
  };
  for (const auto& p : przypadki) {
    const auto w = Uruchom({"lunariusz", "--miesiac", "2026-10", "--data", "2026-09-27", "--czas",
                            p.CzasUrodzenia, "--miejscowosc", "Kraków"});
    ASSERT_EQ(w.Kod, 0) << w.Bledy;
    for (const char* kawalek : {p.Ut, p.Lokalnie, p.Opis})
      EXPECT_NE(w.Wy.find(kawalek), std::string::npos) << kawalek << "\n" << w.Wy.substr(0, 300);
  }
}

TEST_F(MiejscePowrotu, PdfPowrotuIListy) {
  const std::string solariusz = Sciezka("solariusz.pdf"), lista = Sciezka("progresje.pdf");
  const auto a =
      Uruchom(Z({"solariusz", "--rok", "2027", "--pdf", solariusz, "--druk", "czb"}, Krakow));
  ASSERT_EQ(a.Kod, 0) << a.Bledy;
  const auto b = Uruchom(Z({"progresje", "--na-dzien", "2020-05-17", "--pdf", lista}, Krakow));
  ASSERT_EQ(b.Kod, 0) << b.Bledy;
  for (const std::string& plik : {solariusz, lista}) {
    QFile f(QString::fromStdString(plik));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << plik;
    const QByteArray bajty = f.readAll();
    EXPECT_TRUE(bajty.startsWith("%PDF")) << plik;
    EXPECT_GT(bajty.size(), 5000) << plik;
  }
  const auto c = Uruchom(Z({"progresje", "--na-dzien", "2020-05-17", "--druk", "czb"}, Krakow));
  EXPECT_EQ(c.Kod, 2);
  EXPECT_NE(c.Bledy.find("--druk działa tylko z --pdf"), std::string::npos) << c.Bledy;
}

// The reading a window saves, from the data folder's tables: the return's
// Ascendant, Sun and Moon, the progressed Moon above the list; code page
// 1250 with CR LF on request; the reading's report; every file or none.
TEST_F(MiejscePowrotu, OpisyPrognozJakWOknie) {
  const auto czytaj = [](const std::string& plik) {
    QFile f(QString::fromStdString(plik));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const struct {
    std::vector<std::string> Polecenie;
    std::vector<const char*> Naglowki; // in this order
  } przypadki[] = {
      {{"solariusz", "--rok", "2027"},
       {"ASCENDENT SOLARIUSZA W ", "SŁOŃCE SOLARIUSZA W DOMU ", "KSIĘŻYC SOLARIUSZA W DOMU "}},
      {{"lunariusz", "--miesiac", "2027-03"},
       {"ASCENDENT LUNARIUSZA W ", "KSIĘŻYC LUNARIUSZA W DOMU "}},
      {{"progresje", "--na-dzien", "2020-05-17"}, {"PROGRESYWNY KSIĘŻYC W "}},
  };
  for (const auto& p : przypadki) {
    const std::string tekst = Sciezka("opisy.txt"), raport = Sciezka("opisy.pdf");
    const auto w = Uruchom(
        Z(Z(p.Polecenie, Krakow), {"--interpretacja", tekst, "--interpretacja-pdf", raport}));
    ASSERT_EQ(w.Kod, 0) << p.Polecenie[0] << ": " << w.Bledy;
    const QString opisy = QString::fromUtf8(czytaj(tekst));
    qsizetype od = 0;
    for (const char* naglowek : p.Naglowki) {
      const qsizetype i = opisy.indexOf(QString::fromUtf8(naglowek), od);
      EXPECT_GE(i, od) << p.Polecenie[0] << ": " << naglowek << "\n"
                       << opisy.left(400).toStdString();
      od = std::max(od, i);
    }
    EXPECT_GT(opisy.size(), 300) << p.Polecenie[0];
    EXPECT_TRUE(czytaj(raport).startsWith("%PDF")) << p.Polecenie[0];
  }

  const std::string cp1250 = Sciezka("cp1250.txt");
  const auto a = Uruchom(Z(
      {"solariusz", "--rok", "2027", "--interpretacja", cp1250, "--kodowanie", "cp1250"}, Krakow));
  ASSERT_EQ(a.Kod, 0) << a.Bledy;
  const QByteArray bajty = czytaj(cp1250);
  EXPECT_TRUE(bajty.contains("\r\n"));
  EXPECT_TRUE(bajty.contains("ASCENDENT SOLARIUSZA W ")); // no UTF-8 sequence in the heading's word
  EXPECT_FALSE(bajty.contains("\xC5\x81")) << "UTF-8 in a code page 1250 file";

  // Refused before anything is written: a companion without its option, two
  // outputs onto one file; the earlier file stays as it was.
  const std::string zostaje = Sciezka("zostaje.txt");
  {
    QFile f(QString::fromStdString(zostaje));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("stary");
  }
  const std::vector<std::vector<std::string>> odmowy = {
      {"lunariusz", "--miesiac", "2027-03", "--kodowanie", "cp1250"},
      {"progresje", "--na-dzien", "2020-05-17", "--interpretacja", zostaje, "--pdf", zostaje},
      {"solariusz", "--rok", "2027", "--interpretacja", zostaje, "--kodowanie", "latin2"},
  };
  for (const auto& o : odmowy) {
    const auto w = Uruchom(Z(o, Krakow));
    EXPECT_EQ(w.Kod, 2) << o[0] << " " << o[3] << ": " << w.Bledy;
    EXPECT_EQ(czytaj(zostaje), "stary") << o[0];
  }
}

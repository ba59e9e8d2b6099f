// The analysis of the whole chart in the JSON of urodz and porown: added
// beside the chart's fields, which stay byte for byte what they were, in the
// shape the help describes, and what needs a birth time null without one.
#include "json_bez_calosci.h"
#include "json_wykresu.h"
#include "json_wykresu_calosci.h"
#include "opcje_ustawien.h"
#include "urodzenia.h"
#include "uruchom_polecenie.h"
#include "wykres_z_dlugosci.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace wykres;
using namespace wiersz_polecen;
using testy_cli::Polecenie;

namespace {

// Parses the command's output. A syntax error is recorded as a non-fatal failure with Qt's reason,
// and the test then goes on with the empty object Qt returns, so every lookup after it fails on
// its own.
QJsonObject Obiekt(const std::string& json) {
  QJsonParseError blad;
  const auto d = QJsonDocument::fromJson(QByteArray::fromStdString(json), &blad);
  EXPECT_EQ(blad.error, QJsonParseError::NoError) << blad.errorString().toStdString();
  return d.object();
}

// Option and value pairs for urodz. The time sits at the third and fourth places, which the test
// without a birth time erases. The values match those given to przyklady::Urodzenie below, so the
// command and the library compute the same chart.
const std::vector<std::string> Urodzenie = {"--data", "1980-05-17", "--czas", "14:25",  "--przes",
                                            "120",    "--dlug",     "-1197",  "--szer", "3004"};

} // namespace

TEST(JsonCalosci, UrodzDopisujeCaloscAPolaWykresuZostajaTeSame) {
  const auto w = Polecenie("urodz")(Urodzenie);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  const TDaneKosmotypuUrodz dane = przyklady::Urodzenie(1980, 5, 17, 14, 25, 120, -1197, 3004);
  const TUstawieniaObliczen u = UstawieniaDomyslne();
  const auto wykres = ObliczWykresUrodz(dane, u);
  ASSERT_TRUE(wykres);

  // Before: the chart, then its settings.
  std::string dawniej;
  // The output as it was without the analysis: the chart's object, then the settings with this
  // birth's delta T, then the newline that ends the line.
  DopiszWykresUrodzJson(dawniej, dane, *wykres);
  DopiszUstawieniaJson(dawniej, u, TZestawOrbow::Urodz, {DeltaTSekund(dane, u)});
  dawniej += '\n';
  // Now: the analysis between them, as DopiszCaloscJson writes it.
  std::string calosc;
  DopiszWykresUrodzJson(calosc, dane, *wykres);
  // This is the index of the chart's closing brace. DopiszCaloscJson writes its fields in front of
  // that brace, so the span from here to the new last character is just the inserted text. A chart
  // of length L with k bytes inserted ends up L + k long, and size - 1 - poczatek is then k.
  const std::size_t poczatek = calosc.size() - 1;
  DopiszCaloscJson(calosc, CaloscWykresu(*wykres, u));
  const std::string& teraz = w.Wy;
  // The command's output must carry the same k bytes, starting where its analysis begins.
  const std::size_t ciecie = teraz.find(",\"Godnosci\":");
  ASSERT_NE(ciecie, std::string::npos);
  EXPECT_EQ(teraz.substr(ciecie, calosc.size() - 1 - poczatek),
            calosc.substr(poczatek, calosc.size() - 1 - poczatek));
  // With the analysis cut out, every byte before and after it must be what the output was before.
  EXPECT_EQ(testy_cli::BezCalosci(teraz), dawniej);

  const QJsonObject o = Obiekt(w.Wy);
  const QJsonArray godnosci = o["Godnosci"].toArray();
  // There is one entry per point, and each is an array of states drawn only from the four names
  // below.
  ASSERT_EQ(godnosci.size(), 10);
  for (const auto planeta : godnosci)
    for (const auto stan : planeta.toArray())
      EXPECT_TRUE(
          QStringList({"wladztwo", "wywyzszenie", "wygnanie", "upadek"}).contains(stan.toString()));
  EXPECT_TRUE(o["Wladca"].isObject());
  EXPECT_EQ(o["Dyspozytorzy"]["Lancuchy"].toArray().size(), 10);
  // With a birth time the element weights sum to 20. Without one, the same birth gives 17.
  EXPECT_EQ(o["Rownowaga"]["Zywioly"]["Suma"].toInt(), 20);
  EXPECT_EQ(o["Rownowaga"]["Polkule"]["Suma"].toInt(), 17);
  // QJsonObject returns its keys sorted, and these four are in that order.
  EXPECT_EQ(o["Rownowaga"]["Cwiartki"]["Wagi"].toObject().keys(),
            QStringList({"I", "II", "III", "IV"}));
  EXPECT_EQ(o["Dominanty"]["Wyniki"].toArray().size(), 10);
  EXPECT_TRUE(o["Uklady"].isArray());
  EXPECT_TRUE(o["Ustawienia"].isObject());
}

TEST(JsonCalosci, UrodzBezGodzinyPomijaToCoWymagaDomow) {
  std::vector<std::string> bezGodziny = Urodzenie;
  // Drops "--czas" and "14:25", leaving the date, the offset and both coordinates.
  bezGodziny.erase(bezGodziny.begin() + 2, bezGodziny.begin() + 4);
  const auto w = Polecenie("urodz")(bezGodziny);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  const QJsonObject o = Obiekt(w.Wy);
  // Wladca, Polkule and Cwiartki must be present as JSON null. A missing key reads as undefined,
  // not null, so it would fail here.
  EXPECT_TRUE(o["Wladca"].isNull());
  EXPECT_TRUE(o["Rownowaga"]["Polkule"].isNull());
  EXPECT_TRUE(o["Rownowaga"]["Cwiartki"].isNull());
  EXPECT_EQ(o["Rownowaga"]["Zywioly"]["Suma"].toInt(), 17);
  EXPECT_TRUE(o["Dominanty"]["Katowe"].toArray().isEmpty());
  for (const auto s : o["Rownowaga"]["Stellia"].toArray())
    EXPECT_FALSE(s.toObject().contains("Dom"));
}

TEST(JsonCalosci, PorownKazdyWykresIUkladyObuOsob) {
  // Each person is given as date;time;offset;dlug;szer, with the same values as d1 and d2 below.
  const std::string o1 = "1980-05-17;14:25;120;-1257;3014", o2 = "1980-05-20;09:10;120;-1197;3004";
  const auto w = Polecenie("porown")({"--osoba1", o1, "--osoba2", o2});
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  const TDaneKosmotypuUrodz d1 = przyklady::Urodzenie(1980, 5, 17, 14, 25, 120, -1257, 3014);
  const TDaneKosmotypuUrodz d2 = przyklady::Urodzenie(1980, 5, 20, 9, 10, 120, -1197, 3004);
  const TUstawieniaObliczen u = UstawieniaDomyslne();
  const auto p = ObliczWykresPorown(d1, d2, u);
  ASSERT_TRUE(p);
  std::string dawniej;
  DopiszWykresPorownJson(dawniej, d1, d2, *p);
  // Porown settings carry one delta T per person, in person order.
  DopiszUstawieniaJson(dawniej, u, TZestawOrbow::Porown,
                       {DeltaTSekund(d1, u), DeltaTSekund(d2, u)});
  dawniej += '\n';
  // The first chart's object closes directly before Wykres2, so its analysis lies inside that
  // object rather than after it.
  EXPECT_NE(w.Wy.find("},\"Wykres2\":"), std::string::npos);
  EXPECT_EQ(testy_cli::BezCalosci(w.Wy), dawniej);

  const QJsonObject o = Obiekt(w.Wy);
  EXPECT_EQ(o["Wykres1"]["Godnosci"].toArray().size(), 10);
  EXPECT_EQ(o["Wykres2"]["Dominanty"]["Wyniki"].toArray().size(), 10);
  const QJsonArray uklady = o["Uklady"].toArray();
  // Two Suns three days apart, both with Mercury and Venus near by: figures across the charts.
  EXPECT_FALSE(uklady.isEmpty());
  // Each figure's points are [person, point] pairs. A first element of 1 marks person 1 and any
  // other value marks person 2, and every figure must draw on both.
  for (const auto uklad : uklady) {
    bool osoba1 = false, osoba2 = false;
    for (const auto punkt : uklad.toObject()["Punkty"].toArray()) {
      ASSERT_EQ(punkt.toArray().size(), 2);
      (punkt.toArray()[0].toInt() == 1 ? osoba1 : osoba2) = true;
    }
    EXPECT_TRUE(osoba1 && osoba2);
  }
  std::string uklady12;
  // The figures the command prints must be exactly the text DopiszUkladyJson writes for
  // UkladyPorown of the two charts, placed between Uklady and Ustawienia.
  DopiszUkladyJson(uklady12, UkladyPorown(p->Wykres1, p->Wykres2, u, {}), true);
  EXPECT_NE(w.Wy.find(",\"Uklady\":" + uklady12 + ",\"Ustawienia\":"), std::string::npos);
}

// The whole shape on a hand-worked chart without a birth time (Venus in
// Aries and Mars in Libra, Jupiter in Libra and Saturn in Cancer: receptions
// and a loop; Venus alone in fire, the Moon alone in earth).
TEST(JsonCalosci, KsztaltNaWykresieRecznym) {
  // Ten longitudes, one per point, in the order of the arrays below.
  const TWykresUrodz w =
      testy_calosci::WykresZDlugosci({70, 40, 340, 10, 190, 200, 100, 80, 350, 220});
  // Starting from an empty object, the analysis goes in before the closing brace with no leading
  // comma. The expected text is therefore the whole object.
  std::string json = "{}";
  DopiszCaloscJson(json, CaloscWykresu(w, UstawieniaDomyslne()));
  // Moon 8 (exalted 2, 3 aspects, alone in earth 2, disposes of Saturn 1),
  // Venus 8 (disposes of the Moon, Mars, Jupiter 3, 3 aspects, alone in fire 2).
  EXPECT_EQ(
      json,
      R"({"Godnosci":[[],["wywyzszenie"],["wygnanie","upadek"],["wygnanie"],["wygnanie"],[],["wygnanie"],[],[],[]])"
      R"(,"Wladca":null)"
      R"(,"Dyspozytorzy":{"Dyspozytor":[3,4,6,5,4,4,2,3,6,5],"Lancuchy":[[1,3,6,4,5],[2,4,5],[3,6,4,5],[4,5],[5,4],[6,4,5],[7,2,4,5],[8,3,6,4,5],[9,6,4,5],[10,5,4]],"WeWlasnymZnaku":[],"Petle":[[4,5]],"Ostateczny":null,"Recepcje":[{"Rodzaj":"wladztwo","Punkty":[4,5]},{"Rodzaj":"wywyzszenie","Punkty":[6,7]}]})"
      R"(,"Rownowaga":{"Zywioly":{"Wagi":{"ogien":2,"ziemia":3,"powietrze":7,"woda":5},"Suma":17,"Nadmiar":["powietrze"],"Brak":[]},"Tryby":{"Wagi":{"kardynalny":6,"staly":4,"zmienny":7},"Suma":17,"Nadmiar":[],"Brak":[]},"Polkule":null,"Cwiartki":null)"
      R"(,"Samotne":[{"Punkt":4,"Wedlug":"zywiol","Grupa":"ogien"},{"Punkt":2,"Wedlug":"zywiol","Grupa":"ziemia"}],"Stellia":[]})"
      R"(,"Dominanty":{"Wyniki":[3,8,6,8,5,3,5,2,1,3],"Najsilniejsze":[2,4],"Katowe":[],"LiczbaAspektow":[3,3,4,3,3,1,5,2,1,3],"NajbardziejAspektowane":[7],"BezAspektow":[]})"
      R"(,"Uklady":[{"Rodzaj":"WielkiTrygon","Punkty":[3,7,10]},{"Rodzaj":"TKwadrat","Punkty":[7,4,5]},{"Rodzaj":"Yod","Punkty":[5,2,3]},{"Rodzaj":"Yod","Punkty":[10,1,4]},{"Rodzaj":"Latawiec","Punkty":[2,10,3,7]}]})");
}

// Every field name, and the Latawiec figure, must appear somewhere in urodz's help. Porown's help
// must describe its point pairs.
TEST(JsonCalosci, PomocOpisujePola) {
  const auto w = Polecenie("urodz")({"--help"});
  for (const char* pole :
       {"Godnosci", "Wladca", "Dyspozytorzy", "Rownowaga", "Dominanty", "Uklady", "Latawiec"})
    EXPECT_NE(w.Wy.find(pole), std::string::npos) << pole;
  EXPECT_NE(Polecenie("porown")({"--help"}).Wy.find("[osoba, punkt]"), std::string::npos);
}

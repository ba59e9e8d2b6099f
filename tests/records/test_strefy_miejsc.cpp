// Foreign places' IANA zones: the schema upgrade of an older database, the
// offset a zone gives a local moment, and the Polish order of names.
#include "katalog_testowy.h"
#include "magazyn.h"
#include "miejsca.h"
#include "osoba_formularz.h"
#include "porzadek_polski.h"
#include "schemat.h"
#include "strefa_iana.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace kartoteka;

namespace {

// Returns the first column of the first row as a long long, or -1 when there is no row. A failing
// exec also fails the test through EXPECT_TRUE.
long long Licz(const TMagazyn& mag, const QString& sql) {
  QSqlQuery q(mag.Baza());
  EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
  return q.next() ? q.value(0).toLongLong() : -1;
}

class StrefyMiejsc : public testy::TKatalogTestowy {};

// A database of the first version (no zone column) with the delivered places,
// a place of the user's and persons is upgraded in place: every row stays and
// the delivered foreign places get their zones.
TEST_F(StrefyMiejsc, BazaWersji1UzupelnionaNaMiejscu) {
  // Declared outside the block so the counts taken on the old schema survive the store's closing
  // and can be compared after reopening.
  QStringList tabele;
  std::vector<long long> przed;
  {
    // The block scope closes this store before the upgrade runs on the reopen below.
    auto mag = testy::Otworz(Katalog(), true);
    ASSERT_TRUE(mag);
    // Finds the country's identifier by name first, then Berlin within it, so the person and the
    // user's place can point at existing rows.
    auto berlin =
        ZnajdzMiejsceZagraniczne(*mag,
                                 static_cast<std::int32_t>(Licz(
                                     *mag, "SELECT IdPanstwa FROM Panstwa WHERE Nazwa = 'Niemcy'")),
                                 "Berlin");
    ASSERT_TRUE(berlin.Ok() && *berlin);
    // A foreign place of the user's with no zone. The upgrade must leave it without one, which the
    // "- 1" below and the loop check.
    TMiejsce wlasne{0, "Moja Wieś", -600, 2000, RodzajZagraniczny, (*berlin)->IdPanstwa, {}};
    ASSERT_TRUE(ZapiszMiejsce(*mag, wlasne).Ok());
    QSqlQuery q(mag->Baza());
    // A person tied to Berlin, so the Osoby table is not empty and its row count is also compared
    // across the upgrade.
    ASSERT_TRUE(q.exec("INSERT INTO Osoby (Nazwisko, Imie, Data, Czas, PrzesGMT, IdMiejsca) "
                       "VALUES ('Nowak', 'Anna', '1970-01-02', '10:00', 60, " +
                       QString::number((*berlin)->IdMiejsca) + ")"));
    // Back to version 1 as it was written: no zone column.
    ASSERT_TRUE(q.exec("ALTER TABLE Miejsca DROP COLUMN Strefa"));
    ASSERT_TRUE(q.exec("DROP TABLE WersjaOpisow"));
    for (const char* t :
         {"Tranzyty",         "TranzytyDomy",  "Solariusz",      "Progresje",       "Ustawienia",
          "WersjaKluczy",     "Lunariusz",     "TranzytyZnaki",  "TranzytyPostoje", "TranzytyWezla",
          "TranzytyKsiezyca", "AspektyDrobne", "TranzytyDrobne", "Rownowaga",       "WladcaWykresu",
          "Dyspozytor",       "Godnosci",      "Recepcja",       "Uklady",          "UkladyPorown",
          "Dominanta",        "Stellium",      "BezAspektow"}) {
      ASSERT_TRUE(q.exec(QString("DROP TABLE %1").arg(t)));
    }
    // With user_version set to 1, the next open sees an old database and upgrades it in place.
    ASSERT_TRUE(q.exec("PRAGMA user_version = 1"));
    // The first ten names of NazwyTabel are version 1's tables. Their counts are taken now, before
    // any upgrade.
    tabele = NazwyTabel().mid(0, 10); // the tables of version 1
    for (const QString& t : tabele)
      przed.push_back(Licz(*mag, "SELECT count(*) FROM " + t));
  }
  // Opening without the second argument is the ordinary open, which must bring the schema to
  // WersjaSchematu.
  auto mag = testy::Otworz(Katalog());
  ASSERT_TRUE(mag);
  EXPECT_EQ(Licz(*mag, "PRAGMA user_version"), WersjaSchematu);
  for (qsizetype i = 0; i < tabele.size(); ++i)
    EXPECT_EQ(Licz(*mag, "SELECT count(*) FROM " + tabele[i]), przed[static_cast<std::size_t>(i)])
        << tabele[i].toStdString();
  // Rows with Rodzaj = 2 are the foreign places here, and Rodzaj = 1 the Polish ones, as the final
  // check uses.
  const long long zagraniczne = Licz(*mag, "SELECT count(*) FROM Miejsca WHERE Rodzaj = 2");
  const long long zeStrefa = Licz(*mag, "SELECT count(*) FROM Miejsca WHERE Strefa IS NOT NULL");
  // Printed for the test log only and not asserted.
  std::printf("wersja 1 -> %d: wierszy Miejsca %lld (zagranicznych %lld, ze strefą %lld), "
              "Osoby %lld\n",
              WersjaSchematu, Licz(*mag, "SELECT count(*) FROM Miejsca"), zagraniczne, zeStrefa,
              Licz(*mag, "SELECT count(*) FROM Osoby"));
  EXPECT_GT(zeStrefa, 4000);
  // Every foreign place but "Moja Wieś" received a zone, so the counts differ by exactly one.
  EXPECT_EQ(zeStrefa, zagraniczne - 1); // all but the user's own place
  auto wies = ListaMiejsc(*mag, RodzajZagraniczny);
  ASSERT_TRUE(wies.Ok());
  for (const TMiejsce& m : *wies) {
    if (m.Nazwa == "Moja Wieś") {
      EXPECT_TRUE(m.Strefa.isEmpty());
    }
    if (m.Nazwa == "Berlin") {
      EXPECT_EQ(m.Strefa, "Europe/Berlin");
    }
  }
  // The upgrade gives no zone to any Polish place.
  EXPECT_EQ(Licz(*mag, "SELECT count(*) FROM Miejsca WHERE Rodzaj = 1 AND Strefa IS NOT NULL"), 0);
}

// A new database gets the zones straight from the delivered gazetteer, and a
// place keeps its zone through an update.
TEST_F(StrefyMiejsc, NowaBazaIZapis) {
  auto mag = testy::Otworz(Katalog(), true);
  ASSERT_TRUE(mag);
  // In a new database no foreign place lacks a zone.
  EXPECT_EQ(Licz(*mag, "SELECT count(*) FROM Miejsca WHERE Rodzaj = 2 AND Strefa IS NULL"), 0);
  // A zone given on save must read back unchanged.
  TMiejsce m{0, "Testowo", 100, 200, RodzajZagraniczny, std::nullopt, "America/New_York"};
  auto id = ZapiszMiejsce(*mag, m);
  ASSERT_TRUE(id.Ok()) << id.Blad().Komunikat;
  auto z = ZnajdzMiejsce(*mag, *id);
  ASSERT_TRUE(z.Ok() && *z);
  EXPECT_EQ((*z)->Strefa, "America/New_York");
  // A Polish place carrying a zone is refused by the save.
  TMiejsce polskie{0, "Testowo", -1200, 3000, RodzajPolski, std::nullopt, "Europe/Warsaw"};
  EXPECT_FALSE(ZapiszMiejsce(*mag, polskie).Ok());
}

// PrzesuniecieWgStrefy takes a local date and time. Minuty is compared only when the kind is
// Jednoznaczne. In Berlin 2021-03-28 02:30 never happened, 03:00 already reads +2:00, and
// 2021-10-31 02:30 happened twice. Kolkata gives 330 (5.5 h), and an unknown or empty zone name
// gives NieznanaStrefa.
TEST(StrefaIana, PrzesuniecieWChwiliLokalnej) {
  struct {
    const char* strefa;
    obliczenia::TDataKalendarzowa data;
    obliczenia::TCzasZegarowy czas;
    TPrzesuniecieStrefy::TRodzaj rodzaj;
    int minuty;
  } przypadki[] = {
      {"Europe/Berlin", {1990, 1, 15}, {12, 0, 0, 0}, TPrzesuniecieStrefy::Jednoznaczne, 60},
      {"Europe/Berlin", {1990, 7, 15}, {12, 0, 0, 0}, TPrzesuniecieStrefy::Jednoznaczne, 120},
      {"Europe/Berlin", {2021, 3, 28}, {2, 30, 0, 0}, TPrzesuniecieStrefy::Pominiete, 0},
      {"Europe/Berlin", {2021, 3, 28}, {3, 0, 0, 0}, TPrzesuniecieStrefy::Jednoznaczne, 120},
      {"Europe/Berlin", {2021, 10, 31}, {2, 30, 0, 0}, TPrzesuniecieStrefy::Niejednoznaczne, 0},
      {"Europe/Berlin", {1945, 6, 1}, {12, 0, 0, 0}, TPrzesuniecieStrefy::Jednoznaczne, 180},
      {"Asia/Kolkata", {2000, 1, 1}, {0, 0, 0, 0}, TPrzesuniecieStrefy::Jednoznaczne, 330},
      {"America/New_York", {1970, 7, 4}, {23, 59, 0, 0}, TPrzesuniecieStrefy::Jednoznaczne, -240},
      {"Nigdzie/Nic", {2000, 1, 1}, {12, 0, 0, 0}, TPrzesuniecieStrefy::NieznanaStrefa, 0},
      {"", {2000, 1, 1}, {12, 0, 0, 0}, TPrzesuniecieStrefy::NieznanaStrefa, 0},
  };
  for (const auto& p : przypadki) {
    const auto w = PrzesuniecieWgStrefy(p.strefa, p.data, p.czas);
    EXPECT_EQ(w.Rodzaj, p.rodzaj) << p.strefa << " " << p.data.Rok << "-" << p.data.Miesiac;
    if (p.rodzaj == TPrzesuniecieStrefy::Jednoznaczne) {
      EXPECT_EQ(w.Minuty, p.minuty) << p.strefa << " " << p.data.Rok << "-" << p.data.Miesiac;
    }
  }
}

// A time that happened twice: both offsets, the first one first, and whether
// it was the end of summer time or another change of the clocks.
TEST(StrefaIana, PodwojnaGodzinaObaPrzesuniecia) {
  // For a doubled time, Minuty holds the offset in force first and Drugie the one after.
  // KoniecLata is false for Vilnius, where 180 gave way to 120 without summer time ending.
  struct {
    const char* strefa;
    obliczenia::TDataKalendarzowa data;
    obliczenia::TCzasZegarowy czas;
    int pierwsze, drugie;
    bool koniecLata;
  } przypadki[] = {
      {"Europe/Berlin", {2021, 10, 31}, {2, 30, 0, 0}, 120, 60, true},
      {"Europe/Warsaw", {1983, 9, 25}, {1, 30, 0, 0}, 120, 60, true},
      {"America/New_York", {2021, 11, 7}, {1, 30, 0, 0}, -240, -300, true},
      // Moscow time gave way to the German occupation's summer time.
      {"Europe/Vilnius", {1941, 6, 23}, {23, 30, 0, 0}, 180, 120, false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.strefa);
    const auto w = PrzesuniecieWgStrefy(p.strefa, p.data, p.czas);
    ASSERT_EQ(w.Rodzaj, TPrzesuniecieStrefy::Niejednoznaczne);
    EXPECT_EQ(w.Minuty, p.pierwsze);
    EXPECT_EQ(w.Drugie, p.drugie);
    EXPECT_EQ(w.KoniecLata, p.koniecLata);
  }
}

// The zone dialogs of a user who answers `odpowiedz` (nothing: cancels) and
// remembers what was asked.
struct TPytany {
  // An empty answer cancels the question.
  std::optional<std::int32_t> Odpowiedz;
  std::vector<strefy::TPodwojnaGodzina> Pytania;
  // Only the doubled-hour dialog is recorded. The others answer -1 or cancel.
  strefy::TDialogiStref Dialogi() {
    strefy::TDialogiStref d;
    d.WybierzObszar = [](const std::vector<strefy::TOpisStrefy>&) { return -1; };
    d.PodajPrzesuniecie = [] { return strefy::TPodanePrzesuniecie{0, true}; };
    // The lambda captures `this`, so the TPytany must outlive the dialogs it returns.
    d.WybierzPrzesuniecieGodziny = [this](const strefy::TPodwojnaGodzina& g) {
      Pytania.push_back(g);
      return Odpowiedz ? strefy::TPodanePrzesuniecie{*Odpowiedz, false}
                       : strefy::TPodanePrzesuniecie{0, true};
    };
    return d;
  }
};

// The person editor preselects only an offset of the place's list, and says why not otherwise.
TEST(StrefaIana, PodpowiedzEdytoraOsoby) {
  const std::vector<int> lista{60, 120};
  TPytany uzytkownik;
  // These dialogs record every doubled-hour question. None of the cases below lands in a doubled
  // hour, so the test expects Pytania empty at the end.
  const strefy::TDialogiStref bezPytan = uzytkownik.Dialogi();
  const auto PodpowiedzPrzesuniecia =
      [&](const QString& strefa, const obliczenia::TDataKalendarzowa& data,
          const obliczenia::TCzasZegarowy& czas, const std::vector<int>& l) {
        return kartoteka::PodpowiedzPrzesuniecia(strefa, data, czas, l, bezPytan);
      };
  // 60 is on the list, so it is preselected with the zone named in Opis.
  auto styczen = PodpowiedzPrzesuniecia("Europe/Berlin", {1990, 1, 15}, {12, 0, 0, 0}, lista);
  EXPECT_EQ(styczen.Minuty, 60);
  EXPECT_EQ(styczen.Opis, "wg strefy Europe/Berlin");
  auto lipiec = PodpowiedzPrzesuniecia("Europe/Berlin", {1990, 7, 15}, {12, 0, 0, 0}, lista);
  EXPECT_EQ(lipiec.Minuty, 120);
  // A skipped time gives no minutes, and Opis says the time did not exist.
  auto pominieta = PodpowiedzPrzesuniecia("Europe/Berlin", {2021, 3, 28}, {2, 30, 0, 0}, lista);
  EXPECT_FALSE(pominieta.Minuty);
  EXPECT_TRUE(pominieta.Opis.contains("nie było")) << pominieta.Opis.toStdString();
  // The zone gives 180, which is not on the list {60, 120}, so nothing is preselected and Opis
  // names +3:00.
  auto brak = PodpowiedzPrzesuniecia("Europe/Berlin", {1945, 6, 1}, {12, 0, 0, 0}, lista);
  EXPECT_FALSE(brak.Minuty);
  EXPECT_TRUE(brak.Opis.contains("+3:00")) << brak.Opis.toStdString();
  // With no zone the hint stays silent.
  EXPECT_TRUE(PodpowiedzPrzesuniecia("", {1990, 1, 15}, {12, 0, 0, 0}, lista).Opis.isEmpty());
  EXPECT_TRUE(uzytkownik.Pytania.empty());
}

// The hour that came twice in the zone is asked as the Polish rules ask it:
// answered both ways, cancelled, and not asked when the list lacks an offset.
TEST(StrefaIana, PodwojnaGodzinaPytana) {
  // Case "odpowiedź spoza pytania" answers 180, which is neither of the two offsets, so no minutes
  // come back. Case "lista bez czasu letniego" lacks 120, so the question is never asked.
  struct {
    const char* opis;
    std::vector<int> lista;
    std::optional<std::int32_t> odpowiedz;
    bool pytana;
    std::optional<std::int32_t> minuty;
    const char* opisu;
  } przypadki[] = {
      {"letni", {60, 120}, 120, true, 120, "wg strefy Europe/Berlin, czas letni (+2:00)"},
      {"zimowy", {60, 120}, 60, true, 60, "wg strefy Europe/Berlin, czas zimowy (+1:00)"},
      {"anulowane", {60, 120}, {}, true, {}, "dwa razy"},
      {"odpowiedź spoza pytania", {60, 120, 180}, 180, true, {}, "dwa razy"},
      {"lista bez czasu letniego", {60}, 60, false, {}, "dwa razy"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TPytany uzytkownik;
    uzytkownik.Odpowiedz = p.odpowiedz;
    // 02:30 on 2021-10-31 occurs twice in Berlin, with +2:00 first and then +1:00.
    const auto w = kartoteka::PodpowiedzPrzesuniecia("Europe/Berlin", {2021, 10, 31}, {2, 30, 0, 0},
                                                     p.lista, uzytkownik.Dialogi());
    EXPECT_EQ(w.Minuty, p.minuty);
    EXPECT_TRUE(w.Opis.contains(QString::fromUtf8(p.opisu))) << w.Opis.toStdString();
    // Whenever the question is asked, it is this same single question, whatever the answer or the
    // list.
    const std::vector<strefy::TPodwojnaGodzina> pytanie{{120, 60, 120, true}};
    if (p.pytana)
      EXPECT_EQ(uzytkownik.Pytania, pytanie);
    else
      EXPECT_TRUE(uzytkownik.Pytania.empty());
  }
}

// Letters with diacritics sort right after their base letter, and case does not matter: "łada"
// sorts with "Łoś" and precedes it by its second letter. Within a surname the first name decides,
// and an empty first name comes first.
TEST(PorzadekPolski, LiteryZOgonkamiPoSwoichLiterach) {
  std::vector<TWierszOsoby> osoby;
  for (const char* n :
       {"Żak", "Śliwa", "Łoś", "Zięba", "Sowa", "Luty", "Lis", "Mazur", "Ćwik", "Cichy", "łada"}) {
    TWierszOsoby w;
    w.Osoba.Nazwisko = QString::fromUtf8(n);
    osoby.push_back(w);
  }
  TWierszOsoby jan, adam;
  // Chained assignment gives both rows the surname "Lis".
  jan.Osoba.Nazwisko = adam.Osoba.Nazwisko = "Lis";
  jan.Osoba.Imie = "Jan";
  adam.Osoba.Imie = "Ádam"; // the first name orders within one surname
  osoby.push_back(jan);
  osoby.push_back(adam);
  SortujOsoby(osoby);
  QStringList wynik;
  for (const auto& w : osoby)
    wynik << (w.Osoba.Nazwisko + (w.Osoba.Imie.isEmpty() ? "" : " " + w.Osoba.Imie));
  EXPECT_EQ(wynik.join(", ").toStdString(),
            "Cichy, Ćwik, Lis, Lis Ádam, Lis Jan, Luty, łada, Łoś, Mazur, Sowa, Śliwa, Zięba, Żak");
}

// Leading quote marks are skipped, so ‘Ajlūn files under A before Amman ("Aj" < "Am"), and
// 's-Hertogenbosch files under H.
TEST(PorzadekPolski, MiejscaPodPierwszaLiteraNazwy) {
  std::vector<TWierszMiejscaZagr> miejsca;
  for (const char* n : {"Zurych", "'s-Hertogenbosch", "Amman", "‘Ajlūn", "Sarajewo", "Berlin"}) {
    TWierszMiejscaZagr w;
    w.Nazwa = QString::fromUtf8(n);
    miejsca.push_back(w);
  }
  SortujMiejscaZagraniczne(miejsca, false);
  QStringList wynik;
  for (const auto& w : miejsca)
    wynik << w.Nazwa;
  EXPECT_EQ(wynik.join(", ").toStdString(),
            "‘Ajlūn, Amman, Berlin, 's-Hertogenbosch, Sarajewo, Zurych");

  // Polish places follow the same rule: the quoted "Abc" sorts under A, ahead of Zawoja.
  std::vector<TMiejsce> polskie(2);
  polskie[0].Nazwa = "Zawoja";
  polskie[1].Nazwa = "\"Abc\"";
  SortujMiejsca(polskie);
  EXPECT_EQ(polskie[0].Nazwa, "\"Abc\"");
}

} // namespace

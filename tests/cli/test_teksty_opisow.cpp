// The description texts delivered with the program: every key the
// interpretation and the hover can ask for has a text, the Polish spelling is
// sound, no text repeats another, every character fits code page 1250; and
// kosmotyp-oblicz opisy --sprawdz reports what is missing.
#include "klucze_opisow.h"
#include "magazyn.h"
#include "miary_czytan.h"
#include "opisy_zrodlo.h"
#include "polecenia.h"
#include "rekordy_wykresu.h"
#include "sprawdzenie_opisow.h"
#include "uruchom_polecenie.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>

namespace {

using kartoteka::TKluczOpisu;
using wiersz_polecen::KluczeTabeli;

QString TekstKlucza(const TKluczOpisu& k) {
  QStringList l;
  for (int v : k)
    l << QString::number(v);
  return l.join(' ');
}

const kartoteka::TZbiorOpisow& Dostarczone() {
  const auto& z = kartoteka::DostarczoneOpisy();
  EXPECT_TRUE(z.Ok()) << z.Blad().Komunikat;
  return *z;
}

TEST(TekstyOpisow, DostarczoneZrodlaBezBledowZapisu) {
  const auto& z = Dostarczone();
  EXPECT_TRUE(z.Bledy.isEmpty()) << z.Bledy.join('\n').toStdString();
  ASSERT_EQ(z.Tabele.size(), kartoteka::TabeleOpisow.size());
}

TEST(TekstyOpisow, KluczeZNumeracjiWykresu) {
  // Every aspect slot of the natal chart, in the table's numbering (the
  // Midheaven, point 15, is 14 there; the South Node is never looked up).
  const auto aspekty = KluczeTabeli("Aspekty");
  for (int s = 1; s <= wykres::LiczbaSlotowWykresu; ++s) {
    auto p = wykres::ParaSlotuWykresu(s);
    if (p.A == obliczenia::WezelPoludniowy || p.B == obliczenia::WezelPoludniowy)
      continue;
    if (p.B == obliczenia::MC)
      p.B = wiersz_polecen::McWTabeliAspektow;
    EXPECT_TRUE(std::binary_search(aspekty.begin(), aspekty.end(), TKluczOpisu{p.A, p.B}))
        << p.A << " " << p.B;
  }
  EXPECT_EQ(aspekty.size(), 78u);
  EXPECT_EQ(KluczeTabeli("Stopnie").size(), 361u);
  EXPECT_EQ(KluczeTabeli("pwz").size(), 120u);
  EXPECT_EQ(KluczeTabeli("pwd").size(), 120u);
  EXPECT_EQ(KluczeTabeli("DomyPorown").size(), 144u);
  EXPECT_EQ(KluczeTabeli("APorown").size(), 12u * 12u * 9u);
  // Nine transiting planets (no Moon) × ten planets, Ascendant and MC × five aspects.
  const auto tranzyty = KluczeTabeli("Tranzyty");
  EXPECT_EQ(tranzyty.size(), 540u);
  for (const TKluczOpisu& k : {TKluczOpisu{1, 1, 1}, TKluczOpisu{3, 13, 8}, TKluczOpisu{7, 14, 10},
                               TKluczOpisu{10, 2, 12}, TKluczOpisu{4, 10, 16}})
    EXPECT_TRUE(std::binary_search(tranzyty.begin(), tranzyty.end(), k))
        << TekstKlucza(k).toStdString();
  for (const TKluczOpisu& k :
       {TKluczOpisu{2, 1, 1}, TKluczOpisu{1, 11, 1}, TKluczOpisu{1, 1, 3}, TKluczOpisu{1, 15, 1}})
    EXPECT_FALSE(std::binary_search(tranzyty.begin(), tranzyty.end(), k))
        << TekstKlucza(k).toStdString();
  EXPECT_EQ(KluczeTabeli("TranzytyDomy").size(), 108u);
  EXPECT_EQ(KluczeTabeli("Solariusz").size(), 36u);
  EXPECT_EQ(KluczeTabeli("Progresje").size(), 24u);
  EXPECT_EQ(KluczeTabeli("Lunariusz").size(), 24u);
  // The calendar's other events: nine planets × twelve signs; Mercury … Pluto
  // turning both ways; nine planets to the node; the Moon in 12 signs, 12
  // houses and three kinds of aspect to 13 natal points.
  EXPECT_EQ(KluczeTabeli("TranzytyZnaki").size(), 108u);
  EXPECT_EQ(KluczeTabeli("TranzytyPostoje").size(), 16u);
  EXPECT_EQ(KluczeTabeli("TranzytyWezla").size(), 9u);
  EXPECT_EQ(KluczeTabeli("TranzytyKsiezyca").size(), 63u);
  // The minor kinds whose pairs have no texts of their own: one text each.
  EXPECT_EQ(KluczeTabeli("AspektyDrobne"),
            (std::vector<kartoteka::TKluczOpisu>{{2}, {4}, {5}, {7}, {9}, {11}, {14}}));
  // Every kind of a transit but the five major ones: one text each.
  EXPECT_EQ(KluczeTabeli("TranzytyDrobne"),
            (std::vector<kartoteka::TKluczOpisu>{
                {2}, {3}, {4}, {5}, {6}, {7}, {9}, {11}, {13}, {14}, {15}}));
  // The portrait: 8 + 6 balance texts, a house each for the ruler, ten final
  // dispositors and a loop, the dignities (no exaltation nor fall of the
  // three outer planets), two receptions, eight patterns twice, ten dominants,
  // twelve signs and twelve houses of a stellium, ten unaspected planets.
  EXPECT_EQ(KluczeTabeli("Rownowaga").size(), 14u);
  EXPECT_EQ(KluczeTabeli("WladcaWykresu").size(), 12u);
  EXPECT_EQ(KluczeTabeli("Dyspozytor").size(), 11u);
  const auto godnosci = KluczeTabeli("Godnosci");
  EXPECT_EQ(godnosci.size(), 34u);
  EXPECT_TRUE(std::binary_search(godnosci.begin(), godnosci.end(), TKluczOpisu{8, 3}));
  EXPECT_FALSE(std::binary_search(godnosci.begin(), godnosci.end(), TKluczOpisu{10, 2}));
  EXPECT_EQ(KluczeTabeli("Recepcja").size(), 2u);
  EXPECT_EQ(KluczeTabeli("Uklady").size(), 8u);
  EXPECT_EQ(KluczeTabeli("UkladyPorown").size(), 8u);
  EXPECT_EQ(KluczeTabeli("Dominanta").size(), 10u);
  EXPECT_EQ(KluczeTabeli("Stellium").size(), 24u);
  EXPECT_EQ(KluczeTabeli("BezAspektow").size(), 10u);
  // Every key a source may name is within what the program asks for.
  for (const auto& def : kartoteka::TabeleOpisow) {
    const auto k = KluczeTabeli(def.Nazwa);
    for (int i = 0; i < def.LiczbaKluczy; ++i)
      EXPECT_GE(k.front()[i], def.Zakresy[i].Od) << def.Nazwa;
  }
}

class TekstyWBazie : public ::testing::Test {
protected:
  QTemporaryDir Tmp;
};

TEST_F(TekstyWBazie, KazdyKluczProgramuMaTekst) {
  auto otwarcie = kartoteka::OtworzMagazyn(Tmp.filePath("dane"));
  ASSERT_TRUE(otwarcie.Ok()) << otwarcie.Blad().Komunikat;
  const auto& mag = **otwarcie;
  for (const auto& def : kartoteka::TabeleOpisow) {
    QStringList warunki;
    for (int i = 0; i < def.LiczbaKluczy; ++i)
      warunki << QString("%1 = ?").arg(def.Kolumny[i]);
    QSqlQuery q(mag.Baza());
    ASSERT_TRUE(
        q.prepare(QString("SELECT Opis FROM %1 WHERE %2").arg(def.Nazwa, warunki.join(" AND "))));
    QStringList brak;
    const auto klucze = KluczeTabeli(def.Nazwa);
    for (const TKluczOpisu& k : klucze) {
      for (std::size_t i = 0; i < k.size(); ++i)
        q.bindValue(static_cast<int>(i), k[i]);
      ASSERT_TRUE(q.exec());
      if (!q.next() || q.value(0).toString().trimmed().isEmpty())
        brak << TekstKlucza(k);
    }
    EXPECT_TRUE(brak.isEmpty()) << def.Nazwa << " bez tekstu: " << brak.join("; ").toStdString();
  }
}

TEST(TekstyOpisow, KazdyRekordZrodlaToKluczProgramu) {
  for (const auto& t : Dostarczone().Tabele) {
    const auto klucze = KluczeTabeli(t.Nazwa.toStdString());
    for (const auto& r : t.Rekordy)
      EXPECT_TRUE(std::binary_search(klucze.begin(), klucze.end(), r.Klucz))
          << r.Miejsce.toStdString() << ": klucz " << TekstKlucza(r.Klucz).toStdString();
  }
}

// The upper half of code page 1250 (five of its bytes are unassigned).
bool WCp1250(char16_t z) {
  static const std::set<char16_t> gorna = {
      0x20AC, 0x201A, 0x201E, 0x2026, 0x2020, 0x2021, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164,
      0x017D, 0x0179, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x2122, 0x0161,
      0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104,
      0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0,
      0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
      0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106,
      0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143,
      0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC,
      0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
      0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148,
      0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD,
      0x0163, 0x02D9};
  return z == '\n' || z == '\r' || (z >= 0x20 && z < 0x7F) || gorna.count(z) > 0;
}

TEST(TekstyOpisow, KazdyZnakWStronieKodowej1250IZadenTekstSieNiePowtarza) {
  for (const auto& t : Dostarczone().Tabele) {
    std::map<QString, QString> wedlugTekstu;
    for (const auto& r : t.Rekordy) {
      for (const QChar z : r.Tekst)
        EXPECT_TRUE(WCp1250(z.unicode()))
            << r.Miejsce.toStdString() << ": znak U+" << std::hex << int(z.unicode());
      const auto [it, nowy] = wedlugTekstu.emplace(r.Tekst, r.Miejsce);
      EXPECT_TRUE(nowy) << r.Miejsce.toStdString() << " powtarza " << it->second.toStdString();
    }
  }
}

int LiczbaSlow(const QString& tekst) {
  int n = 0;
  bool wSlowie = false;
  for (const QChar z : tekst) {
    const bool litera = z.isLetter();
    if (litera && !wSlowie)
      ++n;
    wSlowie = litera;
  }
  return n;
}

TEST(TekstyOpisow, PisowniaWedlugSlownikaPolskiego) {
  const QString hunspell = QStandardPaths::findExecutable("hunspell");
  if (hunspell.isEmpty())
    GTEST_SKIP() << "brak programu hunspell (pakiety hunspell i hunspell-pl)";
  const QString slownik = QStringLiteral(KOSMOTYP_ZRODLA "/data/opisy/slownik-projektu.txt");
  for (const auto& t : Dostarczone().Tabele) {
    QString wszystko;
    for (const auto& r : t.Rekordy)
      wszystko += QString(r.Tekst).replace("\n\r", "\n") + "\n";
    const int slow = LiczbaSlow(wszystko);
    if (slow == 0)
      continue;
    QProcess p;
    p.start(hunspell, {"-d", "pl_PL", "-p", slownik, "-i", "utf-8", "-l"});
    ASSERT_TRUE(p.waitForStarted());
    p.write(wszystko.toUtf8());
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QStringList nieznane =
        QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    const double udzial = double(nieznane.size()) / slow;
    std::cout << t.Nazwa.toStdString() << ": " << slow << " słów, nieznanych " << nieznane.size()
              << " (" << 100.0 * udzial << " %)\n";
    // A Polish dictionary that does not load would flag nearly every word.
    EXPECT_LT(udzial, 0.01) << t.Nazwa.toStdString() << ": "
                            << QStringList(nieznane.mid(0, 40)).join(", ").toStdString();
  }
}

// The texts speak to the reader, who may be a woman or a man: no sentence may
// take the masculine for granted ("jesteś wierny", "nauczyłeś się", "byś sam
// wybierał"). The patterns catch the plainest forms; scripts/formy-meskie.py
// lists the wider set for a reviewer.
struct TWzorMeski {
  const char* Opis;
  const char* Wzor;
};

const TWzorMeski WzoryMeskie[] = {
    {"czas przeszły w 2. osobie", R"(\b\w+łeś\b)"},
    {"tryb przypuszczający", R"(\b\w+łbyś\b|\bpowinieneś\b)"},
    {"byś + czasownik na -ł", R"(\b\w*byś\b[^.,;:!?()–]{0,60}?\b\w+ł\b)"},
    {"będziesz + czasownik na -ł", R"(\bbędziesz\s+\w+ł\b)"},
    {"jesteś/bywasz/czujesz się + przymiotnik lub rzeczownik",
     R"(\b(?:jesteś|bywasz|czujesz się|poczujesz się|wydajesz się|stajesz się|staniesz się|)"
     R"(pozostajesz|zostajesz|zostaniesz|bądź|zostań)\s+)"
     R"((?:(?:zbyt|bardzo|raczej|często|wtedy|także|też|naprawdę|nieco|dość|jednak|już|czasem|)"
     R"(z natury|tu)\s+)*(\w+(?:y|i|ym|rem|lem|kiem|unem|cą|stą)|gotów|pełen)\b)"},
    {"możesz być/warto być + przymiotnik",
     R"(\b(?:możesz|potrafisz|chcesz|lubisz|umiesz|warto)\s+(?:być|czuć się|poczuć się|)"
     R"(stać się)\s+(?:(?:zbyt|bardzo|tu|dobrym)\s+)*(\w+(?:y|ym))\b)"},
    {"sam, samego siebie, całym sobą",
     R"(\bsam\s+(?:jesteś|\w+(?:asz|esz|isz|ysz))\b|\bbyś\s+sam\b|\bsamego siebie\b|)"
     R"(\bsamym sobą\b|\bcałym sobą\b|\b(?:tobą|tobie|ciebie) samym\b|\btakim, jakim\b)"},
    {"cię jako… / bycia…", R"(\b(?:cię|ciebie)\s+(?:jako|za)\s+\w+ego\b|\bbycia\s+\w+ym\b)"},
};

// Words after "jesteś…" that look masculine but are not about the reader.
const QStringList SlowaNieMeskie = {"przy",  "w",     "i",      "tym",       "czym",  "kim",
                                    "kimś",  "czymś", "dzięki", "gdy",       "by",    "czy",
                                    "kiedy", "mi",    "ci",     "obojętnym", "sobie", "sobą"};

// The masculine forms found in one text, each as "kind: matched words".
QStringList FormyMeskie(const QString& tekst) {
  static const std::vector<QRegularExpression> wzory = [] {
    std::vector<QRegularExpression> w;
    for (const auto& wzor : WzoryMeskie)
      w.emplace_back(QString::fromUtf8(wzor.Wzor), QRegularExpression::UseUnicodePropertiesOption |
                                                       QRegularExpression::CaseInsensitiveOption);
    return w;
  }();
  QStringList znalezione;
  for (std::size_t i = 0; i < wzory.size(); ++i) {
    EXPECT_TRUE(wzory[i].isValid()) << WzoryMeskie[i].Opis;
    auto it = wzory[i].globalMatch(tekst);
    while (it.hasNext()) {
      const auto m = it.next();
      if (m.lastCapturedIndex() >= 1 &&
          SlowaNieMeskie.contains(m.captured(m.lastCapturedIndex()), Qt::CaseInsensitive))
        continue;
      znalezione << QString::fromUtf8(WzoryMeskie[i].Opis) + ": „" + m.captured(0) + "”";
    }
  }
  return znalezione;
}

TEST(TekstyOpisow, WzoryFormMeskichChwytajaTypowePrzyklady) {
  const QStringList meskie = {"W miłości jesteś wierny i zmysłowy.",
                              "Wcześnie nauczyłeś się tego.",
                              "Warto, byś sam wybierał moment.",
                              "Mógłbyś więcej.",
                              "Bywasz zbyt bezpośredni.",
                              "Jesteś dobrym słuchaczem.",
                              "Możesz być bardzo lojalny.",
                              "Krytyka samego siebie.",
                              "Kochasz całym sobą.",
                              "Bywasz mediatorem.",
                              "Jesteś romantykiem.",
                              "Możliwe, że musiałeś dorosnąć.",
                              "Czujesz się ograniczany.",
                              "Odbierają cię jako zdystansowanego.",
                              "Stajesz się przywódcą."};
  const QStringList neutralne = {"W miłości dochowujesz wierności.",
                                 "Jesteś przy tym spokojna osoba.",
                                 "Ten sam stopień.",
                                 "Warto pozwolić sobie na odpoczynek.",
                                 "Jesteś kimś, kto słucha.",
                                 "Jesteś oknem na świat.",
                                 "Łucznik trafia w sam środek tarczy."};
  for (const auto& z : meskie)
    EXPECT_FALSE(FormyMeskie(z).isEmpty()) << z.toStdString();
  for (const auto& z : neutralne)
    EXPECT_EQ(FormyMeskie(z).join("; ").toStdString(), "");
}

// Deliberate exceptions: the phrase is about a thing, not the reader.
// None is needed at present; the list and its check stay for the next one.
const QStringList WyjatkiMeskie = {};

// The comparison texts speak of the other person as "druga osoba" or "druga
// strona"; "partner" would make every reader's partner a man.
TEST(TekstyOpisow, PorownanieBezPartneraWRodzajuMeskim) {
  const QRegularExpression partner(QStringLiteral("\\bpartner(?:a|owi|em|ze)?\\b"),
                                   QRegularExpression::CaseInsensitiveOption);
  ASSERT_TRUE(QStringLiteral("bywa dla partnera oparciem").contains(partner));
  ASSERT_FALSE(QStringLiteral("miejsce partnerstwa, partnerka").contains(partner));
  int sprawdzonych = 0;
  for (const auto& t : Dostarczone().Tabele) {
    if (t.Nazwa != "APorown" && t.Nazwa != "DomyPorown")
      continue;
    for (const auto& r : t.Rekordy) {
      ++sprawdzonych;
      const auto m = partner.match(r.Tekst);
      EXPECT_FALSE(m.hasMatch()) << r.Miejsce.toStdString() << " " << m.captured(0).toStdString();
    }
  }
  EXPECT_EQ(sprawdzonych, 702 + 144);
}

TEST(TekstyOpisow, CzytelnikBezFormMeskich) {
  int wyjatkowUzytych = 0;
  for (const auto& t : Dostarczone().Tabele) {
    for (const auto& r : t.Rekordy) {
      QString tekst = r.Tekst;
      for (const auto& w : WyjatkiMeskie)
        if (tekst.contains(w)) {
          tekst.remove(w);
          ++wyjatkowUzytych;
        }
      for (const auto& f : FormyMeskie(tekst))
        ADD_FAILURE() << r.Miejsce.toStdString() << " " << f.toStdString();
    }
  }
  // An exception that no text needs any more leaves the list.
  EXPECT_EQ(wyjatkowUzytych, WyjatkiMeskie.size());
}

// --- the reading rules of opisy --sprawdz --------------------------------------

using wiersz_polecen::SprawdzTabele;
using wiersz_polecen::TWierszeOpisow;

QStringList Klucze(const std::vector<wiersz_polecen::TUwagaKlucza>& uwagi) {
  QStringList l;
  for (const auto& u : uwagi)
    l << TekstKlucza(u.Klucz) + " " + u.Tresc;
  return l;
}

// Frequent phrases as "phrase count; phrase count".
std::string TekstFraz(const std::vector<wiersz_polecen::TCzestaFraza>& lista) {
  QStringList t;
  for (const auto& f : lista)
    t << f.Fraza + QString(" %1").arg(f.Tekstow);
  return t.join("; ").toStdString();
}

TEST(RegulyLektury, FrazaWPonadPieciuProcentachTekstowBezNazw) {
  // Forty texts: a phrase in two of them is at the limit (5 %), in three over it.
  TWierszeOpisow w;
  for (int p = 1; p <= 4; ++p)
    for (int z = 1; z <= 10; ++z)
      w[{p, z}] = QString("Tekst %1-%2.").arg(p).arg(z);
  w[{1, 1}] += " Dobrze sprawdzasz się w pracy.";
  w[{1, 2}] += " Dobrze sprawdzasz się w pracy zespołowej.";
  w[{1, 3}] += " Tak czy inaczej, dobrze sprawdzasz się w szkole.";
  w[{2, 1}] += " Twoje Słońce w domu partnera świeci.";
  w[{2, 2}] += " Twoje Słońce w domu partnera grzeje.";
  w[{2, 3}] += " Twoje Słońce w domu partnera, jak zawsze.";
  w[{3, 1}] += " Warto mówić wprost. Mówić wprost warto.";
  w[{3, 2}] += " Warto mówić. Wprost warto.";
  w[{3, 3}] += " Warto mówić; wprost warto!";
  w[{4, 1}] += " Przy półkwadracie i półtorakwadracie bywa ostro.";
  w[{4, 2}] += " Przy półkwadracie i półtorakwadracie bywa ostro.";
  w[{4, 3}] += " Przy półkwadracie i półtorakwadracie bywa ostro.";
  const auto s = SprawdzTabele("pwz", w);
  ASSERT_EQ(s.Tekstow, 40);
  QStringList frazy;
  for (const auto& f : s.CzesteFrazy)
    frazy << f.Fraza + QString(" %1").arg(f.Tekstow);
  // Phrases with a name of a point, a house or an aspect (in any case), and
  // words across a sentence's end, do not count.
  EXPECT_EQ(frazy.join("; ").toStdString(), "dobrze sprawdzasz się w 3");
  EXPECT_FALSE(s.BezUwag());

  // Nine texts (the node's table): a phrase of one text repeats nothing, one
  // in two texts is over the share.
  TWierszeOpisow male;
  const char* const slowa[] = {"Jeden", "Dwa",    "Trzy",  "Cztery",  "Pięć",
                               "Sześć", "Siedem", "Osiem", "Dziewięć"};
  for (int t = 1; t <= 9; ++t)
    male[{t}] = QString::fromUtf8(slowa[t - 1]) + QStringLiteral(" śpi.");
  EXPECT_TRUE(SprawdzTabele("TranzytyWezla", male).CzesteFrazy.empty());
  male[{2}] += " Warto mówić wprost o tym.";
  male[{3}] += " Warto mówić wprost o sobie.";
  const auto m = SprawdzTabele("TranzytyWezla", male);
  ASSERT_EQ(m.CzesteFrazy.size(), 1u);
  EXPECT_EQ(m.CzesteFrazy[0].Fraza.toStdString(), "warto mówić wprost o");
  EXPECT_EQ(m.CzesteFrazy[0].Tekstow, 2);
}

TEST(RegulyLektury, OtwarcieIZamkniecieWPonadPieciuProcentachTekstow) {
  // Forty texts: an opening or a closing shared by two is at the limit (5 %),
  // by three over it; one with a name of the key does not count.
  TWierszeOpisow w;
  for (int p = 1; p <= 4; ++p)
    for (int z = 1; z <= 10; ++z)
      w[{p, z}] = QString("Zdanie numer %1 o %2. Inny koniec %1 i %2.").arg(p * 10 + z).arg(z);
  for (int z = 1; z <= 3; ++z) {
    w[{1, z}] = QString("Osoba z Marsem działa %1. %1 dni mija.").arg(z);
    w[{2, z}] = QString("Merkury mówi %1. Słońce świeci.\n\rTrwa to kilka dni.").arg(z);
    w[{3, z}] = QString("Kwadratura i opozycja %1 bywają ostre; a potem trwa.").arg(z);
  }
  w[{4, 1}] = "Druga osoba słucha. Ten czas mija szybko.";
  w[{4, 2}] = "Druga osoba słucha, zawsze. Ten czas minie.";
  const auto s = SprawdzTabele("APorown", w);
  ASSERT_EQ(s.Tekstow, 40);
  const auto opis = TekstFraz;
  // "zdanie numer" opens all the others; "inny koniec" closes them.
  EXPECT_EQ(opis(s.CzesteOtwarcia), "zdanie numer 29; osoba z 3");
  EXPECT_EQ(opis(s.CzesteZamkniecia), "inny koniec 29; trwa to 3");
  EXPECT_FALSE(s.BezUwag());
  EXPECT_EQ(wiersz_polecen::OtwarcieIZamkniecie("Tak. Jedno słowo za mało? Koniec zdania tu!"),
            std::make_pair(QString("jedno słowo"), QString("koniec zdania")));

  // In a table of twenty, two alike are no formula.
  TWierszeOpisow maly;
  for (int z = 1; z <= 20; ++z)
    maly[{1, z}] = QString("Słowo %1 zaczyna. Kończy %1 tekst.").arg(z);
  maly[{1, 1}] = "Ten etap trwa. Trwa to rok.";
  maly[{1, 2}] = "Ten etap mija. Trwa to dwa lata.";
  const auto m = SprawdzTabele("Progresje", maly);
  EXPECT_TRUE(m.CzesteOtwarcia.empty() && m.CzesteZamkniecia.empty())
      << wiersz_polecen::TekstSprawdzenia(m).toStdString();
}

TEST(RegulyLektury, OtwarcieKazdegoZdaniaWPonadPieciuProcentachTekstow) {
  // Forty texts: the start of any sentence, not only the first and the last,
  // shared by three texts is a formula a reading meets; twice in one text
  // counts once; a name of the key does not count, a role of the comparison
  // ("Osoba z Marsem…" three times) does.
  TWierszeOpisow w;
  for (int p = 1; p <= 4; ++p)
    for (int z = 1; z <= 10; ++z)
      w[{p, z}] = QString("Słowo %1 zaczyna. Zdanie %1 środka. Kończy %1 tekst.").arg(p * 10 + z);
  for (int z = 1; z <= 3; ++z) {
    w[{1, z}].replace(QString("Zdanie %1").arg(10 + z), "W miłości bywasz stały");
    w[{2, z}].replace(QString("Zdanie %1").arg(20 + z), QString("Osoba z Marsem %1").arg(z));
    w[{3, z}].replace(QString("Zdanie %1").arg(30 + z), QString("Druga osoba %1").arg(z));
    w[{4, z}].replace(QString("Zdanie %1").arg(40 + z), QString("Twój Merkury %1").arg(z));
  }
  w[{1, 4}] += " W miłości bywasz czuły. W miłości też.";
  w[{1, 5}] += " Masz talent do liczb.";
  w[{1, 6}] += " Masz talent do słów.";
  const auto s = SprawdzTabele("APorown", w);
  EXPECT_EQ(TekstFraz(s.CzesteOtwarciaZdan), "w miłości 4; druga osoba 3; osoba z 3");
  EXPECT_FALSE(s.BezUwag());
  EXPECT_EQ(wiersz_polecen::OtwarciaZdan("Tak. W domu bywa. Masz dar; masz dar! Przy osobie z "
                                         "Wenus\n\rłatwo. Łatwo wam… Merkury mówi."),
            (std::vector<QString>{"masz dar", "przy osobie", "łatwo wam"}));
}

TEST(RegulyLektury, FrazaZJednymDowolnymSlowem) {
  // "To dobry układ dla…", "To pomyślny układ dla…": a formula whose second
  // word changes is still one; three of forty texts are over the share, a
  // role of the comparison or a name among the four words does not count.
  TWierszeOpisow w;
  for (int a = 1; a <= 4; ++a)
    for (int b = 1; b <= 10; ++b)
      w[{a, b, 1}] = QString("Zdanie %1 tu.").arg(a * 100 + b);
  const char* const przymiotniki[] = {"dobry", "pomyślny", "przyjazny"};
  for (int b = 1; b <= 3; ++b) {
    w[{1, b, 1}] += QString(" To %1 układ dla par.").arg(QString::fromUtf8(przymiotniki[b - 1]));
    w[{2, b, 1}] += QString(" Osoba %1 przy osobie z Marsem.").arg(b);
    w[{3, b, 1}] += QString(" Słońce %1 świeci tu ciepło.").arg(b);
  }
  const auto s = SprawdzTabele("APorown", w);
  EXPECT_EQ(TekstFraz(s.CzesteFrazyZLuka), "to … układ dla 3");
  EXPECT_FALSE(s.BezUwag());
  EXPECT_EQ(wiersz_polecen::FrazyZLukaTekstu("Ala ma kota, psa. Raz dwa"),
            (std::vector<QString>{"ala … kota psa"}));
}

TEST(RegulyLektury, FormulaWTekstachJednegoDomu) {
  // Three planets in the fifth house are read one after another: a sentence
  // start or a four-word phrase in three texts of one house is a formula,
  // however rare in the whole table; the same in three different houses is not.
  TWierszeOpisow w;
  for (int p = 1; p <= 10; ++p)
    for (int d = 1; d <= 12; ++d)
      w[{p, d}] = QString("Słowo %1 zaczyna. Kończy %1 tekst.").arg(p * 100 + d);
  for (int p : {1, 4, 9})
    w[{p, 5}] += QString(" W miłości %1 bywasz czuły.").arg(p);
  for (int p : {2, 3})
    w[{p, 11}] += QString(" Plany %1: marzenia i plany na przyszłość.").arg(p);
  w[{7, 11}] += " Twoje marzenia i plany na przyszłość.";
  for (int d : {1, 2, 3})
    w[{6, d}] += " Ciepło domu i bliskich.";
  const auto s = SprawdzTabele("pwd", w);
  QStringList t;
  for (const auto& f : s.FormulyGrup)
    t << QString("%1 %2 %3").arg(f.Grupa).arg(f.Fraza).arg(f.Tekstow);
  EXPECT_EQ(t.join("; ").toStdString(),
            "5 w miłości 3; 11 i plany na przyszłość 3; 11 marzenia i plany na 3");
  EXPECT_FALSE(s.BezUwag());
  // The aspect tables have no groups.
  TWierszeOpisow a;
  for (int b = 2; b <= 4; ++b)
    a[{1, b, 1}] = "W miłości bywa ciepło.";
  EXPECT_TRUE(SprawdzTabele("APorown", a).FormulyGrup.empty());
}

TEST(RegulyLektury, ZaimekWielkaLiteraTylkoNaPoczatkuZdania) {
  TWierszeOpisow w = {
      {{1, 1}, "Twoja wola jest silna. Ty decydujesz."},
      {{1, 2}, "Mówisz „Ty pierwszy” i ustępujesz.\n\rTwój dom jest otwarty."},
      {{1, 3}, "Masz w sobie coś, co Twoi bliscy lubią, i to, co Ciebie cieszy."},
      {{1, 4}, "Wola jest tu silna – Twoja wola."},
  };
  const auto s = SprawdzTabele("pwd", w);
  EXPECT_EQ(Klucze(s.WielkieLitery).join("; ").toStdString(), "1 3 Ciebie; 1 4 Twoja");
}

TEST(RegulyLektury, StopienNaGranicyBezStronyKtorejNieWidac) {
  const struct {
    int Stopien;
    const char* Tekst;
    bool Uwaga;
  } przypadki[] = {
      {30, "Pierwszy stopień Byka to chwila spokoju.", true},
      {31, "Na pierwszym stopniu znaku ziemia mięknie.", true},
      {59, "Ostatni stopień Byka leży przy Plejadach.", true},
      {58, "Przedostatni stopień Byka to wóz na targ.", true},
      {30, "Tu ogień Barana gaśnie w ziemi Byka.", false},
      {40, "Tu otwiera się druga dekada Byka.", true},
      {40, "Druga dekada, pod wpływem Merkurego, otwiera się rozumem.", true},
      {40, "Tu kończy się wiosna.", false},
      {40, "Druga dekada znaku zaczyna się tu.", true},
      {41, "Tu otwiera się druga dekada Byka.", false},
      {60, "Zaczyna się znak powietrza.", true},
      {60, "Na początku znaku wszystko kwitnie.", true},
      {90, "Najdłuższy dzień roku, po którym światło ubywa.", false},
      {50, "Kończy się tu druga dekada.", true},
      {52, "Dekada dobiega końca.", false},
  };
  for (const auto& p : przypadki) {
    const auto s = SprawdzTabele("Stopnie", {{{p.Stopien}, QString::fromUtf8(p.Tekst)}});
    EXPECT_EQ(!s.ProgiStopni.empty(), p.Uwaga) << p.Stopien << " " << p.Tekst;
  }
}

TEST(RegulyLektury, TekstStopniaNieNazywaPlanety) {
  // Read under the heading of whichever point stands there.
  const TWierszeOpisow w = {
      {{35}, "Wenus dodaje tu zmysłu muzyki."},
      {{36}, "Pierwsza, marsowa dekada i Merkurego spryt."},
      {{37}, "Tu woda wychodzi na słońce, a księżycowa noc jest jasna."},
      {{38}, "Jeśli masz tu planetę, twój głos koi."},
  };
  const auto s = SprawdzTabele("Stopnie", w);
  EXPECT_EQ(Klucze(s.PlanetyWStopniach).join("; ").toStdString(),
            "35 Wenus; 36 Merkurego; 38 planetę");
}

TEST(RegulyLektury, AspektMaAkapitKazdejRodzinyKtoraParaMozeUtworzyc) {
  // The reading prints the opening and one family's paragraph: every paragraph
  // after the opening needs its marker, every family the pair can form its
  // paragraph (the Sun and Mercury form no hard aspect).
  const QString pelny = QString::fromUtf8("Wstęp.\n\r[koniunkcja] Razem.\n\r[harmonijne] Zgoda.\n\r"
                                          "[napięte] Spór.");
  const struct {
    int A, B;
    const char* Tekst;
    const char* Uwagi;
  } przypadki[] = {
      {1, 2, "", ""},
      {1, 2, "Wstęp.\n\r[koniunkcja] Razem.\n\r[napięte] Spór.", "1 2 brak akapitu [harmonijne]"},
      {1, 3, "Wstęp.\n\r[koniunkcja] Razem.\n\r[harmonijne] Zgoda.", ""},
      {1, 3, "", "1 3 akapit [napięte], choć ta para takiego aspektu nie tworzy"},
      {4, 5, "Wstęp.\n\r[koniunkcja] Razem.\n\rZgoda.\n\r[napięte] Spór.",
       "4 5 akapitów bez znacznika rodziny: 1; 4 5 brak akapitu [harmonijne]"},
      {4, 5, "Wstęp.\n\r[koniunkcja] Razem.\n\r[łatwe] Zgoda.\n\r[napięte] Spór.",
       "4 5 nieznany znacznik [łatwe] (znane: [koniunkcja], [harmonijne], [napięte]); 4 5 brak "
       "akapitu [harmonijne]"},
      {13, 14, "Sam wstęp, bez akapitów rodzin.",
       "13 14 brak akapitu [koniunkcja]; 13 14 brak akapitu [harmonijne]; 13 14 brak akapitu "
       "[napięte]"},
  };
  for (const auto& p : przypadki) {
    const QString tekst = *p.Tekst ? QString::fromUtf8(p.Tekst) : pelny;
    const auto s = SprawdzTabele("Aspekty", {{{p.A, p.B}, tekst}});
    EXPECT_EQ(Klucze(s.AkapityAspektow).join("; ").toStdString(), p.Uwagi) << p.A << " " << p.B;
    EXPECT_EQ(s.BezUwag(), !*p.Uwagi) << p.A << " " << p.B;
    // The markers are no words of the reading: no capital in mid-sentence.
    EXPECT_TRUE(s.WielkieLitery.empty());
  }
}

TEST(RegulyLektury, AspektyBezFormulyWOtwarciachAkapitowIFrazachZNazwamiAspektow) {
  // Forty pairs: a family paragraph's first two words shared by three texts
  // are over 5 %, and so is a phrase naming an aspect (the heading names it).
  TWierszeOpisow w;
  int n = 0;
  for (int a = 1; a <= 10 && n < 40; ++a)
    for (int b = a + 1; b <= 14 && n < 40; ++b, ++n)
      w[{a, b}] = QString("Wstęp %1.\n\r[koniunkcja] Jeden %1 raz.\n\r[harmonijne] Dwa %1 razy."
                          "\n\r[napięte] Trzy %1 razy.")
                      .arg(n);
  for (const auto& k : {TKluczOpisu{1, 4}, TKluczOpisu{1, 5}, TKluczOpisu{1, 6}})
    w[k].replace(QString::fromUtf8("[napięte] Trzy"),
                 QString::fromUtf8("[napięte] Kwadratura i opozycja, słabiej też półkwadrat:"));
  const auto s = SprawdzTabele("Aspekty", w);
  ASSERT_EQ(s.Tekstow, 40);
  QStringList otwarcia, frazy;
  for (const auto& f : s.CzesteOtwarciaAkapitow)
    otwarcia << f.Fraza;
  for (const auto& f : s.CzesteFrazy)
    frazy << f.Fraza;
  EXPECT_EQ(otwarcia.join("; ").toStdString(), "kwadratura i");
  EXPECT_TRUE(frazy.contains("kwadratura i opozycja słabiej")) << frazy.join("; ").toStdString();
  EXPECT_FALSE(s.BezUwag());
  // In another table a phrase with an aspect's name names the key and counts not.
  EXPECT_TRUE(wiersz_polecen::FrazyTekstu("Kwadratura i opozycja, słabiej też.").empty());
  EXPECT_EQ(wiersz_polecen::FrazyTekstu("Kwadratura i opozycja, słabiej też.", true).size(), 2u);
}

TEST(RegulyLektury, ZdanieWspolneZnakowiIDomowiOTymSamymNumerze) {
  const TWierszeOpisow pwz = {
      {{7, 8}, "Dźwigasz ciężar cudzych tajemnic. Masz cierpliwość do trudnych spraw."},
      {{7, 9}, "Wierzysz powoli, ale trwale."},
  };
  const TWierszeOpisow pwd = {
      {{7, 8}, "Wspólne pieniądze wymagają umów. Masz  cierpliwość do trudnych spraw!"},
      {{7, 10}, "Wierzysz powoli, ale trwale."},
  };
  const auto wspolne = wiersz_polecen::WspolneZdaniaZnakuIDomu(pwz, pwd);
  EXPECT_EQ(Klucze(wspolne).join("; ").toStdString(), "7 8 masz cierpliwość do trudnych spraw");
}

TEST(RegulyLektury, FrazaWTekstachJednejPlanetyTranzytu) {
  // A year's calendar prints the texts of the Sun, Mercury, Venus and Mars
  // one after another: a phrase in four of them is a formula, counted across
  // the tables keyed by the transiting planet; the same phrase under four slow
  // planets is not, nor a phrase with a name, nor one in a table the calendar
  // reads apart.
  TWierszeOpisow tranzyty, domy, znaki, solariusz;
  for (int p : {1, 3, 4})
    for (int n = 1; n <= 10; ++n)
      tranzyty[{p, n, 1}] = QString("Tekst %1 planety. Nic więcej.").arg(p * 100 + n);
  for (int n : {1, 2})
    tranzyty[{1, n, 1}] += QString::fromUtf8(" Trwa to dwa, trzy dni.");
  tranzyty[{4, 1, 1}] += QString::fromUtf8(" Trwa to dwa, trzy dni.");
  domy[{5, 5}] = QString::fromUtf8("W domu piątym. Trwa to dwa, trzy dni.");
  for (int p : {6, 7, 8, 9})
    znaki[{p, 2}] = QString::fromUtf8("Zmiana. Trwa to dwa, trzy dni.");
  for (int n : {4, 5, 6, 7})
    tranzyty[{3, n, 1}] += QString::fromUtf8(" Merkury mija Słońce szybko.");
  for (int x = 1; x <= 4; ++x)
    solariusz[{1, x}] = QString::fromUtf8("Rok. Trwa to dwa, trzy dni.");
  const auto formuly = wiersz_polecen::FormulyPlanetTranzytu({{"Tranzyty", &tranzyty},
                                                              {"TranzytyDomy", &domy},
                                                              {"TranzytyZnaki", &znaki},
                                                              {"Solariusz", &solariusz}});
  QStringList t;
  for (const auto& f : formuly)
    t << QString("%1 %2 %3").arg(f.Grupa).arg(f.Fraza).arg(f.Tekstow);
  EXPECT_EQ(t.join("; ").toStdString(), "0 to dwa trzy dni 4; 0 trwa to dwa trzy 4");
}

TEST(RegulyLektury, DostarczoneTekstyPrzestrzegajaRegul) {
  std::map<QString, TWierszeOpisow> tabele;
  for (const auto& t : Dostarczone().Tabele) {
    tabele[t.Nazwa] = kartoteka::WierszeTabeli(t);
    const auto s = SprawdzTabele(t.Nazwa, tabele[t.Nazwa]);
    EXPECT_TRUE(s.BezUwag()) << wiersz_polecen::TekstSprawdzenia(s).toStdString();
  }
  const auto wspolne = wiersz_polecen::WspolneZdaniaZnakuIDomu(tabele["pwz"], tabele["pwd"]);
  EXPECT_TRUE(wspolne.empty()) << wiersz_polecen::TekstWspolnychZdan(wspolne).toStdString();
  std::map<QString, const TWierszeOpisow*> wskazania;
  for (const auto& [nazwa, wiersze] : tabele)
    wskazania[nazwa] = &wiersze;
  const auto formuly = wiersz_polecen::FormulyPlanetTranzytu(wskazania);
  EXPECT_TRUE(formuly.empty()) << wiersz_polecen::TekstFormulPlanet(formuly).toStdString();
  const auto miary = wiersz_polecen::ZmierzCzytania(wskazania);
  EXPECT_EQ(miary.Czytan, wiersz_polecen::CzytanMiar);
  EXPECT_TRUE(miary.BezUwag()) << wiersz_polecen::TekstMiarCzytan(miary).toStdString();
}

// --- the measures of whole readings ------------------------------------------

TEST(MiaryCzytan, SlowaWspolneIRadaNaKoncu) {
  using wiersz_polecen::KonczySieRada;
  using wiersz_polecen::SlowaWspolneTekstom;
  // One idea in three words of one stem, names and short words aside.
  EXPECT_EQ(SlowaWspolneTekstom({"Cierpliwość buduje dom.", "Cierpliwie czekasz na swoje.",
                                 "Słońce i Księżyc, nic wspólnego."}),
            1);
  EXPECT_EQ(SlowaWspolneTekstom({"Słońce w Baranie.", "Słońce w domu."}), 0);
  EXPECT_EQ(SlowaWspolneTekstom({"Odwaga i zapał.", "Odwaga, odwaga, odwaga."}), 1);
  const struct {
    const char* Akapit;
    bool Rada;
  } przypadki[] = {
      {"Masz dar słuchania. Warto z niego korzystać.", true},
      {"Masz dar słuchania. Pomaga ci w tym cisza.", true},
      {"Masz dar słuchania. Dobrze, gdy masz też czas.", true},
      {"Masz dar słuchania. Lekcją jest cierpliwość.", true},
      {"Masz dar słuchania. Ludzie chętnie ci się zwierzają.", false},
      {"Warto słuchać. Ludzie chętnie ci się zwierzają.", false},
      {"", false},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(KonczySieRada(QString::fromUtf8(p.Akapit)), p.Rada) << p.Akapit;
}

// A reading built from texts that all end in advice and say "tu" twice, with a
// portrait that repeats them, is over every limit; the same reading without
// them is under.
TEST(MiaryCzytan, CzytaniaZTikamiPrzekraczajaLimity) {
  auto tabele = [](const QString& pwz, const QString& pwd) {
    std::map<QString, TWierszeOpisow> t;
    for (int p = 1; p <= 10; ++p)
      for (int z = 1; z <= 12; ++z) {
        t["pwz"][{p, z}] = pwz;
        t["pwd"][{p, z}] = pwd;
      }
    for (int s = 0; s <= 359; ++s)
      t["Stopnie"][{s}] = QString::fromUtf8("Stopień numer %1.").arg(s);
    return t;
  };
  auto zPortretem = [](std::map<QString, TWierszeOpisow> t, const QString& dominanta) {
    for (int p = 1; p <= 10; ++p)
      t["Dominanta"][{p}] = dominanta;
    return t;
  };
  const auto zTikami = zPortretem(
      tabele(QString::fromUtf8("Tu masz odwagę, zapał, energię i wytrwałość. Zdarza się, że tu "
                               "tracisz cierpliwość. Warto odpocząć."),
             QString::fromUtf8("Odwagę, zapał, energię i wytrwałość widać w pracy. Warto dbać o "
                               "cierpliwość.")),
      QString::fromUtf8("Masz odwagę, zapał, energię i wytrwałość, a w pracy widać je zawsze."));
  const auto bez = tabele(QString::fromUtf8("Działasz szybko i odważnie."),
                          QString::fromUtf8("Praca daje ci pole do działania przy ludziach."));
  for (const auto* przypadek : {&zTikami, &bez}) {
    std::map<QString, const TWierszeOpisow*> w;
    for (const auto& [nazwa, wiersze] : *przypadek)
      w[nazwa] = &wiersze;
    const auto m = wiersz_polecen::ZmierzCzytania(w, 3, 7);
    ASSERT_EQ(m.Czytan, 3) << m.Bledy.join("; ").toStdString();
    ASSERT_EQ(m.Miary.size(), 6u);
    for (const auto& x : m.Miary)
      EXPECT_EQ(x.Przekroczona(), przypadek == &zTikami)
          << x.Nazwa.toStdString() << " " << x.Wartosc;
    // The portrait is the dominant planet's text (twelve words, and one more
    // sentence when it rules the chart too), or nothing.
    if (przypadek == &zTikami)
      EXPECT_GE(m.SlowaPortretuOd, 12);
    else
      EXPECT_EQ(m.SlowaPortretuDo, 0);
  }
}

// --- kosmotyp-oblicz opisy ---------------------------------------------------

const auto Opisy = testy_cli::Polecenie("opisy");

TEST(PolecenieOpisy, ZrodlaZBrakamiPowtorzeniamiIBledami) {
  QTemporaryDir tmp;
  ASSERT_TRUE(QDir().mkpath(tmp.filePath("pwz")));
  {
    QFile f(tmp.filePath("pwz/a.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray t;
    for (int p = 1; p <= 10; ++p)
      for (int z = 1; z <= 12; ++z)
        if (!(p == 3 && z == 7))
          t += QString("@ %1 %2\nTekst %1-%2.\n").arg(p).arg(z).toUtf8();
    t.replace("Tekst 10-12.", "Tekst 10-11.");
    f.write(t);
  }
  auto w = Opisy({"--sprawdz", "--zrodla", tmp.path().toStdString()});
  EXPECT_EQ(w.Kod, 1) << w.Bledy;
  EXPECT_NE(w.Wy.find("pwz: wierszy 119, kluczy programu 120, bez tekstu 1, powtórzonych "
                      "tekstów 1, długość od 10 do 12 znaków\n  bez tekstu: 3 7\n  ten sam tekst: "
                      "10 11; 10 12\n"),
            std::string::npos)
      << w.Wy;
  EXPECT_NE(w.Wy.find("APorown: wierszy 0, kluczy programu 1296, bez tekstu 1296"),
            std::string::npos);
  EXPECT_NE(w.Wy.find("Tranzyty: wierszy 0, kluczy programu 540, bez tekstu 540, powtórzonych "
                      "tekstów 0\n"),
            std::string::npos)
      << w.Wy;

  {
    QFile f(tmp.filePath("pwz/b.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Zgubiony akapit.\n");
  }
  w = Opisy({"--zrodla", tmp.path().toStdString(), "--sprawdz"});
  EXPECT_EQ(w.Kod, 1);
  EXPECT_NE(w.Wy.find("błąd: pwz/b.txt:1: tekst przed pierwszym nagłówkiem"), std::string::npos)
      << w.Wy;
}

TEST(PolecenieOpisy, BazaKataloguDanychIBledneOpcje) {
  QTemporaryDir tmp;
  const auto w = Opisy({"--sprawdz", "--dane", tmp.filePath("dane").toStdString()});
  // A new data directory gets every delivered text.
  EXPECT_EQ(w.Kod, 0) << w.Bledy << w.Wy;
  for (const auto& def : kartoteka::TabeleOpisow)
    EXPECT_NE(w.Wy.find(std::string(def.Nazwa) + ": wierszy "), std::string::npos) << w.Wy;
  EXPECT_NE(w.Wy.find("Stopnie: wierszy 361, kluczy programu 361, bez tekstu 0"), std::string::npos)
      << w.Wy;

  EXPECT_EQ(Opisy({}).Kod, 2);
  EXPECT_EQ(Opisy({"--sprawdz", "--dane"}).Kod, 2);
  EXPECT_EQ(Opisy({"--sprawdz", "--dane", "a", "--zrodla", "b"}).Kod, 2);
  EXPECT_EQ(Opisy({"--sprawdz", "--zrodla", tmp.filePath("nie-ma").toStdString()}).Kod, 1);
}

} // namespace

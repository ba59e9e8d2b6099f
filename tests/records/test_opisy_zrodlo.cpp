// The source format of the description texts, and the store keeping its
// description tables at the texts it is given.
#include "aktualizacja_opisow.h"
#include "katalog_testowy.h"
#include "magazyn.h"
#include "opisy.h"
#include "opisy_zrodlo.h"
#include "schemat.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kartoteka {
namespace {

using testy::Otworz;

// Looks up a table's definition by comparing each Nazwa with nazwa as QString. An unknown name
// does not fail: it falls back to the first definition, so a misspelt table name in a case would
// be parsed by the first table's rules.
const TTabelaOpisowDef& Def(const char* nazwa) {
  for (const TTabelaOpisowDef& d : TabeleOpisow)
    if (QString(d.Nazwa) == nazwa)
      return d;
  return TabeleOpisow[0];
}

// Holds one parse result: the table filled by ParsujPlikOpisow and every error message it
// reported, so a test can check both.
struct TParsowanie {
  TTabelaOpisow Tabela;
  QStringList Bledy;
};

// Parses tresc as the single file "<tabela>/a.txt" of that table, so errors and Miejsce read like
// "pwz/a.txt:3". The content goes in as raw bytes, so the parser does the UTF-8 decoding itself,
// which the "UTF-8" case below relies on.
TParsowanie Parsuj(const char* tabela, const QByteArray& tresc) {
  TParsowanie p;
  p.Tabela.Nazwa = tabela;
  ParsujPlikOpisow(Def(tabela), QString("%1/a.txt").arg(tabela), tresc, p.Tabela, p.Bledy);
  return p;
}

TEST(ZrodloOpisow, RekordyZAkapitamiKomentarzamiIPustymiLiniami) {
  // Lines starting with "#" and text after " #" on a header are comments. A blank line separates
  // paragraphs, and the blank lines before a header end the record. "\r\n" and surrounding spaces
  // must not leak into the text.
  const auto p = Parsuj("pwz", "# Słońce\n"
                               "\n"
                               "@ 1 5  # Słońce w Lwie\n"
                               "Pierwszy akapit.\n"
                               "\n"
                               "  Drugi akapit.  \r\n"
                               "\n"
                               "@ 10 12\n"
                               "Jedyny.\n");
  ASSERT_TRUE(p.Bledy.isEmpty()) << p.Bledy.join('\n').toStdString();
  ASSERT_EQ(p.Tabela.Rekordy.size(), 2u);
  EXPECT_EQ(p.Tabela.Rekordy[0].Klucz, (TKluczOpisu{1, 5}));
  // Two paragraphs are joined by "\n\r". The indentation, trailing spaces and carriage return of "
  // Drugi akapit.  \r\n" are all trimmed.
  EXPECT_EQ(p.Tabela.Rekordy[0].Tekst, QString("Pierwszy akapit.\n\rDrugi akapit."));
  EXPECT_EQ(p.Tabela.Rekordy[0].Miejsce, QString("pwz/a.txt:3"));
  EXPECT_EQ(p.Tabela.Rekordy[1].Klucz, (TKluczOpisu{10, 12}));
  EXPECT_EQ(p.Tabela.Rekordy[1].Tekst, QString("Jedyny."));

  // An aspect text keeps its family markers: the reading picks a paragraph by them.
  const auto a = Parsuj("Aspekty", "@ 1 2\nWstęp.\n[koniunkcja] Razem.\n[napięte] Spór.\n");
  ASSERT_TRUE(a.Bledy.isEmpty()) << a.Bledy.join('\n').toStdString();
  // fromUtf8 is needed because the literal holds Polish letters; QString built from a plain char*
  // is taken as UTF-8 too, but this keeps the intent explicit.
  EXPECT_EQ(a.Tabela.Rekordy.at(0).Tekst,
            QString::fromUtf8("Wstęp.\n\r[koniunkcja] Razem.\n\r[napięte] Spór."));
  // Markers mean nothing in another table.
  EXPECT_TRUE(Parsuj("pwz", "@ 1 1\n[trudne] Tekst.\n").Bledy.isEmpty());
}

TEST(ZrodloOpisow, BledyZapisuWskazujaWiersz) {
  // Each case names a table, gives a file's content, and gives a fragment that must appear in the
  // first error reported.
  struct TPrzypadek {
    const char* Tabela;
    QByteArray Tresc;
    const char* Fragment; // of the first error
  };
  // Cases cover a missing header, a header with too few or non-numeric numbers, and key ranges per
  // table. They also cover key order rules for pair tables, empty records and the Moon's missing
  // transits. They end with portrait placeholders, invalid UTF-8 and aspect family markers.
  const TPrzypadek przypadki[] = {
      {"pwz", "Bez nagłówka.\n@ 1 1\nTekst.\n", "pwz/a.txt:1: tekst przed pierwszym"},
      {"pwz", "@ 1\nTekst.\n", "pwz/a.txt:1: nagłówek „@ 1” nie podaje 2 liczb"},
      {"pwz", "@ 1 x\nTekst.\n", "nie podaje 2 liczb"},
      {"pwz", "@ 11 1\nTekst.\n", "klucz IdPlanety spoza zakresu 1..10"},
      {"pwd", "@ 1 13\nTekst.\n", "klucz NrDomu spoza zakresu 1..12"},
      {"Stopnie", "@ 360\nTekst.\n", "klucz Stopien spoza zakresu 0..359"},
      {"Aspekty", "@ 2 1\nTekst.\n", "niższy numer"},
      {"Aspekty", "@ 1 12\nTekst.\n", "punktu 12"},
      {"APorown", "@ 3 2 1\nTekst.\n", "wyższego numeru"},
      {"pwz", "@ 1 1\n\n@ 1 2\nTekst.\n", "pwz/a.txt:1: rekord bez tekstu"},
      {"Tranzyty", "@ 2 1 1\nTekst.\n", "nie ma tranzytu Księżyca"},
      {"TranzytyDomy", "@ 2 4\nTekst.\n", "nie ma tranzytu Księżyca"},
      {"Tranzyty", "@ 1 11 1\nTekst.\n", "punktem urodzeniowym"},
      {"Tranzyty", "@ 1 15 1\nTekst.\n", "klucz Punkt spoza zakresu 1..14"},
      {"Tranzyty", "@ 5 1 3\nTekst.\n", "aspekt to 1, 8, 10, 12 albo 16"},
      {"Tranzyty", "@ 5 1\nTekst.\n", "nie podaje 3 liczb"},
      {"Solariusz", "@ 4 1\nTekst.\n", "klucz Rodzaj spoza zakresu 1..3"},
      {"Progresje", "@ 3 1\nTekst.\n", "klucz Rodzaj spoza zakresu 1..2"},
      {"Progresje", "@ 1 13\nTekst.\n", "klucz Numer spoza zakresu 1..12"},
      {"Lunariusz", "@ 3 1\nTekst.\n", "klucz Rodzaj spoza zakresu 1..2"},
      {"TranzytyZnaki", "@ 2 1\nTekst.\n", "nie ma tranzytu Księżyca"},
      {"TranzytyPostoje", "@ 1 1\nTekst.\n", "klucz Planeta spoza zakresu 3..10"},
      {"TranzytyPostoje", "@ 5 3\nTekst.\n", "klucz Ruch spoza zakresu 1..2"},
      {"TranzytyWezla", "@ 2\nTekst.\n", "nie ma tranzytu Księżyca"},
      {"TranzytyKsiezyca", "@ 1 13\nTekst.\n", "znak lub dom ma numer 1..12"},
      {"TranzytyKsiezyca", "@ 4 12\nTekst.\n", "punktem urodzeniowym"},
      {"AspektyDrobne", "@ 8\nTekst.\n", "aspekt to 2, 4, 5, 7, 9, 11 albo 14"},
      {"TranzytyDrobne", "@ 10\nTekst.\n", "nie ma aspektów głównych"},
      // The portrait's tables: keys, and the placeholders the reading fills in.
      {"Rownowaga", "@ 3 4\nTekst.\n", "tryb ma numer 1..3"},
      {"Godnosci", "@ 9 2\nTekst.\n", "nie mają wywyższenia ani upadku"},
      {"WladcaWykresu", "@ 4\nTekst bez planety.\n",
       "WladcaWykresu/a.txt:1: brak znacznika {planeta}"},
      {"Recepcja", "@ 1\n{pierwsza}, {druga} i {trzecia}.\n", "nieznany znacznik {trzecia}"},
      {"Dyspozytor", "@ 11\nPętla.\n", "brak znacznika {planety}"},
      {"Dyspozytor", "@ 4\nWenus i {planety}.\n", "nieznany znacznik {planety}"},
      {"pwz", "@ 1 1\nZ\xff\xfe.\n", "UTF-8"},
      // The family markers of an aspect text.
      {"Aspekty", "@ 1 2\nWstęp.\n[trudne] Napięcie.\n",
       "Aspekty/a.txt:1: nieznany znacznik [trudne]"},
      {"Aspekty", "@ 1 2\n[koniunkcja] Razem.\n[napięte] Spór.\n", "pierwszy akapit to wstęp"},
      {"Aspekty", "@ 1 2\nWstęp.\n[napięte] Spór.\n[napięte] Kłótnia.\n",
       "znacznik [napięte] drugi raz"},
  };
  // Each case must yield at least one error. Only the first is checked, and only with contains, so
  // a fragment may be any part of the message.
  for (const TPrzypadek& p : przypadki) {
    const auto w = Parsuj(p.Tabela, p.Tresc);
    // ASSERT stops the test at the first case that parses cleanly, and printing its content shows
    // which one.
    ASSERT_FALSE(w.Bledy.isEmpty()) << p.Tresc.toStdString();
    EXPECT_TRUE(w.Bledy[0].contains(QString::fromUtf8(p.Fragment)))
        << w.Bledy[0].toStdString() << " / " << p.Fragment;
  }
}

// WierszeTabeli turns records into keyed rows. Degree 0 is stored again under 360. An APorown
// record is stored under both orders of its first two numbers.
TEST(ZrodloOpisow, StopienZeroTakzeJako360AAspektPorownWObuKierunkach) {
  // Each record gives a key, a text and an empty place.
  TTabelaOpisow stopnie{"Stopnie", {{{0}, "Początek.", ""}, {{359}, "Koniec.", ""}}};
  const auto s = WierszeTabeli(stopnie);
  // Two records make three rows: 0 also appears as 360.
  EXPECT_EQ(s.size(), 3u);
  EXPECT_EQ(s.at({360}), QString("Początek."));
  TTabelaOpisow porown{"APorown", {{{1, 1, 1}, "Te same.", ""}, {{2, 11, 10}, "Napięcie.", ""}}};
  const auto a = WierszeTabeli(porown);
  // {1,1,1} swapped is itself, so it makes one row. {2,11,10} makes two rows, {2,11,10} and
  // {11,2,10}, for three in all.
  EXPECT_EQ(a.size(), 3u);
  EXPECT_EQ(a.at({11, 2, 10}), QString("Napięcie."));
  EXPECT_EQ(a.at({2, 11, 10}), QString("Napięcie."));
}

// The fixture writes text files under the temporary directory's "opisy" folder, one subfolder per
// table.
class KatalogOpisow : public testy::TKatalogTestowy {
protected:
  // mkpath creates the table's folder first, since QFile will not create it. The file is closed
  // when f leaves scope, before any later read.
  void Zapisz(const QString& sciezka, const QByteArray& tresc) {
    const QString pelna = Tmp.filePath("opisy/" + sciezka);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pelna).path()));
    QFile f(pelna);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tresc);
  }
  // Returns the folder that CzytajOpisy reads.
  QString Opisy() const { return Tmp.filePath("opisy"); }
};

TEST_F(KatalogOpisow, PlikiWKolejnosciNazwIPowtorzonyKluczMiedzyPlikami) {
  // Written second-named first, so only sorting by file name puts 01-slonce.txt ahead of it.
  Zapisz("pwd/02-ksiezyc.txt", "@ 2 1\nDrugi plik.\n@ 1 4\nPowtórka.\n");
  Zapisz("pwd/01-slonce.txt", "@ 1 4\nPierwszy plik.\n");
  // A file not ending in .txt must be skipped. Otherwise its key 9 9 would add a fourth record or
  // an error.
  Zapisz("pwd/notatki.md", "@ 9 9\nTo nie jest plik tekstów.\n");
  auto z = CzytajOpisy(Opisy());
  ASSERT_TRUE(z.Ok()) << z.Blad().Komunikat;
  // One table per definition, including tables with no files at all.
  ASSERT_EQ(z->Tabele.size(), TabeleOpisow.size());
  const TTabelaOpisow& pwd = z->Tabele[2];
  ASSERT_EQ(pwd.Nazwa, QString("pwd"));
  // Three records: one from 01 and both from 02. The repeated key is still kept in Rekordy, but it
  // is reported as an error.
  ASSERT_EQ(pwd.Rekordy.size(), 3u);
  EXPECT_EQ(pwd.Rekordy[0].Tekst, QString("Pierwszy plik."));
  ASSERT_EQ(z->Bledy.size(), 1);
  EXPECT_EQ(z->Bledy[0], QString("pwd/02-ksiezyc.txt:3: ten sam klucz co w pwd/01-slonce.txt:1"));
  // The first text stays the one stored.
  EXPECT_EQ(WierszeTabeli(pwd).at({1, 4}), QString("Pierwszy plik."));

  // A directory that does not exist is an error, not an empty set.
  EXPECT_FALSE(CzytajOpisy(Tmp.filePath("nie-ma")).Ok());
}

// Skrot must be the same for two reads of unchanged files, and must differ once the content
// changes.
TEST_F(KatalogOpisow, WersjaZmieniaSieRazemZTrescia) {
  Zapisz("pwz/a.txt", "@ 1 1\nTekst.\n");
  const QByteArray przed = CzytajOpisy(Opisy())->Skrot;
  EXPECT_EQ(CzytajOpisy(Opisy())->Skrot, przed);
  Zapisz("pwz/a.txt", "@ 1 1\nTekst poprawiony.\n");
  EXPECT_NE(CzytajOpisy(Opisy())->Skrot, przed);
}

// --- the store ---------------------------------------------------------------

TZbiorOpisow Zbior(const QByteArray& skrot, const QString& slowo) {
  // Builds a set with one table per definition, in TabeleOpisow order. Each table gets records
  // whose text begins with slowo, so a test can tell which set the store holds. Keys fit each
  // table's ranges.
  TZbiorOpisow z;
  for (const TTabelaOpisowDef& d : TabeleOpisow)
    z.Tabele.push_back({d.Nazwa, {}});
  // Degree 0 expands to rows 0 and 360, plus 45, giving the three Stopnie rows counted later.
  z.Tabele[0].Rekordy = {{{0}, slowo + " stopnia zero.", ""}, {{45}, slowo + " 45.", ""}};
  z.Tabele[1].Rekordy = {{{1, 5}, slowo + " w znaku.", ""}};
  z.Tabele[2].Rekordy = {{{3, 7}, slowo + " w domu.", ""}};
  z.Tabele[3].Rekordy = {{{1, 14}, slowo + " aspektu.", ""}};
  z.Tabele[4].Rekordy = {{{11, 2}, slowo + " domu partnera.", ""}};
  // Key {2,5,12} is also stored as {5,2,12}. That gives APorown two rows, and lets the lookup with
  // 5, 2, 12 find this text.
  z.Tabele[5].Rekordy = {{{2, 5, 12}, slowo + " trygonu.", ""}};
  z.Tabele[6].Rekordy = {{{7, 14, 10}, slowo + " tranzytu.", ""}};
  z.Tabele[7].Rekordy = {{{10, 4}, slowo + " tranzytu przez dom.", ""}};
  z.Tabele[8].Rekordy = {{{3, 12}, slowo + " solariusza.", ""}};
  z.Tabele[9].Rekordy = {{{2, 8}, slowo + " progresji.", ""}};
  z.Tabele[10].Rekordy = {{{1, 4}, slowo + " lunariusza.", ""}};
  z.Tabele[11].Rekordy = {{{8, 11}, slowo + " wejścia w znak.", ""}};
  z.Tabele[12].Rekordy = {{{9, 1}, slowo + " postoju.", ""}};
  z.Tabele[13].Rekordy = {{{6}, slowo + " węzła.", ""}};
  z.Tabele[14].Rekordy = {{{5, 11}, slowo + " Księżyca.", ""}};
  z.Tabele[15].Rekordy = {{{9}, slowo + " kwintylu.", ""}};
  z.Tabele[16].Rekordy = {{{15}, slowo + " kwinkunksu w tranzycie.", ""}};
  // The portrait's tables, one text each (placeholders where the table asks for them).
  z.Tabele[17].Rekordy = {{{2, 3}, slowo + " braku powietrza.", ""}};
  // The placeholder is part of the text, as tables such as WladcaWykresu require.
  z.Tabele[18].Rekordy = {{{10}, slowo + " władcy: {planeta}.", ""}};
  z.Tabele[19].Rekordy = {{{11}, slowo + " pętli: {planety}.", ""}};
  z.Tabele[20].Rekordy = {{{5, 4}, slowo + " upadku Marsa.", ""}};
  z.Tabele[21].Rekordy = {{{1}, slowo + " recepcji: {pierwsza}, {druga}.", ""}};
  z.Tabele[22].Rekordy = {{{5}, slowo + " yodu: {planety}.", ""}};
  z.Tabele[23].Rekordy = {{{2}, slowo + " trygonu pary: {planety}.", ""}};
  z.Tabele[24].Rekordy = {{{7}, slowo + " dominującego Saturna.", ""}};
  z.Tabele[25].Rekordy = {{{2, 12}, slowo + " stellium: {planety}.", ""}};
  z.Tabele[26].Rekordy = {{{3}, slowo + " Merkurego bez aspektów.", ""}};
  // Skrot is the version the store compares with the one it holds. Tests give distinct values so a
  // change is seen.
  z.Skrot = skrot;
  return z;
}

// Opens the store with seeding off and z as the texts to install. Only z's address is passed, so z
// must live through the call. EXPECT rather than ASSERT lets the helper return a value. On failure
// it returns nullptr, for the caller's ASSERT_TRUE to stop.
std::unique_ptr<TMagazyn> OtworzZ(const QString& katalog, const TZbiorOpisow& z) {
  TOpcjeMagazynu opcje;
  opcje.Zasiej = false;
  opcje.ZbiorOpisow = &z;
  auto w = OtworzMagazyn(katalog, opcje);
  EXPECT_TRUE(w.Ok()) << w.Blad().Komunikat;
  return w ? std::move(*w) : nullptr;
}

// Returns the first column of the first row as an integer, or -1 if there is no row. A failed
// query is reported but does not stop the test.
long long Liczba(const TMagazyn& mag, const QString& sql) {
  QSqlQuery q(mag.Baza());
  EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
  return q.next() ? q.value(0).toLongLong() : -1;
}

// A successful lookup that finds no record gives an empty string through value_or. An error gives
// an empty string and a failed expectation.
QString Opis(const TOpis& o) {
  EXPECT_TRUE(o.Ok()) << o.Blad().Komunikat;
  return o ? o->value_or(QString()) : QString();
}

class MagazynOpisow : public testy::TKatalogTestowy {};

// The tables the fourth version of the schema adds.
const char* const TabeleWersji4[] = {"Tranzyty", "TranzytyDomy", "Solariusz", "Progresje"};
// And those of the tenth: the transit calendar's other events.
const char* const TabeleWersji10[] = {"TranzytyZnaki", "TranzytyPostoje", "TranzytyWezla",
                                      "TranzytyKsiezyca"};
const char* const TabeleWersji13[] = {"Rownowaga", "WladcaWykresu", "Dyspozytor",   "Godnosci",
                                      "Recepcja",  "Uklady",        "UkladyPorown", "Dominanta",
                                      "Stellium",  "BezAspektow"};

// A first start installs the texts. Reopening with the same Skrot installs nothing. A different
// Skrot replaces the texts while persons and places stay.
TEST_F(MagazynOpisow, PierwszyStartWypelniaNowszaWersjaZastepujeOsobyZostaja) {
  const TZbiorOpisow stare = Zbior("a1", "Stary opis");
  const TZbiorOpisow nowe = Zbior("b2", "Nowy opis");
  {
    auto mag = OtworzZ(Katalog(), stare);
    ASSERT_TRUE(mag);
    // A fresh database receives texts, so the flag is set.
    EXPECT_TRUE(mag->OpisyZastapione);
    // Degree 360 reads degree 0's text, through the row WierszeTabeli added.
    EXPECT_EQ(Opis(OpisStopnia(*mag, 360)), "Stary opis stopnia zero.");
    EXPECT_EQ(Opis(OpisAspektuPorown(*mag, 5, 2, 12)), "Stary opis trygonu.");
    QSqlQuery q(mag->Baza());
    // A place and a person are stored, so the later replacement can be shown not to touch them.
    ASSERT_TRUE(q.exec("INSERT INTO Miejsca (Nazwa, Dlugosc, Szerokosc, Rodzaj) "
                       "VALUES ('Kraków', -1197, 3004, 1)"));
    ASSERT_TRUE(q.exec("INSERT INTO Osoby (Nazwisko, Imie, Data, IdMiejsca) "
                       "VALUES ('Kowalska', 'Anna', '1980-05-17', 1)"));
  }
  {
    // Same set and same Skrot: nothing is replaced.
    auto mag = OtworzZ(Katalog(), stare);
    ASSERT_TRUE(mag);
    EXPECT_FALSE(mag->OpisyZastapione);
  }
  // A new Skrot means the texts are replaced.
  auto mag = OtworzZ(Katalog(), nowe);
  ASSERT_TRUE(mag);
  EXPECT_TRUE(mag->OpisyZastapione);
  EXPECT_EQ(Opis(OpisStopnia(*mag, 0)), "Nowy opis stopnia zero.");
  EXPECT_EQ(Opis(OpisStopnia(*mag, 360)), "Nowy opis stopnia zero.");
  EXPECT_EQ(Opis(OpisPlanetyWZnaku(*mag, 1, 5)), "Nowy opis w znaku.");
  EXPECT_EQ(Opis(OpisPlanetyWDomu(*mag, 3, 7)), "Nowy opis w domu.");
  EXPECT_EQ(Opis(OpisAspektu(*mag, 1, 14)), "Nowy opis aspektu.");
  EXPECT_EQ(Opis(OpisDomuPorown(*mag, 11, 2)), "Nowy opis domu partnera.");
  EXPECT_EQ(Opis(OpisAspektuPorown(*mag, 2, 5, 12)), "Nowy opis trygonu.");
  EXPECT_EQ(Opis(OpisTranzytu(*mag, 7, 14, 10)), "Nowy opis tranzytu.");
  EXPECT_EQ(Opis(OpisTranzytuPrzezDom(*mag, 10, 4)), "Nowy opis tranzytu przez dom.");
  EXPECT_EQ(Opis(OpisSolariusza(*mag, SolariuszKsiezycWDomu, 12)), "Nowy opis solariusza.");
  EXPECT_EQ(Opis(OpisProgresji(*mag, ProgresjaKsiezycWDomu, 8)), "Nowy opis progresji.");
  EXPECT_EQ(Opis(OpisLunariusza(*mag, LunariuszAscendentWZnaku, 4)), "Nowy opis lunariusza.");
  // The key {7,14,12} has no record, so the lookup succeeds with no text rather than failing.
  EXPECT_EQ(Opis(OpisTranzytu(*mag, 7, 14, 12)), "");
  // Stopnie holds 0, 360 and 45. The old texts are gone rather than added to.
  EXPECT_EQ(Liczba(*mag, "SELECT count(*) FROM Stopnie"), 3);
  EXPECT_EQ(Liczba(*mag, "SELECT count(*) FROM APorown"), 2);
  EXPECT_EQ(Liczba(*mag, "SELECT count(*) FROM Osoby WHERE Nazwisko = 'Kowalska'"), 1);
  EXPECT_EQ(Liczba(*mag, "SELECT count(*) FROM Miejsca"), 1);
  QSqlDatabase db = mag->Baza();
  // The stored version is now the new set's Skrot.
  EXPECT_EQ(*WersjaOpisowWBazie(db), QByteArray("b2"));
}

TEST_F(MagazynOpisow, PrzerwanaWymianaZostawiaPoprzednieTeksty) {
  const TZbiorOpisow stare = Zbior("a1", "Stary opis");
  { ASSERT_TRUE(OtworzZ(Katalog(), stare)); }
  // A text the schema refuses (Aspekty requires one) stops the replacement
  // after three tables have already been rewritten.
  TZbiorOpisow zepsute = Zbior("c3", "Nowy opis");
  // The empty text is refused only when Aspekty is written, after earlier tables have already been
  // rewritten.
  zepsute.Tabele[3].Rekordy[0].Tekst = QString();
  TOpcjeMagazynu opcje;
  opcje.Zasiej = false;
  opcje.ZbiorOpisow = &zepsute;
  // Opening fails. The checks below show the earlier texts survive the aborted replacement.
  EXPECT_FALSE(OtworzMagazyn(Katalog(), opcje).Ok());
  // Format errors are refused before anything is written.
  TZbiorOpisow zle = Zbior("d4", "Nowy opis");
  // A set carrying any format error is refused as a whole, and the message includes the error's
  // place.
  zle.Bledy << "pwz/a.txt:1: tekst przed pierwszym nagłówkiem „@”";
  opcje.ZbiorOpisow = &zle;
  const auto odmowa = OtworzMagazyn(Katalog(), opcje);
  ASSERT_FALSE(odmowa.Ok());
  // Komunikat is a std::string, hence find and npos.
  EXPECT_NE(odmowa.Blad().Komunikat.find("pwz/a.txt:1"), std::string::npos)
      << odmowa.Blad().Komunikat;

  // Reopening with "a1" replaces nothing. So neither "c3" nor "d4" was recorded as the stored
  // version.
  auto mag = OtworzZ(Katalog(), stare);
  ASSERT_TRUE(mag);
  EXPECT_FALSE(mag->OpisyZastapione);
  EXPECT_EQ(Opis(OpisStopnia(*mag, 0)), "Stary opis stopnia zero.");
  EXPECT_EQ(Opis(OpisPlanetyWZnaku(*mag, 1, 5)), "Stary opis w znaku.");
  EXPECT_EQ(Opis(OpisAspektu(*mag, 1, 14)), "Stary opis aspektu.");
}

TEST_F(MagazynOpisow, BazaWersjiPierwszejDostajeOpisyPrzyMigracji) {
  {
    TOpcjeMagazynu opcje;
    opcje.Zasiej = false;
    // Opisy off: the store is created without texts, then reduced by hand to the first schema
    // version.
    opcje.Opisy = false;
    auto mag = OtworzMagazyn(Katalog(), opcje);
    ASSERT_TRUE(mag.Ok());
    QSqlQuery q((*mag)->Baza());
    // As the first version of the program left it: no version table, no
    // forecast texts.
    ASSERT_TRUE(q.exec("DROP TABLE WersjaOpisow"));
    for (const char* t : TabeleWersji4)
      ASSERT_TRUE(q.exec(QString("DROP TABLE %1").arg(t)));
    ASSERT_TRUE(q.exec("DROP TABLE Ustawienia"));   // of version 6
    ASSERT_TRUE(q.exec("DROP TABLE WersjaKluczy")); // of version 8
    ASSERT_TRUE(q.exec("DROP TABLE Lunariusz"));    // of version 9
    for (const char* t : TabeleWersji10)
      ASSERT_TRUE(q.exec(QString("DROP TABLE %1").arg(t)));
    ASSERT_TRUE(q.exec("DROP TABLE AspektyDrobne"));  // of version 11
    ASSERT_TRUE(q.exec("DROP TABLE TranzytyDrobne")); // of version 12
    for (const char* t : TabeleWersji13)
      ASSERT_TRUE(q.exec(QString("DROP TABLE %1").arg(t)));
    // user_version is what the store reads to decide which migrations to run.
    ASSERT_TRUE(q.exec("PRAGMA user_version = 1"));
  }
  // Migration from version 1 must create the dropped tables and fill them with the set's texts.
  auto mag = OtworzZ(Katalog(), Zbior("a1", "Opis"));
  ASSERT_TRUE(mag);
  EXPECT_TRUE(mag->OpisyZastapione);
  EXPECT_EQ(Opis(OpisPlanetyWZnaku(*mag, 1, 5)), "Opis w znaku.");
  EXPECT_EQ(Opis(OpisTranzytu(*mag, 7, 14, 10)), "Opis tranzytu.");
}

// The database of katalog as an older version left it: the tables of later
// versions dropped, its version number set back, a person added.
void PostarzBaze(const QString& katalog, const TZbiorOpisow& z, int wersja,
                 const std::vector<const char*>& nowsze) {
  // Opening with z stores z's texts and Skrot before the newer tables are dropped. So the reopen
  // below sees an unchanged version.
  auto mag = OtworzZ(katalog, z);
  ASSERT_TRUE(mag);
  QSqlQuery q(mag->Baza());
  for (const char* t : nowsze)
    ASSERT_TRUE(q.exec(QString("DROP TABLE %1").arg(t)));
  // user_version is set back to match the dropped tables.
  ASSERT_TRUE(q.exec(QString("PRAGMA user_version = %1").arg(wersja)));
  // The place is inserted first, because the person refers to it with IdMiejsca 1.
  ASSERT_TRUE(q.exec("INSERT INTO Miejsca (Nazwa, Dlugosc, Szerokosc, Rodzaj) "
                     "VALUES ('Gdańsk', -1119, 3261, 1)"));
  ASSERT_TRUE(q.exec("INSERT INTO Osoby (Nazwisko, Imie, Data, Czas, IdMiejsca) "
                     "VALUES ('Nowak', 'Ewa', '1991-11-03', '06:40', 1)"));
}

// A database of an older version gets the newer tables in place: its persons
// and texts stay, and the new tables are filled even though the stored
// version of the texts already equals the delivered one.
TEST_F(MagazynOpisow, StarszaBazaDostajeNoweTabeleWMiejscu) {
  // The same z is used for ageing and reopening, so the stored and delivered Skrot are equal. Only
  // the missing tables can trigger filling.
  const TZbiorOpisow z = Zbior("a1", "Opis");
  const std::vector<const char*> wersji13(std::begin(TabeleWersji13), std::end(TabeleWersji13));
  // Appends version 13's tables to a list, since every older database lacks them too.
  const auto z13 = [&](std::vector<const char*> t) {
    t.insert(t.end(), wersji13.begin(), wersji13.end());
    return t;
  };
  // Each pair gives a version and the tables that version lacks. For example, version 3 lacks
  // every table from version 4 on.
  const std::pair<int, std::vector<const char*>> bazy[] = {
      {3, z13({"Tranzyty", "TranzytyDomy", "Solariusz", "Progresje", // of version 4
               "Ustawienia",                                         // of version 6
               "WersjaKluczy",                                       // of version 8
               "Lunariusz",                                          // of version 9
               "TranzytyZnaki", "TranzytyPostoje", "TranzytyWezla",
               "TranzytyKsiezyca",  // of version 10
               "AspektyDrobne",     // of version 11
               "TranzytyDrobne"})}, // of version 12
      {8, z13({"Lunariusz", "TranzytyZnaki", "TranzytyPostoje", "TranzytyWezla", "TranzytyKsiezyca",
               "AspektyDrobne", "TranzytyDrobne"})},
      {9, z13({"TranzytyZnaki", "TranzytyPostoje", "TranzytyWezla", "TranzytyKsiezyca",
               "AspektyDrobne", "TranzytyDrobne"})},
      {10, z13({"AspektyDrobne", "TranzytyDrobne"})},
      {11, z13({"TranzytyDrobne"})},
      {12, wersji13}};
  // Each version gets its own temporary directory, so no database carries over.
  for (const auto& [wersja, nowsze] : bazy) {
    // Failures are labelled with the version being migrated.
    SCOPED_TRACE(wersja);
    QTemporaryDir tmp;
    const QString katalog = tmp.filePath("dane");
    PostarzBaze(katalog, z, wersja, nowsze);
    auto mag = OtworzZ(katalog, z);
    ASSERT_TRUE(mag);
    // Texts are written even though Skrot did not change, because the new tables were empty.
    EXPECT_TRUE(mag->OpisyZastapione);
    // The database is migrated to the current schema version.
    EXPECT_EQ(Liczba(*mag, "PRAGMA user_version"), WersjaSchematu);
    // The aged database's person survives the migration, including its Czas column.
    EXPECT_EQ(
        Liczba(*mag, "SELECT count(*) FROM Osoby WHERE Nazwisko = 'Nowak' AND Czas = '06:40'"), 1);
    EXPECT_EQ(Opis(OpisPlanetyWZnaku(*mag, 1, 5)), "Opis w znaku.");
    EXPECT_EQ(Opis(OpisTranzytu(*mag, 7, 14, 10)), "Opis tranzytu.");
    EXPECT_EQ(Opis(OpisTranzytuPrzezDom(*mag, 10, 4)), "Opis tranzytu przez dom.");
    EXPECT_EQ(Opis(OpisSolariusza(*mag, 3, 12)), "Opis solariusza.");
    EXPECT_EQ(Opis(OpisProgresji(*mag, 2, 8)), "Opis progresji.");
    EXPECT_EQ(Opis(OpisLunariusza(*mag, LunariuszAscendentWZnaku, 4)), "Opis lunariusza.");
    EXPECT_EQ(Opis(OpisWejsciaWZnak(*mag, 8, 11)), "Opis wejścia w znak.");
    EXPECT_EQ(Opis(OpisPostoju(*mag, 9, PostojWsteczny)), "Opis postoju.");
    EXPECT_EQ(Opis(OpisTranzytuWezla(*mag, 6)), "Opis węzła.");
    EXPECT_EQ(Opis(OpisTranzytuKsiezyca(*mag, KsiezycNapiety, 11)), "Opis Księżyca.");
    EXPECT_EQ(Opis(OpisAspektuDrobnego(*mag, 9)), "Opis kwintylu.");
    EXPECT_EQ(Opis(OpisTranzytuDrobnego(*mag, 15)), "Opis kwinkunksu w tranzycie.");
    // The portrait's tables of version 13.
    EXPECT_EQ(Opis(OpisCalosci(*mag, "Rownowaga", {RownowagaBrakZywiolu, 3})),
              "Opis braku powietrza.");
    EXPECT_EQ(Opis(OpisCalosci(*mag, "Godnosci", {5, 4})), "Opis upadku Marsa.");
    // The lookup returns the stored text with {planety} still in it.
    EXPECT_EQ(Opis(OpisCalosci(*mag, "Stellium", {StelliumWDomu, 12})),
              "Opis stellium: {planety}.");
    EXPECT_EQ(Opis(OpisCalosci(*mag, "BezAspektow", {3})), "Opis Merkurego bez aspektów.");
    // The store is closed before the same directory is opened again.
    mag.reset();
    // Opened once more, nothing is replaced.
    auto znowu = OtworzZ(katalog, z);
    ASSERT_TRUE(znowu);
    // The second open finds every table filled and the version equal, so nothing is replaced.
    EXPECT_FALSE(znowu->OpisyZastapione);
  }
}

} // namespace
} // namespace kartoteka

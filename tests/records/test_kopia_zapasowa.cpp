// The backup in one file and its restoring: a round trip after the folder is
// gone, a copy taken while another process writes, copies that are refused
// with the folder left as it was, targets that are refused, and a restoring
// child killed with SIGKILL at each of its moments.
#include "blokada.h"
#include "dziecko_testu.h"
#include "katalog_testowy.h"
#include "kopia_zapasowa.h"
#include "miejsca.h"
#include "obraz_bazy.h"
#include "osoby.h"
#include "panstwa.h"
#include "przesuniecia.h"
#include "schemat.h"
#include "ustawienia.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <map>
#include <poll.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kartoteka {
namespace {

constexpr char OpcjaPiszacego[] = "--dziecko-piszace";
constexpr char OpcjaPrzywracajacego[] = "--dziecko-przywracajace";

// ---- what a folder holds ----------------------------------------------------

// The rows the user made (persons, places, countries, offsets, calculation
// settings) and one description text, as text.
QStringList Zawartosc(const QString& katalog) {
  TPolaczenieBazy p(QDir(katalog).filePath(NazwaPlikuBazy), true);
  EXPECT_TRUE(p.Stan()) << p.Stan().Blad().Komunikat;
  QStringList wiersze;
  QSqlDatabase db = p.Baza();
  for (const char* sql :
       {"SELECT * FROM Osoby ORDER BY IdOsoby", "SELECT * FROM Miejsca ORDER BY IdMiejsca",
        "SELECT * FROM Panstwa ORDER BY IdPanstwa",
        "SELECT * FROM PrzesGMT ORDER BY IdMiejsca, Przesuniecie",
        "SELECT * FROM Ustawienia ORDER BY 1", "SELECT Opis FROM Stopnie WHERE Stopien = 5"}) {
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(sql)) << sql;
    wiersze << QString::fromLatin1(sql);
    while (q.next()) {
      QStringList pola;
      for (int i = 0; i < q.record().count(); ++i)
        pola << q.value(i).toString();
      wiersze << pola.join(QLatin1Char('|'));
    }
  }
  return wiersze;
}

QStringList Nazwiska(const QString& katalog) {
  TPolaczenieBazy p(QDir(katalog).filePath(NazwaPlikuBazy), true);
  QSqlQuery q(p.Baza());
  QStringList n;
  if (q.exec("SELECT Nazwisko FROM Osoby ORDER BY Nazwisko"))
    while (q.next())
      n << q.value(0).toString();
  return n;
}

// Every file of a folder (work folders included) with its SHA-1.
std::map<QString, QByteArray> Pliki(const QString& katalog) {
  std::map<QString, QByteArray> pliki;
  QDirIterator it(katalog, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString sciezka = it.next();
    QFile f(sciezka);
    pliki[QDir(katalog).relativeFilePath(sciezka)] =
        f.open(QIODevice::ReadOnly)
            ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1)
            : QByteArray("(folder)");
  }
  return pliki;
}

QByteArray Czytaj(const QString& plik) {
  QFile f(plik);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Zapisz(const QString& plik, const QByteArray& bajty) {
  QDir().mkpath(QFileInfo(plik).absolutePath());
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bajty), bajty.size());
}

QString Sprawdzenie(const QString& katalog) {
  TPolaczenieBazy p(QDir(katalog).filePath(NazwaPlikuBazy), true);
  QSqlDatabase db = p.Baza();
  const auto s = SprawdzenieSpojnosci(db);
  return s ? *s : QString::fromStdString(s.Blad().Komunikat);
}

// A card index of the given persons in Kraków and in Berlin (a foreign
// place with two offsets); `zasiej`: with the delivered gazetteer (a larger
// database, slower to copy).
void ZalozKartoteke(const QString& katalog, const QStringList& nazwiska, bool zasiej = false) {
  auto mag = testy::Otworz(katalog, zasiej);
  ASSERT_TRUE(mag);
  const auto krakow = ZapiszMiejsce(
      *mag, {0, QStringLiteral("Kraków próbny"), -1197, 3004, RodzajPolski, std::nullopt});
  ASSERT_TRUE(krakow) << krakow.Blad().Komunikat;
  auto niemcy = ZnajdzPanstwoWgNazwy(*mag, QStringLiteral("Niemcy"));
  std::int32_t idNiemiec = 0;
  if (niemcy && *niemcy) {
    idNiemiec = (*niemcy)->IdPanstwa;
  } else {
    const auto id = DodajPanstwo(*mag, QStringLiteral("Niemcy"));
    ASSERT_TRUE(id);
    idNiemiec = *id;
  }
  TEdycjaPrzesuniec e;
  ASSERT_TRUE(DodajPrzesuniecie(e, 60));
  ASSERT_TRUE(DodajPrzesuniecie(e, 120));
  const auto berlin = ZapiszMiejsceZPrzesunieciami(
      *mag, {0, QStringLiteral("Berlin próbny"), -804, 3151, RodzajZagraniczny, idNiemiec}, e);
  ASSERT_TRUE(berlin) << berlin.Blad().Komunikat;
  for (int i = 0; i < nazwiska.size(); ++i) {
    const std::optional<obliczenia::TCzasZegarowy> czas =
        i % 2 ? std::nullopt : std::optional(obliczenia::TCzasZegarowy{14, 30});
    const auto id = ZapiszOsobe(*mag, {0,
                                       nazwiska[i],
                                       QStringLiteral("Łucja"),
                                       {1950 + i, 5, 17},
                                       czas,
                                       60,
                                       i % 2 ? *berlin : *krakow});
    ASSERT_TRUE(id) << id.Blad().Komunikat;
  }
}

TOpcjePrzywracania ZUstawieniami(const QString& ini) {
  TOpcjePrzywracania o;
  o.PlikUstawien = ini;
  return o;
}

class KopiaZapasowa : public testy::TKatalogTestowy {
protected:
  QString Plik(const char* nazwa) const { return Tmp.filePath(QString::fromUtf8(nazwa)); }
};

// ---- round trip ---------------------------------------------------------------

TEST_F(KopiaZapasowa, PoUsunieciuFolderuWracaTaSamaKartotekaZUstawieniamiITekstami) {
  const QString ini = Plik("konfiguracja/kosmotyp.ini");
  ZalozKartoteke(Katalog(),
                 {QStringLiteral("Żółkiewska"), QStringLiteral("Ćwik"), QStringLiteral("Nowak")});
  {
    auto mag = testy::Otworz(Katalog());
    ASSERT_TRUE(mag);
    auto u = wykres::UstawieniaDomyslne();
    u.SystemDomow = 'K';
    u.WezelPrawdziwy = true;
    ASSERT_TRUE(ZapiszUstawienia(*mag, u));
    // The user's own change of a description text lives in its table.
    QSqlQuery q(mag->Baza());
    ASSERT_TRUE(q.exec("UPDATE Stopnie SET Opis = 'Mój własny opis piątego stopnia.' "
                       "WHERE Stopien = 5"));
  }
  Zapisz(ini, "[UstawDruk]\nRodzajDruk=2\n");
  const QStringList przed = Zawartosc(Katalog());
  ASSERT_TRUE(przed.join('\n').contains(QStringLiteral("Mój własny opis")));

  const auto opis = ZapiszKopie(Katalog(), Plik("kartoteka.kopia"), ini);
  ASSERT_TRUE(opis) << opis.Blad().Komunikat;
  EXPECT_EQ(opis->Osoby, 3);
  EXPECT_TRUE(opis->Ustawienia);
  // Neither the copy nor anything in it is taken for a database.
  EXPECT_FALSE(Czytaj(Plik("kartoteka.kopia")).contains("SQLite format 3"));

  ASSERT_TRUE(QDir(Katalog()).removeRecursively());
  ASSERT_TRUE(QFile::remove(ini));
  const auto w = PrzywrocKopie(Plik("kartoteka.kopia"), Katalog(), ZUstawieniami(ini));
  ASSERT_TRUE(w) << w.Blad().Komunikat;
  EXPECT_EQ(w->Kopia.Osoby, 3);
  EXPECT_TRUE(w->PoprzedniaBaza.isEmpty());
  EXPECT_FALSE(w->Uaktualniona);
  EXPECT_EQ(Zawartosc(Katalog()), przed);
  EXPECT_EQ(Czytaj(ini), "[UstawDruk]\nRodzajDruk=2\n");
  EXPECT_EQ(Sprawdzenie(Katalog()), "ok");
  // The store opens it as it opened the original, texts and all.
  {
    auto mag = testy::Otworz(Katalog());
    ASSERT_TRUE(mag);
    EXPECT_FALSE(mag->OpisyZastapione);
    EXPECT_EQ(CzytajUstawienia(*mag)->Ustawienia.SystemDomow, 'K');
  }
  EXPECT_EQ(Zawartosc(Katalog()), przed);
  // Only the database (and its logs) and no work folder are left.
  for (const auto& [plik, skrot] : Pliki(Katalog()))
    EXPECT_TRUE(plik.startsWith(QLatin1String(NazwaPlikuBazy))) << plik.toStdString();

  // Over a card index that changed since: the one it replaces is kept beside.
  {
    auto mag = testy::Otworz(Katalog());
    ASSERT_TRUE(mag);
    ASSERT_TRUE(ZapiszOsobe(*mag, {0, QStringLiteral("Późniejsza"), {}, {2000, 1, 1}, {}, 60, 1}));
  }
  const QStringList pozniej = Zawartosc(Katalog());
  const auto drugi = PrzywrocKopie(Plik("kartoteka.kopia"), Katalog(), ZUstawieniami(ini));
  ASSERT_TRUE(drugi) << drugi.Blad().Komunikat;
  EXPECT_EQ(Zawartosc(Katalog()), przed);
  ASSERT_FALSE(drugi->PoprzedniaBaza.isEmpty());
  EXPECT_TRUE(
      QFileInfo(drugi->PoprzedniaBaza).fileName().startsWith("kosmotyp-sprzed-przywrocenia-"));
  EXPECT_EQ(QFileInfo(drugi->PoprzedniaBaza).absolutePath(), QDir(Katalog()).absolutePath());
  {
    const QString zachowana = Plik("zachowana");
    QDir().mkpath(zachowana);
    ASSERT_TRUE(QFile::copy(drugi->PoprzedniaBaza, QDir(zachowana).filePath(NazwaPlikuBazy)));
    EXPECT_EQ(Zawartosc(zachowana), pozniej);
  }
  // A copy of a copy's folder is the same card index again.
  ASSERT_TRUE(ZapiszKopie(Katalog(), Plik("druga.kopia"), ini));
  ASSERT_TRUE(PrzywrocKopie(Plik("druga.kopia"), Plik("trzeci")));
  EXPECT_EQ(Zawartosc(Plik("trzeci")), przed);
}

// ---- taken while another process writes -------------------------------------

// The child: commits a foreign place with its two offsets in a loop, one
// transaction each, and says "+" after each.
int PiszDoSmierci(const QString& katalog) {
  TOpcjeMagazynu opcje;
  opcje.Zasiej = false;
  auto w = OtworzMagazyn(katalog, opcje);
  if (!w)
    return 3;
  TMagazyn& mag = **w;
  const auto panstwo = DodajPanstwo(mag, QStringLiteral("Kraj piszącego %1").arg(getpid()));
  if (!panstwo)
    return 4;
  for (int i = 0;; ++i) {
    TEdycjaPrzesuniec e;
    if (!DodajPrzesuniecie(e, 60) || !DodajPrzesuniecie(e, 120))
      return 5;
    if (!ZapiszMiejsceZPrzesunieciami(
            mag, {0, QStringLiteral("Miejsce %1").arg(i), -805, 3151, RodzajZagraniczny, *panstwo},
            e))
      return 6;
    if (write(STDOUT_FILENO, "+", 1) != 1)
      return 7;
  }
}

TEST_F(KopiaZapasowa, KopiaWzietaPodczasZapisuJestSpojnaICala) {
  ZalozKartoteke(Katalog(), {QStringLiteral("Nowak")});
  testy::TDziecko piszacy("test_kopia_zapasowa", {OpcjaPiszacego, Katalog().toStdString()});
  ASSERT_GE(piszacy.Pid(), 0);
  const auto czekajNaZapisy = [&](std::size_t ile) {
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (piszacy.Odczyt.size() < ile && std::chrono::steady_clock::now() < koniec)
      if (!piszacy.Czytaj(100) && piszacy.Skonczylo())
        break;
    return piszacy.Odczyt.size() >= ile;
  };
  int poprzednio = -1;
  for (int i = 0; i < 4; ++i) {
    // Copies taken between commits, never waiting for the writer to stop.
    ASSERT_TRUE(czekajNaZapisy(piszacy.Odczyt.size() + 20))
        << "the writer stopped, status " << piszacy.Zabij();
    const QString plik = Plik("w-biegu.kopia");
    const auto opis = ZapiszKopie(Katalog(), plik, {});
    ASSERT_TRUE(opis) << opis.Blad().Komunikat;
    const QString cel = Plik("z-kopii");
    QDir(cel).removeRecursively();
    const auto w = PrzywrocKopie(plik, cel);
    ASSERT_TRUE(w) << w.Blad().Komunikat;
    EXPECT_EQ(Sprawdzenie(cel), "ok");
    TPolaczenieBazy p(QDir(cel).filePath(NazwaPlikuBazy), true);
    QSqlQuery q(p.Baza());
    // Each transaction whole or absent: no place without both its offsets.
    ASSERT_TRUE(q.exec("SELECT count(*), sum((SELECT count(*) FROM PrzesGMT g WHERE g.IdMiejsca "
                       "= m.IdMiejsca) <> 2) FROM Miejsca m WHERE Nazwa LIKE 'Miejsce %'") &&
                q.next());
    const int miejsca = q.value(0).toInt();
    EXPECT_EQ(q.value(1).toInt(), 0);
    EXPECT_GT(miejsca, poprzednio);
    poprzednio = miejsca;
  }
  const int status = piszacy.Zabij();
  EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, status " << status;
  std::printf("zapisów w czasie kopii: %zu, w ostatniej kopii miejsc: %d\n", piszacy.Odczyt.size(),
              poprzednio);
}

// ---- copies that are refused ----------------------------------------------------

// A database image of a card index that `przygotuj` changes by hand.
QByteArray Obraz(const QString& katalog, const std::function<void(QSqlDatabase&)>& przygotuj) {
  ZalozKartoteke(katalog, {QStringLiteral("Obca")});
  {
    TPolaczenieBazy p(QDir(katalog).filePath(NazwaPlikuBazy), false);
    QSqlDatabase db = p.Baza();
    przygotuj(db);
  }
  auto obraz = ObrazBazy(QDir(katalog).filePath(NazwaPlikuBazy));
  EXPECT_TRUE(obraz);
  return obraz ? *obraz : QByteArray();
}

TEST_F(KopiaZapasowa, UszkodzonaNiepelnaObcaINowszaKopiaNieZmieniaFolderu) {
  ZalozKartoteke(Katalog(), {QStringLiteral("Stała")});
  ASSERT_TRUE(ZapiszKopie(Katalog(), Plik("dobra.kopia"), {}));
  const QByteArray dobra = Czytaj(Plik("dobra.kopia"));
  const auto zlozona = [](QByteArray baza) {
    return ZlozKopie({std::move(baza), std::nullopt, QDateTime::currentDateTimeUtc()});
  };
  QByteArray obrazUszkodzony = ObrazBazy(QDir(Katalog()).filePath(NazwaPlikuBazy)).Wartosc();
  // The header of the second page (a table's): SQLite reads the file, its
  // check finds the fault.
  for (qsizetype i = 4096; i < 4096 + 12; ++i)
    obrazUszkodzony[i] = char(0xFF);
  QByteArray bitOdwrocony = dobra;
  bitOdwrocony[bitOdwrocony.size() / 2] ^= 0x01;

  struct TPrzypadek {
    const char* Opis;
    QByteArray Bajty;
    TRodzajBledu Rodzaj;
    const char* WKomunikacie;
  };
  const std::vector<TPrzypadek> przypadki = {
      {"obcięta w połowie", dobra.left(dobra.size() / 2), TRodzajBledu::BledneDane,
       "jest uszkodzona albo niepełna"},
      {"bez ostatniego bajtu", dobra.chopped(1), TRodzajBledu::BledneDane, "niepełna"},
      {"jeden bit zmieniony", bitOdwrocony, TRodzajBledu::BledneDane, "uszkodzona"},
      {"pusta", QByteArray(), TRodzajBledu::BledneDane, "nie jest kopią zapasową"},
      {"plik bazy danych", Czytaj(QDir(Katalog()).filePath(NazwaPlikuBazy)),
       TRodzajBledu::BledneDane, "nie jest kopią zapasową"},
      {"baza uszkodzona pod dobrą sumą", zlozona(obrazUszkodzony), TRodzajBledu::BledneDane,
       "sprawdzenie bazy danych"},
      {"baza nowszej wersji",
       zlozona(Obraz(Plik("nowsza"),
                     [](QSqlDatabase& db) {
                       QSqlQuery(db).exec(
                           QStringLiteral("PRAGMA user_version = %1").arg(WersjaSchematu + 1));
                     })),
       TRodzajBledu::BazaObca, "pochodzi z nowszej wersji programu"},
      {"cudza baza",
       zlozona(Obraz(Plik("cudza"),
                     [](QSqlDatabase& db) { QSqlQuery(db).exec("CREATE TABLE cudza (x)"); })),
       TRodzajBledu::BazaObca, "nie zawiera bazy danych programu Kosmotyp"},
  };
  const auto przed = Pliki(Katalog());
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    Zapisz(Plik("zla.kopia"), p.Bajty);
    bool zapytano = false;
    TOpcjePrzywracania opcje;
    opcje.Potwierdz = [&](const TOpisKopii&) { return zapytano = true; };
    const auto w = PrzywrocKopie(Plik("zla.kopia"), Katalog(), opcje);
    ASSERT_FALSE(w);
    EXPECT_EQ(w.Blad().Rodzaj, p.Rodzaj);
    EXPECT_NE(w.Blad().Komunikat.find(p.WKomunikacie), std::string::npos) << w.Blad().Komunikat;
    EXPECT_NE(w.Blad().Komunikat.find("zla.kopia"), std::string::npos) << w.Blad().Komunikat;
    EXPECT_FALSE(zapytano);
    EXPECT_EQ(Pliki(Katalog()), przed);
    // A folder that did not exist is not made for a copy that is refused.
    EXPECT_FALSE(PrzywrocKopie(Plik("zla.kopia"), Plik("nowy")));
    EXPECT_FALSE(QFileInfo::exists(Plik("nowy")));
  }
  // The answer "no" to the question: nothing written either.
  TOpcjePrzywracania nie;
  nie.Potwierdz = [](const TOpisKopii& k) { return k.Osoby != 1; };
  const auto w = PrzywrocKopie(Plik("dobra.kopia"), Katalog(), nie);
  ASSERT_FALSE(w);
  EXPECT_EQ(w.Blad().Rodzaj, TRodzajBledu::Anulowano);
  EXPECT_EQ(Pliki(Katalog()), przed);
}

TEST_F(KopiaZapasowa, StarszaWersjaKopiiJestUaktualnianaJakPrzyOtwarciu) {
  // A card index of version 8: its steps only, one person.
  const QString stary = Plik("stary");
  testy::ZalozBazeWersji(stary, 8,
                         {"INSERT INTO Miejsca (IdMiejsca, Nazwa, Dlugosc, Szerokosc, Rodzaj) "
                          "VALUES (1, 'Gniezno', -1076, 3152, 1)",
                          "INSERT INTO Osoby (Nazwisko, Imie, Data, IdMiejsca) VALUES "
                          "('Dawna', 'Ewa', '1920-02-03', 1)"});
  EXPECT_EQ(WersjaDoUaktualnienia(stary), 8);
  EXPECT_EQ(WersjaDoUaktualnienia(Plik("nie-ma")), std::nullopt);
  const auto opis = ZapiszKopie(stary, Plik("stara.kopia"), {});
  ASSERT_TRUE(opis) << opis.Blad().Komunikat;
  EXPECT_EQ(opis->WersjaBazy, 8);
  // Taking the copy changed nothing.
  EXPECT_EQ(WersjaDoUaktualnienia(stary), 8);

  ZalozKartoteke(Katalog(), {QStringLiteral("Obecna")});
  EXPECT_EQ(WersjaDoUaktualnienia(Katalog()), std::nullopt);
  const auto w = PrzywrocKopie(Plik("stara.kopia"), Katalog());
  ASSERT_TRUE(w) << w.Blad().Komunikat;
  EXPECT_TRUE(w->Uaktualniona);
  EXPECT_EQ(w->Kopia.WersjaBazy, 8);
  EXPECT_EQ(Nazwiska(Katalog()), QStringList{QStringLiteral("Dawna")});
  EXPECT_EQ(WersjaDoUaktualnienia(Katalog()), std::nullopt);
  auto mag = testy::Otworz(Katalog());
  ASSERT_TRUE(mag);
  QSqlQuery q(mag->Baza());
  ASSERT_TRUE(q.exec("PRAGMA user_version") && q.next());
  EXPECT_EQ(q.value(0).toInt(), WersjaSchematu);
  // Brought up to the program's texts too.
  EXPECT_FALSE(mag->OpisyZastapione);
}

// ---- refused targets ------------------------------------------------------------

TEST_F(KopiaZapasowa, CeleOdmowioneIFolderInnegoProgramu) {
  ZalozKartoteke(Katalog(), {QStringLiteral("Jedna")});
  const QString inny = Plik("inny");
  ZalozKartoteke(inny, {QStringLiteral("Druga")});
  const auto innyPrzed = Pliki(inny);
  // Another program at work on it.
  auto blokadaInnego = std::make_optional(ZablokujKatalog(inny));
  ASSERT_TRUE(*blokadaInnego) << blokadaInnego->Blad().Komunikat;

  // The copy never goes over a database, its log or a lock, of any folder.
  for (const QString& cel :
       {QDir(inny).filePath(NazwaPlikuBazy), QDir(inny).filePath("kosmotyp.lock"),
        QDir(Katalog()).filePath(NazwaPlikuBazy), inny}) {
    SCOPED_TRACE(cel.toStdString());
    const auto w = ZapiszKopie(Katalog(), cel, {});
    ASSERT_FALSE(w);
    EXPECT_EQ(w.Blad().Rodzaj, TRodzajBledu::BledneDane);
  }
  const QString dowiazanie = Plik("dowiazanie.kopia");
  ASSERT_TRUE(QFile::link(QDir(inny).filePath(NazwaPlikuBazy), dowiazanie));
  EXPECT_FALSE(ZapiszKopie(Katalog(), dowiazanie, {}));
  // An earlier copy is replaced: it is no database.
  ASSERT_TRUE(ZapiszKopie(Katalog(), Plik("jedna.kopia"), {}));
  ASSERT_TRUE(ZapiszKopie(Katalog(), Plik("jedna.kopia"), {}));

  // Restoring into a folder another program holds.
  auto w = PrzywrocKopie(Plik("jedna.kopia"), inny);
  ASSERT_FALSE(w);
  EXPECT_EQ(w.Blad().Rodzaj, TRodzajBledu::WUzyciu);
  EXPECT_NE(w.Blad().Komunikat.find("pracuje na nim program Kosmotyp"), std::string::npos);
  blokadaInnego.reset();
  EXPECT_EQ(Pliki(inny), innyPrzed);
  EXPECT_EQ(Nazwiska(inny), QStringList{QStringLiteral("Druga")});

  // A file where the folder should be; a FIFO in the database's place.
  Zapisz(Plik("plik-a-nie-folder"), "x");
  EXPECT_FALSE(PrzywrocKopie(Plik("jedna.kopia"), Plik("plik-a-nie-folder")));
  EXPECT_EQ(Czytaj(Plik("plik-a-nie-folder")), "x");
  QDir().mkpath(Plik("z-potokiem"));
  ASSERT_EQ(mkfifo(QFile::encodeName(Plik("z-potokiem/kosmotyp.sqlite")).constData(), 0600), 0);
  w = PrzywrocKopie(Plik("jedna.kopia"), Plik("z-potokiem"));
  ASSERT_FALSE(w);
  EXPECT_NE(w.Blad().Komunikat.find("potokiem"), std::string::npos) << w.Blad().Komunikat;
  // Nor is a FIFO read as a copy.
  ASSERT_EQ(mkfifo(QFile::encodeName(Plik("potok.kopia")).constData(), 0600), 0);
  EXPECT_FALSE(PrzywrocKopie(Plik("potok.kopia"), Plik("z-potoku")));
  // Nor a folder without a database copied.
  EXPECT_EQ(ZapiszKopie(Plik("pusty"), Plik("pusta.kopia"), {}).Blad().Rodzaj,
            TRodzajBledu::NieZnaleziono);
  EXPECT_FALSE(QFileInfo::exists(Plik("pusta.kopia")));
}

TEST_F(KopiaZapasowa, UszkodzonaBazaFolderuJestZastepowanaIZachowanaJakByla) {
  ZalozKartoteke(Katalog(), {QStringLiteral("Z kopii")});
  ASSERT_TRUE(ZapiszKopie(Katalog(), Plik("k.kopia"), {}));
  const QString cel = Plik("uszkodzony");
  QDir().mkpath(cel);
  const QByteArray smieci =
      QByteArray("SQLite format 3").append('\0').append(QByteArray(5000, 'x'));
  Zapisz(QDir(cel).filePath(NazwaPlikuBazy), smieci);
  Zapisz(QDir(cel).filePath("kosmotyp.sqlite-wal"), QByteArray(100, 'w'));
  const auto w = PrzywrocKopie(Plik("k.kopia"), cel);
  ASSERT_TRUE(w) << w.Blad().Komunikat;
  EXPECT_EQ(Nazwiska(cel), QStringList{QStringLiteral("Z kopii")});
  EXPECT_EQ(Sprawdzenie(cel), "ok");
  EXPECT_EQ(Czytaj(w->PoprzedniaBaza), smieci);
  EXPECT_EQ(Czytaj(w->PoprzedniaBaza + "-wal"), QByteArray(100, 'w'));
}

// ---- killed while restoring ---------------------------------------------------

// The child: restores the copy into the folder, says each moment reached on
// stdout ("1\n" … "5\n"), and at moment `stoj` (0: none) waits to be killed.
int PrzywracajDoSmierci(const QString& kopia, const QString& katalog, int stoj) {
  TOpcjePrzywracania opcje;
  opcje.PoEtapie = [&](TEtapPrzywracania etap) {
    const std::string linia = std::to_string(int(etap) + 1) + "\n";
    if (write(STDOUT_FILENO, linia.data(), linia.size()) < 0)
      _exit(8);
    if (int(etap) + 1 == stoj)
      for (;;)
        pause();
  };
  const auto w = PrzywrocKopie(kopia, katalog, opcje);
  return w ? 0 : 9;
}

// A restoring child run until moment |stoj| (0: any; stopping there when
// positive, going on when negative), then killed after `poMs` more
// (negative: left to finish). Result: its wait status and the moments it
// reported.
struct TPrzebiegDziecka {
  int Status = 0;
  std::string Etapy;
};
TPrzebiegDziecka UruchomPrzywracajace(const QString& kopia, const QString& katalog, int stoj,
                                      long long poMs) {
  testy::TDziecko dziecko("test_kopia_zapasowa", {OpcjaPrzywracajacego, kopia.toStdString(),
                                                  katalog.toStdString(), std::to_string(stoj)});
  const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  const std::string znak = std::to_string(std::abs(stoj)) + "\n";
  while (stoj != 0 && dziecko.Odczyt.find(znak) == std::string::npos &&
         std::chrono::steady_clock::now() < koniec)
    if (!dziecko.Czytaj(100) && dziecko.Skonczylo())
      break;
  if (poMs < 0)
    return {dziecko.Czekaj(), dziecko.Odczyt};
  const auto smierc = std::chrono::steady_clock::now() + std::chrono::milliseconds(poMs);
  while (std::chrono::steady_clock::now() < smierc)
    dziecko.Czytaj(1);
  const int status = dziecko.Zabij();
  return {status, dziecko.Odczyt};
}

TEST_F(KopiaZapasowa, ZabiciePrzywracaniaZostawiaStaryAlboNowyStan) {
  // A large copy (with the gazetteer and the texts), so that the one step
  // that replaces the database takes a while to be killed in.
  const QStringList stare = {QStringLiteral("Stara"), QStringLiteral("Starsza")};
  const QStringList nowe = {QStringLiteral("Najnowsza"), QStringLiteral("Nowa"),
                            QStringLiteral("Nowsza")};
  ZalozKartoteke(Plik("zrodlo"), nowe, true);
  ASSERT_TRUE(ZapiszKopie(Plik("zrodlo"), Plik("nowa.kopia"), {}));
  ZalozKartoteke(Katalog(), stare, true);
  const QByteArray staraBaza = Czytaj(QDir(Katalog()).filePath(NazwaPlikuBazy));
  ASSERT_FALSE(QFileInfo::exists(QDir(Katalog()).filePath("kosmotyp.sqlite-wal")));
  const auto doStaregoStanu = [&] {
    QDir(Katalog()).removeRecursively();
    Zapisz(QDir(Katalog()).filePath(NazwaPlikuBazy), staraBaza);
  };

  // A whole run, timed: the random kills fall within it.
  const auto start = std::chrono::steady_clock::now();
  const auto caly = UruchomPrzywracajace(Plik("nowa.kopia"), Katalog(), 0, -1);
  const long long czas = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count();
  ASSERT_TRUE(WIFEXITED(caly.Status) && WEXITSTATUS(caly.Status) == 0) << caly.Status;
  ASSERT_EQ(caly.Etapy, "1\n2\n3\n4\n");
  ASSERT_EQ(Nazwiska(Katalog()), nowe);
  std::printf("przywracanie w procesie potomnym trwa %lld ms\n", czas);

  std::mt19937 los(12345);
  std::map<std::string, int> wyniki;
  // Stopped at each moment and killed there, then killed at random times
  // through the whole restore.
  std::vector<std::pair<int, long long>> proby = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};
  for (int i = 0; i < 8; ++i)
    proby.emplace_back(0, std::uniform_int_distribution<long long>(0, czas)(los));
  // Within the step that puts the new database in place.
  for (int i = 0; i < 6; ++i)
    proby.emplace_back(-3, std::uniform_int_distribution<long long>(0, 12)(los));
  for (const auto& [stoj, poMs] : proby) {
    doStaregoStanu();
    const auto p = UruchomPrzywracajace(Plik("nowa.kopia"), Katalog(), stoj, poMs);
    const bool skonczony = WIFEXITED(p.Status);
    EXPECT_TRUE(!skonczony || WEXITSTATUS(p.Status) == 0) << "status " << p.Status;
    // What a program starting now finds: sound, and one state or the other.
    EXPECT_TRUE(SprawdzSpojnoscBazy(QDir(Katalog()).filePath(NazwaPlikuBazy), true));
    {
      auto mag = testy::Otworz(Katalog());
      ASSERT_TRUE(mag);
    }
    const QStringList teraz = Nazwiska(Katalog());
    const bool stary = teraz == stare, nowy = teraz == nowe;
    EXPECT_TRUE(stary || nowy) << teraz.join(", ").toStdString();
    const char ostatni = p.Etapy.size() >= 2 ? p.Etapy[p.Etapy.size() - 2] : '0';
    // The database is replaced after moment 3 and is new at moment 4.
    if (ostatni >= '4') {
      EXPECT_TRUE(nowy) << "after moment " << ostatni;
    } else if (ostatni < '3') {
      EXPECT_TRUE(stary) << "before moment " << ostatni;
    }
    ++wyniki[(stoj > 0 ? "zatrzymane w " + std::to_string(stoj)
                   : "losowo po " + std::string(1, ostatni)) +
             (skonczony ? ", skończone" : "") + (nowy ? " → nowy" : " → stary")];
  }
  for (const auto& [opis, ile] : wyniki)
    std::printf("%s: %d\n", opis.c_str(), ile);
  // After all the kills a restore runs through and leaves no work folder.
  const auto w = PrzywrocKopie(Plik("nowa.kopia"), Katalog());
  ASSERT_TRUE(w) << w.Blad().Komunikat;
  EXPECT_EQ(Nazwiska(Katalog()), nowe);
  EXPECT_FALSE(QFileInfo::exists(QDir(Katalog()).filePath(".kosmotyp-przywracanie")));
}

} // namespace
} // namespace kartoteka

int main(int argc, char** argv) {
  QCoreApplication aplikacja(argc, argv);
  if (argc == 3 && std::string(argv[1]) == kartoteka::OpcjaPiszacego)
    return kartoteka::PiszDoSmierci(QString::fromLocal8Bit(argv[2]));
  if (argc == 5 && std::string(argv[1]) == kartoteka::OpcjaPrzywracajacego)
    return kartoteka::PrzywracajDoSmierci(QString::fromLocal8Bit(argv[2]),
                                          QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

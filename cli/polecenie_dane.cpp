// kosmotyp-oblicz dane: the maintenance check of the data directory (creates
// and seeds it when new, checks the database, counts the rows of each table),
// the export of its card index (--eksport), the import of persons
// (--import), its backup in one file (--kopia) and the restoring of one
// (--przywroc).
#include "eksport_kartoteki.h"
#include "import_danych.h"
#include "import_kartoteki.h"
#include "katalog_danych.h"
#include "kopia_zapasowa.h"
#include "opcje.h"
#include "pliki_wyjsciowe.h"
#include "polecenia.h"
#include "przeglad_danych.h"
#include "ustaw_druk.h"

#include <QCoreApplication>

#include <algorithm>

#include <optional>
#include <ostream>

namespace wiersz_polecen {

namespace {

// Every option here is optional. The value-less --tylko-sprawdz is not in this table; it is taken
// out of the arguments before ParsujOpcje sees them.
constexpr TSpecyfikacjaOpcji OpcjeDane[] = {
    {"--katalog", "KATALOG", false}, {"--eksport", "PLIK", false}, {"--format", "aaf|csv", false},
    {"--import", "PLIK", false},     {"--kopia", "PLIK", false},   {"--przywroc", "PLIK", false},
};
constexpr std::string_view FlagaTylkoSprawdz = "--tylko-sprawdz";

std::string PomocDane() {
  return "Użycie: kosmotyp-oblicz dane [--katalog KATALOG]\n"
         "       kosmotyp-oblicz dane [--katalog KATALOG] --eksport PLIK [--format aaf|csv]\n"
         "       kosmotyp-oblicz dane [--katalog KATALOG] --import PLIK [--tylko-sprawdz]\n"
         "       kosmotyp-oblicz dane [--katalog KATALOG] --kopia PLIK\n"
         "       kosmotyp-oblicz dane [--katalog KATALOG] --przywroc PLIK\n\n"
         "Zakłada katalog danych, gdy jest nowy (z dostarczonymi miejscowościami i państwami),\n"
         "sprawdza spójność bazy danych i wypisuje liczbę wierszy każdej tabeli.\n"
         "Z opcją --eksport zapisuje zamiast tego całą kartotekę osób do pliku.\n\n"
         "  --katalog KATALOG  katalog danych; bez tej opcji zmienna środowiska KOSMOTYP_DANE,\n"
         "                     a gdy jej nie ma, katalog \"dane\" w bieżącym katalogu, jeśli\n"
         "                     istnieje, a w przeciwnym razie folder danych użytkownika\n"
         "                     ~/.local/share/kosmotyp/dane (ten sam, którego używa program)\n"
         "  --eksport PLIK     zapisuje osoby z kartoteki do pliku (cały plik albo nic; nigdy\n"
         "                     do pliku bazy danych)\n"
         "  --format aaf|csv   aaf — format wymiany danych urodzenia (rekordy #A93 i #B93),\n"
         "                     csv — arkusz (UTF-8, przecinki, kropka dziesiętna); bez tej\n"
         "                     opcji format wynika z rozszerzenia pliku (.aaf, .csv)\n"
         "  --import PLIK      dopisuje do kartoteki osoby z pliku .aaf albo .csv (także CSV\n"
         "                     rozdzielanego średnikami); najpierw wypisuje podgląd: każdy\n"
         "                     rekord ze stanem (nowa, taka sama jak istniejąca — pominięta,\n"
         "                     imiennik, błąd z przyczyną i numerem wiersza); wszystko albo nic\n"
         "  --tylko-sprawdz    z --import: tylko podgląd, nic nie zapisuje\n"
         "  --kopia PLIK       zapisuje kopię zapasową katalogu danych w jednym pliku: spójną\n"
         "                     kopię bazy danych (osoby, miejscowości, ustawienia obliczeń,\n"
         "                     teksty opisów), także gdy program właśnie w niej zapisuje, i plik\n"
         "                     ustawień programu kosmotyp.ini (nigdy do pliku bazy danych)\n"
         "  --przywroc PLIK    przywraca kopię zapasową do katalogu danych (brakujący katalog\n"
         "                     zakłada): najpierw sprawdza kopię, obecną bazę zachowuje obok\n"
         "                     w pliku z datą w nazwie, a przerwanie w dowolnej chwili zostawia\n"
         "                     starą albo nową bazę; odmawia, gdy na katalogu pracuje program\n\n"
         "Przykłady:\n"
         "  kosmotyp-oblicz dane --katalog ~/kosmotyp/dane\n"
         "  kosmotyp-oblicz dane --katalog ~/kosmotyp/dane --eksport osoby.csv\n"
         "  kosmotyp-oblicz dane --katalog ~/kosmotyp/dane --import osoby.aaf --tylko-sprawdz\n"
         "  kosmotyp-oblicz dane --katalog ~/kosmotyp/dane --kopia kartoteka.kopia\n"
         "  kosmotyp-oblicz dane --katalog ~/kosmotyp/nowe --przywroc kartoteka.kopia\n\n"
         "Kody wyjścia: 0 — baza danych jest w porządku (albo eksport, import, kopia lub\n"
         "przywrócenie się udały); 1 — baza danych jest uszkodzona, zablokowana przez inny\n"
         "program albo nie da się jej otworzyć, albo na katalogu pracuje program Kosmotyp;\n"
         "2 — błędne opcje (także nieznany format, niedozwolony plik docelowy albo kopia\n"
         "uszkodzona, niepełna lub z nowszej wersji programu) albo importowany rekord\n"
         "odrzucony (wtedy nic nie zapisano); 6 — nie udało się zapisać pliku.\n";
}

// All checks run before any database work: a missing path, an unknown format or a rejected target
// fails before the store is opened. A failure to open the store or read its persons exits with 1,
// and a failed write exits with 6. TBlad failures get 2 for bad input through the TBlad overload
// of ZglosBlad.
int Eksportuj(TKontekst& k, const TOpcje& opcje, const QString& katalog) {
  // WykonajDane calls this only when --eksport is present, so at() finds the key.
  const std::string& sciezka = opcje.at("--eksport");
  if (sciezka.empty())
    return ZglosBlad(k, "opcja --eksport wymaga nazwy pliku", KodBladDanych);
  std::optional<QString> nazwaFormatu;
  if (const auto it = opcje.find("--format"); it != opcje.end())
    nazwaFormatu = QString::fromStdString(it->second);
  // The format comes from --format when it is given, and otherwise from the file's extension, as
  // the help text says; UstalFormatEksportu decides.
  const auto format = kartoteka::UstalFormatEksportu(QString::fromStdString(sciezka), nazwaFormatu);
  if (!format)
    return ZglosBlad(k, format.Blad());
  // The bytes stay empty through the target check. They are filled only after the persons have
  // been read and turned into export text.
  TPlikiWyjsciowe pliki = {{"--eksport", sciezka, {}}};
  if (const auto s = SprawdzPlikiWyjsciowe(pliki); !s)
    return ZglosBlad(k, s.Blad());
  const auto magazyn = kartoteka::OtworzMagazyn(katalog);
  if (!magazyn)
    return ZglosBlad(k, magazyn.Blad().Komunikat, KodBladObliczen);
  const auto osoby = kartoteka::OsobyDoEksportu(**magazyn);
  if (!osoby)
    return ZglosBlad(k, osoby.Blad().Komunikat, KodBladObliczen);
  pliki[0].Bajty = kartoteka::TekstEksportu(*osoby, *format);
  if (const auto s = ZapiszPlikiWyjsciowe(pliki); !s)
    return ZglosBlad(k, s.Blad().Komunikat, KodBladZapisu);
  k.Wy << "Zapisano " << kartoteka::LiczbaOsob(osoby->size()).toStdString() << " w pliku „"
       << sciezka << "” (format " << (*format == kartoteka::TFormatEksportu::Aaf ? "aaf" : "csv")
       << ").\n";
  return KodSukces;
}

// Follows the same order as Eksportuj: path, target check, then the work. ZrobKopie takes the data
// folder and the main program's settings file and fills opis. The person count and settings flag
// in opis are used only in the success message.
int ZapiszKopie(TKontekst& k, const std::string& sciezka, const QString& katalog) {
  if (sciezka.empty())
    return ZglosBlad(k, "opcja --kopia wymaga nazwy pliku", KodBladDanych);
  TPlikiWyjsciowe pliki = {{"--kopia", sciezka, {}}};
  if (const auto s = SprawdzPlikiWyjsciowe(pliki); !s)
    return ZglosBlad(k, s.Blad());
  kartoteka::TOpisKopii opis;
  auto bajty = kartoteka::ZrobKopie(katalog, wydruki::PlikIniProgramuGlownego(), &opis);
  if (!bajty)
    return ZglosBlad(k, bajty.Blad().Komunikat, KodBladObliczen);
  pliki[0].Bajty = std::move(*bajty);
  if (const auto s = ZapiszPlikiWyjsciowe(pliki); !s)
    return ZglosBlad(k, s.Blad().Komunikat, KodBladZapisu);
  k.Wy << "Zapisano kopię zapasową katalogu danych „" << katalog.toStdString() << "” ("
       << kartoteka::LiczbaOsob(std::size_t(opis.Osoby)).toStdString()
       << (opis.Ustawienia ? ", z plikiem ustawień" : "") << ") w pliku „" << sciezka << "”.\n";
  return KodSukces;
}

// No output-file check runs here, because the target is the data folder itself. PrzywrocKopie does
// the checking, so the kind of its error alone chooses the exit status.
int Przywroc(TKontekst& k, const std::string& sciezka, const QString& katalog) {
  if (sciezka.empty())
    return ZglosBlad(k, "opcja --przywroc wymaga nazwy pliku", KodBladDanych);
  kartoteka::TOpcjePrzywracania opcje;
  opcje.PlikUstawien = wydruki::PlikIniProgramuGlownego();
  const auto w = kartoteka::PrzywrocKopie(QString::fromStdString(sciezka), katalog, opcje);
  if (!w) {
    using kosmotyp::TRodzajBledu;
    const TRodzajBledu r = w.Blad().Rodzaj;
    // Kinds that mean a bad backup or argument (BledneDane, BazaObca, NieZnaleziono) exit with 2,
    // and BladPliku exits with 6. Every other kind exits with 1; for example, a restore failing
    // with NieZnaleziono ends with status 2.
    const int kod = r == TRodzajBledu::BledneDane || r == TRodzajBledu::BazaObca ||
                            r == TRodzajBledu::NieZnaleziono
                        ? KodBladDanych
                    : r == TRodzajBledu::BladPliku ? KodBladZapisu
                                                   : KodBladObliczen;
    return ZglosBlad(k, w.Blad().Komunikat, kod);
  }
  k.Wy << "Przywrócono kopię zapasową „" << sciezka << "” ("
       << kartoteka::LiczbaOsob(std::size_t(w->Kopia.Osoby)).toStdString()
       << ") do katalogu danych „" << katalog.toStdString() << "”.\n";
  // Each of these extra lines follows the main success line only when the restore result reports
  // it.
  if (w->Uaktualniona)
    k.Wy << "Baza danych z kopii została uaktualniona do bieżącej wersji programu.\n";
  if (!w->PoprzedniaBaza.isEmpty())
    k.Wy << "Poprzednia baza danych jest zachowana w pliku „" << w->PoprzedniaBaza.toStdString()
         << "”.\n";
  return KodSukces;
}

// The steps run in this order: take out the flag, parse the options, validate --katalog, require
// the application object, and reject combined modes. It then dispatches to import, backup, restore
// or export, or with none of them reviews the data folder. UstalKatalogDanych is called only in
// the branch that runs.
int WykonajDane(TKontekst& k) {
  // Works on a copy, so k.Argumenty stays as given. Only the first --tylko-sprawdz is removed; a
  // repeated one is left for ParsujOpcje to judge.
  auto argumenty = k.Argumenty;
  const auto flaga = std::find(argumenty.begin(), argumenty.end(), FlagaTylkoSprawdz);
  const bool tylkoSprawdz = flaga != argumenty.end();
  if (tylkoSprawdz)
    argumenty.erase(flaga);
  const auto opcje = ParsujOpcje(argumenty, OpcjeDane);
  if (!opcje)
    return ZglosBlad(k, opcje.Blad());
  std::optional<QString> katalog;
  // An explicit empty --katalog is an error, not a fallback. An absent one leaves katalog empty,
  // and UstalKatalogDanych picks the folder that the help text describes.
  if (const auto it = opcje->find("--katalog"); it != opcje->end()) {
    if (it->second.empty())
      return ZglosBlad(k, "opcja --katalog wymaga nazwy katalogu", KodBladDanych);
    katalog = QString::fromStdString(it->second);
  }
  // The SQL driver is a plugin: it loads only under the application object
  // that the program's main() creates.
  if (!QCoreApplication::instance())
    return ZglosBlad(k, "baza danych wymaga obiektu aplikacji (QCoreApplication).",
                     KodBladObliczen);
  // Counts the mode options present. Two or more, for example --kopia with --przywroc, are
  // rejected before any of them runs.
  if (int(opcje->contains("--eksport")) + int(opcje->contains("--import")) +
          int(opcje->contains("--kopia")) + int(opcje->contains("--przywroc")) >
      1)
    return ZglosBlad(k, "opcje --eksport, --import, --kopia i --przywroc wykluczają się",
                     KodBladDanych);
  if (tylkoSprawdz && !opcje->contains("--import"))
    return ZglosBlad(k, "opcja --tylko-sprawdz działa tylko z opcją --import", KodBladDanych);
  // At most one mode can reach this point, so the order of these tests never chooses between
  // modes. --format is examined only on the export and review paths below.
  if (const auto it = opcje->find("--import"); it != opcje->end())
    return ImportujDoKatalogu(k, it->second, kartoteka::UstalKatalogDanych(katalog), tylkoSprawdz);
  if (const auto it = opcje->find("--kopia"); it != opcje->end())
    return ZapiszKopie(k, it->second, kartoteka::UstalKatalogDanych(katalog));
  if (const auto it = opcje->find("--przywroc"); it != opcje->end())
    return Przywroc(k, it->second, kartoteka::UstalKatalogDanych(katalog));
  // Without --eksport, a --format option is an error. With --eksport, Eksportuj reads --format
  // itself.
  if (!opcje->contains("--eksport")) {
    if (opcje->contains("--format"))
      return ZglosBlad(k, "opcja --format działa tylko z opcją --eksport", KodBladDanych);
  } else {
    return Eksportuj(k, *opcje, kartoteka::UstalKatalogDanych(katalog));
  }
  // With no mode given, the data folder is reviewed. A failed review exits with 1; otherwise its
  // text report goes to standard output with status 0.
  const auto przeglad = kartoteka::PrzejrzyjDane(kartoteka::UstalKatalogDanych(katalog));
  if (!przeglad.Ok())
    return ZglosBlad(k, przeglad.Blad().Komunikat, KodBladObliczen);
  k.Wy << kartoteka::TekstPrzegladu(*przeglad).toStdString();
  return KodSukces;
}

} // namespace

// The name "dane" is what ZnajdzPolecenie compares with the first argument. The description is the
// command's line in the general help.
extern const TPolecenie PolecenieDane = {"dane", "sprawdza katalog danych i liczy wiersze tabel",
                                         PomocDane, WykonajDane};

} // namespace wiersz_polecen

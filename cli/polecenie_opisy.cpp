// kosmotyp-oblicz opisy --sprawdz: the maintenance check of the description
// texts, in the database of a data directory or in the source folders.
#include "katalog_danych.h"
#include "magazyn.h"
#include "miary_czytan.h"
#include "opcje.h"
#include "opisy_zrodlo.h"
#include "polecenia.h"
#include "sprawdzenie_opisow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>

namespace wiersz_polecen {

namespace {

using kartoteka::TKluczOpisu;
using TWiersze = std::map<TKluczOpisu, QString>;

// The flag is not among OpcjeOpisy: WykonajOpisy finds it and erases it from its copy of the
// arguments before ParsujOpcje runs, so the parser never sees it.
constexpr std::string_view FlagaSprawdz = "--sprawdz";

// All three options are optional here: the code only ever looks them up with find, never with at.
constexpr TSpecyfikacjaOpcji OpcjeOpisy[] = {
    {"--dane", "KATALOG", false},
    {"--zrodla", "KATALOG", false},
    {"--ziarno", "N", false},
};

std::string PomocOpisy() {
  return "Użycie: kosmotyp-oblicz opisy --sprawdz [--dane KATALOG | --zrodla KATALOG] "
         "[--ziarno N]\n\n"
         "Sprawdza teksty opisów: dla każdej tabeli wypisuje klucze, o które program może\n"
         "zapytać, a które nie mają tekstu, teksty powtórzone pod kilkoma kluczami i zakres\n"
         "długości tekstów, a także to, co psuje lekturę: frazę czterech słów w więcej niż\n"
         "5 % tekstów tabeli (nazwy planet, znaków, domów i aspektów nie liczą się), te\n"
         "same dwa pierwsze słowa tekstu albo jego ostatniego zdania w więcej niż 5 %\n"
         "tekstów tabeli (i w co najmniej trzech), wielką literę „Ty”, „Twój”… w środku\n"
         "zdania, tekst stopnia na granicy stopnia, dekady lub znaku opisany tylko po\n"
         "jednej jej stronie, zdanie wspólne tekstom planety w znaku i w domu o tym samym\n"
         "numerze oraz udział słów nieznanych słownikowi (hunspell pl_PL z listą słów\n"
         "projektu; co najwyżej 1 %). W tabeli Aspekty każdy akapit po wstępie ma znacznik\n"
         "rodziny ([koniunkcja], [harmonijne], [napięte]), każda rodzina, którą para może\n"
         "utworzyć, ma swój akapit, a te same dwa pierwsze słowa otwierają akapity\n"
         "rodzin w co najwyżej 5 % tekstów.\n\n"
         "Na koniec buduje z tych tekstów czytania 50 losowych urodzeń, tak jak drukuje je\n"
         "program, i mierzy to, czego nie widać w jednej tabeli: słowa treści wspólne\n"
         "tekstom znaku, stopnia i domu jednej planety, udział tekstów zakończonych radą\n"
         "lub morałem oraz słowa i zwroty, które w czytaniu powtarzają się za często\n"
         "(„tu”, zdania od „Warto”, „zdarza się”); każda miara ma swój limit.\n\n"
         "  --dane KATALOG    katalog danych (baza z tekstami dostarczonymi z programem; nowy\n"
         "                    katalog zostaje założony); bez tej opcji zmienna środowiska\n"
         "                    KOSMOTYP_DANE, a gdy jej nie ma, katalog \"dane\" w bieżącym "
         "katalogu\n"
         "  --zrodla KATALOG  zamiast bazy: pliki źródłowe tekstów (folder data/opisy),\n"
         "                    z błędami ich zapisu\n"
         "  --ziarno N        ziarno losowania urodzeń do miar czytań (domyślnie 2026)\n\n"
         "Przykłady:\n"
         "  kosmotyp-oblicz opisy --sprawdz --dane ~/kosmotyp/dane\n"
         "  kosmotyp-oblicz opisy --sprawdz --zrodla data/opisy\n\n"
         "Kody wyjścia: 0 — każdy klucz ma tekst i żadna reguła nie jest złamana; 1 — któryś\n"
         "klucz nie ma tekstu, tekst łamie regułę, pliki źródłowe mają błędy albo nie da się\n"
         "otworzyć bazy; 2 — błędne opcje.\n";
}

// The project's word list for hunspell: the one beside the sources checked,
// else the copy the tool carries (written out, since hunspell reads a file).
QString SlownikProjektu(const std::string& zrodla) {
  // When a source folder is given, a slownik-projektu.txt lying beside it takes precedence over
  // the copy the tool carries.
  if (!zrodla.empty()) {
    const QString obok = QDir(QString::fromStdString(zrodla)).filePath("slownik-projektu.txt");
    if (QFileInfo::exists(obok))
      return obok;
  }
  // The temporary directory is static, so it is made once per process and lives until exit; later
  // calls find the file already copied and return the same path.
  static QTemporaryDir tmp;
  const QString plik = tmp.filePath("slownik-projektu.txt");
  // If the temporary directory cannot be made, the empty result leads WykonajOpisy to warn about
  // the missing word list when hunspell is present.
  if (!tmp.isValid())
    return QString();
  // The existence test comes first because QFile::copy does not overwrite an existing file and
  // would fail on a second call.
  if (QFileInfo::exists(plik) || QFile::copy(":/slownik-opisow/slownik-projektu.txt", plik))
    return plik;
  return QString();
}

// The tables of the database, read as the program looks rows up.
TWynik<std::vector<TWiersze>> CzytajBaze(const kartoteka::TMagazyn& mag) {
  // One map per entry of TabeleOpisow, in that order; WykonajOpisy relies on tabele[t] belonging
  // to TabeleOpisow[t].
  std::vector<TWiersze> tabele;
  for (const kartoteka::TTabelaOpisowDef& def : kartoteka::TabeleOpisow) {
    QStringList kolumny;
    // The key columns are selected first and Opis last, so for a table with two keys the row reads
    // key columns 0 and 1 and the text at index 2.
    for (int i = 0; i < def.LiczbaKluczy; ++i)
      kolumny << def.Kolumny[i];
    QSqlQuery q(mag.Baza());
    // Names come from the fixed table list.
    if (!q.exec(QString("SELECT %1, Opis FROM %2").arg(kolumny.join(", "), def.Nazwa)))
      return kartoteka::BladBazy(q.lastError(), mag.Plik);
    TWiersze w;
    while (q.next()) {
      TKluczOpisu k;
      for (int i = 0; i < def.LiczbaKluczy; ++i)
        k.push_back(q.value(i).toInt());
      // A key met twice keeps the text of the later row.
      w[k] = q.value(def.LiczbaKluczy).toString();
    }
    tabele.push_back(std::move(w));
  }
  return tabele;
}

int WykonajOpisy(TKontekst& k) {
  // The arguments are copied because the flag is erased from them before parsing.
  auto argumenty = k.Argumenty;
  const auto flaga = std::find(argumenty.begin(), argumenty.end(), FlagaSprawdz);
  if (flaga == argumenty.end())
    return ZglosBlad(k, "podaj --sprawdz (jedyne działanie polecenia opisy)", KodBladDanych);
  argumenty.erase(flaga);
  const auto opcje = ParsujOpcje(argumenty, OpcjeOpisy);
  if (!opcje)
    return ZglosBlad(k, opcje.Blad());
  const auto dane = opcje->find("--dane");
  const auto zrodla = opcje->find("--zrodla");
  // The two modes are exclusive: a source folder replaces the database, and giving both options is
  // rejected.
  if (dane != opcje->end() && zrodla != opcje->end())
    return ZglosBlad(k, "podaj --dane albo --zrodla, nie obie opcje naraz", KodBladDanych);
  // An option given with an empty value is rejected here rather than being treated as absent.
  for (const auto& it : {dane, zrodla})
    if (it != opcje->end() && it->second.empty())
      return ZglosBlad(k, "opcja " + it->first + " wymaga nazwy katalogu", KodBladDanych);

  // The SQL driver is a plugin: it loads only under the application object
  // that the program's main() creates.
  if (!QCoreApplication::instance())
    return ZglosBlad(k, "baza danych wymaga obiektu aplikacji (QCoreApplication).",
                     KodBladObliczen);

  std::vector<TWiersze> tabele;
  // kod starts at success and is only ever raised to KodBladObliczen, so every check below still
  // runs and prints after an earlier one fails.
  int kod = KodSukces;
  if (zrodla != opcje->end()) {
    const auto zbior = kartoteka::CzytajOpisy(QString::fromStdString(zrodla->second));
    if (!zbior.Ok())
      return ZglosBlad(k, zbior.Blad().Komunikat, KodBladObliczen);
    // Write errors in the source files are printed and fail the run, yet the tables that could be
    // read are still checked.
    for (const QString& b : zbior->Bledy)
      k.Wy << "błąd: " << b.toStdString() << "\n";
    if (!zbior->Bledy.isEmpty())
      kod = KodBladObliczen;
    for (const auto& t : zbior->Tabele)
      tabele.push_back(kartoteka::WierszeTabeli(t));
  } else {
    std::optional<QString> katalog;
    if (dane != opcje->end())
      katalog = QString::fromStdString(dane->second);
    // With no --dane the empty optional leaves the choice of directory to UstalKatalogDanych.
    auto otwarcie = kartoteka::OtworzMagazyn(kartoteka::UstalKatalogDanych(katalog));
    if (!otwarcie.Ok())
      return ZglosBlad(k, otwarcie.Blad().Komunikat, KodBladObliczen);
    auto baza = CzytajBaze(**otwarcie);
    if (!baza)
      return ZglosBlad(k, baza.Blad().Komunikat, KodBladObliczen);
    tabele = std::move(*baza);
  }
  // Only source mode passes a folder, so database mode always uses the word list the tool carries.
  const QString slownik = SlownikProjektu(zrodla != opcje->end() ? zrodla->second : std::string());
  // The pointers stay valid because tabele is not resized after this point.
  std::map<QString, const TWiersze*> wedlugNazwy;
  for (std::size_t t = 0; t < tabele.size(); ++t) {
    auto s = SprawdzTabele(kartoteka::TabeleOpisow[t].Nazwa, tabele[t]);
    s.Pisownia = SprawdzPisownie(tabele[t], slownik);
    k.Wy << TekstSprawdzenia(s).toStdString();
    // A table fails on any missing key or on any remark that BezUwag reports.
    if (!s.Brakujace.empty() || !s.BezUwag())
      kod = KodBladObliczen;
    wedlugNazwy[s.Nazwa] = &tabele[t];
  }
  // Each cross-table check runs only when every table it reads is present under its name.
  if (wedlugNazwy.count("pwz") && wedlugNazwy.count("pwd")) {
    const auto wspolne = WspolneZdaniaZnakuIDomu(*wedlugNazwy["pwz"], *wedlugNazwy["pwd"]);
    k.Wy << TekstWspolnychZdan(wspolne).toStdString();
    if (!wspolne.empty())
      kod = KodBladObliczen;
  }
  if (wedlugNazwy.count("Tranzyty")) {
    const auto formuly = FormulyPlanetTranzytu(wedlugNazwy);
    k.Wy << TekstFormulPlanet(formuly).toStdString();
    if (!formuly.empty())
      kod = KodBladObliczen;
  }
  if (wedlugNazwy.count("pwz") && wedlugNazwy.count("pwd") && wedlugNazwy.count("Stopnie") &&
      wedlugNazwy.count("Aspekty")) {
    // --ziarno is parsed only here, so a bad value is reported only when all four tables exist,
    // and after the per-table reports have been printed.
    std::uint32_t ziarno = ZiarnoMiar;
    if (const auto z = opcje->find("--ziarno"); z != opcje->end()) {
      bool ok = false;
      // toUInt rejects signs, non-digits and values too large for unsigned int, so "-5" or "abc"
      // end with KodBladDanych.
      ziarno = QString::fromStdString(z->second).toUInt(&ok);
      if (!ok)
        return ZglosBlad(k, "opcja --ziarno wymaga liczby naturalnej", KodBladDanych);
    }
    const TMiaryCzytan miary = ZmierzCzytania(wedlugNazwy, CzytanMiar, ziarno);
    k.Wy << TekstMiarCzytan(miary).toStdString();
    if (!miary.BezUwag())
      kod = KodBladObliczen;
  }
  // These notes about spelling only inform the user; they never change kod.
  if (!QStandardPaths::findExecutable("hunspell").isEmpty() && slownik.isEmpty())
    k.Wy << "uwaga: bez listy słów projektu (slownik-projektu.txt)\n";
  else if (QStandardPaths::findExecutable("hunspell").isEmpty())
    k.Wy << "pisownia nie sprawdzona: brak programu hunspell (pakiety hunspell i hunspell-pl)\n";
  return kod;
}

} // namespace

extern const TPolecenie PolecenieOpisy = {
    "opisy", "sprawdza teksty opisów: brakujące klucze, powtórzenia, reguły lektury, pisownia",
    PomocOpisy, WykonajOpisy};

} // namespace wiersz_polecen

// kosmotyp-oblicz opisy --sprawdz: the maintenance check of the description
// texts, in the database of a data directory or in the source folders.
#include "katalog_danych.h"
#include "magazyn.h"
#include "opcje.h"
#include "opisy_zrodlo.h"
#include "polecenia.h"
#include "sprawdzenie_opisow.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>

namespace wiersz_polecen {

namespace {

using kartoteka::TKluczOpisu;
using TWiersze = std::map<TKluczOpisu, QString>;

constexpr std::string_view FlagaSprawdz = "--sprawdz";

constexpr TSpecyfikacjaOpcji OpcjeOpisy[] = {
    {"--dane", "KATALOG", false},
    {"--zrodla", "KATALOG", false},
};

std::string PomocOpisy() {
  return "Użycie: kosmotyp-oblicz opisy --sprawdz [--dane KATALOG | --zrodla KATALOG]\n\n"
         "Sprawdza teksty opisów: dla każdej tabeli (wykres urodzeniowy, porównanie, tranzyty,\n"
         "solariusz, progresje) wypisuje klucze, o które program może zapytać, a które nie mają\n"
         "tekstu, teksty powtórzone pod kilkoma kluczami i zakres długości tekstów. Tabela\n"
         "oznaczona „w przygotowaniu” jest jeszcze pisana: jej braki są wypisane, ale nie\n"
         "zmieniają kodu wyjścia.\n\n"
         "  --dane KATALOG    katalog danych (baza z tekstami dostarczonymi z programem; nowy\n"
         "                    katalog zostaje założony); bez tej opcji zmienna środowiska\n"
         "                    KOSMOTYP_DANE, a gdy jej nie ma, katalog \"dane\" w bieżącym "
         "katalogu\n"
         "  --zrodla KATALOG  zamiast bazy: pliki źródłowe tekstów (folder data/opisy),\n"
         "                    z błędami ich zapisu\n\n"
         "Przykłady:\n"
         "  kosmotyp-oblicz opisy --sprawdz --dane ~/kosmotyp/dane\n"
         "  kosmotyp-oblicz opisy --sprawdz --zrodla data/opisy\n\n"
         "Kody wyjścia: 0 — każdy klucz ma tekst; 1 — któryś klucz nie ma tekstu, pliki\n"
         "źródłowe mają błędy albo nie da się otworzyć bazy; 2 — błędne opcje.\n";
}

// The description tables of the database, read as the program looks rows up.
TWynik<std::vector<TWiersze>> CzytajBaze(const kartoteka::TMagazyn& mag) {
  std::vector<TWiersze> tabele;
  for (const kartoteka::TTabelaOpisowDef& def : kartoteka::TabeleOpisow) {
    QStringList kolumny;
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
      w[k] = q.value(def.LiczbaKluczy).toString();
    }
    tabele.push_back(std::move(w));
  }
  return tabele;
}

int WykonajOpisy(TKontekst& k) {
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
  if (dane != opcje->end() && zrodla != opcje->end())
    return ZglosBlad(k, "podaj --dane albo --zrodla, nie obie opcje naraz", KodBladDanych);
  for (const auto& it : {dane, zrodla})
    if (it != opcje->end() && it->second.empty())
      return ZglosBlad(k, "opcja " + it->first + " wymaga nazwy katalogu", KodBladDanych);

  // The SQL driver is a plugin: it loads only under the application object
  // that the program's main() creates.
  if (!QCoreApplication::instance())
    return ZglosBlad(k, "baza danych wymaga obiektu aplikacji (QCoreApplication).",
                     KodBladObliczen);

  std::vector<TWiersze> tabele;
  int kod = KodSukces;
  if (zrodla != opcje->end()) {
    const auto zbior = kartoteka::CzytajOpisy(QString::fromStdString(zrodla->second));
    if (!zbior.Ok())
      return ZglosBlad(k, zbior.Blad().Komunikat, KodBladObliczen);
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
    auto otwarcie = kartoteka::OtworzMagazyn(kartoteka::UstalKatalogDanych(katalog));
    if (!otwarcie.Ok())
      return ZglosBlad(k, otwarcie.Blad().Komunikat, KodBladObliczen);
    auto baza = CzytajBaze(**otwarcie);
    if (!baza)
      return ZglosBlad(k, baza.Blad().Komunikat, KodBladObliczen);
    tabele = std::move(*baza);
  }
  for (std::size_t t = 0; t < tabele.size(); ++t) {
    const auto s = SprawdzTabele(kartoteka::TabeleOpisow[t].Nazwa, tabele[t]);
    k.Wy << TekstSprawdzenia(s).toStdString();
    if (!s.Brakujace.empty() && !s.WPrzygotowaniu)
      kod = KodBladObliczen;
  }
  return kod;
}

} // namespace

extern const TPolecenie PolecenieOpisy = {
    "opisy", "sprawdza teksty opisów: brakujące klucze, powtórzenia, długości", PomocOpisy,
    WykonajOpisy};

} // namespace wiersz_polecen

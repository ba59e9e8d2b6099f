/*
 * Resolves --osoba to exactly one person of the data folder's card index. The text is simplified,
 * then either read as a person number or compared without regard to case against "Imię Nazwisko"
 * and "Nazwisko Imię". A single match that has a GMT offset gives its birth data and the zone of
 * its birth place.
 */
#include "osoba_z_danych.h"

#include "dane_urodz.h"
#include "magazyn_danych.h"
#include "miejsca.h"
#include "opcje.h"
#include "osoby.h"

namespace wiersz_polecen {

namespace {

// Produces lines such as "12 Imię Nazwisko, ur. 1980-03-07, Miejsce"; trimmed() drops the space
// left by an empty name part, and the place is omitted when empty.
std::string Opis(const kartoteka::TWierszOsoby& w) {
  const auto& o = w.Osoba;
  char data[16];
  std::snprintf(data, sizeof data, "%04d-%02d-%02d", o.Data.Rok, o.Data.Miesiac, o.Data.Dzien);
  return std::to_string(o.IdOsoby) + " " + (o.Imie + " " + o.Nazwisko).trimmed().toStdString() +
         ", ur. " + data + (w.Miejsce.isEmpty() ? "" : ", " + w.Miejsce.toStdString());
}

} // namespace

TWynik<TOsobaZDanych> OsobaZDanych(TKontekst& k, const TOpcje& opcje, std::string_view tekst) {
  // simplified() trims and collapses runs of whitespace, so "  Nazwisko   Imię " matches the same
  // as "Nazwisko Imię".
  const QString szukana = QString::fromUtf8(tekst.data(), qsizetype(tekst.size())).simplified();
  if (szukana.isEmpty())
    return BladDanych("opcja --osoba wymaga nazwiska i imienia albo numeru osoby.", "--osoba");
  // The data folder is opened only after the empty text has been refused.
  const auto& dane = MagazynDanych(k, opcje);
  if (!dane)
    return dane.Blad();
  const kartoteka::TMagazyn& mag = *dane->Magazyn;
  auto lista = kartoteka::ListaOsob(mag);
  if (!lista)
    return lista.Blad();
  bool liczba = false;
  // When the whole text parses as an integer, only numbers are compared, so such text never
  // matches by name.
  const int numer = szukana.toInt(&liczba);
  std::vector<const kartoteka::TWierszOsoby*> znalezione;
  for (const auto& w : *lista) {
    const QString imieNazwisko = (w.Osoba.Imie + " " + w.Osoba.Nazwisko).simplified();
    const QString nazwiskoImie = (w.Osoba.Nazwisko + " " + w.Osoba.Imie).simplified();
    if (liczba ? w.Osoba.IdOsoby == numer
               : imieNazwisko.compare(szukana, Qt::CaseInsensitive) == 0 ||
                     nazwiskoImie.compare(szukana, Qt::CaseInsensitive) == 0)
      znalezione.push_back(&w);
  }
  if (znalezione.empty())
    return BladDanych("--osoba: nie ma osoby „" + TekstDoKomunikatu(tekst) +
                          "” w kartotece katalogu danych " + dane->Katalog.toStdString() + ".",
                      "--osoba");
  // Namesakes are listed with their numbers so the user can repeat the call with one of them.
  if (znalezione.size() > 1) {
    std::string t = "--osoba: w kartotece jest kilka osób „" + TekstDoKomunikatu(tekst) +
                    "”; podaj numer jednej z nich:";
    for (const auto* w : znalezione)
      t += "\n  " + Opis(*w);
    return BladDanych(t, "--osoba");
  }
  const kartoteka::TWierszOsoby& w = *znalezione.front();
  if (!w.Osoba.PrzesGMT)
    return BladDanych("--osoba: osoba " + Opis(w) +
                          " nie ma ustalonego przesunięcia GMT; uzupełnij je w kartotece.",
                      "--osoba");
  TOsobaZDanych wynik;
  wynik.Dane = kartoteka::WypelnijDaneUrodz(w);
  // A lookup error fails the call; a place that is simply not found passes nullptr to
  // StrefaMiejsca together with the offset.
  const auto miejsce = kartoteka::ZnajdzMiejsce(mag, w.Osoba.IdMiejsca);
  if (!miejsce)
    return miejsce.Blad();
  wynik.Strefa = tranzyty::StrefaMiejsca(*miejsce ? &**miejsce : nullptr, wynik.Dane.PrzesGMT);
  return wynik;
}

std::string PomocOsoby() {
  return "  --osoba NAZWA|NUMER osoba z kartoteki katalogu danych (--dane): „Imię\n"
         "                      Nazwisko”, „Nazwisko Imię” albo jej numer; zastępuje dane\n"
         "                      urodzenia, a czas lokalny liczy według stref miejsca\n"
         "                      urodzenia\n";
}

} // namespace wiersz_polecen

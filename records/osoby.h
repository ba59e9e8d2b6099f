#pragma once
// Persons: the card index.
#include "magazyn.h"
#include "rekordy_kartoteki.h"
#include "sprawdzenia_pol.h"

#include <QSet>

#include <optional>
#include <vector>

namespace kartoteka {

// The store's own checks of a person, those of sprawdzenia_pol.h in the
// order of the fields: BledneDane with the field concerned.
TStatus SprawdzOsobe(const TOsoba& o);

inline const QString KomunikatDuplikatuOsoby =
    QStringLiteral("Ta osoba jest już w kartotece: to samo nazwisko i imię, data, godzina i "
                   "miejsce urodzenia.");

// Adds (IdOsoby 0) or updates a person, names trimmed; result: its identifier.
// Namesakes are allowed; the same name with the same birth date, time and
// place is refused (Duplikat, KomunikatDuplikatuOsoby).
TWynik<std::int32_t> ZapiszOsobe(TMagazyn& mag, const TOsoba& o);
// The same inside a transaction the caller holds (and announces the change).
TWynik<std::int32_t> ZapiszOsobeWTransakcji(TMagazyn& mag, const TOsoba& o);
TStatus UsunOsobe(TMagazyn& mag, std::int32_t idOsoby);

TWynik<std::optional<TOsoba>> ZnajdzOsobe(const TMagazyn& mag, std::int32_t idOsoby);
// The person to edit; NieZnaleziono when there is none.
TWynik<TOsoba> WczytajOsobe(const TMagazyn& mag, std::int32_t idOsoby);

// A row of the person lists: the person and the looked-up place fields.
struct TWierszOsoby {
  TOsoba Osoba;
  QString Miejsce; // empty when the place is missing
  std::int32_t Szer = 0;
  std::int32_t Dlug = 0;
};
// The row of one person as it is now; nothing when there is no such person.
TWynik<std::optional<TWierszOsoby>> ZnajdzWierszOsoby(const TMagazyn& mag, std::int32_t idOsoby);
// Another person (not o.IdOsoby) with o's names, birth date, time and place.
TWynik<std::optional<std::int32_t>> ZnajdzDuplikatOsoby(const TMagazyn& mag, const TOsoba& o);
// The same as a check: Duplikat (KomunikatDuplikatuOsoby, field Nazwisko).
TStatus SprawdzCzyNieMaTejOsoby(const TMagazyn& mag, const TOsoba& o);
// The other persons with o's surname and first name, by birth date.
TWynik<std::vector<TWierszOsoby>> ImiennicyOsoby(const TMagazyn& mag, const TOsoba& o);
// The identifiers of the persons in list order (Polish order of the names,
// namesakes by birth date and time); with a filter, only those whose
// "Surname First-name" contains it, letter case aside.
TWynik<std::vector<std::int32_t>> KolejnoscOsob(const TMagazyn& mag, const QString& filtr = {});
// The persons whose "Surname First-name" starts with the text, letter case aside.
TWynik<QSet<std::int32_t>> OsobyOdPoczatku(const TMagazyn& mag, const QString& poczatek);
// The rows of the given persons, in no particular order.
TWynik<std::vector<TWierszOsoby>> WierszeOsob(const TMagazyn& mag,
                                              const std::vector<std::int32_t>& id);
// In list order.
TWynik<std::vector<TWierszOsoby>> ListaOsob(const TMagazyn& mag);

} // namespace kartoteka

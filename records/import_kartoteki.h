#pragma once
// Import into the card index: the records read from a file judged against the
// store (the person editor's checks, the place found in the gazetteer or
// added, the same person or a namesake already there), shown as a preview,
// then written all or nothing in one transaction.
#include "magazyn.h"
#include "odczyt_importu.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kartoteka {

enum class TStanImportu {
  Nowa,     // added
  TakaSama, // the same person is in the card index (or earlier in the file): skipped
  Imiennik, // another person of the same surname and first name is there: added
  Blad,     // refused; nothing is imported while any record is refused
};
// "nowa", "taka sama jak istniejąca", "imiennik", "błąd".
QString NazwaStanu(TStanImportu stan);

// Where a record's person will be born.
enum class TZrodloMiejsca {
  Brak,            // the record was refused before its place was looked for
  WgNazwy,         // a place of the card index of the same name and country
  WgWspolrzednych, // the nearest place of the card index within 5′
  Nowe,            // added with the record's name, coordinates and offset
};

// Two places this close (arc minutes) are one place.
inline constexpr double PromienZgodnosciMiejsc = 5.0;

struct TPozycjaImportu {
  TRekordZPliku Rekord; // its person's IdMiejsca set when the place is in the store
  TStanImportu Stan = TStanImportu::Nowa;
  QString Uwagi; // the reason of a refusal; what else the record brings
  TZrodloMiejsca Zrodlo = TZrodloMiejsca::Brak;
  QString Miejsce; // the place as the card index will name it, with its country
};

struct TPodgladImportu {
  std::vector<TPozycjaImportu> Pozycje;
  std::size_t Nowe = 0, TakieSame = 0, Imiennicy = 0, Bledy = 0;
  std::size_t NoweMiejsca = 0, NowePanstwa = 0;
  // Nothing refused: the file can be imported.
  bool MoznaZapisac() const { return Bledy == 0; }
  // Persons that the import adds.
  std::size_t DoDodania() const { return Nowe + Imiennicy; }
};

// The records judged against the store as it is now; nothing is written.
TWynik<TPodgladImportu> PodgladImportu(const TMagazyn& mag,
                                       const std::vector<TRekordZPliku>& rekordy);

struct TPodsumowanieImportu {
  std::size_t Dodane = 0, Pominiete = 0, NoweMiejsca = 0, NowePanstwa = 0;
};

// Judges the records again under the write lock and, when none is refused,
// writes the new places, countries, offsets and persons in one transaction.
// A refused record: BledneDane naming how many, and nothing written.
TWynik<TPodsumowanieImportu> ZapiszImport(TMagazyn& mag, const std::vector<TRekordZPliku>& rekordy);

// The preview as lines of text: one per record ("wiersz 3: nowa — Nowak Jan,
// 1975-01-02 *, Warszawa"), then the counts.
QString TekstPodgladu(const TPodgladImportu& p);
// One record as the preview names it: "Nowak Jan, 1975-01-02 14:30, Kraków"
// (empty for a record refused before its person was read); its person alone
// and its place alone.
QString OpisRekordu(const TPozycjaImportu& poz);
QString OpisOsoby(const TOsoba& o);
QString MiejsceRekordu(const TPozycjaImportu& poz);
// "1 osobę", "3 osoby", "12 osób".
QString LiczbaOsob(std::size_t n);
// "Dodano 3 osoby, pominięto 1 (już w kartotece); nowe miejscowości: 1."
QString TekstPodsumowania(const TPodsumowanieImportu& p);

} // namespace kartoteka

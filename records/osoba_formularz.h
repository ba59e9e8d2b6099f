#pragma once
// What the person editor decides beyond moving widgets: reading its edits,
// the checks on OK in their order (the store's own for each field), and the
// offset a foreign place's zone had.
#include "magazyn.h"
#include "pola_kartoteki.h"
#include "rekordy_kartoteki.h"
#include "strefy_czas.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kartoteka {

// The editor's contents as typed.
struct TFormularzOsoby {
  std::int32_t IdOsoby = 0;
  QString Nazwisko;
  QString Imie;
  std::int32_t IdMiejsca = 0; // 0: no place shown in the list
  bool Polska = true;
  QString Data;                         // the date edit's text, "yyyy-mm-dd", blanks allowed
  QString Czas;                         // the time edit's text, "hh:mm"
  std::optional<std::int32_t> PrzesGMT; // the offset settled for a Polish place
  bool ListaPrzesuniecAktywna = false;  // a foreign place with offsets
  std::optional<std::int32_t> WybranePrzesuniecie;
};

// A person that passed the checks. Przelicz: her place is Polish and her
// offset not settled yet; the editor settles it and stays open.
struct TOsobaZFormularza {
  TOsoba Osoba;
  bool Przelicz = false;
};

// An edit's text with nothing typed in it (only blanks and separators).
bool PustyTekst(const QString& tekst);
// "yyyy-mm-dd" and "h:mm"/"hh:mm"; nothing for an incomplete or impossible value.
std::optional<obliczenia::TDataKalendarzowa> DataZPola(const QString& tekst);
std::optional<obliczenia::TCzasZegarowy> CzasZPola(const QString& tekst);
QString TekstDatyPola(const obliczenia::TDataKalendarzowa& d);
QString TekstCzasuPola(const std::optional<obliczenia::TCzasZegarowy>& c);
// What the date (Data) or time (Czas) edit holds when it is left: the
// failure, as the editor shows it, of text that is no date or time; nothing
// for an empty edit or a valid value.
std::optional<TBlad> BladKonwersji(TPoleKartoteki pole, const QString& tekst);

// The checks on OK, in the order the user meets them; a failure's text is the
// one the editor shows, its field the control to focus. The names come back
// trimmed (the editor writes them back into its edits).
TWynik<TOsobaZFormularza> SprawdzFormularzOsoby(const TMagazyn& mag, const TFormularzOsoby& f);

// The question asked before a person is written beside namesakes (other
// persons of the same surname and first name), naming each by birth date,
// time and place; empty when there is none to ask about, also when an
// existing person keeps her own name.
TWynik<QString> PytanieOImiennikow(const TMagazyn& mag, const TOsoba& o);

// The offset the place's IANA zone gives the birth moment, to preselect in
// the foreign place's offset list, with the line that says where it came from.
// A time that happened twice in the zone is asked through the zone dialogs
// when both of its offsets are on the list.
struct TPodpowiedzPrzesuniecia {
  std::optional<std::int32_t> Minuty; // set only when it is one of `lista`
  QString Opis;                       // "wg strefy Europe/Berlin", or why none
};
TPodpowiedzPrzesuniecia PodpowiedzPrzesuniecia(const QString& strefa,
                                               const obliczenia::TDataKalendarzowa& data,
                                               const obliczenia::TCzasZegarowy& czas,
                                               const std::vector<int>& lista,
                                               const strefy::TDialogiStref& dialogi);

} // namespace kartoteka

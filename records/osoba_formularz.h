#pragma once
// What the person editor decides beyond moving widgets: reading its edits,
// the checks on OK in their order, and the offset a foreign place's zone had.
#include "magazyn.h"
#include "rekordy_kartoteki.h"
#include "strefy_czas.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kartoteka::okna {

// The editor's controls a failed check puts the focus on.
enum class TPoleOsoby { Brak, Nazwisko, Miejsce, Data, Czas, Przesuniecie };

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

struct TSprawdzenieOsoby {
  enum TRodzaj {
    Poprawna, // Osoba is ready to be written
    Blad,     // show Komunikat, focus Pole, keep the editor open
    Przelicz, // a Polish place without an offset: settle it and stay open
  };
  TRodzaj Rodzaj = Blad;
  QString Komunikat;
  TPoleOsoby Pole = TPoleOsoby::Brak;
  TOsoba Osoba;
};

inline const QString KomunikatBlednaData = QStringLiteral("Podaj prawidłową datę lub wciśnij Esc.");
inline const QString KomunikatBlednyCzas =
    QStringLiteral("Podaj prawidłową godzinę lub wciśnij Esc.");

// An edit's text with nothing typed in it (only blanks and separators).
bool PustyTekst(const QString& tekst);
// "yyyy-mm-dd" and "h:mm"/"hh:mm"; nothing for an incomplete or impossible value.
std::optional<obliczenia::TDataKalendarzowa> DataZPola(const QString& tekst);
std::optional<obliczenia::TCzasZegarowy> CzasZPola(const QString& tekst);
QString TekstDatyPola(const obliczenia::TDataKalendarzowa& d);
QString TekstCzasuPola(const std::optional<obliczenia::TCzasZegarowy>& c);

// The checks on OK, in the order the user meets them. The names come back
// trimmed in Osoba (the editor writes them back into its edits).
TSprawdzenieOsoby SprawdzFormularzOsoby(const TMagazyn& mag, const TFormularzOsoby& f);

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

} // namespace kartoteka::okna

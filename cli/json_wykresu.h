#pragma once
// Charts as JSON text (UTF-8). Field names are the chart record's own; the
// 1-based arrays become JSON arrays whose element 0 is point (house, slot) 1;
// numbers carry enough digits to read back the same double.
#include "rekordy_wykresu.h"
#include "wykres_porown.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace wiersz_polecen {

void DopiszTekstJson(std::string& cel, std::string_view tekst);
void DopiszLiczbeJson(std::string& cel, double liczba);

// {"Nazwa","Miejsce","CzasNieznany", then every field of the chart record}.
void DopiszWykresUrodzJson(std::string& cel, const wykres::TDaneKosmotypuUrodz& dane,
                           const wykres::TWykresUrodz& wykres);
// The same written in place, for the batch that writes straight into its
// output: `cel` has room for MaksWykresuUrodzJson(dane) bytes (the bound
// includes what the writer may store past the end); returns the end.
std::size_t MaksWykresuUrodzJson(const wykres::TDaneKosmotypuUrodz& dane);
char* PiszWykresUrodzJson(char* cel, const wykres::TDaneKosmotypuUrodz& dane,
                          const wykres::TWykresUrodz& wykres);

// {"Wykres1":{…},"Wykres2":{…},"AspektyPorown":[…144]}.
void DopiszWykresPorownJson(std::string& cel, const wykres::TDaneKosmotypuUrodz& osoba1,
                            const wykres::TDaneKosmotypuUrodz& osoba2,
                            const wykres::TWykresPorown& porown);

// "AspektyPorown":[…144] alone, for a comparison object written in parts.
void DopiszAspektyPorownJson(std::string& cel, const wykres::TWykresPorown& porown);

// Where a chart's moment lies outside the years in which the series hold
// their stated accuracy, closes its object (cel ends with its '}') with
// ,"UwagaDokladnosci":"…"}; otherwise leaves it as it is. The text for the
// charts of these data (either person's of a comparison), empty when none.
std::string_view
UwagaDokladnosciDanych(std::initializer_list<const wykres::TDaneKosmotypuUrodz*> dane);
void DopiszUwageDokladnosciJson(std::string& cel, std::string_view uwaga);

// {"blad":"…","wiersz":N}, the batch's line for input it could not chart.
void DopiszBladWierszaJson(std::string& cel, std::string_view komunikat, long long wiersz);

} // namespace wiersz_polecen

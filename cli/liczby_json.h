#pragma once
// Numbers of the JSON output written in place: the shortest text that reads
// back the same double, as the standard library's shortest form lays it out.
#include <cstddef>

namespace wiersz_polecen {

// The longest number text ("-2.2250738585072014e-308" and the like).
inline constexpr std::size_t MaksLiczbyJson = 24;
// A number may store up to this many bytes past its end (digits are written
// eight at a time); every buffer written into leaves this room after its bound.
inline constexpr std::size_t ZapasLiczbyJson = 32;

// Writes x at p and returns its end; a NaN or infinity (JSON has neither) as null.
char* PiszLiczbeJson(char* p, double x);
// Integers in their usual decimal form.
char* PiszCalkowitaJson(char* p, long long x);

} // namespace wiersz_polecen

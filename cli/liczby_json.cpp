#include "liczby_json.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace wiersz_polecen {

namespace {

constexpr char DwieCyfry[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

int LiczbaCyfr(std::uint64_t v) { // v >= 1
  static constexpr std::uint64_t Potegi[] = {1ULL,
                                             10ULL,
                                             100ULL,
                                             1000ULL,
                                             10000ULL,
                                             100000ULL,
                                             1000000ULL,
                                             10000000ULL,
                                             100000000ULL,
                                             1000000000ULL,
                                             10000000000ULL,
                                             100000000000ULL,
                                             1000000000000ULL,
                                             10000000000000ULL,
                                             100000000000000ULL,
                                             1000000000000000ULL,
                                             10000000000000000ULL,
                                             100000000000000000ULL,
                                             1000000000000000000ULL,
                                             10000000000000000000ULL};
  const int t = (static_cast<int>(std::bit_width(v)) * 1233) >> 12;
  return t - (v < Potegi[t]) + 1;
}

// Eight decimal digits of v < 10^8 (leading zeros included) as ASCII, the
// first in the lowest byte: the two halves of four digits, then the pairs,
// then the single digits, each step on all parts at once in one register.
[[gnu::always_inline]] inline std::uint64_t OsiemCyfr(std::uint32_t v) {
  const std::uint64_t polowy = (v / 10000) | (static_cast<std::uint64_t>(v % 10000) << 32);
  const std::uint64_t setki = ((polowy * 10486) >> 20) & ((0x7FULL << 32) | 0x7F);
  const std::uint64_t pary = ((polowy - 100 * setki) << 16) + setki;
  std::uint64_t cyfry =
      ((pary * 103) >> 10) & ((0xFULL << 48) | (0xFULL << 32) | (0xFULL << 16) | 0xF);
  cyfry += (pary - 10 * cyfry) << 8;
  return cyfry + 0x3030303030303030ULL;
}

// The n digits of v < 10^17 (n = its number of digits) at cel, with 8-byte
// stores straight into place: a block's leading zeros are shifted out and the
// next block overwrites what the shift brought in. Writes up to 8 bytes past
// the digits. (Digits made in a scratch buffer and copied on were slower: a
// load that spans two stores waits until both have reached the cache.)
void PiszCyfry(char* cel, std::uint64_t v, int n) {
  const auto osiem = [](char* gdzie, std::uint64_t cyfry) { std::memcpy(gdzie, &cyfry, 8); };
  if (n <= 8) {
    osiem(cel, OsiemCyfr(static_cast<std::uint32_t>(v)) >> (8 * (8 - n)));
    return;
  }
  const std::uint64_t gora = v / 100000000;
  const auto dol = static_cast<std::uint32_t>(v % 100000000);
  if (n <= 16) {
    osiem(cel, OsiemCyfr(static_cast<std::uint32_t>(gora)) >> (8 * (16 - n)));
  } else { // 17 digits
    cel[0] = static_cast<char>('0' + gora / 100000000);
    osiem(cel + 1, OsiemCyfr(static_cast<std::uint32_t>(gora % 100000000)));
  }
  osiem(cel + n - 8, OsiemCyfr(dol));
}

constexpr char Zera[] = "0000000000000000";

// The shortest form that reads back the same double, laid out as the standard
// library's shortest form (std::to_chars): fixed or with an exponent, whichever
// is shorter, fixed on a tie. The digits come from Dragonbox, several times
// faster than the standard library at them.
char* PiszNajkrotsza(char* p, double x) {
  if (x == 0.0) {
    if (std::signbit(x))
      *p++ = '-';
    *p++ = '0';
    return p;
  }
  const auto d = fmt::detail::dragonbox::to_decimal(std::fabs(x));
  const std::uint64_t cyfry = d.significand; // without trailing zeros
  const int e = d.exponent;                  // |x| = cyfry * 10^e
  const int n = LiczbaCyfr(cyfry);
  const int w = e + n - 1; // the exponent of the scientific form
  const int dlugoscWykladnicza = n + (n > 1) + 2 + (w >= 100 || w <= -100 ? 3 : 2);
  const int dlugoscStala = e >= 0 ? n + e : (-e < n ? n + 1 : 2 - e);
  const bool stala = dlugoscStala <= dlugoscWykladnicza;
  // A long fixed integer is written with its exact digits, not the shortest
  // ones padded with zeros: rare enough to leave to the standard library.
  if (stala && e > 0 && n + e > 15)
    return std::to_chars(p, p + 32, x).ptr;
  *p = '-';
  p += std::signbit(x);
  if (stala && e < 0 && -e < n) { // the usual case: the point among the digits
    const int calkowite = n + e;
    PiszCyfry(p + 1, cyfry, n);
    for (int i = 0; i < calkowite; ++i)
      p[i] = p[i + 1];
    p[calkowite] = '.';
    return p + n + 1;
  }
  if (stala && e >= 0) { // n + e <= 15
    PiszCyfry(p, cyfry, n);
    std::memcpy(p + n, Zera, 16);
    return p + n + e;
  }
  if (stala) { // 0.000ddd, as many zeros as the exponent form would be longer
    const int zera = -e - n;
    p[0] = '0';
    p[1] = '.';
    std::memcpy(p + 2, Zera, 16);
    PiszCyfry(p + 2 + zera, cyfry, n);
    return p + 2 + zera + n;
  }
  // d.ddde±XX: the digits one place on, the first moved before the point
  PiszCyfry(p + 1, cyfry, n);
  p[0] = p[1];
  if (n > 1) {
    p[1] = '.';
    p += n + 1;
  } else {
    p += 1;
  }
  *p++ = 'e';
  *p++ = w < 0 ? '-' : '+';
  const int a = w < 0 ? -w : w;
  if (a >= 100)
    *p++ = static_cast<char>('0' + a / 100);
  std::memcpy(p, DwieCyfry + 2 * (a % 100), 2);
  return p + 2;
}

} // namespace

char* PiszLiczbeJson(char* p, double x) {
  if (!std::isfinite(x)) { // never produced by a valid chart
    std::memcpy(p, "null", 4);
    return p + 4;
  }
  return PiszNajkrotsza(p, x);
}

char* PiszCalkowitaJson(char* p, long long x) {
  if (x >= 0 && x < 10) { // signs, houses, kinds
    *p = static_cast<char>('0' + x);
    return p + 1;
  }
  if (x >= 10 && x < 100) {
    std::memcpy(p, DwieCyfry + 2 * x, 2);
    return p + 2;
  }
  return std::to_chars(p, p + 24, x).ptr;
}

} // namespace wiersz_polecen

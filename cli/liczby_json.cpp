#include "liczby_json.h"

// Dragonbox with its whole table of powers (10 kB) instead of the compressed
// one it rebuilds entries from: a fifth less work per number. Only this file
// includes the library.
#define FMT_USE_FULL_CACHE_DRAGONBOX 1
#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace wiersz_polecen {

namespace {

constexpr char DwieCyfry[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

constexpr std::uint64_t Potegi10[] = {1ULL,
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

int LiczbaCyfr(std::uint64_t v) { // v >= 1
  const int t = (static_cast<int>(std::bit_width(v)) * 1233) >> 12;
  return t - (v < Potegi10[t]) + 1;
}

// The n digits of v (n <= 16 its number of digits) followed by '0' up to
// sixteen: v is scaled to sixteen digits first, so there is no shifting by n
// afterwards (and a whole number's zeros come free).
#if defined(__x86_64__)
// All sixteen digits in one vector register: the two halves of eight digits
// side by side, split into fours, then each four into its digits by
// multiplications with the reciprocals of 1000, 100, 10 and 1 at once.
struct TSzesnascieCyfr {
  __m128i Cyfry; // the first digit in the lowest byte
  std::uint64_t Przod() const { return static_cast<std::uint64_t>(_mm_cvtsi128_si64(Cyfry)); }
};

[[gnu::always_inline]] inline TSzesnascieCyfr SzesnascieCyfr(std::uint64_t v, int n) {
  const std::uint64_t w = v * Potegi10[16 - n];
  const __m128i polowy =
      _mm_set_epi64x(static_cast<long long>(w % 100000000), static_cast<long long>(w / 100000000));
  // Per half: abcd = x / 10000 (multiplied by 2^45 / 10^4 rounded up), efgh = x - 10000 abcd.
  const __m128i abcd = _mm_srli_epi64(_mm_mul_epu32(polowy, _mm_set1_epi32(-776530087)), 45);
  const __m128i efgh = _mm_sub_epi32(polowy, _mm_mul_epu32(abcd, _mm_set1_epi32(10000)));
  // 16-bit words abcd, 0, efgh, 0 per half, times four for the reciprocals below.
  const __m128i czworki = _mm_slli_epi32(_mm_or_si128(abcd, _mm_slli_epi64(efgh, 32)), 2);
  // Each four in four words: abcd abcd abcd abcd efgh efgh efgh efgh.
  const __m128i pierwsza = _mm_shuffle_epi32(_mm_unpacklo_epi16(czworki, czworki), 0xA0);
  const __m128i druga = _mm_shuffle_epi32(_mm_unpackhi_epi16(czworki, czworki), 0xA0);
  // a, ab, abc, abcd (the fours divided by 1000, 100, 10 and 1), then each
  // less ten times the word before it: a, b, c, d.
  const auto cyfry = [](__m128i x) {
    const __m128i dzielniki = _mm_setr_epi16(8389, 5243, 13108, -32768, 8389, 5243, 13108, -32768);
    const __m128i przesuniecia =
        _mm_setr_epi16(1 << 7, 1 << 11, 1 << 13, -32768, 1 << 7, 1 << 11, 1 << 13, -32768);
    const __m128i przedrostki = _mm_mulhi_epu16(_mm_mulhi_epu16(x, dzielniki), przesuniecia);
    const __m128i dziesiatki = _mm_slli_epi64(_mm_mullo_epi16(przedrostki, _mm_set1_epi16(10)), 16);
    return _mm_sub_epi16(przedrostki, dziesiatki);
  };
  return {_mm_add_epi8(_mm_packus_epi16(cyfry(pierwsza), cyfry(druga)), _mm_set1_epi8('0'))};
}

void Szesnascie(char* cel, const TSzesnascieCyfr& c) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(cel), c.Cyfry);
}
#else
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

// In two words of eight.
struct TSzesnascieCyfr {
  std::uint64_t Pierwsze, Drugie;
  std::uint64_t Przod() const { return Pierwsze; }
};

[[gnu::always_inline]] inline TSzesnascieCyfr SzesnascieCyfr(std::uint64_t v, int n) {
  const std::uint64_t w = v * Potegi10[16 - n];
  return {OsiemCyfr(static_cast<std::uint32_t>(w / 100000000)),
          OsiemCyfr(static_cast<std::uint32_t>(w % 100000000))};
}

void Szesnascie(char* cel, const TSzesnascieCyfr& c) {
  std::memcpy(cel, &c.Pierwsze, 8);
  std::memcpy(cel + 8, &c.Drugie, 8);
}
#endif

void Osiem(char* cel, std::uint64_t cyfry) {
  std::memcpy(cel, &cyfry, 8);
}

// A seventeenth digit goes first on its own; v keeps the other sixteen.
// Without a branch: whether a number has 17 digits is data (a third of them).
char* PierwszaZSiedemnastu(char* cel, std::uint64_t& v, int& n) {
  const std::uint64_t pierwsza = v / Potegi10[16]; // 0 below 17 digits
  const bool siedemnascie = n == 17;
  *cel = static_cast<char>('0' + pierwsza);
  v -= pierwsza * Potegi10[16];
  n -= siedemnascie;
  return cel + siedemnascie;
}

// The n digits of v (n <= 17) at cel, with '0' after them up to the
// seventeenth place: writes 17 bytes.
void PiszCyfry(char* cel, std::uint64_t v, int n) {
  cel = PierwszaZSiedemnastu(cel, v, n);
  Szesnascie(cel, SzesnascieCyfr(v, n));
}

// d…d.d…d with k of the n digits (n <= 17) before the point, 0 < k < 8:
// almost every angle and orb. The digits go one place on, then the first
// word over them with the point put in by masks, not by moving bytes one at
// a time. Writes 18 bytes.
char* PiszZKropka(char* p, std::uint64_t v, int n, int k) {
  char* const koniec = p + n + 1;
  const bool siedemnascie = n == 17;
  p = PierwszaZSiedemnastu(p, v, n);
  k -= siedemnascie;
  const TSzesnascieCyfr c = SzesnascieCyfr(v, n);
  Szesnascie(p + 1, c);
  const std::uint64_t przod = c.Przod();
  const std::uint64_t przed = (1ULL << (8 * k)) - 1; // the k bytes before the point
  const std::uint64_t za = ~0ULL << (8 * k) << 8;    // the bytes after it
  Osiem(p, (przod & przed) | (std::uint64_t{'.'} << (8 * k)) | ((przod << 8) & za));
  return koniec;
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
  // The point among the digits: the fixed form is never the longer one.
  if (e < 0 && n + e > 0 && n + e < 8) {
    *p = '-';
    p += std::signbit(x);
    return PiszZKropka(p, cyfry, n, n + e);
  }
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
  if (stala && e < 0 && -e < n) { // eight or more digits before the point
    const int calkowite = n + e;
    PiszCyfry(p + 1, cyfry, n);
    for (int i = 0; i < calkowite; ++i)
      p[i] = p[i + 1];
    p[calkowite] = '.';
    return p + n + 1;
  }
  if (stala && e >= 0) { // n + e <= 15: the digits' padding gives the zeros
    PiszCyfry(p, cyfry, n);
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
  if (x >= 0 && x < 100) { // signs, houses, kinds: one digit or two, without a branch
    const bool dwie = x >= 10;
    std::memcpy(p, DwieCyfry + 2 * x + !dwie, 2);
    return p + 1 + dwie;
  }
  return std::to_chars(p, p + 24, x).ptr;
}

} // namespace wiersz_polecen

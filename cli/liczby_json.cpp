#include "liczby_json.h"

// Dragonbox with its whole table of powers (10 kB) instead of the compressed
// one it rebuilds entries from: a fifth less work per number. Only this file
// includes the library.
#define FMT_USE_FULL_CACHE_DRAGONBOX 1
#include <fmt/format.h>

#include <array>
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

// The sixteen digits of w < 10^16, leading zeros included. Callers scale a
// shorter number to sixteen digits first, so there is no shifting by its
// length afterwards (and a whole number's zeros come free); Znaczace counts
// the digits up to the last one that is not 0.
#if defined(__x86_64__)
// All sixteen digits in one vector register: the two halves of eight digits
// side by side, split into fours, then each four into its digits by
// multiplications with the reciprocals of 1000, 100, 10 and 1 at once.
struct TSzesnascieCyfr {
  __m128i Cyfry; // the first digit in the lowest byte
  std::uint64_t Przod() const { return static_cast<std::uint64_t>(_mm_cvtsi128_si64(Cyfry)); }
  int Znaczace() const {
    const auto zera =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(Cyfry, _mm_set1_epi8('0'))));
    return static_cast<int>(std::bit_width(~zera & 0xFFFFu));
  }
};

[[gnu::always_inline]] inline TSzesnascieCyfr SzesnascieCyfr(std::uint64_t w) {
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
  int Znaczace() const { // the last byte that is not '0', counted from the highest end
    const std::uint64_t a = Pierwsze ^ 0x3030303030303030ULL, b = Drugie ^ 0x3030303030303030ULL;
    return b != 0 ? 8 + static_cast<int>((std::bit_width(b) + 7) / 8)
                  : static_cast<int>((std::bit_width(a) + 7) / 8);
  }
};

[[gnu::always_inline]] inline TSzesnascieCyfr SzesnascieCyfr(std::uint64_t w) {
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
  Szesnascie(cel, SzesnascieCyfr(v * Potegi10[16 - n]));
}

constexpr char Zera[] = "0000000000000000";

// The digits and exponent of a positive double from Dragonbox's steps, as
// the library takes them but without a branch on which of its two divisors
// gives the digits (that is data, half the time one way): both answers are
// made and one is chosen. The digits may end in zeros; the caller counts them
// off the text. False for the rare cases left to the library's own function:
// powers of two and subnormals, and the ties the last step settles by parity.
struct TDziesietna {
  std::uint64_t Cyfry;
  int Wykladnik; // x = Cyfry * 10^Wykladnik
};

bool DziesietnaBezRozgalezien(double x, TDziesietna& d) {
  namespace db = fmt::detail::dragonbox;
  using Info = db::float_info<double>;
  using Potegi = db::cache_accessor<double>;
  const auto bity = std::bit_cast<std::uint64_t>(x);
  const std::uint64_t ulamek = bity & ((1ULL << 52) - 1);
  const auto pole = static_cast<int>(bity >> 52); // the sign is 0
  if (pole == 0 || ulamek == 0)
    return false;
  const int wykladnik = pole - 1075;
  const std::uint64_t znacznik = ulamek | (1ULL << 52);
  const bool nieparzysty = (znacznik & 1) != 0;
  const int minusK = db::floor_log10_pow2(wykladnik) - Info::kappa;
  const auto potega = Potegi::get_cached_power(-minusK);
  const int beta = wykladnik + db::floor_log2_pow10(-minusK);
  const std::uint32_t delta = Potegi::compute_delta(potega, beta);
  const auto z = Potegi::compute_mul(((znacznik << 1) | 1) << beta, potega);
  const std::uint64_t duze = db::divide_by_10_to_kappa_plus_1(z.result);
  const auto r = static_cast<std::uint32_t>(z.result - Info::big_divisor * duze);
  const bool duzyDzielnik = r < delta;
  // The smaller divisor's digit (meaningful only when r > delta).
  static_assert(Info::small_divisor == 100);
  // Divided by 100 and tested for a remainder with one multiplication, as
  // the library does (exact for the values up to 1000 it can take there).
  const std::uint32_t odstep = (r - delta / 2 + Info::small_divisor / 2) * 656;
  const bool podzielny = (odstep & 0xFFFF) < 656;
  const bool rzadki =
      (r == delta) | ((r == 0) & z.is_integer & nieparzysty) | (!duzyDzielnik & podzielny);
  if (rzadki)
    return false;
  const std::uint64_t maska = 0 - static_cast<std::uint64_t>(duzyDzielnik);
  d.Cyfry = (duze & maska) | ((duze * 10 + (odstep >> 16)) & ~maska);
  d.Wykladnik = minusK + Info::kappa + duzyDzielnik;
  return true;
}

// The library's own function, for the rare cases; out of line.
[[gnu::noinline]] TDziesietna DziesietnaBiblioteki(double x) {
  const auto f = fmt::detail::dragonbox::to_decimal(x);
  return {f.significand, f.exponent};
}

// Fixed with k of the n digits (n <= 17) before the point, 0 < k < 8 (almost
// every angle and orb), or with "0." and -k zeros before them, -3 < k <= 0.
// The digits go one place on where the point comes among them, then the
// first word over them with the point put in by masks; which case it is
// picks a row of masks, not a branch. Writes at most 23 bytes.
struct TUkladStalej {
  std::uint64_t Przed, Kropka, Za; // the first word: its digits kept, the point, the digits moved
  int Przedrostek;                 // "0." and zeros
  int KropkaWsrod;
};

// Rows by k + 2 and by whether a seventeenth digit stands first on its own.
constexpr std::array<std::array<TUkladStalej, 2>, 10> UkladyStalej = [] {
  std::array<std::array<TUkladStalej, 2>, 10> u{};
  for (int k = -2; k < 8; ++k)
    for (int siedemnascie = 0; siedemnascie < 2; ++siedemnascie) {
      TUkladStalej& w = u[static_cast<std::size_t>(k + 2)][static_cast<std::size_t>(siedemnascie)];
      if (k <= 0) {
        w = {~0ULL, 0, 0, 2 - k, 0};
        continue;
      }
      const int bajty = 8 * (k - siedemnascie); // before the point
      w = {(1ULL << bajty) - 1, std::uint64_t{'.'} << bajty, ~0ULL << bajty << 8, 0, 1};
    }
  return u;
}();

char* PiszStala(char* p, std::uint64_t pierwsza, bool siedemnascie, const TSzesnascieCyfr& c, int n,
                int k) {
  const TUkladStalej& u =
      UkladyStalej[static_cast<std::size_t>(k + 2)][static_cast<std::size_t>(siedemnascie)];
  std::memcpy(p, "0.000000", 8);
  char* q = p + u.Przedrostek;
  *q = static_cast<char>('0' + pierwsza);
  q += siedemnascie;
  Szesnascie(q + u.KropkaWsrod, c);
  const std::uint64_t przod = c.Przod();
  Osiem(q, (przod & u.Przed) | u.Kropka | ((przod << 8) & u.Za));
  return p + u.Przedrostek + n + u.KropkaWsrod;
}

// The other layouts: integers, numbers of eight or more digits before the
// point, 0.000ddd and the exponent forms; rare, so kept out of line.
[[gnu::noinline]] char* PiszInaczej(char* p, double x, std::uint64_t cyfry, int n, int e) {
  const int w = e + n - 1; // the exponent of the scientific form
  const int dlugoscWykladnicza = n + (n > 1) + 2 + (w >= 100 || w <= -100 ? 3 : 2);
  const int dlugoscStala = e >= 0 ? n + e : (-e < n ? n + 1 : 2 - e);
  const bool stala = dlugoscStala <= dlugoscWykladnicza;
  // A long fixed integer is written with its exact digits, not the shortest
  // ones padded with zeros: rare enough to leave to the standard library.
  if (stala && e > 0 && n + e > 15)
    return std::to_chars(p, p + 32, std::fabs(x)).ptr;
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
  TDziesietna d;
  if (!DziesietnaBezRozgalezien(std::fabs(x), d))
    d = DziesietnaBiblioteki(std::fabs(x));
  // The digits as text, a seventeenth first on its own (a third of them have
  // it, so no branch), the rest scaled to sixteen places.
  const int n0 = LiczbaCyfr(d.Cyfry);
  const bool siedemnascie = n0 == 17;
  const std::uint64_t pierwsza = d.Cyfry / Potegi10[16]; // 0 below 17 digits
  const TSzesnascieCyfr c =
      SzesnascieCyfr((d.Cyfry - pierwsza * Potegi10[16]) * Potegi10[16 - n0 + siedemnascie]);
  const int n = siedemnascie + c.Znaczace(); // without the trailing zeros
  const int e = d.Wykladnik + n0 - n;        // |x| = digits * 10^e
  const int k = n + e;                       // the digits before the point
  *p = '-';
  p += std::signbit(x);
  // The point among the first eight digits or a few zeros after "0.": the
  // fixed form is never the longer one.
  if (e < 0 && k > -3 && k < 8)
    return PiszStala(p, pierwsza, siedemnascie, c, n, k);
  return PiszInaczej(p, x, d.Cyfry / Potegi10[n0 - n], n, e);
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

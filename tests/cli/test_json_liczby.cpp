// Numbers in the JSON output: the fast shortest formatting must give the very
// text the standard library's shortest form gives (files written before stay
// byte-identical), for the values charts hold and for any other double, also
// where a chart's writer copies the text of a value it holds twice.
#include "json_wykresu.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

std::string Wzorzec(double x) {
  char b[32];
  return std::string(b, std::to_chars(b, b + 32, x).ptr);
}

std::string Json(double x) {
  std::string s;
  wiersz_polecen::DopiszLiczbeJson(s, x);
  return s;
}

TEST(LiczbyJson, JakNajkrotszaPostacBibliotekiStandardowej) {
  std::vector<double> liczby = {0.0,
                                -0.0,
                                1.0,
                                90.0,
                                180.0,
                                359.99999999999994,
                                1e-3,
                                0.002,
                                9.99e-4,
                                2e-4,
                                1e-4,
                                1e5,
                                99999.5,
                                30000.0,
                                300000.,
                                1e16,
                                1e23,
                                5e-324,
                                0.1,
                                1.0 / 3,
                                2.5,
                                1e-300,
                                1.7976931348623157e308};
  // the doubles nearest the edges of the fast path, on both sides
  for (double granica : {1e-3, 1e5}) {
    double x = granica, y = granica;
    for (int i = 0; i < 50; ++i) {
      liczby.push_back(x = std::nextafter(x, 0.0));
      liczby.push_back(y = std::nextafter(y, 1e300));
    }
  }
  // every count of significant digits with the point at every place around
  // the first eight digits (the fast layouts), and their neighbours
  for (int n = 1; n <= 17; ++n)
    for (int kropka = -3; kropka <= 10; ++kropka) {
      std::string t = std::string("98765432123456789").substr(0, n);
      t = kropka <= 0  ? "0." + std::string(-kropka, '0') + t
          : kropka < n ? t.substr(0, kropka) + "." + t.substr(kropka)
                       : t + std::string(kropka - n, '0');
      double x = 0.0;
      std::from_chars(t.data(), t.data() + t.size(), x);
      for (double y : {x, -x, std::nextafter(x, 0.0), std::nextafter(x, 1e300)})
        liczby.push_back(y);
    }
  // powers of two and the subnormals (the library's own path), whole numbers
  // and halves (the ties the last step settles by parity)
  for (int e = -1074; e <= 1023; e += 7)
    liczby.push_back(std::ldexp(1.0, e));
  for (int i = 1; i <= 4000; ++i) {
    liczby.push_back(i);
    liczby.push_back(i + 0.5);
    liczby.push_back(i / 1024.0);
  }
  std::mt19937_64 los(7);
  std::uniform_real_distribution<double> stopnie(0.0, 360.0), deklinacje(-30.0, 30.0),
      orby(0.0, 9.0), wykladnik(-12.0, 12.0);
  for (int i = 0; i < 50000; ++i) {
    liczby.push_back(stopnie(los));
    liczby.push_back(deklinacje(los));
    liczby.push_back(orby(los));
    liczby.push_back(std::pow(10.0, wykladnik(los)));
    // any finite double, sign included
    double x;
    do
      x = std::bit_cast<double>(los());
    while (!std::isfinite(x));
    liczby.push_back(x);
    // the short decimals a hand-made chart holds
    liczby.push_back(static_cast<double>(los() % 360000) / 1000.0);
  }
  int rozne = 0;
  for (double x : liczby) {
    const std::string w = Wzorzec(x), j = Json(x);
    if (w != j && ++rozne <= 10)
      ADD_FAILURE() << w << " zapisane jako " << j;
    double odczyt = 0.0;
    std::from_chars(j.data(), j.data() + j.size(), odczyt);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(odczyt), std::bit_cast<std::uint64_t>(x)) << j;
  }
  EXPECT_EQ(rozne, 0);
  EXPECT_EQ(Json(std::numeric_limits<double>::quiet_NaN()), "null");
  EXPECT_EQ(Json(-std::numeric_limits<double>::infinity()), "null");
}

// A value a chart holds twice is written once and its text copied: the copy
// must be the text the value itself gives, also when the two differ by a bit,
// by the sign of a zero or are not numbers.
TEST(LiczbyJson, WartosciPowtorzoneJakWlasne) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct TPrzypadek {
    double Pierwsza, Druga;
  };
  const TPrzypadek przypadki[] = {{5.5, -5.5},
                                  {-23.43929111, 23.43929111},
                                  {0.0, -0.0},
                                  {-0.0, 0.0},
                                  {0.0, 0.0},
                                  {1.0, 2.0},
                                  {1e-7, -1e-7},
                                  {-1e-7, 1e-7},
                                  {nan, nan},
                                  {nan, -nan},
                                  {12.5, std::nextafter(12.5, 13.0)},
                                  {359.99999999999994, 359.99999999999994},
                                  {-0.0, -0.0},
                                  {1e300, -1e300},
                                  {7.0, 7.0}};
  for (const TPrzypadek& p : przypadki) {
    wykres::TWykresUrodz w;
    w.Deklinacja[11] = p.Pierwsza;
    w.Deklinacja[12] = p.Druga;
    w.Wierzcholek[1] = p.Pierwsza;
    w.Ascendent = p.Druga;
    for (int dom = 1; dom <= 6; ++dom) {
      w.PozycjaDomu[dom] = {dom, p.Pierwsza};
      w.PozycjaDomu[dom + 6] = {dom + 6, p.Druga};
    }
    w.PozycjaAsc = {1, p.Druga};    // the first cusp's sign
    w.PozycjaMC = {10, p.Pierwsza}; // the tenth cusp is {10, Druga}
    std::string json;
    wiersz_polecen::DopiszWykresUrodzJson(json, {}, w);
    const auto liczba = [](double x) { return std::isfinite(x) ? Wzorzec(x) : "null"; };
    const auto pozycja = [&](int znak, double x) {
      return "{\"Znak\":" + std::to_string(znak) + ",\"Stopien\":" + liczba(x) + "}";
    };
    std::string deklinacje = "\"Deklinacja\":[0,0,0,0,0,0,0,0,0,0," + liczba(p.Pierwsza) + "," +
                             liczba(p.Druga) + ",0,0]";
    std::string domy = "\"PozycjaDomu\":[";
    for (int dom = 1; dom <= 12; ++dom)
      domy += (dom > 1 ? "," : "") + pozycja(dom, dom <= 6 ? p.Pierwsza : p.Druga);
    domy += "]";
    const std::string katy = "\"Ascendent\":" + liczba(p.Druga) +
                             ",\"MC\":0,\"PozycjaAsc\":" + pozycja(1, p.Druga) +
                             ",\"PozycjaMC\":" + pozycja(10, p.Pierwsza) + ",";
    const std::string opis = liczba(p.Pierwsza) + " / " + liczba(p.Druga);
    EXPECT_NE(json.find(deklinacje), std::string::npos) << opis << "\n" << json;
    EXPECT_NE(json.find(domy), std::string::npos) << opis << "\n" << json;
    EXPECT_NE(json.find(katy), std::string::npos) << opis << "\n" << json;
  }
}

} // namespace

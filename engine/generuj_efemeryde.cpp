// Writes the Chebyshev ephemeris as a C++ source: fits of the series' apparent
// longitude, latitude and distance of each chart body over 1900-2051. Per body
// it takes the interval length and polynomial degree that keep every fit
// within a quarter of a milliarcsecond of the series at the fewest
// coefficients, then checks every interval between its nodes and raises the
// degree until all of them hold. Run by the build; the output is not kept in
// the sources.
#include "czas.h"
#include "katy.h"
#include "pozycje.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace obliczenia;

namespace {

constexpr double Mas = 1e-3 / SekundWRadianie; // one milliarcsecond in radians
constexpr double Cel = 0.02 * Mas;             // what the choice aims at
constexpr double Granica = 0.05 * Mas;         // what every interval must keep
constexpr double MjdOd = 15020.0;              // 1900-01-01 0h UT
constexpr double MjdDo = 70537.0;              // 2052-01-01 0h UT
constexpr int MaksStopien = 24;

// The three coordinates of point p at T: longitude, latitude, distance.
struct TWspolrzedne {
  double w[3];
};

TWspolrzedne Szereg(int punkt, double T) {
  TPozornePolozenia poz;
  PozornePolozeniaZSzeregow(T, ObrotyDaty(T), 1u << punkt, poz);
  return {{poz[punkt].Dlug, poz[punkt].Szer, poz[punkt].Odleglosc}};
}

// Values at the n Chebyshev nodes of [t0, t0 + dt], the longitude unwrapped.
std::vector<TWspolrzedne> WartosciWWezlach(int punkt, double t0, double dt, int n) {
  std::vector<TWspolrzedne> v(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    const double x = std::cos(Pi * (k + 0.5) / n);
    v[static_cast<std::size_t>(k)] = Szereg(punkt, t0 + 0.5 * dt * (x + 1.0));
    if (k > 0) {
      const double poprzednia = v[static_cast<std::size_t>(k - 1)].w[0];
      double& l = v[static_cast<std::size_t>(k)].w[0];
      l = poprzednia + std::remainder(l - poprzednia, DwaPi);
    }
  }
  return v;
}

// Coefficients 0..n-1 of the interpolating polynomial of each coordinate.
std::vector<double> Wspolczynniki(const std::vector<TWspolrzedne>& v) {
  const int n = static_cast<int>(v.size());
  std::vector<double> c(static_cast<std::size_t>(3 * n));
  for (int w = 0; w < 3; ++w)
    for (int j = 0; j < n; ++j) {
      double s = 0.0;
      for (int k = 0; k < n; ++k)
        s += v[static_cast<std::size_t>(k)].w[w] * std::cos(Pi * j * (k + 0.5) / n);
      c[static_cast<std::size_t>(w * n + j)] = s * (j == 0 ? 1.0 : 2.0) / n;
    }
  return c;
}

double Wartosc(const double* c, int stopien, double x) {
  double t0 = 1.0, t1 = x, s = c[0] + c[1] * x;
  for (int j = 2; j <= stopien; ++j) {
    const double t2 = 2.0 * x * t1 - t0;
    s += c[j] * t2;
    t0 = t1;
    t1 = t2;
  }
  return s;
}

// The error of a coordinate as an angle: distance relative to itself.
double Blad(int w, double dopasowanie, double szereg) {
  if (w == 0)
    return std::fabs(std::remainder(dopasowanie - szereg, DwaPi));
  if (w == 1)
    return std::fabs(dopasowanie - szereg);
  return szereg > 0.0 ? std::fabs(dopasowanie - szereg) / szereg : std::fabs(dopasowanie);
}

struct TWybor {
  double Dni = 0.0;
  int Stopien = 0;
};

// The cheapest interval and degree on intervals spread over the years: the
// degree where the tail of a 48-term expansion falls below the aim.
TWybor Wybierz(int punkt) {
  TWybor najlepszy{0.0, 0};
  double koszt = 1e300;
  for (double dni : {0.5, 1.0, 2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 128.0, 256.0, 512.0, 1024.0}) {
    const int przedzialy = static_cast<int>(std::ceil((MjdDo - MjdOd) / dni));
    const int probki = std::min(przedzialy, 40);
    int stopien = 0;
    for (int i = 0; i < probki && stopien <= MaksStopien; ++i) {
      const int przedzial = static_cast<int>(static_cast<long>(i) * przedzialy / probki);
      const double t0 = T2000ZMJD(MjdOd + przedzial * dni);
      const auto c = Wspolczynniki(WartosciWWezlach(punkt, t0, dni / DniWStuleciu, 48));
      for (int w = 0; w < 3; ++w) {
        const double skala = w == 2 ? std::max(std::fabs(c[2 * 48]), 1e-300) : 1.0;
        double ogon = 0.0;
        int s = 47;
        for (; s > 0; --s) {
          ogon += std::fabs(c[static_cast<std::size_t>(w * 48 + s)]) / skala;
          if (2.0 * ogon > Cel) // interpolation at most doubles the tail
            break;
        }
        stopien = std::max(stopien, s);
      }
    }
    stopien = std::max(stopien, 2);
    if (stopien > MaksStopien)
      continue;
    const double k = (stopien + 1) / dni;
    if (k < koszt) {
      koszt = k;
      najlepszy = {dni, stopien};
    }
  }
  return najlepszy;
}

struct TDopasowanie {
  TWybor Wybor;
  int Przedzialy = 0;
  double MaksBlad = 0.0;
  std::vector<double> Wsp;
};

TDopasowanie Dopasuj(int punkt) {
  TDopasowanie cialo;
  cialo.Wybor = Wybierz(punkt);
  cialo.Przedzialy = static_cast<int>(std::ceil((MjdDo - MjdOd) / cialo.Wybor.Dni));
  for (;;) {
    const int n = cialo.Wybor.Stopien + 1;
    const double dt = cialo.Wybor.Dni / DniWStuleciu;
    cialo.Wsp.clear();
    cialo.MaksBlad = 0.0;
    for (int i = 0; i < cialo.Przedzialy; ++i) {
      const double t0 = T2000ZMJD(MjdOd + i * cialo.Wybor.Dni);
      const auto c = Wspolczynniki(WartosciWWezlach(punkt, t0, dt, n));
      // between the nodes, where an interpolation strays most
      for (int k = 0; k <= 2 * n; ++k) {
        const double x = std::cos(Pi * k / (2.0 * n));
        const TWspolrzedne s = Szereg(punkt, t0 + 0.5 * dt * (x + 1.0));
        for (int w = 0; w < 3; ++w)
          cialo.MaksBlad =
              std::max(cialo.MaksBlad,
                       Blad(w, Wartosc(&c[static_cast<std::size_t>(w * n)], n - 1, x), s.w[w]));
      }
      cialo.Wsp.insert(cialo.Wsp.end(), c.begin(), c.end());
    }
    if (cialo.MaksBlad <= Granica || cialo.Wybor.Stopien >= MaksStopien + 6)
      return cialo;
    ++cialo.Wybor.Stopien;
  }
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "użycie: %s PLIK.cpp\n", argv[0]);
    return 2;
  }
  FILE* f = std::fopen(argv[1], "w");
  if (!f)
    return 1;
  std::fprintf(f,
               "// Generated by generuj_efemeryde from the series: do not edit.\n"
               "#include \"dopasowania_efemerydy.h\"\n\nnamespace obliczenia {\n\n"
               "const double PoczatekDopasowan = %a;\nconst double KoniecDopasowan = %a;\n\n"
               "namespace {\n",
               T2000ZMJD(MjdOd), T2000ZMJD(MjdDo));
  std::vector<TDopasowanie> ciala;
  for (int punkt = Slonce; punkt <= WezelPolnocny; ++punkt) {
    ciala.push_back(Dopasuj(punkt));
    const TDopasowanie& c = ciala.back();
    std::printf("punkt %2d: %6.1f dni, stopien %2d, %5d przedzialow, maks. blad %.3f mas\n", punkt,
                c.Wybor.Dni, c.Wybor.Stopien, c.Przedzialy, c.MaksBlad / Mas);
    if (c.MaksBlad > Granica) {
      std::fprintf(stderr, "punkt %d: dopasowanie nie mieści się w %.2f mas\n", punkt,
                   Granica / Mas);
      return 1;
    }
    std::fprintf(f, "const double Wspolczynniki%d[] = {\n", punkt);
    for (std::size_t i = 0; i < c.Wsp.size(); ++i)
      std::fprintf(f, "%a,%s", c.Wsp[i], i % 4 == 3 ? "\n" : " ");
    std::fprintf(f, "};\n");
  }
  std::fprintf(f, "} // namespace\n\nconst TDopasowanieCiala DopasowaniaCial[11] = {\n");
  for (int punkt = Slonce; punkt <= WezelPolnocny; ++punkt) {
    const TDopasowanie& c = ciala[static_cast<std::size_t>(punkt - 1)];
    std::fprintf(f, "    {%d, %d, %a, Wspolczynniki%d},\n", c.Wybor.Stopien, c.Przedzialy,
                 c.Wybor.Dni / DniWStuleciu, punkt);
  }
  std::fprintf(f, "};\n\n} // namespace obliczenia\n");
  return std::fclose(f) == 0 ? 0 : 1;
}

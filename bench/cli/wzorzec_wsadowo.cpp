// A peer of "kosmotyp-oblicz wsadowo" for the speed comparison only (never part
// of the program): the same work per birth with the reference ephemeris in its
// analytical (Moshier) mode. CSV data,czas,przes,dlug,szer in; per line the
// longitude and declination of 11 bodies at the moment and 54 minutes later,
// Placidus twice, the angles with their declinations, aspects and parallels of
// points 1..12 against 1..16, and one JSON line of them out.
#include <swephexp.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

constexpr double Katy[16] = {0,  18, 30,  36,  40,  45,  360.0 / 7, 60,
                             72, 90, 108, 120, 135, 144, 150,       180};
constexpr double Orby[16] = {9, 2, 2, 2, 2, 2, 2, 5, 2, 7, 2, 7, 2, 2, 2, 9};
constexpr double OrbDeklinacji = 2;

struct TAspekt {
  int Rodzaj = -1;
  double Odchylenie = 0;
  bool Zbliza = false;
};

double Odleglosc(double a, double b) {
  const double c = std::fabs(a - b);
  return c > 180 ? 360 - c : c;
}

TAspekt Aspekt(double c, double cp) {
  for (int k = 0; k < 16; ++k)
    if (std::fabs(c - Katy[k]) <= Orby[k])
      return {k, std::fabs(c - Katy[k]), std::fabs(c - Katy[k]) > std::fabs(cp - Katy[k])};
  return {};
}

struct TPisarz {
  std::string& s;
  void Liczba(double x) {
    char b[32];
    s.append(b, std::to_chars(b, b + 32, x).ptr);
  }
  void Calkowita(int x) {
    char b[16];
    s.append(b, std::to_chars(b, b + 16, x).ptr);
  }
  void Aspekt(const TAspekt& a) {
    s += "{\"Rodzaj\":";
    Calkowita(a.Rodzaj);
    s += ",\"Odchylenie\":";
    Liczba(a.Odchylenie);
    s += a.Zbliza ? ",\"Zbliza\":true}," : ",\"Zbliza\":false},";
  }
};

bool Wykres(const std::string& wiersz, std::string& wy) {
  int rok, mies, dzien, godz = 12, min = 0, przes, dlug, szer;
  if (std::sscanf(wiersz.c_str(), "%d-%d-%d,%d:%d,%d,%d,%d", &rok, &mies, &dzien, &godz, &min,
                  &przes, &dlug, &szer) != 8 &&
      std::sscanf(wiersz.c_str(), "%d-%d-%d,,%d,%d,%d", &rok, &mies, &dzien, &przes, &dlug,
                  &szer) != 6)
    return false;
  const double jd = swe_julday(rok, mies, dzien, godz + min / 60.0 - przes / 60.0, SE_GREG_CAL);
  const int ciala[11] = {SE_SUN,    SE_MOON,   SE_MERCURY, SE_VENUS, SE_MARS,     SE_JUPITER,
                         SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO, SE_MEAN_NODE};
  double dl[2][17], de[2][17];
  char blad[256];
  for (int przebieg = 0; przebieg < 2; ++przebieg) {
    const double t = jd + przebieg * 0.0375;
    for (int i = 0; i < 11; ++i) {
      double ekl[6], rown[6];
      swe_calc(t, ciala[i], SEFLG_MOSEPH, ekl, blad);
      swe_calc(t, ciala[i], SEFLG_MOSEPH | SEFLG_EQUATORIAL, rown, blad);
      dl[przebieg][i + 1] = ekl[0];
      de[przebieg][i + 1] = rown[1];
    }
    dl[przebieg][12] = std::fmod(dl[przebieg][11] + 180, 360);
    de[przebieg][12] = -de[przebieg][11];
  }
  double domy[2][13], osie[2][10];
  for (int przebieg = 0; przebieg < 2; ++przebieg) {
    swe_houses(jd + przebieg * 33.0 / 1440, szer / 60.0, -dlug / 60.0, 'P', domy[przebieg],
               osie[przebieg]);
    double eps[6];
    swe_calc(jd, SE_ECL_NUT, 0, eps, blad);
    const double punkty[4] = {osie[przebieg][0], std::fmod(osie[przebieg][0] + 180, 360),
                              osie[przebieg][1], std::fmod(osie[przebieg][1] + 180, 360)};
    for (int i = 0; i < 4; ++i) {
      double ekl[3] = {punkty[i], 0, 1}, rown[3];
      swe_cotrans(ekl, rown, -eps[0]);
      dl[przebieg][13 + i] = punkty[i];
      de[przebieg][13 + i] = rown[1];
    }
  }
  TPisarz p{wy};
  auto koniecTablicy = [&] { wy.back() = ']'; };
  wy += "{\"DlugEkl\":[";
  for (int n = 1; n <= 12; ++n) {
    p.Liczba(dl[0][n]);
    wy += ',';
  }
  koniecTablicy();
  wy += ",\"Deklinacja\":[";
  for (int n = 1; n <= 14; ++n) {
    p.Liczba(de[0][n]);
    wy += ',';
  }
  koniecTablicy();
  wy += ",\"Domy\":[";
  for (int n = 1; n <= 12; ++n) {
    p.Liczba(domy[0][n]);
    wy += ',';
  }
  koniecTablicy();
  wy += ",\"Aspekty\":[";
  for (int a = 1; a <= 12; ++a)
    for (int b = a + 1; b <= 16; ++b)
      p.Aspekt(Aspekt(Odleglosc(dl[0][a], dl[0][b]), Odleglosc(dl[1][a], dl[1][b])));
  koniecTablicy();
  wy += ",\"Paralele\":[";
  for (int a = 1; a <= 12; ++a)
    for (int b = a + 1; b <= 16; ++b) {
      const double r = std::fabs(std::fabs(de[0][a]) - std::fabs(de[0][b]));
      const double rp = std::fabs(std::fabs(de[1][a]) - std::fabs(de[1][b]));
      p.Aspekt(r <= OrbDeklinacji ? TAspekt{(de[0][a] >= 0) == (de[0][b] >= 0) ? 16 : 17, r, r > rp}
                                  : TAspekt{});
    }
  koniecTablicy();
  wy += "}\n";
  return true;
}

} // namespace

int main() {
  std::ios::sync_with_stdio(false);
  std::string wiersz, wy;
  while (std::getline(std::cin, wiersz)) {
    if (wiersz.starts_with("data") || !Wykres(wiersz, wy))
      continue;
    if (wy.size() > 1 << 16) {
      std::cout << wy;
      wy.clear();
    }
  }
  std::cout << wy;
  swe_close();
}

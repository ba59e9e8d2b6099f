#include "przesuniecie_tekst.h"

#include <charconv>
#include <cmath>
#include <string>

namespace strefy {

namespace {
std::string_view BezOdstepow(std::string_view tekst) {
  const auto odstep = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!tekst.empty() && odstep(tekst.front()))
    tekst.remove_prefix(1);
  while (!tekst.empty() && odstep(tekst.back()))
    tekst.remove_suffix(1);
  return tekst;
}
} // namespace

bool CzyZnakPrzesuniecia(char32_t znak) {
  return (znak >= U'0' && znak <= U'9') || znak == U'+' || znak == U',' || znak == U'-' ||
         znak == U':';
}

namespace {

// "1:20", "-0:36": whole hours, a colon and two digits of minutes (0..59),
// as local mean time is written.
std::optional<std::int64_t> MinutyZGodzinIMinut(std::string_view tekst, std::size_t dwukropek) {
  std::string_view godziny = tekst.substr(0, dwukropek);
  const std::string_view minuty = tekst.substr(dwukropek + 1);
  bool ujemne = false;
  if (!godziny.empty() && (godziny.front() == '+' || godziny.front() == '-')) {
    ujemne = godziny.front() == '-';
    godziny.remove_prefix(1);
  }
  const auto cyfry = [](std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!cyfry(godziny) || godziny.size() > 2 || minuty.size() != 2 || !cyfry(minuty))
    return std::nullopt;
  int g = 0, m = 0;
  std::from_chars(godziny.data(), godziny.data() + godziny.size(), g);
  std::from_chars(minuty.data(), minuty.data() + minuty.size(), m);
  if (m > 59)
    return std::nullopt;
  return (ujemne ? -1 : 1) * static_cast<std::int64_t>(g * 60 + m);
}

} // namespace

std::optional<std::int64_t> MinutyZTekstu(std::string_view tekst) {
  if (const std::size_t dwukropek = tekst.find(':'); dwukropek != std::string_view::npos)
    return MinutyZGodzinIMinut(tekst, dwukropek);
  std::string liczba;
  std::size_t i = 0;
  if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-')) {
    if (tekst[i] == '-')
      liczba += '-';
    ++i;
  }
  bool cyfra = false, przecinek = false;
  for (; i < tekst.size(); ++i) {
    const char c = tekst[i];
    if (c >= '0' && c <= '9') {
      cyfra = true;
      liczba += c;
    } else if (c == ',' && !przecinek) {
      przecinek = true;
      liczba += '.';
    } else {
      return std::nullopt;
    }
  }
  if (!cyfra || liczba.size() > 64)
    return std::nullopt;
  double godziny = 0;
  const auto [koniec, blad] =
      std::from_chars(liczba.data(), liczba.data() + liczba.size(), godziny);
  if (blad != std::errc() || koniec != liczba.data() + liczba.size())
    return std::nullopt;
  // nearbyint in the default rounding mode takes halves to the even minute.
  return static_cast<std::int64_t>(std::nearbyint(godziny * 60.0));
}

std::string_view SprawdzPrzesuniecie(std::string_view tekst) {
  tekst = BezOdstepow(tekst);
  if (tekst.empty())
    return KomunikatPodajPrzesuniecie;
  const auto minuty = MinutyZTekstu(tekst);
  if (!minuty)
    return KomunikatNieLiczba;
  if (*minuty < NajmniejszePrzesuniecie || *minuty > NajwiekszePrzesuniecie)
    return KomunikatPozaZakresem;
  return {};
}

} // namespace strefy

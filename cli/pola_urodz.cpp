/*
 * Turns birth-data text fields into checked values and reports the first bad field as a BladDanych
 * that names it and what it allows. ParsujDaneUrodz drives the work: the date goes through
 * ParsujDate, the optional time through ParsujCzas, and the offset and both coordinates through
 * ParsujLiczbe in a range symmetric about zero. After those, the name and place get a UTF-8 check.
 * Each single-field parser trims its text with Przytnij first. The caller supplies the field
 * names, so one set of messages serves both command-line options and CSV columns.
 */
#include "pola_urodz.h"

#include <charconv>

namespace wiersz_polecen {

// Only the trailing end also drops '\r', so a line ended by CRLF loses its carriage return: "
// 12\r" gives "12". An all-blank text gives an empty view of the caller's characters.
std::string_view Przytnij(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
    t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r'))
    t.remove_suffix(1);
  return t;
}

namespace {

std::string Cytat(std::string_view t) {
  return "„" + TekstDoKomunikatu(t) + "”";
}

// Digits only (no sign), 1..maxCyfr of them.
bool CzytajCyfry(std::string_view t, int maxCyfr, int& wartosc) {
  // The length limit (four digits at most in this file) keeps the sum far from int overflow.
  // Leading zeros count toward it, so "007" is three digits. On a false result wartosc may hold a
  // partial value.
  if (t.empty() || static_cast<int>(t.size()) > maxCyfr)
    return false;
  wartosc = 0;
  for (char c : t) {
    if (c < '0' || c > '9')
      return false;
    wartosc = wartosc * 10 + (c - '0');
  }
  return true;
}

std::string Pole(std::string_view p) {
  return std::string(p);
}

} // namespace

TWynik<std::int32_t> ParsujLiczbe(std::string_view tekst, std::string_view pole, std::int32_t min,
                                  std::int32_t max, std::string_view jednostka) {
  const std::string_view t = Przytnij(tekst);
  // Made only for a message: the batch parses three numbers a line.
  const auto zakres = [&] {
    return "dozwolone liczby całkowite od " + std::to_string(min) + " do " + std::to_string(max) +
           (jednostka.empty() ? "." : " (" + std::string(jednostka) + ").");
  };
  std::string_view cyfry = t;
  if (!cyfry.empty() && cyfry.front() == '+')
    cyfry.remove_prefix(1); // from_chars takes '-' but not '+'
  long long v = 0;
  // For integers from_chars skips no blanks and reads no '+'. On overflow it reports
  // result_out_of_range but still moves past every digit, so a huge number reaches the range test
  // below rather than the "not an integer" test.
  const auto [koniec, blad] = std::from_chars(cyfry.data(), cyfry.data() + cyfry.size(), v);
  // The empty test also covers a lone "+", which leaves nothing to parse. The sign test rejects
  // "+-5", which from_chars would otherwise read as -5 once the '+' was removed. Inner blanks, as
  // in "1 2", stop from_chars early and fail the end test.
  if (cyfry.empty() || (cyfry.front() == '-' && t.front() == '+') ||
      blad == std::errc::invalid_argument || koniec != cyfry.data() + cyfry.size())
    return BladDanych(Pole(pole) + ": " + Cytat(t) + " nie jest liczbą całkowitą; " + zakres(),
                      Pole(pole));
  // With min -780 and max 780, "781" fails here, and so does "99999999999999999999", which does
  // not fit a long long. Both get the same out-of-range message with the allowed range.
  if (blad == std::errc::result_out_of_range || v < min || v > max)
    return BladDanych(Pole(pole) + ": wartość " + Cytat(t) + " poza zakresem; " + zakres(),
                      Pole(pole));
  return static_cast<std::int32_t>(v);
}

// An absent option is a success holding no value. A present one, even with an empty value, must
// pass ParsujLiczbe, and its messages name it by opcja.
TWynik<std::optional<std::int32_t>> LiczbaOpcji(const TOpcje& opcje, std::string_view opcja,
                                                std::int32_t min, std::int32_t max,
                                                std::string_view jednostka) {
  const auto it = opcje.find(opcja);
  if (it == opcje.end())
    return std::optional<std::int32_t>();
  const auto n = ParsujLiczbe(it->second, opcja, min, max, jednostka);
  if (!n)
    return n.Blad();
  return std::optional<std::int32_t>(*n);
}

// The text must be three digit groups joined by '-': a year of exactly four digits, and a month
// and day of one or two, so "2024-2-9" reads as 9 February 2024. Checks run in order: shape, year
// range, month, day within that month, then the reform gap.
TWynik<obliczenia::TDataKalendarzowa> ParsujDate(std::string_view tekst, std::string_view pole) {
  const std::string_view t = Przytnij(tekst);
  const auto oczekiwana = [] {
    return "oczekiwano RRRR-MM-DD z rokiem od " + std::to_string(RokMin) + " do " +
           std::to_string(RokMax) + ".";
  };
  const auto m1 = t.find('-');
  const auto m2 = m1 == std::string_view::npos ? m1 : t.find('-', m1 + 1);
  int rok = 0, miesiac = 0, dzien = 0;
  // The npos test comes first so no substring starts past a missing dash. The four-digit limit and
  // m1 != 4 together require exactly four year digits: "24-01-01" fails on the position and
  // "20245-01-01" on the length. A third dash lands in the day group and fails there.
  if (m2 == std::string_view::npos || !CzytajCyfry(t.substr(0, m1), 4, rok) || m1 != 4 ||
      !CzytajCyfry(t.substr(m1 + 1, m2 - m1 - 1), 2, miesiac) ||
      !CzytajCyfry(t.substr(m2 + 1), 2, dzien))
    return BladDanych(Pole(pole) + ": " + Cytat(t) + " nie jest datą; " + oczekiwana(), Pole(pole));
  if (rok < RokMin || rok > RokMax)
    return BladDanych(Pole(pole) + ": rok " + std::to_string(rok) + " poza zakresem " +
                          std::to_string(RokMin) + ".." + std::to_string(RokMax) + ".",
                      Pole(pole));
  if (miesiac < 1 || miesiac > 12)
    return BladDanych(Pole(pole) + ": miesiąc " + std::to_string(miesiac) + " poza zakresem 1..12.",
                      Pole(pole));
  const int dni = obliczenia::DniWMiesiacu(rok, miesiac);
  if (dzien < 1 || dzien > dni)
    return BladDanych(Pole(pole) + ": dzień " + std::to_string(dzien) + " poza zakresem 1.." +
                          std::to_string(dni) + " dla miesiąca " + std::to_string(miesiac) +
                          " roku " + std::to_string(rok) + " (kalendarz gregoriański).",
                      Pole(pole));
  if (obliczenia::CzyDzienPominietyWReformie(rok, miesiac, dzien))
    return BladDanych(Pole(pole) + ": dnia " + std::string(t) +
                          " nie było: reforma kalendarza pominęła dni 5–14 października 1582 "
                          "(po 4 października nastąpił 15 października).",
                      Pole(pole));
  return obliczenia::TDataKalendarzowa{rok, miesiac, dzien};
}

// The hour takes one or two digits and the minutes exactly two, within 00:00..23:59. "9:05"
// passes, while "09:5" and "12:30:00" fail on the minute length. The subtraction is evaluated only
// after the npos test has passed.
TWynik<obliczenia::TCzasZegarowy> ParsujCzas(std::string_view tekst, std::string_view pole) {
  const std::string_view t = Przytnij(tekst);
  const auto dwukropek = t.find(':');
  int godzina = 0, minuta = 0;
  if (dwukropek == std::string_view::npos || !CzytajCyfry(t.substr(0, dwukropek), 2, godzina) ||
      t.size() - dwukropek - 1 != 2 || !CzytajCyfry(t.substr(dwukropek + 1), 2, minuta) ||
      godzina > 23 || minuta > 59)
    return BladDanych(Pole(pole) + ": " + Cytat(t) +
                          " nie jest godziną; oczekiwano GG:MM od 00:00 "
                          "do 23:59.",
                      Pole(pole));
  return obliczenia::TCzasZegarowy{godzina, minuta};
}

// Each option is copied as written: absent gives nullopt, and given-but-empty gives an empty
// string. ParsujDaneUrodz treats an empty string as an unknown time, a parse error for the date
// and numbers, and empty text for name and place.
TPolaUrodz PolaZOpcji(const TOpcje& opcje) {
  auto pole = [&](std::string_view nazwa) -> std::optional<std::string> {
    const auto it = opcje.find(nazwa);
    if (it == opcje.end())
      return std::nullopt;
    return it->second;
  };
  return {pole("--data"), pole("--czas"),  pole("--przes"),  pole("--dlug"),
          pole("--szer"), pole("--nazwa"), pole("--miejsce")};
}

TWynik<TDaneKosmotypuUrodz> ParsujDaneUrodz(const TPolaUrodz& pola, const TNazwyPol& nazwy) {
  auto brak = [](std::string_view nazwa, std::string_view postac) {
    return BladDanych("brak pola " + std::string(nazwa) + " (" + std::string(postac) + ").",
                      std::string(nazwa));
  };
  if (!pola.Data)
    return brak(nazwy.Data, "RRRR-MM-DD");
  const auto data = ParsujDate(*pola.Data, nazwy.Data);
  if (!data)
    return data.Blad();

  TDaneKosmotypuUrodz dane;
  obliczenia::TCzasZegarowy czas{};
  // An absent time and one made only of blanks both mean unknown. In that case the date is encoded
  // with the value-initialised czas.
  dane.CzasNieznany = !pola.Czas || Przytnij(*pola.Czas).empty();
  if (!dane.CzasNieznany) {
    const auto c = ParsujCzas(*pola.Czas, nazwy.Czas);
    if (!c)
      return c.Blad();
    czas = *c;
  }
  dane.DataCzas = obliczenia::ZakodujDateCzas(*data, czas);

  // Each row binds by reference an input text and an output field of dane, so the loop writes
  // straight into the result. The row order decides which field is reported when several are
  // missing or bad.
  struct {
    const std::optional<std::string>& tekst;
    std::string_view nazwa;
    std::int32_t max;
    std::string_view jednostka;
    std::int32_t& cel;
  } liczby[] = {
      {pola.Przes, nazwy.Przes, PrzesMax, "minuty, na wschód od Greenwich dodatnie", dane.PrzesGMT},
      {pola.Dlug, nazwy.Dlug, DlugMax, "minuty łuku, długość zachodnia dodatnia", dane.Dlug},
      {pola.Szer, nazwy.Szer, SzerMax, "minuty łuku, szerokość północna dodatnia", dane.Szer},
  };
  for (auto& l : liczby) {
    if (!l.tekst)
      return brak(l.nazwa,
                  "liczba całkowita od " + std::to_string(-l.max) + " do " + std::to_string(l.max));
    const auto v = ParsujLiczbe(*l.tekst, l.nazwa, -l.max, l.max, l.jednostka);
    if (!v)
      return v.Blad();
    l.cel = *v;
  }

  const std::pair<const std::optional<std::string>*, std::string_view> teksty[] = {
      {&pola.Nazwa, nazwy.Nazwa}, {&pola.Miejsce, nazwy.Miejsce}};
  for (const auto& [tekst, nazwa] : teksty)
    if (*tekst && !CzyPoprawneUtf8(**tekst))
      return BladDanych(std::string(nazwa) + ": tekst nie jest poprawnym UTF-8.",
                        std::string(nazwa));
  dane.Nazwa = pola.Nazwa.value_or("");
  dane.Miejsce = pola.Miejsce.value_or("");
  return dane;
}

} // namespace wiersz_polecen

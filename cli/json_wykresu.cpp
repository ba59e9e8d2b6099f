#include "json_wykresu.h"

#include "liczby_json.h"
#include "zakres_dokladnosci.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace wiersz_polecen {

using namespace wykres;

namespace {

// The escaped text of a string is at most six bytes per byte ("\u001f").
constexpr std::size_t MaksTekstu(std::string_view t) {
  return 2 + 6 * t.size();
}

char* PiszTekstJson(char* p, std::string_view t) {
  static constexpr char Hex[] = "0123456789abcdef";
  *p++ = '"';
  for (char znak : t) {
    const auto c = static_cast<unsigned char>(znak);
    const char zamiennik = c == '"'    ? '"'
                           : c == '\\' ? '\\'
                           : c == '\n' ? 'n'
                           : c == '\r' ? 'r'
                           : c == '\t' ? 't'
                                       : 0;
    if (zamiennik != 0) {
      *p++ = '\\';
      *p++ = zamiennik;
    } else if (c < 0x20 || c == 0x7F) {
      std::memcpy(p, "\\u00", 4);
      p[4] = Hex[c >> 4];
      p[5] = Hex[c & 15];
      p += 6;
    } else {
      *p++ = znak;
    }
  }
  *p++ = '"';
  return p;
}

// Appends what `pisz` writes into room for `maks` bytes at the string's end.
// Only single charts take this way: zero-filling the room is of no account.
template <typename F> void Dopisz(std::string& cel, std::size_t maks, F pisz) {
  const std::size_t poczatek = cel.size();
  cel.resize(poczatek + maks + ZapasLiczbyJson);
  char* const koniec = pisz(cel.data() + poczatek);
  cel.resize(static_cast<std::size_t>(koniec - cel.data()));
}

} // namespace

void DopiszTekstJson(std::string& cel, std::string_view t) {
  Dopisz(cel, MaksTekstu(t), [&](char* p) { return PiszTekstJson(p, t); });
}

namespace {

// Writes into a buffer known to be large enough: the batch writes a chart per
// line, and growing a string piece by piece was a fifth of its time.
struct TPisarz {
  char* p;

  template <std::size_t N> void Tekst(const char (&s)[N]) {
    std::memcpy(p, s, N - 1);
    p += N - 1;
  }
  void Znak(char c) { *p++ = c; }
  void Liczba(double x) { p = PiszLiczbeJson(p, x); }
  void Calkowita(long long x) { p = PiszCalkowitaJson(p, x); }
  // One word stored, not a branch taken: which way a flag goes is data. The
  // bytes past the word are written over by what follows.
  void Logiczna(bool b) {
    static constexpr char Slowa[2][8] = {"false", "true"};
    std::memcpy(p, Slowa[b], 8);
    p += 5 - b;
  }
  void Pozycja(const TPozycjaWZnaku& z) {
    Tekst("{\"Znak\":");
    Calkowita(z.Znak);
    Tekst(",\"Stopien\":");
    Liczba(z.Stopien);
    Znak('}');
  }

  // A chart holds some values twice (the Ascendant is the first cusp, the
  // south node's declination the north node's negated, the Midheaven's
  // place the tenth cusp's): the same double has the same text, so it is
  // copied from where it stands, not made again. The copy is of a fixed
  // length; what it takes past the text is written over by what follows.
  struct TTekst {
    const char* Od = nullptr;
    std::size_t Dlugosc = 0;
  };
  static bool TeSameBity(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
  }
  // The text may end just before p: read whole, then written.
  template <std::size_t DlugoscKopii> void Kopia(TTekst t) {
    char kopia[DlugoscKopii];
    std::memcpy(kopia, t.Od, DlugoscKopii);
    std::memcpy(p, kopia, DlugoscKopii);
    p += t.Dlugosc;
  }
  TTekst LiczbaZapisana(double x) {
    const char* od = p;
    Liczba(x);
    return {od, static_cast<std::size_t>(p - od)};
  }
  void LiczbaJak(double x, double wzor, TTekst tekstWzoru) {
    if (TeSameBity(x, wzor))
      Kopia<MaksLiczbyJson>(tekstWzoru);
    else
      Liczba(x);
  }
  // -wzor: its text with the sign put in or taken off.
  void LiczbaPrzeciwna(double x, double wzor, TTekst tekstWzoru) {
    if (!TeSameBity(x, -wzor) || !std::isfinite(wzor)) { // null has no sign
      Liczba(x);
      return;
    }
    const bool minusWzoru = std::signbit(wzor);
    *p = '-';
    p += !minusWzoru;
    Kopia<MaksLiczbyJson>({tekstWzoru.Od + minusWzoru, tekstWzoru.Dlugosc - minusWzoru});
  }
  static constexpr std::size_t MaksPozycji = 24 + MaksLiczbyJson;
  TTekst PozycjaZapisana(const TPozycjaWZnaku& z) {
    const char* od = p;
    Pozycja(z);
    return {od, static_cast<std::size_t>(p - od)};
  }
  void PozycjaJak(const TPozycjaWZnaku& z, const TPozycjaWZnaku& wzor, TTekst tekstWzoru) {
    if (z.Znak == wzor.Znak && TeSameBity(z.Stopien, wzor.Stopien))
      Kopia<MaksPozycji>(tekstWzoru);
    else
      Pozycja(z);
  }
  void Aspekt(const TAspekt& a) {
    if (a.Rodzaj == -1 && a.Odchylenie == 0.0 && !a.Zbliza) { // most slots
      Tekst("{\"Rodzaj\":-1,\"Odchylenie\":0,\"Zbliza\":false}");
      return;
    }
    Tekst("{\"Rodzaj\":");
    Calkowita(a.Rodzaj);
    Tekst(",\"Odchylenie\":");
    Liczba(a.Odchylenie);
    Tekst(",\"Zbliza\":");
    Logiczna(a.Zbliza);
    Znak('}');
  }
  // "klucz":[…], with the comma that follows every array of a chart.
  template <std::size_t K, typename T, int N, typename F>
  void Tablica(const char (&klucz)[K], const TTablicaOd1<T, N>& t, F element) {
    Znak('"');
    Tekst(klucz);
    Tekst("\":[");
    for (int i = 1; i <= N; ++i) {
      element(t[i]);
      Znak(',');
    }
    p[-1] = ']';
    Znak(',');
  }
};

// Upper bounds of one element.
constexpr std::size_t MaksLiczby = MaksLiczbyJson, MaksPozycji = TPisarz::MaksPozycji,
                      MaksAspektu = 48 + MaksLiczby;
// A chart without its two texts.
constexpr std::size_t MaksWykresu = 512 + 12 * (MaksLiczby + 1) + 12 * (MaksPozycji + 1) + 12 * 6 +
                                    12 * 4 + 14 * (MaksLiczby + 1) + 6 * (MaksLiczby + 1) +
                                    12 * (MaksPozycji + 1) + 2 * 90 * (MaksAspektu + 1) +
                                    2 * (MaksLiczby + 16) + 2 * (MaksPozycji + 16) + 32;
constexpr std::size_t MaksAspektowPorown = 64 + LiczbaSlotowPorown * (MaksAspektu + 1);

} // namespace

void DopiszLiczbeJson(std::string& cel, double x) {
  Dopisz(cel, MaksLiczby, [x](char* p) { return PiszLiczbeJson(p, x); });
}

std::size_t MaksWykresuUrodzJson(const TDaneKosmotypuUrodz& dane) {
  return MaksWykresu + MaksTekstu(dane.Nazwa) + MaksTekstu(dane.Miejsce) + ZapasLiczbyJson;
}

// Flattened: the common path of the number writer goes inline into every
// place that writes a number (a chart writes 125), its rare layouts stay calls.
[[gnu::flatten]] char* PiszWykresUrodzJson(char* cel, const TDaneKosmotypuUrodz& dane,
                                           const TWykresUrodz& w) {
  TPisarz p{cel};
  p.Tekst("{\"Nazwa\":");
  p.p = PiszTekstJson(p.p, dane.Nazwa);
  p.Tekst(",\"Miejsce\":");
  p.p = PiszTekstJson(p.p, dane.Miejsce);
  p.Tekst(",\"CzasNieznany\":");
  p.Logiczna(dane.CzasNieznany);
  p.Znak(',');
  const auto liczba = [&p](double x) { p.Liczba(x); };
  const auto pozycja = [&p](const TPozycjaWZnaku& z) { p.Pozycja(z); };
  const auto aspekt = [&p](const TAspekt& a) { p.Aspekt(a); };
  using TTekst = TPisarz::TTekst;
  p.Tablica("DlugEkl", w.DlugEkl, liczba);
  p.Tablica("PozycjaPunktu", w.PozycjaPunktu, pozycja);
  p.Tablica("Retro", w.Retro, [&p](bool b) { p.Logiczna(b); });
  p.Tablica("DomPunktu", w.DomPunktu, [&p](long long d) { p.Calkowita(d); });
  TTekst deklinacjaWezla;
  p.Tablica("Deklinacja", w.Deklinacja, [&](const double& d) {
    const int i = static_cast<int>(&d - &w.Deklinacja[1]) + 1;
    if (i == obliczenia::WezelPolnocny)
      deklinacjaWezla = p.LiczbaZapisana(d);
    else if (i == obliczenia::WezelPoludniowy)
      p.LiczbaPrzeciwna(d, w.Deklinacja[obliczenia::WezelPolnocny], deklinacjaWezla);
    else
      p.Liczba(d);
  });
  TTekst pierwszyWierzcholek;
  p.Tablica("Wierzcholek", w.Wierzcholek, [&](const double& d) {
    if (&d == &w.Wierzcholek[1])
      pierwszyWierzcholek = p.LiczbaZapisana(d);
    else
      p.Liczba(d);
  });
  TTekst pozycjaDomu1, pozycjaDomu10;
  p.Tablica("PozycjaDomu", w.PozycjaDomu, [&](const TPozycjaWZnaku& z) {
    if (&z == &w.PozycjaDomu[1])
      pozycjaDomu1 = p.PozycjaZapisana(z);
    else if (&z == &w.PozycjaDomu[10])
      pozycjaDomu10 = p.PozycjaZapisana(z);
    else
      p.Pozycja(z);
  });
  // The angles apart from the cusps: with equal and whole-sign houses they differ.
  p.Tekst("\"Ascendent\":");
  p.LiczbaJak(w.Ascendent, w.Wierzcholek[1], pierwszyWierzcholek);
  p.Tekst(",\"MC\":");
  p.Liczba(w.MC);
  p.Tekst(",\"PozycjaAsc\":");
  p.PozycjaJak(w.PozycjaAsc, w.PozycjaDomu[1], pozycjaDomu1);
  p.Tekst(",\"PozycjaMC\":");
  p.PozycjaJak(w.PozycjaMC, w.PozycjaDomu[10], pozycjaDomu10);
  p.Tekst(",\"SystemDomow\":\"");
  p.Znak(w.SystemDomow);
  p.Tekst("\",");
  p.Tablica("Aspekty", w.Aspekty, aspekt);
  p.Tablica("Paralele", w.Paralele, aspekt);
  const auto cg = obliczenia::RozkodujCzas(w.CzasGwiazdowy);
  p.Tekst("\"CzasGwiazdowy\":\"");
  p.Znak(static_cast<char>('0' + cg.Godzina / 10));
  p.Znak(static_cast<char>('0' + cg.Godzina % 10));
  p.Znak(':');
  p.Znak(static_cast<char>('0' + cg.Minuta / 10));
  p.Znak(static_cast<char>('0' + cg.Minuta % 10));
  p.Tekst("\"}");
  return p.p;
}

void DopiszWykresUrodzJson(std::string& cel, const TDaneKosmotypuUrodz& dane,
                           const TWykresUrodz& w) {
  Dopisz(cel, MaksWykresuUrodzJson(dane), [&](char* p) { return PiszWykresUrodzJson(p, dane, w); });
}

namespace {
// "AspektyPorown":[…] and the closing brace of the comparison.
char* PiszAspektyPorownIKoniec(char* cel, const TWykresPorown& porown) {
  TPisarz p{cel};
  p.Tablica("AspektyPorown", porown.AspektyPorown, [&p](const TAspekt& a) { p.Aspekt(a); });
  p.p[-1] = '}'; // in place of the comma after the last array
  return p.p;
}
} // namespace

void DopiszWykresPorownJson(std::string& cel, const TDaneKosmotypuUrodz& osoba1,
                            const TDaneKosmotypuUrodz& osoba2, const TWykresPorown& porown) {
  const std::size_t maks =
      64 + MaksWykresuUrodzJson(osoba1) + MaksWykresuUrodzJson(osoba2) + MaksAspektowPorown;
  Dopisz(cel, maks, [&](char* cel) {
    TPisarz p{cel};
    p.Tekst("{\"Wykres1\":");
    p.p = PiszWykresUrodzJson(p.p, osoba1, porown.Wykres1);
    p.Tekst(",\"Wykres2\":");
    p.p = PiszWykresUrodzJson(p.p, osoba2, porown.Wykres2);
    p.Znak(',');
    return PiszAspektyPorownIKoniec(p.p, porown);
  });
}

void DopiszAspektyPorownJson(std::string& cel, const TWykresPorown& porown) {
  Dopisz(cel, MaksAspektowPorown,
         [&](char* p) { return PiszAspektyPorownIKoniec(p, porown) - 1; }); // without the brace
}

void DopiszBladWierszaJson(std::string& cel, std::string_view komunikat, long long wiersz) {
  Dopisz(cel, 40 + MaksTekstu(komunikat), [&](char* cel) {
    TPisarz p{cel};
    p.Tekst("{\"blad\":");
    p.p = PiszTekstJson(p.p, komunikat);
    p.Tekst(",\"wiersz\":");
    p.Calkowita(wiersz);
    p.Znak('}');
    return p.p;
  });
}

std::string_view
UwagaDokladnosciDanych(std::initializer_list<const wykres::TDaneKosmotypuUrodz*> dane) {
  for (const wykres::TDaneKosmotypuUrodz* d : dane)
    if (!obliczenia::WZakresieDokladnosci(wykres::PrzygotujMoment(*d)))
      return obliczenia::UwagaDokladnosci;
  return {};
}

void DopiszUwageDokladnosciJson(std::string& cel, std::string_view uwaga) {
  if (uwaga.empty() || cel.empty() || cel.back() != '}')
    return;
  cel.pop_back();
  cel += ",\"UwagaDokladnosci\":";
  DopiszTekstJson(cel, uwaga);
  cel += '}';
}

} // namespace wiersz_polecen

/*
 * Parses a subcommand's arguments into a map from option name to value, checks each option against
 * the list of accepted specifications, and reads repeated options back out. ParsujOpcje stores all
 * the values of a repeatable option in one map entry, joined by a NUL byte. WartosciOpcji splits
 * that entry on the same byte, so the two functions must agree on the separator. TekstDoKomunikatu
 * uses CzyPoprawneUtf8 to shorten and mask user text before it is quoted in an error message.
 */
#include "opcje.h"

namespace wiersz_polecen {

namespace {
// Joins the values of a repeated option: a command-line argument cannot hold it.
constexpr char SeparatorPowtorzen = '\0';
} // namespace

std::vector<std::string> WartosciOpcji(const TOpcje& opcje, std::string_view nazwa) {
  std::vector<std::string> wartosci;
  const auto it = opcje.find(nazwa);
  if (it == opcje.end())
    return wartosci;
  // Splits the stored text on NUL: "a\0b" gives {"a", "b"}. A present option whose stored value is
  // empty still gives one empty string, not none.
  std::string_view reszta = it->second;
  for (;;) {
    const auto koniec = reszta.find(SeparatorPowtorzen);
    // With koniec == npos, substr takes the rest, so the last piece is added before the loop
    // stops.
    wartosci.emplace_back(reszta.substr(0, koniec));
    if (koniec == std::string_view::npos)
      break;
    reszta.remove_prefix(koniec + 1);
  }
  return wartosci;
}

bool CzyPoprawneUtf8(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size()) {
    const auto c = static_cast<unsigned char>(t[i]);
    int dalej;
    unsigned kod;
    // Lead bytes 0xC0, 0xC1 and 0xF5–0xFF fall into the final else and are refused outright; 0xC0
    // and 0xC1 could only begin overlong two-byte forms.
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      dalej = 1;
      kod = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      dalej = 2;
      kod = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      dalej = 3;
      kod = c & 0x07;
    } else {
      return false;
    }
    // All continuation bytes must lie inside the text: with size 3, i = 1 and dalej = 2, the bytes
    // at indices 2 and 3 would be needed, so 3 >= 3 refuses it.
    if (i + static_cast<std::size_t>(dalej) >= t.size())
      return false;
    for (int k = 1; k <= dalej; ++k) {
      const auto n = static_cast<unsigned char>(t[i + static_cast<std::size_t>(k)]);
      if ((n & 0xC0) != 0x80)
        return false;
      // Each continuation byte adds 6 bits: 0xC4 0x85 gives kod 4, then (4 << 6) | 5 = 0x105.
      kod = (kod << 6) | (n & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF.
    if ((dalej == 2 && kod < 0x800) || (dalej == 3 && (kod < 0x10000 || kod > 0x10FFFF)) ||
        (kod >= 0xD800 && kod <= 0xDFFF))
      return false;
    // Skips the lead byte and its continuation bytes together.
    i += static_cast<std::size_t>(dalej) + 1;
  }
  return true;
}

std::string TekstDoKomunikatu(std::string_view tekst) {
  constexpr std::size_t Limit = 40;
  std::string wynik;
  const bool utf8 = CzyPoprawneUtf8(tekst);
  std::size_t znaki = 0;
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    const auto c = static_cast<unsigned char>(tekst[i]);
    // Counts characters by their non-continuation bytes, so the 41st character is replaced by "…"
    // and the output keeps at most 40 characters.
    if ((c & 0xC0) != 0x80 && ++znaki > Limit) {
      wynik += "…";
      break;
    }
    // When the whole text is not valid UTF-8, every byte of 0x80 or above becomes '?', including
    // bytes of sequences that are valid on their own.
    if (c < 0x20 || c == 0x7F || (!utf8 && c >= 0x80))
      wynik += '?';
    else
      wynik += static_cast<char>(c);
  }
  return wynik;
}

TWynik<TOpcje> ParsujOpcje(const std::vector<std::string>& argumenty,
                           std::span<const TSpecyfikacjaOpcji> dozwolone) {
  TOpcje opcje;
  // A linear search over the specifications; the first one with a matching name wins.
  auto znajdz = [&](std::string_view nazwa) -> const TSpecyfikacjaOpcji* {
    for (const auto& s : dozwolone)
      if (s.Nazwa == nazwa)
        return &s;
    return nullptr;
  };
  for (std::size_t i = 0; i < argumenty.size(); ++i) {
    const std::string& a = argumenty[i];
    // Requires "--" plus at least one more character, so "--" alone, "-x" and bare words are all
    // refused.
    if (a.size() < 3 || a.compare(0, 2, "--") != 0)
      return BladDanych("nieoczekiwany argument „" + TekstDoKomunikatu(a) +
                        "”; opcje mają postać --nazwa WARTOŚĆ.");
    // The name is the text before the first '=': "--data=2020-01-01" gives "--data" with the value
    // "2020-01-01".
    const auto rownasie = a.find('=');
    const std::string nazwa = a.substr(0, rownasie);
    const TSpecyfikacjaOpcji* spec = znajdz(nazwa);
    if (!spec) {
      std::string lista;
      for (const auto& s : dozwolone)
        lista += (lista.empty() ? "" : ", ") + std::string(s.Nazwa);
      // The error lists every allowed name in specification order.
      return BladDanych("nieznana opcja „" + TekstDoKomunikatu(nazwa) + "”; dozwolone: " + lista +
                        ".");
    }
    std::string wartosc;
    // A switch keeps an empty value; "--x=..." is refused for a switch.
    if (spec->Przelacznik) {
      if (rownasie != std::string::npos)
        return BladDanych("opcja " + nazwa + " nie przyjmuje wartości.", nazwa);
    } else if (rownasie != std::string::npos) {
      wartosc = a.substr(rownasie + 1);
    } else if (i + 1 < argumenty.size()) {
      wartosc = argumenty[++i];
    } else {
      return BladDanych(
          "opcja " + nazwa + " wymaga wartości (" + std::string(spec->Argument) + ").", nazwa);
    }
    // emplace keeps the first value. For a repeatable option, each later value is appended to it
    // after a NUL byte.
    const auto [it, nowa] = opcje.emplace(nazwa, wartosc);
    if (!nowa && !spec->Powtarzalna)
      return BladDanych("opcja " + nazwa + " podana więcej niż raz.", nazwa);
    if (!nowa)
      (it->second += SeparatorPowtorzen) += wartosc;
  }
  // Required options are checked only after all arguments have been read, so their position on the
  // command line does not matter.
  for (const auto& s : dozwolone)
    if (s.Wymagana && !opcje.contains(s.Nazwa))
      return BladDanych("brak wymaganej opcji " + std::string(s.Nazwa) + " " +
                            std::string(s.Argument) + ".",
                        std::string(s.Nazwa));
  return opcje;
}

} // namespace wiersz_polecen

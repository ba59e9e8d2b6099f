#pragma once
// The batch's output block: lines are written in place at its end and the
// block goes to the stream whole, so the bytes of a chart are copied once
// (into the block) before the system call that writes them.
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string_view>

namespace wiersz_polecen {

class TBlokWyjscia {
public:
  explicit TBlokWyjscia(std::size_t pojemnosc);

  // Room for n bytes at the returned place (the block grows when it has
  // less); Zatwierdz then keeps what was written up to `koniec`.
  char* Miejsce(std::size_t n);
  void Zatwierdz(char* koniec) { Rozmiar_ = static_cast<std::size_t>(koniec - Znaki_.get()); }
  void Dopisz(std::string_view tekst);

  std::size_t Rozmiar() const { return Rozmiar_; }
  // Writes the block to the stream, flushes it and empties the block; false
  // when the stream has failed (errno tells why).
  bool Wypisz(std::ostream& wy);

private:
  std::unique_ptr<char[]> Znaki_; // not zero-filled: only what was written is read
  std::size_t Pojemnosc_;
  std::size_t Rozmiar_ = 0;
};

} // namespace wiersz_polecen

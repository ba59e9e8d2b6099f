#include "blok_wyjscia.h"

#include <cerrno>
#include <cstring>
#include <ostream>

namespace wiersz_polecen {

TBlokWyjscia::TBlokWyjscia(std::size_t pojemnosc)
    : Znaki_(new char[pojemnosc]), Pojemnosc_(pojemnosc) {}

char* TBlokWyjscia::Miejsce(std::size_t n) {
  if (Pojemnosc_ - Rozmiar_ < n) { // a line longer than the block has left: rare
    const std::size_t nowa = 2 * (Rozmiar_ + n);
    std::unique_ptr<char[]> znaki(new char[nowa]);
    std::memcpy(znaki.get(), Znaki_.get(), Rozmiar_);
    Znaki_ = std::move(znaki);
    Pojemnosc_ = nowa;
  }
  return Znaki_.get() + Rozmiar_;
}

void TBlokWyjscia::Dopisz(std::string_view tekst) {
  char* p = Miejsce(tekst.size());
  std::memcpy(p, tekst.data(), tekst.size());
  Zatwierdz(p + tekst.size());
}

bool TBlokWyjscia::Wypisz(std::ostream& wy) {
  errno = 0;
  wy.write(Znaki_.get(), static_cast<std::streamsize>(Rozmiar_));
  wy.flush();
  Rozmiar_ = 0;
  return static_cast<bool>(wy);
}

} // namespace wiersz_polecen

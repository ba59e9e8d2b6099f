#include "bufor_wyjscia.h"

#include <cerrno>
#include <unistd.h>

namespace wiersz_polecen {

TBuforWyjscia::TBuforWyjscia(int deskryptor) : Deskryptor_(deskryptor) {
  setp(Bufor_.data(), Bufor_.data() + Bufor_.size());
}

TBuforWyjscia::~TBuforWyjscia() {
  Oproznij();
}

bool TBuforWyjscia::Zapisz(const char* p, std::size_t n) {
  const char* const koniec = p + n;
  while (KodBledu_ == 0 && p < koniec) {
    const ssize_t zapisane = ::write(Deskryptor_, p, static_cast<std::size_t>(koniec - p));
    if (zapisane >= 0)
      p += zapisane;
    else if (errno != EINTR)
      KodBledu_ = errno;
  }
  return KodBledu_ == 0;
}

bool TBuforWyjscia::Oproznij() {
  Zapisz(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  // After a failure the rest is dropped: the stream reports it once.
  setp(Bufor_.data(), Bufor_.data() + Bufor_.size());
  return KodBledu_ == 0;
}

std::streamsize TBuforWyjscia::xsputn(const char* znaki, std::streamsize n) {
  // A block as large as the buffer goes to the file as it is: copying it
  // through the buffer first would only cost time.
  if (static_cast<std::size_t>(n) < Bufor_.size())
    return std::streambuf::xsputn(znaki, n);
  if (!Oproznij() || !Zapisz(znaki, static_cast<std::size_t>(n)))
    return 0;
  return n;
}

TBuforWyjscia::int_type TBuforWyjscia::overflow(int_type znak) {
  if (!Oproznij())
    return traits_type::eof();
  if (!traits_type::eq_int_type(znak, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(znak);
    pbump(1);
  }
  return traits_type::not_eof(znak);
}

int TBuforWyjscia::sync() {
  return Oproznij() ? 0 : -1;
}

} // namespace wiersz_polecen

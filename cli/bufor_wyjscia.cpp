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

bool TBuforWyjscia::Oproznij() {
  const char* p = pbase();
  while (KodBledu_ == 0 && p < pptr()) {
    const ssize_t zapisane = ::write(Deskryptor_, p, static_cast<std::size_t>(pptr() - p));
    if (zapisane >= 0)
      p += zapisane;
    else if (errno != EINTR)
      KodBledu_ = errno;
  }
  // After a failure the rest is dropped: the stream reports it once.
  setp(Bufor_.data(), Bufor_.data() + Bufor_.size());
  return KodBledu_ == 0;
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

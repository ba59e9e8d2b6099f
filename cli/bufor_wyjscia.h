#pragma once
// Standard output as a stream buffer that keeps the reason of a failed write:
// the C++ streams only say that a write failed, and errno has changed by the
// time the program looks.
#include <array>
#include <streambuf>

namespace wiersz_polecen {

class TBuforWyjscia : public std::streambuf {
public:
  explicit TBuforWyjscia(int deskryptor);
  ~TBuforWyjscia() override;
  TBuforWyjscia(const TBuforWyjscia&) = delete;
  TBuforWyjscia& operator=(const TBuforWyjscia&) = delete;

  // errno of the first write that failed, 0 while none has.
  int KodBledu() const { return KodBledu_; }

protected:
  int_type overflow(int_type znak) override;
  std::streamsize xsputn(const char* znaki, std::streamsize n) override;
  int sync() override;

private:
  bool Oproznij();
  bool Zapisz(const char* p, std::size_t n);

  int Deskryptor_;
  int KodBledu_ = 0;
  std::array<char, 1 << 16> Bufor_{};
};

} // namespace wiersz_polecen

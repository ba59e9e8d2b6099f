#include "pliki_programu.h"

#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pliki_programu {

namespace fs = std::filesystem;

namespace {

// The first bytes of each file SQLite writes.
constexpr char NaglowekBazy[] = "SQLite format 3"; // and its closing zero: 16 bytes
constexpr unsigned char NaglowekDziennika[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
// The -wal begins with a big-endian magic number ending in 0x82 or 0x83.
constexpr unsigned char NaglowekWal[] = {0x37, 0x7f, 0x06};
// The -shm holds the WAL index header twice (48 bytes each) in the machine's
// byte order, both starting with the index version 3007000.
constexpr std::uint32_t WersjaIndeksuWal = 3007000;
constexpr std::size_t DlugoscNaglowkaShm = 48;

// Up to `n` first bytes of a regular file; nothing for anything else or a
// file that cannot be read. Opened without waiting and without taking a
// terminal: a FIFO that appeared after the check must not block.
std::string Poczatek(const fs::path& sciezka, std::size_t n) {
  struct stat st {};
  if (::stat(sciezka.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return {};
  const int fd = ::open(sciezka.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0)
    return {};
  std::string bajty(n, '\0');
  std::size_t przeczytano = 0;
  struct stat otwarty {};
  if (::fstat(fd, &otwarty) == 0 && S_ISREG(otwarty.st_mode))
    while (przeczytano < n) {
      const ssize_t k = ::read(fd, bajty.data() + przeczytano, n - przeczytano);
      if (k <= 0)
        break;
      przeczytano += static_cast<std::size_t>(k);
    }
  ::close(fd);
  bajty.resize(przeczytano);
  return bajty;
}

bool ZaczynaSie(std::string_view bajty, const void* naglowek, std::size_t n) {
  return bajty.size() >= n && std::memcmp(bajty.data(), naglowek, n) == 0;
}

bool JestBaza(std::string_view bajty) {
  return ZaczynaSie(bajty, NaglowekBazy, sizeof NaglowekBazy);
}

// "1234\nkosmotyp\nhost\n": the holder's process id and the program's name.
bool JestBlokada(std::string_view bajty) {
  const std::size_t koniecPid = bajty.find('\n');
  if (koniecPid == 0 || koniecPid == std::string_view::npos || koniecPid > 20)
    return false;
  for (std::size_t i = 0; i < koniecPid; ++i)
    if (bajty[i] < '0' || bajty[i] > '9')
      return false;
  return bajty.substr(koniecPid + 1).starts_with("kosmotyp");
}

std::optional<TPlikProgramu> PoTresci(std::string_view bajty) {
  if (JestBaza(bajty))
    return TPlikProgramu::Baza;
  if (ZaczynaSie(bajty, NaglowekDziennika, sizeof NaglowekDziennika))
    return TPlikProgramu::DziennikBazy;
  if (ZaczynaSie(bajty, NaglowekWal, sizeof NaglowekWal) && bajty.size() >= 4 &&
      (static_cast<unsigned char>(bajty[3]) & 0xFE) == 0x82)
    return TPlikProgramu::DziennikBazy;
  if (bajty.size() >= 2 * DlugoscNaglowkaShm) {
    std::uint32_t pierwsza = 0, druga = 0;
    std::memcpy(&pierwsza, bajty.data(), sizeof pierwsza);
    std::memcpy(&druga, bajty.data() + DlugoscNaglowkaShm, sizeof druga);
    if (pierwsza == WersjaIndeksuWal && druga == WersjaIndeksuWal)
      return TPlikProgramu::DziennikBazy;
  }
  if (JestBlokada(bajty))
    return TPlikProgramu::Blokada;
  return std::nullopt;
}

bool JestCyfraSzesnastkowa(char z) {
  return (z >= '0' && z <= '9') || (z >= 'a' && z <= 'f');
}

// A name the program gives its files, in any folder; a companion of any
// database by its suffix.
std::optional<TPlikProgramu> PoNazwie(const fs::path& sciezka) {
  const std::string nazwa = sciezka.filename().string();
  if (nazwa == NazwaBazy)
    return TPlikProgramu::Baza;
  if (nazwa == NazwaBlokady)
    return TPlikProgramu::Blokada;
  const std::string_view n = nazwa;
  constexpr std::size_t DlugoscSkrotu = 16;
  if (n.starts_with(PoczatekBlokadyWspolnej) && n.ends_with(KoniecBlokady) &&
      n.size() == sizeof PoczatekBlokadyWspolnej - 1 + DlugoscSkrotu + sizeof KoniecBlokady - 1) {
    const std::string_view skrot = n.substr(sizeof PoczatekBlokadyWspolnej - 1, DlugoscSkrotu);
    bool szesnastkowy = true;
    for (const char z : skrot)
      szesnastkowy = szesnastkowy && JestCyfraSzesnastkowa(z);
    if (szesnastkowy)
      return TPlikProgramu::Blokada;
  }
  for (const char* przyrostek : PrzyrostkiBazy) {
    if (!n.ends_with(przyrostek) || n.size() == std::strlen(przyrostek))
      continue;
    const std::string baza(n.substr(0, n.size() - std::strlen(przyrostek)));
    if (baza == NazwaBazy || JestBaza(Poczatek(sciezka.parent_path() / baza, sizeof NaglowekBazy)))
      return TPlikProgramu::DziennikBazy;
  }
  return std::nullopt;
}

fs::path KanonicznaOd(const fs::path& sciezka, int glebokosc) {
  std::error_code e;
  const fs::path bezwzgledna = fs::absolute(sciezka, e);
  if (e)
    return sciezka.lexically_normal();
  if (const fs::path p = fs::canonical(bezwzgledna, e); !e)
    return p;
  if (glebokosc < 40 && fs::is_symlink(fs::symlink_status(bezwzgledna, e))) {
    const fs::path cel = fs::read_symlink(bezwzgledna, e);
    if (!e)
      return KanonicznaOd(cel.is_absolute() ? cel : bezwzgledna.parent_path() / cel, glebokosc + 1);
  }
  // A path that cannot be resolved (a loop of links on the way) stays as written.
  const fs::path p = fs::weakly_canonical(bezwzgledna, e);
  return e ? bezwzgledna.lexically_normal() : p.lexically_normal();
}

} // namespace

fs::path Kanoniczna(const fs::path& sciezka) {
  return KanonicznaOd(sciezka, 0);
}

std::optional<TPlikProgramu> PlikProgramu(const fs::path& sciezka) {
  // Enough for the -shm's two index headers.
  constexpr std::size_t Czytane = 2 * DlugoscNaglowkaShm;
  if (const auto rodzaj = PoTresci(Poczatek(sciezka, Czytane)))
    return rodzaj;
  if (const auto rodzaj = PoNazwie(sciezka))
    return rodzaj;
  return PoNazwie(Kanoniczna(sciezka));
}

std::string PowodOdmowy(TPlikProgramu rodzaj) {
  switch (rodzaj) {
  case TPlikProgramu::Baza:
    return "to plik bazy danych; zapis zniszczyłby kartotekę";
  case TPlikProgramu::DziennikBazy:
    return "to plik dziennika bazy danych (-wal, -shm albo -journal); zapis zniszczyłby kartotekę";
  case TPlikProgramu::Blokada:
    return "to plik blokady katalogu danych; zapis pozwoliłby drugiemu programowi pracować na "
           "tych samych danych";
  }
  return {};
}

kosmotyp::TStatus SprawdzCelZapisu(const fs::path& sciezka, std::string_view nazwaCelu,
                                   std::string pole) {
  const auto rodzaj = PlikProgramu(sciezka);
  if (!rodzaj)
    return {};
  return kosmotyp::Blad(kosmotyp::TRodzajBledu::BledneDane,
                        std::string(nazwaCelu) + " " + PowodOdmowy(*rodzaj) +
                            ". Podaj inną nazwę pliku.",
                        std::move(pole));
}

} // namespace pliki_programu

#include "pliki_wyjsciowe.h"

#include "pliki_programu.h"
#include "przyczyna_bledu.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace wiersz_polecen {

namespace {

namespace fs = std::filesystem;

// A path as the user wrote it, whole (a message must not cut a file name),
// control characters and broken UTF-8 replaced.
std::string Nazwa(std::string_view sciezka) {
  std::string wynik;
  const bool utf8 = CzyPoprawneUtf8(sciezka);
  for (const char z : sciezka) {
    const auto c = static_cast<unsigned char>(z);
    wynik += (c < 0x20 || c == 0x7F || (!utf8 && c >= 0x80)) ? '?' : z;
  }
  return "„" + wynik + "”";
}

// The system's reason in Polish; a pipe opened without waiting says ENXIO
// when nobody reads it.
std::string Powod(int blad) {
  if (blad == ENXIO)
    return "nikt nie czyta z tego potoku";
  return kosmotyp::PrzyczynaBledu(blad);
}

using pliki_programu::Kanoniczna;

// What a target is: an existing file by device and inode, any other by its
// canonical path.
struct TTozsamosc {
  bool Istnieje = false;
  dev_t Urzadzenie = 0;
  ino_t Wezel = 0;
  mode_t Tryb = 0;
  fs::path Sciezka;
};

TTozsamosc Tozsamosc(const fs::path& sciezka) {
  TTozsamosc t;
  t.Sciezka = Kanoniczna(sciezka);
  struct stat st {};
  if (::stat(sciezka.c_str(), &st) == 0) {
    t.Istnieje = true;
    t.Urzadzenie = st.st_dev;
    t.Wezel = st.st_ino;
    t.Tryb = st.st_mode;
  }
  return t;
}

bool TenSam(const TTozsamosc& a, const TTozsamosc& b) {
  if (a.Istnieje && b.Istnieje)
    return a.Urzadzenie == b.Urzadzenie && a.Wezel == b.Wezel;
  return !a.Istnieje && !b.Istnieje && a.Sciezka == b.Sciezka;
}

// Devices, FIFOs and the process's own streams (/dev/stdout, /proc/self/fd/1)
// are written where they are; only a regular file is replaced through a
// temporary file.
bool PisanyBezposrednio(const fs::path& sciezka) {
  std::error_code e;
  const std::string bezwzgledna = fs::absolute(sciezka, e).lexically_normal().string();
  for (const char* strumien : {"/proc/", "/dev/fd/", "/dev/stdout", "/dev/stderr", "/dev/stdin"})
    if (bezwzgledna.rfind(strumien, 0) == 0)
      return true;
  struct stat st {};
  return ::stat(sciezka.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

TBlad BladZapisu(const TPlikWyjsciowy& plik, int blad) {
  return kosmotyp::Blad(TRodzajBledu::BladPliku,
                        "nie można zapisać pliku " + Nazwa(plik.Sciezka) + " (" + plik.Opcja +
                            "): " + Powod(blad) +
                            "; żaden z plików wyjściowych nie został "
                            "zastąpiony.",
                        plik.Opcja);
}

bool PiszWszystko(int fd, const QByteArray& bajty) {
  const char* p = bajty.constData();
  qsizetype zostalo = bajty.size();
  while (zostalo > 0) {
    const ssize_t n = ::write(fd, p, static_cast<size_t>(zostalo));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      if (n == 0)
        errno = EIO;
      return false;
    }
    p += n;
    zostalo -= n;
  }
  return true;
}

// A name beside `cel` that no file has: "<folder>/.<name>.<tag>XXXXXX", created.
int NowyPlikObok(const fs::path& cel, const char* znacznik, std::string& nazwa) {
  nazwa = (cel.parent_path() / ("." + cel.filename().string() + znacznik + "XXXXXX")).string();
  return ::mkstemp(nazwa.data());
}

// A file without a name in the folder of `cel`, given one only when every
// output is complete: a kill meanwhile leaves nothing behind. -1 where the
// file system cannot (the caller then names its temporary file at once).
int NowyPlikBezNazwy(const fs::path& cel) {
  // Naming it later goes through /proc/self/fd.
  if (::access("/proc/self/fd", X_OK) != 0)
    return -1;
  return ::open(cel.parent_path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
}

// One target being written.
struct TZapis {
  const TPlikWyjsciowy* Plik = nullptr;
  bool Bezposrednio = false;
  fs::path Cel;           // regular files: the canonical path that gets replaced
  int BezNazwy = -1;      // the complete new file while it has no name
  std::string Tymczasowy; // the complete new file once named, until renamed
  std::string Kopia;      // a second link to the old file, until all are renamed
  bool Istnial = false;
};

void Usun(const std::string& sciezka) {
  if (!sciezka.empty())
    ::unlink(sciezka.c_str());
}

// Why the path as given cannot be reached (a loop of links, a name too long,
// a folder missing or not a folder): the reason of the path itself, which the
// temporary file in the resolved folder would not see. 0 when it can.
int BladSciezki(const std::string& sciezka) {
  struct stat st {};
  if (::stat(sciezka.c_str(), &st) == 0)
    return 0;
  if (errno != ENOENT)
    return errno;
  const fs::path folder = fs::path(sciezka).parent_path();
  if (folder.empty())
    return 0;
  if (::stat(folder.c_str(), &st) != 0)
    return errno;
  return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

// The new bytes in a temporary file in the target's folder, with the
// target's permissions (a new file: what the umask allows).
int NapiszTymczasowy(TZapis& z) {
  if (const int blad = BladSciezki(z.Plik->Sciezka); blad != 0)
    return blad;
  struct stat st {};
  z.Istnial = ::stat(z.Cel.c_str(), &st) == 0;
  // A file the user may not write is not replaced either.
  if (z.Istnial && ::access(z.Cel.c_str(), W_OK) != 0)
    return errno;
  int fd = z.BezNazwy = NowyPlikBezNazwy(z.Cel);
  if (fd < 0) {
    fd = NowyPlikObok(z.Cel, ".nowy", z.Tymczasowy);
    if (fd < 0) {
      z.Tymczasowy.clear();
      return errno;
    }
  }
  mode_t tryb = 0;
  if (z.Istnial) {
    tryb = st.st_mode & 07777;
  } else {
    const mode_t maska = ::umask(0);
    ::umask(maska);
    tryb = 0666 & ~maska;
  }
  int blad = 0;
  if (!PiszWszystko(fd, z.Plik->Bajty) || ::fsync(fd) != 0 || ::fchmod(fd, tryb) != 0)
    blad = errno;
  // The file without a name stays open: closing it would lose it.
  if (z.BezNazwy < 0 && ::close(fd) != 0 && blad == 0)
    blad = errno;
  return blad;
}

// The file without a name linked under a hidden name beside its target.
int NadajNazwe(TZapis& z) {
  const std::string przezProc = "/proc/self/fd/" + std::to_string(z.BezNazwy);
  for (int proba = 0; proba < 10; ++proba) {
    const int fd = NowyPlikObok(z.Cel, ".nowy", z.Tymczasowy);
    if (fd < 0)
      break;
    ::close(fd);
    ::unlink(z.Tymczasowy.c_str());
    if (::linkat(AT_FDCWD, przezProc.c_str(), AT_FDCWD, z.Tymczasowy.c_str(), AT_SYMLINK_FOLLOW) ==
        0)
      return 0;
    if (errno != EEXIST)
      break;
  }
  const int blad = errno;
  z.Tymczasowy.clear();
  return blad;
}

// SIGINT, SIGTERM, SIGHUP and SIGQUIT held back while targets are renamed,
// so that an interrupted call leaves neither a half-renamed set nor a
// temporary file; they act once the object goes.
class TBezPrzerwan {
public:
  TBezPrzerwan() {
    sigset_t zbior;
    sigemptyset(&zbior);
    for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
      sigaddset(&zbior, s);
    ::pthread_sigmask(SIG_BLOCK, &zbior, &Poprzednie_);
  }
  ~TBezPrzerwan() { ::pthread_sigmask(SIG_SETMASK, &Poprzednie_, nullptr); }
  TBezPrzerwan(const TBezPrzerwan&) = delete;
  TBezPrzerwan& operator=(const TBezPrzerwan&) = delete;

private:
  sigset_t Poprzednie_{};
};

int NapiszBezposrednio(const TPlikWyjsciowy& plik) {
  // A FIFO nobody reads would block the open for ever: fail at once instead.
  const int fd = ::open(plik.Sciezka.c_str(), O_WRONLY | O_NONBLOCK | O_APPEND | O_CLOEXEC);
  if (fd < 0)
    return errno;
  int blad = 0;
  const int flagi = ::fcntl(fd, F_GETFL);
  if (flagi < 0 || ::fcntl(fd, F_SETFL, flagi & ~O_NONBLOCK) != 0)
    blad = errno;
  // A reader that goes away must end the write with EPIPE, not the program.
  struct sigaction ignoruj {
  }, poprzednia{};
  ignoruj.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignoruj, &poprzednia);
  if (blad == 0 && !PiszWszystko(fd, plik.Bajty))
    blad = errno;
  ::sigaction(SIGPIPE, &poprzednia, nullptr);
  if (::close(fd) != 0 && blad == 0 && errno != EINTR)
    blad = errno;
  return blad;
}

} // namespace

TStatus SprawdzPlikiWyjsciowe(const TPlikiWyjsciowe& pliki) {
  std::vector<TTozsamosc> cele;
  for (const TPlikWyjsciowy& plik : pliki) {
    if (plik.Sciezka.empty())
      return BladDanych("opcja " + plik.Opcja + " wymaga nazwy pliku.", plik.Opcja);
    if (auto s = pliki_programu::SprawdzCelZapisu(
            plik.Sciezka, plik.Opcja + ": " + Nazwa(plik.Sciezka), plik.Opcja);
        !s)
      return s;
    const TTozsamosc cel = Tozsamosc(plik.Sciezka);
    if (cel.Istnieje && S_ISDIR(cel.Tryb))
      return BladDanych(plik.Opcja + ": " + Nazwa(plik.Sciezka) + " to folder; podaj nazwę pliku.",
                        plik.Opcja);
    for (std::size_t i = 0; i < cele.size(); ++i)
      if (TenSam(cel, cele[i]))
        return BladDanych(plik.Opcja + ": " + Nazwa(plik.Sciezka) + " to ten sam plik co w " +
                              pliki[i].Opcja + "; każdy wynik potrzebuje własnego pliku.",
                          plik.Opcja);
    cele.push_back(cel);
  }
  return {};
}

TStatus ZapiszPlikiWyjsciowe(const TPlikiWyjsciowe& pliki) {
  // Files added since the first check (the drawings), and whatever a link
  // points at by now.
  if (auto s = SprawdzPlikiWyjsciowe(pliki); !s)
    return s;
  // Folders made for the files, removed again when the write fails.
  std::vector<std::string> noweFoldery;
  const auto usunFoldery = [&] {
    for (auto f = noweFoldery.rbegin(); f != noweFoldery.rend(); ++f)
      ::rmdir(f->c_str());
  };
  for (const TPlikWyjsciowy& plik : pliki) {
    if (!plik.TworzFolder)
      continue;
    const fs::path folder = fs::path(plik.Sciezka).parent_path();
    std::vector<fs::path> brakujace;
    // A folder that cannot even be looked at (a loop of links) is left to the
    // write, which says why.
    std::error_code e;
    for (fs::path f = folder; !f.empty() && !fs::exists(f, e) && !e; f = f.parent_path()) {
      brakujace.push_back(f);
      if (f == f.parent_path())
        break;
    }
    for (auto f = brakujace.rbegin(); f != brakujace.rend(); ++f) {
      if (::mkdir(f->c_str(), 0777) != 0) {
        const int blad = errno;
        usunFoldery();
        return kosmotyp::Blad(TRodzajBledu::BladPliku,
                              "nie można utworzyć folderu " + Nazwa(f->string()) + " (" +
                                  plik.Opcja + "): " + Powod(blad) +
                                  "; żaden z plików wyjściowych nie został zapisany.",
                              plik.Opcja);
      }
      noweFoldery.push_back(f->string());
    }
  }
  std::vector<TZapis> zapisy;
  for (const TPlikWyjsciowy& plik : pliki) {
    TZapis z;
    z.Plik = &plik;
    z.Bezposrednio = PisanyBezposrednio(plik.Sciezka);
    if (!z.Bezposrednio)
      z.Cel = Kanoniczna(plik.Sciezka);
    zapisy.push_back(std::move(z));
  }
  const auto sprzataj = [&] {
    for (TZapis& z : zapisy) {
      if (z.BezNazwy >= 0)
        ::close(z.BezNazwy);
      z.BezNazwy = -1;
      Usun(z.Tymczasowy);
      Usun(z.Kopia);
    }
  };
  const auto niepowodzenie = [&](const TZapis& z, int blad) {
    sprzataj();
    usunFoldery();
    return BladZapisu(*z.Plik, blad);
  };
  // Every regular file complete in its target's folder first.
  for (TZapis& z : zapisy) {
    if (z.Bezposrednio)
      continue;
    if (const int blad = NapiszTymczasowy(z); blad != 0)
      return niepowodzenie(z, blad);
  }
  // Devices and FIFOs take their bytes as they come: nothing of theirs can be
  // replaced, and a failure here still leaves every regular target untouched.
  for (const TZapis& z : zapisy) {
    if (!z.Bezposrednio)
      continue;
    if (const int blad = NapiszBezposrednio(*z.Plik); blad != 0)
      return niepowodzenie(z, blad);
  }
  const TBezPrzerwan bezPrzerwan;
  // Names for the new files, and a second link that keeps each old file until
  // all are renamed, so a rename that fails half-way can put the earlier ones back.
  for (TZapis& z : zapisy) {
    if (z.Bezposrednio)
      continue;
    if (z.BezNazwy >= 0) {
      if (const int blad = NadajNazwe(z); blad != 0)
        return niepowodzenie(z, blad);
      ::close(z.BezNazwy);
      z.BezNazwy = -1;
    }
    if (!z.Istnial)
      continue;
    const int fd = NowyPlikObok(z.Cel, ".kopia", z.Kopia);
    if (fd >= 0)
      ::close(fd);
    if (fd < 0 || ::unlink(z.Kopia.c_str()) != 0 || ::link(z.Cel.c_str(), z.Kopia.c_str()) != 0)
      z.Kopia.clear(); // a file system without hard links: no way back for this one
  }
  for (std::size_t i = 0; i < zapisy.size(); ++i) {
    TZapis& z = zapisy[i];
    if (z.Bezposrednio)
      continue;
    if (::rename(z.Tymczasowy.c_str(), z.Cel.c_str()) == 0) {
      z.Tymczasowy.clear();
      continue;
    }
    const int blad = errno;
    for (std::size_t j = 0; j < i; ++j) {
      TZapis& wczesniejszy = zapisy[j];
      if (wczesniejszy.Bezposrednio)
        continue;
      if (!wczesniejszy.Kopia.empty() &&
          ::rename(wczesniejszy.Kopia.c_str(), wczesniejszy.Cel.c_str()) == 0)
        wczesniejszy.Kopia.clear();
      else if (!wczesniejszy.Istnial)
        Usun(wczesniejszy.Cel.string());
    }
    return niepowodzenie(z, blad);
  }
  sprzataj();
  return {};
}

TStatus SprawdzPlikOpcji(const TOpcje& opcje, const char* opcja) {
  const auto plik = opcje.find(opcja);
  if (plik == opcje.end())
    return {};
  return SprawdzPlikiWyjsciowe({{opcja, plik->second, {}}});
}

} // namespace wiersz_polecen

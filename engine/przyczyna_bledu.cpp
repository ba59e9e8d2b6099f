#include "przyczyna_bledu.h"

#include <cerrno>
#include <cstring>

namespace kosmotyp {

namespace {

struct TPrzyczyna {
  int Kod;
  const char* Angielski; // the C library's text in the "C" locale
  const char* Polski;
};

constexpr TPrzyczyna Przyczyny[] = {
    {ENOENT, "No such file or directory", "nie ma takiego pliku ani folderu"},
    {EACCES, "Permission denied", "brak uprawnień"},
    {EPERM, "Operation not permitted", "brak uprawnień do tej operacji"},
    {ENOSPC, "No space left on device", "brak miejsca na dysku"},
    {EDQUOT, "Disk quota exceeded", "przekroczony przydział miejsca na dysku"},
    {EFBIG, "File too large", "plik byłby za duży"},
    {ENAMETOOLONG, "File name too long", "za długa nazwa pliku"},
    {EROFS, "Read-only file system", "dysk jest tylko do odczytu"},
    {EISDIR, "Is a directory", "to jest folder, a nie plik"},
    {ENOTDIR, "Not a directory", "część ścieżki nie jest folderem"},
    {EEXIST, "File exists", "plik już istnieje"},
    {ENOTEMPTY, "Directory not empty", "folder nie jest pusty"},
    {EBUSY, "Device or resource busy", "plik jest zajęty"},
    {ETXTBSY, "Text file busy", "plik jest zajęty"},
    {ELOOP, "Too many levels of symbolic links", "za dużo dowiązań symbolicznych w ścieżce"},
    {EMFILE, "Too many open files", "za dużo otwartych plików"},
    {ENFILE, "Too many open files in system", "za dużo otwartych plików w systemie"},
    {EIO, "Input/output error", "błąd odczytu lub zapisu urządzenia"},
    {EPIPE, "Broken pipe", "odbiorca danych zakończył pracę"},
    {ENXIO, "No such device or address", "nie ma takiego urządzenia"},
    {ENODEV, "No such device", "nie ma takiego urządzenia"},
    {EXDEV, "Invalid cross-device link", "plik leży na innym dysku"},
};

std::string WNawiasie(std::string_view tekst) {
  return "błąd systemu (" + std::string(tekst) + ")";
}

} // namespace

std::string PrzyczynaBledu(int kodBledu) {
  for (const TPrzyczyna& p : Przyczyny)
    if (p.Kod == kodBledu)
      return p.Polski;
  return WNawiasie(std::strerror(kodBledu));
}

std::string PrzyczynaBledu(std::string_view tekstSystemu) {
  // Trailing full stops or spaces of a library's message do not count.
  while (!tekstSystemu.empty() && (tekstSystemu.back() == '.' || tekstSystemu.back() == ' '))
    tekstSystemu.remove_suffix(1);
  if (tekstSystemu.empty())
    return "nieznany błąd systemu";
  for (const TPrzyczyna& p : Przyczyny)
    // The "C" locale's text, or the text of the locale the program runs in.
    if (tekstSystemu == p.Angielski || tekstSystemu == std::strerror(p.Kod))
      return p.Polski;
  if (tekstSystemu == "Unknown error")
    return "nieznany błąd systemu";
  return WNawiasie(tekstSystemu);
}

} // namespace kosmotyp

#include "wypisz.h"

#include "przyczyna_bledu.h"

#include <cerrno>

namespace powloka {

kosmotyp::TStatus Wypisz(std::FILE* strumien, const QByteArray& tekst) {
  errno = 0;
  const auto dlugosc = static_cast<std::size_t>(tekst.size());
  bool dobrze = std::fwrite(tekst.constData(), 1, dlugosc, strumien) == dlugosc;
  const int poZapisie = errno;
  dobrze = std::fflush(strumien) == 0 && dobrze && !std::ferror(strumien);
  if (dobrze)
    return {};
  const int kod = poZapisie != 0 ? poZapisie : errno;
  return kosmotyp::Blad(kosmotyp::TRodzajBledu::BladPliku,
                        "Nie udało się wypisać wyniku na standardowe wyjście" +
                            (kod != 0 ? ": " + kosmotyp::PrzyczynaBledu(kod) : std::string()) +
                            ".");
}

} // namespace powloka

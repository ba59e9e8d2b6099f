#include "zapis_eksportu.h"

#include "zapis_pliku.h"

namespace kartoteka {

TStatus SprawdzCelEksportu(const QString& sciezka) {
  return SprawdzCelPliku(sciezka, QStringLiteral("eksportu"));
}

TWynik<std::size_t> ZapiszEksport(const TMagazyn& mag, const QString& sciezka,
                                  TFormatEksportu format, const std::vector<std::int32_t>& id) {
  if (auto s = SprawdzCelEksportu(sciezka); !s)
    return s.Blad();
  const auto osoby = OsobyDoEksportu(mag, id);
  if (!osoby)
    return osoby.Blad();
  if (auto s = ZapiszPlikWCalosci(sciezka, TekstEksportu(*osoby, format)); !s)
    return s.Blad();
  return osoby->size();
}

} // namespace kartoteka

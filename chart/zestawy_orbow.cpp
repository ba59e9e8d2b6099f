#include "zestawy_orbow.h"

namespace wykres {

std::span<double, LiczbaRodzajowKatowych> OrbyZestawu(TUstawieniaObliczen& u, TZestawOrbow zestaw) {
  switch (zestaw) {
  case TZestawOrbow::Porown:
    return std::span<double, LiczbaRodzajowKatowych>(u.OrbyPorown);
  case TZestawOrbow::Tranzyty:
    return std::span<double, LiczbaRodzajowKatowych>(u.OrbyTranzytow);
  case TZestawOrbow::Urodz:
    break;
  }
  return std::span<double, LiczbaRodzajowKatowych>(u.OrbyUrodz.data(), LiczbaRodzajowKatowych);
}

} // namespace wykres

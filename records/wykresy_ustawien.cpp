#include "wykresy_ustawien.h"

#include "ustawienia.h"

namespace kartoteka {

TLiczenieWykresow LiczenieZMagazynu(const TMagazyn& mag) {
  return {[&mag](const wykres::TDaneKosmotypuUrodz& dane) -> TWynik<wykres::TWykresUrodz> {
            auto u = CzytajUstawienia(mag);
            if (!u)
              return u.Blad();
            return wykres::ObliczWykresUrodz(dane, u->Ustawienia);
          },
          [&mag](const wykres::TDaneKosmotypuUrodz& a,
                 const wykres::TDaneKosmotypuUrodz& b) -> TWynik<wykres::TWykresPorown> {
            auto u = CzytajUstawienia(mag);
            if (!u)
              return u.Blad();
            return wykres::ObliczWykresPorown(a, b, u->Ustawienia);
          }};
}

TLiczenieWykresow LiczenieZUstawien(const wykres::TUstawieniaObliczen& u) {
  return {
      [u](const wykres::TDaneKosmotypuUrodz& dane) { return wykres::ObliczWykresUrodz(dane, u); },
      [u](const wykres::TDaneKosmotypuUrodz& a, const wykres::TDaneKosmotypuUrodz& b) {
        return wykres::ObliczWykresPorown(a, b, u);
      }};
}

} // namespace kartoteka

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
          },
          [&mag](const wykres::TWykresUrodz& w) -> TWynik<wykres::TCaloscWykresu> {
            auto u = CzytajUstawienia(mag);
            if (!u)
              return u.Blad();
            return wykres::CaloscWykresu(w, u->Ustawienia);
          },
          [&mag](const wykres::TWykresPorown& p) -> TWynik<std::vector<wykres::TUklad>> {
            auto u = CzytajUstawienia(mag);
            if (!u)
              return u.Blad();
            return wykres::UkladyPorown(p.Wykres1, p.Wykres2, u->Ustawienia, {});
          }};
}

TLiczenieWykresow LiczenieZUstawien(const wykres::TUstawieniaObliczen& u) {
  return {
      [u](const wykres::TDaneKosmotypuUrodz& dane) { return wykres::ObliczWykresUrodz(dane, u); },
      [u](const wykres::TDaneKosmotypuUrodz& a, const wykres::TDaneKosmotypuUrodz& b) {
        return wykres::ObliczWykresPorown(a, b, u);
      },
      [u](const wykres::TWykresUrodz& w) -> TWynik<wykres::TCaloscWykresu> {
        return wykres::CaloscWykresu(w, u);
      },
      [u](const wykres::TWykresPorown& p) -> TWynik<std::vector<wykres::TUklad>> {
        return wykres::UkladyPorown(p.Wykres1, p.Wykres2, u, {});
      }};
}

} // namespace kartoteka

#include "kolumny_list.h"

#include "pola_pokazowe.h"
#include "porzadek_polski.h"

namespace kartoteka {

const TKolumny<TWierszOsoby>& KolumnyOsob() {
  static const TKolumny<TWierszOsoby> k{
      {"Nazwisko i imię", 230, false, [](const TWierszOsoby& w) { return NazImie(w.Osoba); }},
      {"Miejsce urodzenia", 262, false, [](const TWierszOsoby& w) { return w.Miejsce; }},
      {"Data i czas urodzenia", 0, false, [](const TWierszOsoby& w) { return DataCzas(w.Osoba); }},
  };
  return k;
}

const TKolumny<TMiejsce>& KolumnyMiejscPolskich() {
  static const TKolumny<TMiejsce> k{
      {"Nazwa", 240, false, [](const TMiejsce& m) { return m.Nazwa; }},
      {"Długość geograficzna", 150, true, [](const TMiejsce& m) { return DlugoscSM(m.Dlugosc); }},
      {"Szerokość geograficzna", 0, true,
       [](const TMiejsce& m) { return SzerokoscSM(m.Szerokosc); }},
  };
  return k;
}

// The longest country names ("Francuskie Terytoria Południowe i
// Antarktyczne") need the wider column.
const TKolumny<TWierszMiejscaZagr>& KolumnyMiejscZagranicznych() {
  using W = TWierszMiejscaZagr;
  static const TKolumny<W> k{
      {"Nazwa", 192, false, [](const W& m) { return m.Nazwa; }},
      {"Państwo", 240, false, [](const W& m) { return m.NazPanstwa; }},
      {"Długość geograficzna", 131, true, [](const W& m) { return DlugoscSM(m.Dlugosc); }},
      {"Szerokość geograficzna", 0, true, [](const W& m) { return SzerokoscSM(m.Szerokosc); }},
  };
  return k;
}

TWynik<std::vector<TMiejsce>> WierszeMiejscPolskich(const TMagazyn& mag) {
  auto lista = ListaMiejsc(mag, RodzajPolski);
  if (lista)
    SortujMiejsca(*lista);
  return lista;
}

TWynik<std::vector<TWierszMiejscaZagr>> WierszeMiejscZagranicznych(const TMagazyn& mag,
                                                                   bool wgPanstw) {
  auto lista = ListaMiejscZagranicznych(mag, wgPanstw);
  if (lista)
    SortujMiejscaZagraniczne(*lista, wgPanstw);
  return lista;
}

} // namespace kartoteka

#include "dane_urodz.h"

namespace kartoteka {

wykres::TDaneKosmotypuUrodz WypelnijDaneUrodz(const TWierszOsoby& w) {
  wykres::TDaneKosmotypuUrodz d;
  d.Nazwa = (w.Osoba.Imie + " " + w.Osoba.Nazwisko).trimmed().toStdString();
  d.Miejsce = w.Miejsce.toStdString();
  d.CzasNieznany = !w.Osoba.Czas.has_value();
  d.DataCzas =
      obliczenia::ZakodujDateCzas(w.Osoba.Data, w.Osoba.Czas.value_or(obliczenia::TCzasZegarowy{}));
  d.PrzesGMT = w.Osoba.PrzesGMT.value_or(0);
  d.Dlug = w.Dlug;
  d.Szer = w.Szer;
  return d;
}

} // namespace kartoteka

#include "pytania_stref.h"

namespace wiersz_polecen {

std::int32_t WybierzObszarOpcja(const std::vector<strefy::TOpisStrefy>& lista,
                                std::optional<std::int32_t> obszar, const TPytanieOObszar& opis,
                                std::string& pytanie) {
  for (const auto& o : lista)
    if (obszar && o.Strefa == *obszar)
      return o.Strefa;
  const std::string kiedy(opis.Kiedy);
  pytanie =
      obszar ? "obszar " + std::to_string(*obszar) + " nie istniał " + kiedy + "; " : std::string();
  pytanie += kiedy + " na ziemiach polskich istniało kilka obszarów czasu; wybierz jeden opcją " +
             std::string(opis.OpcjaObszaru) + " N:";
  for (const auto& o : lista)
    pytanie += "\n  " + std::to_string(o.Strefa) + " " + o.Nazwa;
  pytanie += "\nalbo podaj przesunięcie opcją " + std::string(opis.OpcjaPrzes) + " MINUTY.";
  return -1;
}

std::string MinutyPrzesuniecia(std::int32_t minuty) {
  return std::to_string(minuty) + " min, " + strefy::TekstPrzesuniecia(minuty);
}

} // namespace wiersz_polecen

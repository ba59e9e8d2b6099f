#include "przesuniecie_chwili.h"

#include <algorithm>
#include <vector>

namespace strefy {
namespace {

TDataCzas PoMinutach(TDataCzas moment, std::int32_t minuty) {
  return TDataCzas{moment.Wartosc + minuty / 1440.0};
}

kosmotyp::TBlad Anulowano() {
  return kosmotyp::Blad(kosmotyp::TRodzajBledu::Anulowano, "Nie podano przesunięcia GMT.");
}

kosmotyp::TWynik<TPrzesuniecieChwili> Podane(const TDialogiStref& dialogi) {
  const TPodanePrzesuniecie p = dialogi.PodajPrzesuniecie();
  if (p.Anulowane)
    return Anulowano();
  return TPrzesuniecieChwili{p.Minuty, std::nullopt};
}

} // namespace

kosmotyp::TWynik<TPrzesuniecieChwili> PrzesuniecieWChwiliUT(TDataCzas ut,
                                                            const TDialogiStref& dialogi) {
  // Every Polish offset in history lies within 0..+3 hours: the local times of
  // the instant under each offset the rules give near it are the candidates.
  const std::int32_t strefa = WybierzStrefe(PoMinutach(ut, 60), dialogi);
  if (strefa == -1)
    return Anulowano();
  if (strefa == 0)
    return Podane(dialogi);
  std::vector<std::int32_t> kandydaci;
  for (std::int32_t probka = 0; probka <= 240; probka += 30) {
    const auto r = PrzesuniecieWStrefie(strefa, PoMinutach(ut, probka));
    if (!r)
      continue; // a skipped hour: the neighbouring samples give its offsets
    if (r->Nieustalone)
      return Podane(dialogi);
    kandydaci.push_back(r->Minuty);
    if (r->Drugie)
      kandydaci.push_back(*r->Drugie);
  }
  std::sort(kandydaci.begin(), kandydaci.end());
  kandydaci.erase(std::unique(kandydaci.begin(), kandydaci.end()), kandydaci.end());
  // An offset is the instant's when the rules give it at the local time it makes.
  for (std::int32_t c : kandydaci) {
    const auto r = PrzesuniecieWStrefie(strefa, PoMinutach(ut, c));
    if (!r || r->Nieustalone || (r->Minuty != c && r->Drugie != c))
      continue;
    TPrzesuniecieChwili wynik{c, std::nullopt};
    if (r->Drugie)
      wynik.Podwojna = TPodwojnaGodzina{r->Minuty, *r->Drugie, c, true};
    return wynik;
  }
  return Podane(dialogi);
}

TDialogiStref DialogiBezPytan() {
  return {[](const std::vector<TOpisStrefy>&) { return std::int32_t{-1}; },
          [] {
            return TPodanePrzesuniecie{0, true};
          },
          [](const TPodwojnaGodzina&) {
            return TPodanePrzesuniecie{0, true};
          }};
}

std::string OpisPrzesunieciaChwili(const TPrzesuniecieChwili& p) {
  if (!p.Podwojna)
    return TekstPrzesuniecia(p.Minuty);
  return NazwaPrzesunieciaGodziny(*p.Podwojna, p.Minuty == p.Podwojna->Letnie) +
         ", ta godzina wystąpiła dwa razy";
}

} // namespace strefy

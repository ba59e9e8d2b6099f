#include "dialogi_stref.h"

#include "podwojna_godzina.h"
#include "przes_gmt.h"
#include "wybor_strefy.h"

namespace strefy {

TDialogiStref DialogiOkienkowe(TFormWyborStrefy& wyborStrefy, TFormPrzesGMT& przesGMT,
                               TFormPodwojnaGodzina& podwojnaGodzina) {
  TDialogiStref dialogi;
  dialogi.WybierzObszar = [&wyborStrefy](const std::vector<TOpisStrefy>& lista) {
    return wyborStrefy.WybierzObszar(lista);
  };
  dialogi.PodajPrzesuniecie = [&przesGMT] { return przesGMT.PodajPrzesuniecie(); };
  dialogi.WybierzPrzesuniecieGodziny = [&podwojnaGodzina](const TPodwojnaGodzina& godzina) {
    return podwojnaGodzina.WybierzPrzesuniecie(godzina);
  };
  return dialogi;
}

} // namespace strefy

#include "dialogi_stref.h"

#include "przes_gmt.h"
#include "wybor_strefy.h"

namespace strefy {

TDialogiStref DialogiOkienkowe(TFormWyborStrefy& wyborStrefy, TFormPrzesGMT& przesGMT) {
  TDialogiStref dialogi;
  dialogi.WybierzObszar = [&wyborStrefy](const std::vector<TOpisStrefy>& lista) {
    return wyborStrefy.WybierzObszar(lista);
  };
  dialogi.PodajPrzesuniecie = [&przesGMT] { return przesGMT.PodajPrzesuniecie(); };
  return dialogi;
}

} // namespace strefy

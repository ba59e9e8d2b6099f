/*
 * The two place lists. Each one is a TListaTabeli bound to its editor and columns, and its Wczytaj
 * fills the table with rows read from the store. The foreign list adds a grouping check box, and
 * each click on it refreshes the rows.
 */
#include "form_miejsca.h"

#include "form_miejsce.h"

#include <QCheckBox>

namespace kartoteka {

TFormMiejsca::TFormMiejsca(TMagazyn& magazyn, TFormMiejsce& edytor, QWidget* rodzic)
    : TListaTabeli(magazyn, edytor, KolumnyMiejscPolskich(), rodzic) {
  setObjectName("FormMiejsca");
  UstawOknoListy(*this, "Miejscowości polskie");
  UlozProsto({600, 450});
}

TStatus TFormMiejsca::Wczytaj() {
  return Pokaz(WierszeMiejscPolskich(Magazyn));
}

TFormMiejscaZagr::TFormMiejscaZagr(TMagazyn& magazyn, TFormMiejsceZagr& edytor, QWidget* rodzic)
    : TListaTabeli(magazyn, edytor, KolumnyMiejscZagranicznych(), rodzic) {
  setObjectName("FormMiejscaZagr");
  UstawOknoListy(*this, "Miejscowości zagraniczne");
  CheckBoxGrupuj = new QCheckBox("Grupuj według państw", this);
  CheckBoxGrupuj->setObjectName("CheckBoxGrupuj");
  connect(CheckBoxGrupuj, &QCheckBox::clicked, this, [this] { Odswiez(); });
  UlozProsto({760, 450}, CheckBoxGrupuj);
}

TStatus TFormMiejscaZagr::Wczytaj() {
  // The check box is read at every load, so grouping follows its latest state.
  return Pokaz(WierszeMiejscZagranicznych(Magazyn, CheckBoxGrupuj->isChecked()));
}

} // namespace kartoteka

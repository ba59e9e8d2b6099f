/*
 * Declares the Polish and foreign place lists. The foreign list holds TWierszMiejscaZagr rows and
 * exposes its grouping check box.
 */
#pragma once
// The place lists: "Miejscowości polskie" and "Miejscowości zagraniczne".
#include "lista_kartoteki.h"
#include "miejsca.h"

class QCheckBox;

namespace kartoteka {

class TFormMiejsce;
class TFormMiejsceZagr;

class TFormMiejsca : public TListaTabeli<TMiejsce> {
  Q_OBJECT
public:
  TFormMiejsca(TMagazyn& magazyn, TFormMiejsce& edytor, QWidget* rodzic = nullptr);

protected:
  TStatus Wczytaj() override;
};

class TFormMiejscaZagr : public TListaTabeli<TWierszMiejscaZagr> {
  Q_OBJECT
public:
  TFormMiejscaZagr(TMagazyn& magazyn, TFormMiejsceZagr& edytor, QWidget* rodzic = nullptr);

  // Created in the constructor; Wczytaj reads it to choose grouped or plain rows.
  QCheckBox* CheckBoxGrupuj;

protected:
  TStatus Wczytaj() override;
};

} // namespace kartoteka

#pragma once
// The place lists: "Miejscowości polskie" and "Miejscowości zagraniczne".
#include "magazyn.h"
#include "miejsca.h"
#include "okna_kartoteki.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QPushButton;

namespace kartoteka::okna {

class TEdytorMiejsca;
class TFormMiejsce;
class TFormMiejsceZagr;

class TListaMiejsc : public QDialog {
  Q_OBJECT
public:
  TListaMiejsc(TMagazyn& magazyn, TEdytorMiejsca& edytor, QStringList naglowki,
               std::vector<int> prawe, QWidget* rodzic);

  virtual void Odswiez(std::optional<std::int32_t> idMiejsca = std::nullopt) = 0;
  void Dodaj();
  void Zmien();
  void Usun();

  TKomunikaty Komunikaty = KomunikatyOkienkowe();
  TPanelListy* Panel;
  QPushButton* ButtonDodaj;
  QPushButton* ButtonZmien;
  QPushButton* ButtonUsun;

protected:
  // The lists read when shown and again after any change of the card index.
  void showEvent(QShowEvent* zdarzenie) override;
  TMagazyn& Magazyn;
  TEdytorMiejsca& Edytor;
};

class TFormMiejsca : public TListaMiejsc {
  Q_OBJECT
public:
  TFormMiejsca(TMagazyn& magazyn, TFormMiejsce& edytor, QWidget* rodzic = nullptr);
  void Odswiez(std::optional<std::int32_t> idMiejsca = std::nullopt) override;

private:
  std::vector<TMiejsce> Miejsca;
};

class TFormMiejscaZagr : public TListaMiejsc {
  Q_OBJECT
public:
  TFormMiejscaZagr(TMagazyn& magazyn, TFormMiejsceZagr& edytor, QWidget* rodzic = nullptr);
  void Odswiez(std::optional<std::int32_t> idMiejsca = std::nullopt) override;

  QCheckBox* CheckBoxGrupuj;

private:
  std::vector<TWierszMiejscaZagr> Miejsca;
};

} // namespace kartoteka::okna

/*
 * Keeps an open window in step with the card index. On each change signal of the store it compares
 * the persons shown with the stored ones. It then either recomputes them through the window's
 * callback or appends a remark to the caption captured at construction.
 */
#include "straz_kartoteki.h"

#include <QWidget>

namespace okna {

TStrazKartoteki::TStrazKartoteki(QWidget& okno, const kartoteka::TMagazyn& magazyn,
                                 std::vector<kartoteka::TOsobaWykresu> osoby, TPrzelicz przelicz)
    : QObject(&okno), Okno_(okno), Magazyn_(magazyn), Osoby_(std::move(osoby)),
      Przelicz_(std::move(przelicz)), Tytul_(okno.windowTitle()) {
  setObjectName(QStringLiteral("StrazKartoteki"));
  connect(&magazyn.Zmiany, &kartoteka::TZmianyKartoteki::Zmieniono, this,
          &TStrazKartoteki::Sprawdz);
}

void TStrazKartoteki::Sprawdz() {
  using S = kartoteka::TStanOsobWykresu;
  const kartoteka::TOsobyPoZmianie p = kartoteka::OsobyPoZmianie(Magazyn_, Osoby_);
  if (p.Stan == S::Blad || p.Stan == S::BezZmian)
    return;
  // Nowe is read index by index alongside Osoby_, so it must hold one entry per person.
  if (p.Stan == S::Zmienione && Przelicz_ && Przelicz_(p.Nowe)) {
    for (std::size_t i = 0; i < Osoby_.size(); ++i)
      Osoby_[i].Dane = p.Nowe[i];
    Uwaga_.clear();
  } else {
    Uwaga_ = p.Opis;
  }
  Okno_.setWindowTitle(Uwaga_.isEmpty() ? Tytul_ : Tytul_ + QStringLiteral(" – ") + Uwaga_);
}

} // namespace okna

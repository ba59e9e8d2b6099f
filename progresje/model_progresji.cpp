/*
 * Holds the progressions list's rows and their texts as a table model. Ustaw replaces both vectors
 * inside a model reset so attached views reload. Tekst reads a cell through the member-pointer
 * table Pola, indexed by column. Podpowiedz joins a row's fields with its text when it has one,
 * and WierszWieku picks the row the window scrolls to.
 */
#include "model_progresji.h"

#include <iterator>

namespace progresje {

namespace {

// Naglowki and Pola must follow TKolumna's order; the static_assert below checks only their
// lengths, not that the columns line up.
constexpr const char* Naglowki[] = {"Data",  "Wiek",   "Rodzaj",
                                    "Punkt", "Aspekt", "Punkt urodzeniowy"};
// The fields the columns show, in column order.
constexpr QString TWierszProgresji::*Pola[] = {&TWierszProgresji::Data,   &TWierszProgresji::Wiek,
                                               &TWierszProgresji::Rodzaj, &TWierszProgresji::Punkt,
                                               &TWierszProgresji::Aspekt, &TWierszProgresji::Cel};
static_assert(std::size(Naglowki) == TModelProgresji::LiczbaKolumn &&
              std::size(Pola) == TModelProgresji::LiczbaKolumn);

} // namespace

TModelProgresji::TModelProgresji(QObject* rodzic) : TModelListy(Naglowki, rodzic) {}

void TModelProgresji::Ustaw(std::vector<TWierszProgresji> wiersze, std::vector<QString> opisy) {
  beginResetModel();
  Wiersze_ = std::move(wiersze);
  Opisy_ = std::move(opisy);
  endResetModel();
}

QString TModelProgresji::Podpowiedz(int wiersz) const {
  if (wiersz < 0 || wiersz >= rowCount())
    return {};
  const auto i = static_cast<std::size_t>(wiersz);
  const TWierszProgresji& w = Wiersze_[i];
  QString tekst = w.Data + QStringLiteral(", wiek ") + w.Wiek + QStringLiteral(" (") + w.Rodzaj +
                  QStringLiteral("): ") + w.Punkt + ' ' + w.Aspekt + ' ' + w.Cel;
  // Opisy_ may be shorter than Wiersze_, and is empty when Ustaw got no texts; then only the event
  // line is shown. Carriage returns are removed from a copy, leaving the stored text as it is.
  if (i < Opisy_.size() && !Opisy_[i].isEmpty())
    tekst += QStringLiteral("\n\n") + QString(Opisy_[i]).remove('\r');
  return tekst;
}

// Scans in stored order and returns the first row whose WiekLat is at least wiek. Past the last
// row it returns the last row, and on an empty list it returns -1.
int TModelProgresji::WierszWieku(double wiek) const {
  for (std::size_t i = 0; i < Wiersze_.size(); ++i)
    if (Wiersze_[i].WiekLat >= wiek)
      return static_cast<int>(i);
  return static_cast<int>(Wiersze_.size()) - 1;
}

int TModelProgresji::LiczbaWierszy() const {
  return static_cast<int>(Wiersze_.size());
}

QVariant TModelProgresji::Tekst(int wiersz, int kolumna) const {
  if (kolumna < 0 || kolumna >= LiczbaKolumn)
    return {};
  return Wiersze_[static_cast<std::size_t>(wiersz)].*Pola[kolumna];
}

} // namespace progresje

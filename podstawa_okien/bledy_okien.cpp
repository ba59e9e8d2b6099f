#include "bledy_okien.h"

namespace podstawa {

namespace {
const QString Ogolny = QStringLiteral("Wystąpił nieoczekiwany błąd; czynność przerwano.");
} // namespace

QString TekstBleduOkna(const kosmotyp::TBlad& blad, bool wpisanyWPole) {
  QString tekst = QString::fromStdString(blad.Komunikat).trimmed();
  if (tekst.isEmpty())
    return Ogolny;
  if (wpisanyWPole && blad.Rodzaj == kosmotyp::TRodzajBledu::BledneDane &&
      tekst.startsWith(QStringLiteral("Podaj ")) && tekst.endsWith(QLatin1Char('.')))
    tekst.insert(tekst.size() - 1, QStringLiteral(" lub wciśnij Esc"));
  return tekst;
}

bool PokazBlad(QWidget* rodzic, const TDialogi& dialogi, const kosmotyp::TBlad& blad) {
  if (blad.Rodzaj == kosmotyp::TRodzajBledu::Anulowano)
    return false;
  if (dialogi.Komunikat)
    dialogi.Komunikat(rodzic, TekstBleduOkna(blad));
  else
    PokazKomunikat(rodzic, TekstBleduOkna(blad));
  return true;
}

bool PokazBlad(QWidget* rodzic, const kosmotyp::TBlad& blad) {
  return PokazBlad(rodzic, TDialogi{}, blad);
}

bool Zglos(QWidget* rodzic, const TDialogi& dialogi, const kosmotyp::TStatus& s) {
  if (s)
    return true;
  PokazBlad(rodzic, dialogi, s.Blad());
  return false;
}

} // namespace podstawa

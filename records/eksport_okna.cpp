/*
 * Asks the user where to export the card index, picks the export format, writes the file through
 * ZapiszEksport and reports the outcome. ZapytanieEksportu supplies the dialog's title, its two
 * filters, their extensions and the default name.
 */
#include "eksport_okna.h"

#include "bledy_okien.h"
#include "zapis_eksportu.h"

namespace kartoteka {

podstawa::TZapytaniePliku ZapytanieEksportu() {
  return {QStringLiteral("Eksport kartoteki osób"),
          {QStringLiteral("Format wymiany danych urodzenia (*.aaf)"),
           QStringLiteral("Arkusz CSV, UTF-8 (*.csv)")},
          {QStringLiteral("aaf"), QStringLiteral("csv")},
          QStringLiteral("osoby")};
}

bool EksportujKartoteke(QWidget* rodzic, const podstawa::TDialogi& dialogi, const TMagazyn& mag,
                        const std::vector<std::int32_t>& id) {
  const podstawa::TWybranyPlik plik = podstawa::PlikDoZapisu(rodzic, dialogi, ZapytanieEksportu());
  if (plik.Sciezka.isEmpty())
    return false;
  // A known .aaf or .csv extension decides the format. Without one, the filter decides: index 1,
  // the second filter, gives CSV, and any other index gives the exchange format.
  const TFormatEksportu format =
      FormatZRozszerzenia(plik.Sciezka)
          .value_or(plik.Filtr == 1 ? TFormatEksportu::Csv : TFormatEksportu::Aaf);
  const auto w = ZapiszEksport(mag, plik.Sciezka, format, id);
  if (!podstawa::Zglos(rodzic, dialogi, w ? TStatus{} : TStatus{w.Blad()}))
    return false;
  podstawa::Zapisano(rodzic, dialogi, plik.Sciezka);
  return true;
}

} // namespace kartoteka

/*
 * Prints the ephemeris as a row report. Each month becomes one row of four cells: the month's
 * title, the note on the settings, the table picture and the events picture. These are handed to
 * the report layer together with the report, connection and column names, and the engine's output
 * decides where the report goes.
 */
#include "druk_efemerydy.h"

#include "polaczenia.h"
#include "rysunek_miesiaca.h"

namespace efemeryda {

const std::vector<wydruki::TKolumna>& KolumnyEfemerydy() {
  using wydruki::TRodzajKolumny;
  // The order here is the cell order filled in DrukujEfemeryde (0 Tytul … 3 Zdarzenia). Reordering
  // one without the other puts data in the wrong column.
  static const std::vector<wydruki::TKolumna> kolumny = {
      {QStringLiteral("Tytul"), TRodzajKolumny::Tekst},
      {QStringLiteral("Uwagi"), TRodzajKolumny::Tekst},
      {QStringLiteral("Tabela"), TRodzajKolumny::Grafika},
      {QStringLiteral("Zdarzenia"), TRodzajKolumny::Grafika},
  };
  return kolumny;
}

QString TytulMiesiaca(TMiesiac m) {
  return QString::fromUtf8("Efemeryda: ") + QString::fromStdString(NazwaMiesiaca(m));
}

QString UwagiEfemerydy(const TUstawieniaEfemerydy& u) {
  // GodzinaUT is truncated to an int, so 12.0 prints as "12h". %2 states whether ΔT was applied.
  return QString::fromUtf8("Położenia o %1h UT: długości ekliptyczne pozorne, geocentryczne, "
                           "zodiak tropikalny; R – ruch wsteczny. Chwile zdarzeń w UT. %2")
      .arg(static_cast<int>(u.GodzinaUT))
      .arg(QString::fromUtf8(u.CzasDynamiczny ? "Czas dynamiczny (ΔT) uwzględniony."
                                              : "Bez poprawki ΔT."));
}

kosmotyp::TStatus DrukujEfemeryde(wydruki::TSilnikWydrukow& silnik,
                                  const TEfemerydaMiesiecy& efemeryda) {
  // Rows are passed as a callable that builds them when invoked. Both pictures of a month come
  // from one RysujMiesiac call.
  const auto wiersze = [&efemeryda] {
    std::vector<wydruki::TWiersz> w;
    for (const TMiesiacEfemerydy& m : efemeryda.Miesiace) {
      const TRysunkiMiesiaca rysunki = RysujMiesiac(m, efemeryda.Kolumny);
      wydruki::TWiersz wiersz(4);
      wiersz[0].Tekst = TytulMiesiaca(m.Miesiac);
      wiersz[1].Tekst = UwagiEfemerydy(efemeryda.Ustawienia);
      wiersz[2].Grafika = wydruki::ZapiszObraz(rysunki.Tabela);
      wiersz[3].Grafika = wydruki::ZapiszObraz(rysunki.Zdarzenia);
      w.push_back(std::move(wiersz));
    }
    return w;
  };
  QString tytul = QString::fromUtf8("Efemeryda");
  // For several months the title names the first and last, e.g. "Efemeryda: styczeń 2027 – marzec
  // 2027". With no months it stays "Efemeryda".
  if (!efemeryda.Miesiace.empty())
    tytul = QString::fromUtf8("Efemeryda: %1 – %2")
                .arg(QString::fromStdString(NazwaMiesiaca(efemeryda.Miesiace.front().Miesiac)),
                     QString::fromStdString(NazwaMiesiaca(efemeryda.Miesiace.back().Miesiac)));
  return wydruki::UruchomRaportWierszy(silnik, wydruki::PlikProjektuWydrukow, RaportEfemerydy,
                                       PolaczenieEfemerydy, KolumnyEfemerydy(), wiersze, tytul);
}

} // namespace efemeryda

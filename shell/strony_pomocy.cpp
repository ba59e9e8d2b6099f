#include "strony_pomocy.h"

#include <array>
#include <utility>

namespace powloka {

QString StronaPomocyOkna(const QString& nazwaOkna) {
  static const std::array<std::pair<const char*, const char*>, 36> strony{{
      {"FormOknoGlowne", "okno_glowne.html"},
      {"FormMenu", "pierwsze_kroki.html"},
      {"FormOsoby", "osoby.html"},
      {"FormOsobyUrodz", "osoby.html"},
      {"FormOsobyPorown", "wykres_porownawczy.html"},
      {"FormOsoba", "osoba.html"},
      {"FormWyborStrefy", "strefy_czasowe.html"},
      {"FormPrzesGMT", "strefy_czasowe.html"},
      {"FormPodwojnaGodzina", "strefy_czasowe.html"},
      {"FormMiejsca", "miejscowosci.html"},
      {"FormMiejsce", "miejscowosci.html"},
      {"FormMiejscaZagr", "miejscowosci.html"},
      {"FormMiejsceZagr", "za_granica.html"},
      {"FormPanstwo", "miejscowosci.html"},
      {"FormWykresUrodz", "wykres_urodzeniowy.html"},
      {"FormWykresPorown", "wykres_porownawczy.html"},
      {"FormCzytaj", "czytanie.html"},
      {"FormOsobyTranzyty", "wykres_tranzytowy.html"},
      {"FormWykresTranzytowy", "wykres_tranzytowy.html"},
      {"FormOsobyKalendarz", "kalendarz_tranzytow.html"},
      {"FormKalendarzTranzytow", "kalendarz_tranzytow.html"},
      {"FormOsobyPrognozy1", "solariusz.html"},
      {"FormSolariusz", "solariusz.html"},
      {"FormOsobyPrognozy2", "solariusz.html"},
      {"FormLunariusz", "solariusz.html"},
      {"FormOsobyPrognozy3", "progresje.html"},
      {"FormProgresje", "progresje.html"},
      {"FormEfemeryda", "efemeryda.html"},
      {"FormUstawieniaObliczen", "ustawienia_obliczen.html"},
      {"FormUstawDruk", "drukowanie.html"},
      {"FormUstawieniaWydruku", "drukowanie.html"},
      {"FormStatusWydruku", "drukowanie.html"},
      {"FormPodgladWydruku", "drukowanie.html"},
      {"Form1", "drukowanie.html"},
      {"Form2", "drukowanie.html"},
      {"FormLegenda", "legenda.html"},
  }};
  for (const auto& [okno, strona] : strony)
    if (nazwaOkna == QLatin1String(okno))
      return QString::fromLatin1(strona);
  return QStringLiteral("index.html");
}

} // namespace powloka

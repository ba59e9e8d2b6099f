#include "pdf_prognoz.h"

#include "czcionki.h"
#include "magazyn_danych.h"
#include "pliki_wyjsciowe.h"
#include "wybor_druku.h"

#include <QGuiApplication>

namespace wiersz_polecen {

TStatus SprawdzPdfPrognozy(const TOpcje& opcje) {
  const auto it = opcje.find("--pdf");
  if (it == opcje.end()) {
    if (opcje.contains("--druk"))
      return BladDanych("opcja --druk działa tylko z --pdf.", "--druk");
    return {};
  }
  if (it->second.empty())
    return BladDanych("opcja --pdf wymaga nazwy pliku", "--pdf");
  const auto katalog = KatalogDanych(opcje);
  if (!katalog)
    return katalog.Blad();
  return SprawdzPlikiWyjsciowe({{"--pdf", it->second, {}}}, *katalog);
}

TStatus ZapiszPdfPrognozy(
    const TOpcje& opcje,
    const std::function<TStatus(wydruki::TSilnikWydrukow&, int rodzajDruku)>& drukuj) {
  const auto it = opcje.find("--pdf");
  if (it == opcje.end())
    return {};
  const auto wybor = WyborDruku(opcje);
  if (!wybor)
    return wybor.Blad();
  // The reports need the GUI application of the program's main() for their fonts.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return kosmotyp::Blad(TRodzajBledu::BladPliku,
                          "wydruki wymagają aplikacji graficznej (QGuiApplication).");
  if (auto czcionki = grafika::ZarejestrujCzcionki(); !czcionki)
    return czcionki;
  wydruki::TSilnikWydrukow silnik;
  silnik.KatalogProjektow = wydruki::KatalogProjektowDomyslny();
  QByteArray pdf;
  silnik.Wyjscie = wydruki::WyjscieDoPamieci(pdf);
  if (auto s = drukuj(silnik, wybor->Druk ? wybor->Rodzaj : wydruki::RodzajDrukuKolorowy); !s)
    return s;
  return ZapiszPlikiWyjsciowe({{"--pdf", it->second, std::move(pdf)}});
}

std::string PomocPdfPrognoz() {
  return "  --pdf PLIK          zapisuje wydruk do pliku PDF (układ z „wydruki.rav”)\n"
         "  --druk kolor|czb    barwy wydruku (domyślnie kolorowy)\n";
}

} // namespace wiersz_polecen

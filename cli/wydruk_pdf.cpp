/*
 * Prints reports into an in-memory PDF. `RodzajDrukuPdf` takes the print kind of `--druk`, or the
 * colour kind without it. `DrukujDoPdf` needs a running `QGuiApplication` and registered fonts,
 * then gives the caller's function an engine writing into a byte array, returning the bytes only
 * when that function succeeds.
 */
#include "wydruk_pdf.h"

#include "czcionki.h"
#include "wybor_druku.h"

#include <QGuiApplication>

namespace wiersz_polecen {

TWynik<int> RodzajDrukuPdf(const TOpcje& opcje) {
  const auto wybor = WyborDruku(opcje);
  if (!wybor)
    return wybor.Blad();
  return wybor->Druk ? wybor->Rodzaj : wydruki::RodzajDrukuKolorowy;
}

TWynik<QByteArray> DrukujDoPdf(const std::function<TStatus(wydruki::TSilnikWydrukow&)>& drukuj) {
  // The reports need the GUI application of the program's main() for their fonts.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return kosmotyp::Blad(TRodzajBledu::BladPliku,
                          "wydruki wymagają aplikacji graficznej (QGuiApplication).");
  if (auto czcionki = grafika::ZarejestrujCzcionki(); !czcionki)
    return czcionki.Blad();
  wydruki::TSilnikWydrukow silnik;
  silnik.KatalogProjektow = wydruki::KatalogProjektowDomyslny();
  QByteArray pdf;
  silnik.Wyjscie = wydruki::WyjscieDoPamieci(pdf);
  if (auto s = drukuj(silnik); !s)
    return s.Blad();
  return pdf;
}

} // namespace wiersz_polecen

#include "pdf_prognoz.h"

#include "magazyn_danych.h"
#include "pliki_wyjsciowe.h"
#include "wydruk_pdf.h"

namespace wiersz_polecen {

TStatus SprawdzPdfPrognozy(const TOpcje& opcje) {
  if (!opcje.contains("--pdf") && opcje.contains("--druk"))
    return BladDanych("opcja --druk działa tylko z --pdf.", "--druk");
  return SprawdzPlikOpcji(opcje, "--pdf");
}

TStatus ZapiszPdfPrognozy(
    const TOpcje& opcje,
    const std::function<TStatus(wydruki::TSilnikWydrukow&, int rodzajDruku)>& drukuj) {
  const auto it = opcje.find("--pdf");
  if (it == opcje.end())
    return {};
  const auto rodzaj = RodzajDrukuPdf(opcje);
  if (!rodzaj)
    return rodzaj.Blad();
  auto pdf = DrukujDoPdf([&](wydruki::TSilnikWydrukow& silnik) { return drukuj(silnik, *rodzaj); });
  if (!pdf)
    return pdf.Blad();
  return ZapiszPlikiWyjsciowe({{"--pdf", it->second, std::move(*pdf)}});
}

std::string PomocPdfPrognoz() {
  return "  --pdf PLIK          zapisuje wydruk do pliku PDF (układ z „wydruki.rav”)\n"
         "  --druk kolor|czb    barwy wydruku (domyślnie kolorowy)\n";
}

} // namespace wiersz_polecen

/*
 * Checks and writes the output files of the forecast commands. SprawdzPdfPrognozy runs before
 * anything is computed: it refuses companion options given without their main option, a bad
 * encoding and conflicting targets. ZapiszPdfPrognozy afterwards builds the requested files in
 * memory through the callbacks of TWyjsciaPrognozy and hands them all to ZapiszPlikiWyjsciowe at
 * once.
 */
#include "pdf_prognoz.h"

#include "kodowanie_pliku.h"
#include "pliki_wyjsciowe.h"
#include "wydruk_pdf.h"

namespace wiersz_polecen {

TStatus SprawdzPdfPrognozy(const TOpcje& opcje) {
  // --kodowanie needs --interpretacja; --interpretacja-pdf alone does not allow it.
  if (!opcje.contains("--pdf") && opcje.contains("--druk"))
    return BladDanych("opcja --druk działa tylko z --pdf.", "--druk");
  if (!opcje.contains("--interpretacja") && opcje.contains("--kodowanie"))
    return BladDanych("opcja --kodowanie działa tylko z --interpretacja.", "--kodowanie");
  // The encoding is validated here, so the later call to Kodowanie when writing --interpretacja is
  // dereferenced without a check.
  if (const auto k = Kodowanie(opcje); !k)
    return k.Blad();
  TPlikiWyjsciowe pliki;
  // The targets go in with empty bytes; at this point they are only compared with each other and
  // checked against the program's files.
  for (const char* opcja : {"--pdf", "--interpretacja", "--interpretacja-pdf"})
    if (const auto it = opcje.find(opcja); it != opcje.end())
      pliki.push_back({opcja, it->second, {}});
  return SprawdzPlikiWyjsciowe(pliki);
}

TStatus ZapiszPdfPrognozy(const TOpcje& opcje, const TWyjsciaPrognozy& wyjscia) {
  TPlikiWyjsciowe pliki;
  if (const auto it = opcje.find("--pdf"); it != opcje.end()) {
    // --druk is read only when a PDF of the chart is actually being made.
    const auto rodzaj = RodzajDrukuPdf(opcje);
    if (!rodzaj)
      return rodzaj.Blad();
    auto pdf = DrukujDoPdf(
        [&](wydruki::TSilnikWydrukow& silnik) { return wyjscia.DrukujWykres(silnik, *rodzaj); });
    if (!pdf)
      return pdf.Blad();
    pliki.push_back({"--pdf", it->second, std::move(*pdf)});
  }
  const auto tekst = opcje.find("--interpretacja");
  const auto raport = opcje.find("--interpretacja-pdf");
  if (tekst != opcje.end() || raport != opcje.end()) {
    // The reading is asked for at most once and shared by the text file and the PDF report.
    const auto czytanie = wyjscia.Czytanie();
    if (!czytanie)
      return czytanie.Blad();
    if (tekst != opcje.end()) {
      auto bajty = interpretacja::TekstPlikuInterpretacji(*czytanie, *Kodowanie(opcje));
      if (!bajty)
        return bajty.Blad();
      pliki.push_back({"--interpretacja", tekst->second, std::move(*bajty)});
    }
    if (raport != opcje.end()) {
      auto pdf = DrukujDoPdf([&](wydruki::TSilnikWydrukow& silnik) {
        return wyjscia.DrukujCzytanie(silnik, *czytanie);
      });
      if (!pdf)
        return pdf.Blad();
      pliki.push_back({"--interpretacja-pdf", raport->second, std::move(*pdf)});
    }
  }
  // With no output option given, nothing is checked again and the call succeeds.
  if (pliki.empty())
    return {};
  return ZapiszPlikiWyjsciowe(pliki);
}

std::string PomocPdfPrognoz() {
  return "  --pdf PLIK          zapisuje wydruk do pliku PDF (układ z „wydruki.rav”)\n"
         "  --druk kolor|czb    barwy wydruku (domyślnie kolorowy)\n"
         "  --interpretacja PLIK  zapisuje opisy do pliku PLIK tak jak okno (opisy z\n"
         "                      katalogu --dane; kodowanie: --kodowanie utf8|cp1250)\n"
         "  --interpretacja-pdf PLIK  zapisuje wydruk opisów do pliku PDF\n";
}

} // namespace wiersz_polecen

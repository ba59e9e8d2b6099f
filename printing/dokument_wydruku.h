#pragma once
// A report ready to be put on paper: its layout and the row it read, with
// the drawings decoded once. Painting it onto any paged device (PDF writer,
// printer, preview) flows the memos across as many pages as they need.
#include "polaczenia.h"
#include "projekt_raportow.h"
#include "wynik.h"

#include <QByteArray>
#include <QPicture>
#include <QString>

#include <functional>
#include <vector>

class QPagedPaintDevice;

namespace wydruki {

struct TWartoscDokumentu {
  QString Tekst;
  QPicture Obraz;
  std::vector<QPicture> Wiersze; // a drawing in rows under the strip Obraz
};

struct TDokumentWydruku {
  TRaport Raport;
  // What the document is, for people: the chart kind and the names (the
  // PDF's title, the print job's name); empty: the report's name.
  QString Tytul;
  // Values for the layout's elements: by column name.
  std::vector<TKolumna> Kolumny;
  std::vector<TWartoscDokumentu> Wartosci; // in the order of Kolumny
  // A report of several rows (an ephemeris, a page per month): the rows after
  // the first, the layout laid again for each from the top of a new page.
  std::vector<std::vector<TWartoscDokumentu>> KolejneWiersze;
  // The value of row 0 (Wartosci), 1 (KolejneWiersze[0]), …
  const TWartoscDokumentu* Wartosc(const QString& kolumna, std::size_t wiersz = 0) const;
};

// Tytul, or the report's name without one.
QString TytulDokumentu(const TDokumentWydruku& dokument);

// Called with the number of each page as it is begun (the status window).
using TPostepWydruku = std::function<void(int strona)>;

// Sets the device's page size (margins 0: the layout places everything from
// the sheet's corner) and paints every page. Returns the number of pages.
kosmotyp::TWynik<int> RysujDokument(const TDokumentWydruku& dokument, QPagedPaintDevice& urzadzenie,
                                    const TPostepWydruku& postep = {});

// The document as the bytes of a PDF file, made in memory.
kosmotyp::TWynik<QByteArray> PdfDokumentu(const TDokumentWydruku& dokument,
                                          const TPostepWydruku& postep = {});

// Writes the document as a PDF file. The file appears only when it has been
// written whole: a failure (no permission, a full disk) leaves no file behind
// and gives BladPliku naming it. Returns the number of pages.
kosmotyp::TWynik<int> ZapiszPdf(const TDokumentWydruku& dokument, const QString& plik,
                                const TPostepWydruku& postep = {});

} // namespace wydruki

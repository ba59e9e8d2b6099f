#pragma once
// A report through the report layer and layouts the program prints with, kept
// as PDF in memory, without a display: the one set-up behind every "--pdf" and
// "--interpretacja-pdf" of the command line.
#include "opcje.h"
#include "silnik_wydrukow.h"

#include <QByteArray>

#include <functional>

namespace wiersz_polecen {

// The print kind of "--druk" for a report: colour unless asked otherwise.
TWynik<int> RodzajDrukuPdf(const TOpcje& opcje);

// Runs drukuj on an engine that keeps the PDF; the PDF's bytes.
TWynik<QByteArray> DrukujDoPdf(const std::function<TStatus(wydruki::TSilnikWydrukow&)>& drukuj);

} // namespace wiersz_polecen

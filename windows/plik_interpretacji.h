#pragma once
// The interpretation as a text file: code page 1250, lines ended by CR LF.
#include "../engine/wynik.h"
#include "rekordy_wydruku.h"

#include <QByteArray>
#include <QString>

namespace interpretacja {

// The file's bytes: the header line, an empty line, the planets part with
// its line breaks doubled, then the aspects part (natal: not doubled).
kosmotyp::TWynik<QByteArray> TekstPlikuInterpretacji(const wydruki::TDaneWydrukInterpret& d);
// "OSOBA A - ", "OSOBA B - ", an empty line, then both parts doubled.
kosmotyp::TWynik<QByteArray>
TekstPlikuInterpretacjiPorown(const wydruki::TDaneWydrukPorownInterpret& d);

// Writes the whole file or nothing: an earlier file of that name stays as it
// was when the write fails.
kosmotyp::TStatus ZapiszPlik(const QString& sciezka, const QByteArray& bajty);

kosmotyp::TStatus ZapiszInterpretacje(const QString& sciezka,
                                      const wydruki::TDaneWydrukInterpret& d);
kosmotyp::TStatus ZapiszInterpretacjePorown(const QString& sciezka,
                                            const wydruki::TDaneWydrukPorownInterpret& d);

} // namespace interpretacja

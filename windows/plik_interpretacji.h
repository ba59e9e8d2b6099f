#pragma once
// The interpretation as a text file: UTF-8 with LF line ends for today's
// editors, or code page 1250 with CR LF for the Windows ones.
#include "../engine/wynik.h"
#include "rekordy_wydruku.h"

#include <QByteArray>
#include <QString>

namespace interpretacja {

enum class TKodowaniePliku { Utf8, Cp1250 };

// The file's bytes: the header line, an empty line, the planets part with
// its line breaks doubled, then the aspects part (natal: not doubled).
kosmotyp::TWynik<QByteArray> TekstPlikuInterpretacji(const wydruki::TDaneWydrukInterpret& d,
                                                     TKodowaniePliku kodowanie);
// "OSOBA A - ", "OSOBA B - " (each person's line cut to 100 characters), an
// empty line, then both parts doubled.
kosmotyp::TWynik<QByteArray>
TekstPlikuInterpretacjiPorown(const wydruki::TDaneWydrukPorownInterpret& d,
                              TKodowaniePliku kodowanie);

// Writes the whole file or nothing: an earlier file of that name stays as it
// was when the write fails.
kosmotyp::TStatus ZapiszPlik(const QString& sciezka, const QByteArray& bajty);

kosmotyp::TStatus ZapiszInterpretacje(const QString& sciezka,
                                      const wydruki::TDaneWydrukInterpret& d,
                                      TKodowaniePliku kodowanie);
kosmotyp::TStatus ZapiszInterpretacjePorown(const QString& sciezka,
                                            const wydruki::TDaneWydrukPorownInterpret& d,
                                            TKodowaniePliku kodowanie);

} // namespace interpretacja

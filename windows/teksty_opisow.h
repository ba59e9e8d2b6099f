#pragma once
// The line separator of interpretation and hover texts and the few text
// operations the builders and the file writer share.
#include <QString>

namespace interpretacja {

// LF followed by CR: the separator inside every assembled text.
inline const QString LFCR = QStringLiteral("\n\r");

// Leading and trailing blanks and control characters (everything up to the blank) removed.
QString ObetnijOpis(const QString& opis);
// Every LF CR pair turned into CR LF, left to right; a turned pair is passed over.
QString LFCRnaCRLF(const QString& tekst);
// Every CR LF pair doubled, so each line is followed by an empty one.
QString PodwojCRLF(const QString& tekst);
// Every run of two or more LF CR pairs reduced to one.
QString ScalLFCR(const QString& tekst);
// For showing on screen: LF CR, CR LF and lone CR or LF each become one LF.
QString DoWyswietlenia(const QString& tekst);

} // namespace interpretacja

#pragma once
// What the chart windows call to print: the chart with its drawings, and the
// interpretation text in natal or comparison mode. Each keeps its data in the
// engine's connection and runs its report; the engine's output then asks
// where to print (printer, preview or PDF file).
//
// Failures come back as kosmotyp::TStatus with a Polish message: a missing or
// unreadable project file, a report the project does not hold, a layout that
// reads an unknown column (BladPliku, NieZnaleziono, BledneDane), a PDF that
// cannot be written (BladPliku). Anulowano means the user closed a dialog of
// the print: nothing to show.
#include "polaczenia.h"
#include "rekordy_wydruku.h"
#include "silnik_wydrukow.h"
#include "wynik.h"

#include <QString>

namespace wydruki {

// Report "KosmotypUrodz" of "wydruki.rav". The captions are cut to 100
// characters here; the drawings are the print-mode ones.
kosmotyp::TStatus DrukujWykresUrodz(TSilnikWydrukow& silnik, const QString& nazwa,
                                    const QString& miejsce, const QString& dataCzas,
                                    const TRysunkiUrodz& rysunki);
// The same report for a chart of another moment than the birth (a return, a
// progressed chart): the print job is named tytul.
kosmotyp::TStatus DrukujWykresChwili(TSilnikWydrukow& silnik, const QString& nazwa,
                                     const QString& miejsce, const QString& dataCzas,
                                     const TRysunkiUrodz& rysunki, const QString& tytul);
// Report "KosmotypPorown" of "wydruki.rav".
kosmotyp::TStatus DrukujWykresPorown(TSilnikWydrukow& silnik, const TTekstyPorown& teksty,
                                     const TRysunkiPorown& rysunki);
// Report "Interpretacja" of "wydruki.rav".
kosmotyp::TStatus DrukujInterpretacje(TSilnikWydrukow& silnik, const TDaneWydrukInterpret& dane);
// Report "Progresje" of "wydruki.rav": Nazwa, DataCzas and Miejsce as the
// header, OpisPlanet the aspects of progressions and directions, OpisAspektow
// the progressed Moon's ingresses.
kosmotyp::TStatus DrukujListeProgresji(TSilnikWydrukow& silnik, const TDaneWydrukInterpret& dane);
// Report "Solariusz" of "wydruki.rav": the header and the solar return's
// texts (OpisPlanet, then OpisAspektow), headings in bold.
kosmotyp::TStatus DrukujOpisySolariusza(TSilnikWydrukow& silnik, const TDaneWydrukInterpret& dane);
// Report "Interpretacja" of "wydrukip.rav".
kosmotyp::TStatus DrukujInterpretacjePorown(TSilnikWydrukow& silnik,
                                            const TDaneWydrukPorownInterpret& dane);

} // namespace wydruki

#pragma once
// The report engine's state for one run of the program: where the report
// projects lie, the projects opened so far, the three connections, the print
// kind, and where a report goes once it has been read (printer, preview or a
// PDF file: the windows ask the user, the command line writes a file).
// The program creates one at start-up; tests create their own.
#include "dokument_wydruku.h"
#include "polaczenia.h"
#include "projekt_raportow.h"
#include "ustaw_druk.h"
#include "wynik.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>

namespace wydruki {

inline const QString PlikProjektuWydrukow = QStringLiteral("wydruki.rav");
inline const QString PlikProjektuWydrukowPorown = QStringLiteral("wydrukip.rav");

inline const QString RaportUrodz = QStringLiteral("KosmotypUrodz");
inline const QString RaportPorown = QStringLiteral("KosmotypPorown");
inline const QString RaportInterpretacja = QStringLiteral("Interpretacja");
inline const QString RaportProgresje = QStringLiteral("Progresje");
inline const QString RaportSolariusz = QStringLiteral("Solariusz");

// Where a report goes. Anulowano when the user gave up in a dialog.
using TWyjscieWydruku = std::function<kosmotyp::TStatus(const TDokumentWydruku&)>;

struct TSilnikWydrukow {
  QString KatalogProjektow; // the folder holding "wydruki.rav" and "wydrukip.rav"
  std::map<QString, TProjektRaportow> OtwarteProjekty; // by file name
  TPolaczenieUrodz RCCWydrukUrodz;
  TPolaczeniePorown RCCWydrukPorown;
  TPolaczenieInterpret RCCWydrukInterpret;
  TUstawieniaDruku UstawieniaDruku;
  TWyjscieWydruku Wyjscie;
  // The window a print is asked from: the output's dialogs open over it
  // (none set: over the window given to the output).
  QPointer<QObject> OknoWydruku;
};

// The folder of the report projects: the folder of the files delivered with
// the program (../share/kosmotyp installed, its staged copy in the build tree).
QString KatalogProjektowDomyslny();

// A ready state: projects from KatalogProjektowDomyslny(), the print kind
// read from its ini file (PlikIniDruku()); no output set yet.
TSilnikWydrukow UtworzSilnikWydrukow();

// Output that writes every report into this PDF file (command line, tests).
TWyjscieWydruku WyjscieDoPdf(const QString& plik, TPostepWydruku postep = {});
// Output that keeps the PDF of the last report in `cel`; the caller writes it.
TWyjscieWydruku WyjscieDoPamieci(QByteArray& cel);

// Opens the project (once per run), finds the report, checks that its layout
// reads only columns the connection offers, reads the row and hands the
// report, titled `tytul`, to the output.
kosmotyp::TStatus UruchomRaport(TSilnikWydrukow& silnik, const QString& plikProjektu,
                                const QString& nazwaRaportu, const QString& polaczenie,
                                const std::vector<TKolumna>& kolumny,
                                const std::function<TWiersz()>& wiersz, const QString& tytul = {});

// The same for a report of several rows, the layout laid again for each
// from a new page (an ephemeris, a page per month). No rows: nothing printed,
// BledneDane.
kosmotyp::TStatus UruchomRaportWierszy(TSilnikWydrukow& silnik, const QString& plikProjektu,
                                       const QString& nazwaRaportu, const QString& polaczenie,
                                       const std::vector<TKolumna>& kolumny,
                                       const std::function<std::vector<TWiersz>()>& wiersze,
                                       const QString& tytul = {});

// Runs one print with the output's dialogs opening over `okno` (the window
// that asked); the engine's previous window comes back afterwards.
kosmotyp::TStatus DrukujNad(TSilnikWydrukow& silnik, QObject* okno,
                            const std::function<kosmotyp::TStatus()>& druk);

} // namespace wydruki

#pragma once
// The three data connections the reports read: RCCWydrukUrodz (natal chart),
// RCCWydrukPorown (comparison chart) and RCCWydrukInterpret (interpretation,
// natal or comparison). Each declares its columns and delivers one row per
// print. A drawing travels as its serialised QPicture: copied once when the
// print is asked for and released as soon as the row has been delivered.
#include "rekordy_wydruku.h"

#include "naglowek_wydruku.h"
#include <QByteArray>

#include <QPicture>
#include <QString>

#include <array>
#include <vector>

namespace wydruki {

enum class TRodzajKolumny { Tekst, Grafika, Memo };

struct TKolumna {
  QString Nazwa;
  TRodzajKolumny Rodzaj;
};

// One value of the row: Tekst for strings and memos, Grafika for drawings.
// A drawing too long for a page comes in rows: Grafika is the strip heading
// them, repeated at the top of every page the rows run over.
struct TWartosc {
  QString Tekst;
  QByteArray Grafika;
  std::vector<QByteArray> Wiersze;
};
using TWiersz = std::vector<TWartosc>; // in the order of the columns

// Drawings in the order of the connections' graphic columns.
using TRysunkiUrodz =
    std::array<QPicture, 6>; // wheel, planets, houses, aspects, in houses, in signs
using TRysunkiPorown = std::array<QPicture, 12>; // wheel, cross aspects, natal aspects, count,
                                                 // planets A, B, houses A, B, in signs A, B,
                                                 // in houses A, B
using TTekstyPorown = std::array<QString, 6>;    // Nazwa1, Miejsce1, DataCzas1, Nazwa2, ...

struct TPolaczenieUrodz {
  std::array<QString, 3> Teksty; // Nazwa, Miejsce, DataCzas
  std::array<QByteArray, 6> Rysunki;
};
struct TPolaczeniePorown {
  TTekstyPorown Teksty;
  std::array<QByteArray, 12> Rysunki;
};

enum class TTrybInterpretacji { Urodz, Porown };
struct TPolaczenieInterpret {
  TTrybInterpretacji Tryb = TTrybInterpretacji::Urodz;
  TDaneWydrukInterpret Urodz;
  TDaneWydrukPorownInterpret Porown;
};

inline const QString NazwaPolaczeniaUrodz = QStringLiteral("RCCWydrukUrodz");
inline const QString NazwaPolaczeniaPorown = QStringLiteral("RCCWydrukPorown");
inline const QString NazwaPolaczeniaInterpret = QStringLiteral("RCCWydrukInterpret");

const std::vector<TKolumna>& KolumnyUrodz();
const std::vector<TKolumna>& KolumnyPorown();
const std::vector<TKolumna>& KolumnyInterpret();

// Keep the captions (cut to 100 characters) and a serialised copy of each drawing.
void PrzygotujUrodz(TPolaczenieUrodz& p, const QString& nazwa, const QString& miejsce,
                    const QString& dataCzas, const TRysunkiUrodz& rysunki);
void PrzygotujPorown(TPolaczeniePorown& p, const TTekstyPorown& teksty,
                     const TRysunkiPorown& rysunki);
void PrzygotujInterpretacje(TPolaczenieInterpret& p, const TDaneWydrukInterpret& dane);
void PrzygotujInterpretacjePorown(TPolaczenieInterpret& p, const TDaneWydrukPorownInterpret& dane);

// The one row; a drawing buffer is moved into the row and so released from
// the connection.
TWiersz OddajWierszUrodz(TPolaczenieUrodz& p);
TWiersz OddajWierszPorown(TPolaczeniePorown& p);
TWiersz OddajWierszInterpret(const TPolaczenieInterpret& p);

// The serialised picture, and back (null picture for bytes that are not one).
QByteArray ZapiszObraz(const QPicture& obraz);
QPicture OdczytajObraz(const QByteArray& dane);

} // namespace wydruki

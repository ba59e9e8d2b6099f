#pragma once
// The description texts as they are written: one folder per table under
// data/opisy/, records "@ key numbers" followed by their paragraphs (the
// format is described in data/opisy/README.md). The program carries the
// folders compiled in; the maintenance check can also read a folder on disk.
#include "wynik_kartoteki.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

namespace kartoteka {

// Paragraphs of one text are stored joined by this separator (LF CR).
inline constexpr char SeparatorAkapitow[] = "\n\r";

struct TZakresKlucza {
  int Od;
  int Do;
};

// One description table: its SQL name (also the source folder's name) and key
// columns; the schema creates the table from it.
struct TTabelaOpisowDef {
  const char* Nazwa;
  int LiczbaKluczy;
  std::array<const char*, 3> Kolumny;
  std::array<TZakresKlucza, 3> Zakresy; // what a source header may name
  bool OpisWymagany = false;            // the text column NOT NULL
};

// The natal chart and comparison tables first, then the forecast tables:
// transits to natal points (transiting planet, natal point, aspect kind + 1),
// transits through natal houses, the solar return (1 its Ascendant in a sign,
// 2 its Sun in a house, 3 its Moon in a house), the progressed Moon (1 in a
// sign, 2 in a house), the lunar return (1 its Ascendant in a sign, 2 its
// Moon in a house), and the other events of the transit calendar: a
// transiting planet entering a sign, its stations (1 turning retrograde, 2
// turning direct), its aspects to the natal node (any kind), and the
// transiting Moon (1 in a sign, 2 in a natal house, 3 its conjunction, 4 an
// easy and 5 a hard aspect to natal point Numer). Then one text per minor
// aspect kind (kind + 1) that has no text of its own for each pair, and one
// per minor kind of a transit (kind + 1: every kind but the five major ones).
// Last, the portrait of the chart as a whole: the balance (1 an element's excess, 2 its
// lack, element 1..4 fire, earth, air, water; 3 a mode's excess, 4 its lack,
// mode 1..3 cardinal, fixed, mutable), the chart ruler in a house, the final
// dispositor (a planet, 11 a loop of dispositors), the dignities (planet,
// state 1 domicile, 2 exaltation, 3 detriment, 4 fall), the mutual reception
// (1 by domicile, 2 by exaltation), the aspect patterns of a chart and across
// two (pattern 1..8 in the order of uklady_aspektow.h), the dominant planet,
// the stellium (1 in a sign, 2 in a house) and the unaspected planet.
inline constexpr std::array<TTabelaOpisowDef, 27> TabeleOpisow{{
    {"Stopnie", 1, {"Stopien"}, {{{0, 359}}}, true},
    {"pwz", 2, {"IdPlanety", "NrZnaku"}, {{{1, 10}, {1, 12}}}},
    {"pwd", 2, {"IdPlanety", "NrDomu"}, {{{1, 10}, {1, 12}}}},
    {"Aspekty", 2, {"IdPlanety1", "IdPlanety2"}, {{{1, 14}, {1, 14}}}, true},
    {"DomyPorown", 2, {"Planeta1", "Dom"}, {{{1, 12}, {1, 12}}}},
    {"APorown", 3, {"Planeta1", "Planeta2", "Aspekt"}, {{{1, 12}, {1, 12}, {1, 16}}}},
    {"Tranzyty", 3, {"Planeta", "Punkt", "Aspekt"}, {{{1, 10}, {1, 14}, {1, 16}}}},
    {"TranzytyDomy", 2, {"Planeta", "Dom"}, {{{1, 10}, {1, 12}}}},
    {"Solariusz", 2, {"Rodzaj", "Numer"}, {{{1, 3}, {1, 12}}}},
    {"Progresje", 2, {"Rodzaj", "Numer"}, {{{1, 2}, {1, 12}}}},
    {"Lunariusz", 2, {"Rodzaj", "Numer"}, {{{1, 2}, {1, 12}}}},
    {"TranzytyZnaki", 2, {"Planeta", "Znak"}, {{{1, 10}, {1, 12}}}},
    {"TranzytyPostoje", 2, {"Planeta", "Ruch"}, {{{3, 10}, {1, 2}}}},
    {"TranzytyWezla", 1, {"Planeta"}, {{{1, 10}}}},
    {"TranzytyKsiezyca", 2, {"Rodzaj", "Numer"}, {{{1, 5}, {1, 14}}}},
    {"AspektyDrobne", 1, {"Aspekt"}, {{{1, 16}}}},
    {"TranzytyDrobne", 1, {"Aspekt"}, {{{1, 16}}}},
    {"Rownowaga", 2, {"Rodzaj", "Numer"}, {{{1, 4}, {1, 4}}}},
    {"WladcaWykresu", 1, {"Dom"}, {{{1, 12}}}},
    {"Dyspozytor", 1, {"Planeta"}, {{{1, 11}}}},
    {"Godnosci", 2, {"Planeta", "Stan"}, {{{1, 10}, {1, 4}}}},
    {"Recepcja", 1, {"Rodzaj"}, {{{1, 2}}}},
    {"Uklady", 1, {"Uklad"}, {{{1, 8}}}},
    {"UkladyPorown", 1, {"Uklad"}, {{{1, 8}}}},
    {"Dominanta", 1, {"Planeta"}, {{{1, 10}}}},
    {"Stellium", 2, {"Rodzaj", "Numer"}, {{{1, 2}, {1, 12}}}},
    {"BezAspektow", 1, {"Planeta"}, {{{1, 10}}}},
}};

// The placeholders a text of the table must carry, which the reading fills
// with names of planets: "{planeta}" (the chart ruler), "{planety}" (the
// planets of a pattern, a stellium or a loop, as a list), "{pierwsza}" and
// "{druga}" (the two planets of a reception). Empty for the other tables and
// for the final dispositor of one planet (Dyspozytor 1..10).
std::vector<QString> ZnacznikiTabeli(const QString& tabela, const std::vector<int>& klucz);
// Every placeholder-like "{word}" of a text.
QStringList ZnacznikiWTekscie(const QString& tekst);

using TKluczOpisu = std::vector<int>;

struct TRekordOpisu {
  TKluczOpisu Klucz;
  QString Tekst;   // paragraphs joined by SeparatorAkapitow
  QString Miejsce; // "folder/file:line" of the header, for messages
};

struct TTabelaOpisow {
  QString Nazwa;
  std::vector<TRekordOpisu> Rekordy; // in source order
};

struct TZbiorOpisow {
  std::vector<TTabelaOpisow> Tabele; // in the order of TabeleOpisow
  QByteArray Skrot;                  // SHA-1 of every source file: the texts' version
  QStringList Bledy;                 // format errors, "folder/file:line: message"
};

// Parses one source file's text into the table (errors appended to bledy).
void ParsujPlikOpisow(const TTabelaOpisowDef& def, const QString& miejsce, const QByteArray& tresc,
                      TTabelaOpisow& tabela, QStringList& bledy);

// Reads the table folders under katalog (a missing folder is an empty table).
TWynik<TZbiorOpisow> CzytajOpisy(const QString& katalog);

// The texts compiled into the program (read once, then kept).
const TWynik<TZbiorOpisow>& DostarczoneOpisy();

// The rows a table stores: a record of Stopnie 0 also under 360 (the same
// point of the zodiac), a cross aspect of two different points also in the
// other orientation. Later rows never replace earlier ones.
std::map<TKluczOpisu, QString> WierszeTabeli(const TTabelaOpisow& tabela);

} // namespace kartoteka

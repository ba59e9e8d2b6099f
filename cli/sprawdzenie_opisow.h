#pragma once
// What the maintenance check says about one description table: the keys the
// program can ask for that have no text, texts repeated under several keys,
// the range of text lengths, and the editorial rules a reading must not
// break (a phrase worn out across the table, a stock opening or closing, "Ty" capitalised inside a
// sentence, a degree text claiming a side of a boundary the rounding can put
// it on the other side of, the spelling).
#include "opisy_zrodlo.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace wiersz_polecen {

using TWierszeOpisow = std::map<kartoteka::TKluczOpisu, QString>;

// A four-word phrase found in more texts of a table than the limit allows.
struct TCzestaFraza {
  QString Fraza;
  int Tekstow = 0;
};

// One finding in one text: its key and the words concerned.
struct TUwagaKlucza {
  kartoteka::TKluczOpisu Klucz;
  QString Tresc;
};

// Hunspell's verdict on one table.
struct TPisownia {
  int Slow = 0;
  QStringList Nieznane;
  double Udzial() const { return Slow == 0 ? 0.0 : double(Nieznane.size()) / Slow; }
};

// At most this share of a table's texts may hold one four-word phrase; a
// phrase of one text repeats nothing (in a table under twenty texts every
// phrase would otherwise be more than the share).
inline constexpr double NajwiekszyUdzialFrazy = 0.05;
inline constexpr int NajmniejTekstowFrazy = 2;
// A text's opening and its closing: the first two words of its first and of
// its last sentence. One of them may start at most this share of a table's
// texts, counted from this many texts up (in a table of twenty texts two
// alike are a coincidence, not a formula).
inline constexpr double NajwiekszyUdzialFormuly = 0.05;
inline constexpr int NajmniejTekstowFormuly = 3;
// At most this share of a table's words may be unknown to the dictionary.
inline constexpr double NajwiekszyUdzialNieznanych = 0.01;

// Several planets in one sign or house are read one after another: within the
// texts of one sign (pwz) or one house (pwd, DomyPorown) a sentence start or a
// four-word phrase may appear in at most this many texts less one.
inline constexpr int NajmniejTekstowGrupy = 3;

// A phrase shared by the texts of one sign or house (the key's second number).
struct TFormulaGrupy {
  int Grupa = 0;
  QString Fraza;
  int Tekstow = 0;
};

struct TSprawdzenieTabeli {
  QString Nazwa;
  int Wierszy = 0;
  int Kluczy = 0; // keys the program can ask for
  std::vector<kartoteka::TKluczOpisu> Brakujace;
  // Groups of keys whose texts are identical (a mirrored cross aspect and the
  // degree 360 repeat their twins by design and are not counted).
  std::vector<std::vector<kartoteka::TKluczOpisu>> Powtorzone;
  int MinZnakow = 0;
  int MaxZnakow = 0;
  int Tekstow = 0; // texts of their own (twins aside): the base of the phrase share
  std::vector<TCzestaFraza> CzesteFrazy;      // most frequent first
  std::vector<TCzestaFraza> CzesteOtwarcia;   // most frequent first
  std::vector<TCzestaFraza> CzesteZamkniecia; // most frequent first
  // The first two words of any sentence, counted once a text: a reading meets
  // several texts of one table, and "W miłości…", "Masz talent…" heard three
  // times in it are a formula wherever in the text they stand.
  std::vector<TCzestaFraza> CzesteOtwarciaZdan; // most frequent first
  std::vector<TFormulaGrupy> FormulyGrup;       // by group
  // Four words with any word second ("to … układ dla"): a formula whose
  // adjective changes from text to text, counted as the four-word phrases.
  std::vector<TCzestaFraza> CzesteFrazyZLuka; // most frequent first
  std::vector<TUwagaKlucza> WielkieLitery;
  std::vector<TUwagaKlucza> ProgiStopni;
  // Planets named in a degree text, which is read under any point's heading.
  std::vector<TUwagaKlucza> PlanetyWStopniach;
  // Natal aspect texts: a paragraph without its family's marker, a family
  // the pair can form without its paragraph, a paragraph of a family the pair
  // cannot form, a marker the reading cannot place.
  std::vector<TUwagaKlucza> AkapityAspektow;
  // The first two words of the aspect texts' family paragraphs (the reading
  // prints one of them under every aspect), most frequent first.
  std::vector<TCzestaFraza> CzesteOtwarciaAkapitow;
  std::optional<TPisownia> Pisownia; // filled by SprawdzPisownie when hunspell is there

  // True when no rule is broken (missing keys are reported on their own).
  bool BezUwag() const;
};

TSprawdzenieTabeli SprawdzTabele(const QString& nazwa, const TWierszeOpisow& wiersze);

// Four-word phrases (lower case, sentence by sentence) in each text; phrases
// with a name of a point, a sign, a house or an aspect are left out, since
// every text names its own key. An aspect text names its pair but no aspect
// of its own (the heading above it does): there, aspect names count.
std::vector<QString> FrazyTekstu(const QString& tekst, bool nazwyAspektowLiczone = false);

// The opening and the closing of a text (two words each, lower case); empty
// where a name of the key is among them, since every text names its own key.
std::pair<QString, QString> OtwarcieIZamkniecie(const QString& tekst);

// The same as gapped phrases "to … układ dla": the first, third and fourth of
// every four words; none with a name of the key or a role of the comparison
// among the four.
std::vector<QString> FrazyZLukaTekstu(const QString& tekst);

// The openings of all its sentences (two words each, lower case, once each);
// none with a name of the key, which names what the heading names. A role of
// the comparison counts: "Osoba z…", "Druga osoba…" opening sentence after
// sentence is the formula a comparison reading meets most.
std::vector<QString> OtwarciaZdan(const QString& tekst);

// Sentences that a planet's text in a sign and its text in the house of the
// same number share word for word (each as key and sentence).
std::vector<TUwagaKlucza> WspolneZdaniaZnakuIDomu(const TWierszeOpisow& pwz,
                                                  const TWierszeOpisow& pwd);

// Runs hunspell (pl_PL and the project's word list, when given) over the
// table's texts; nullopt when hunspell is not installed or fails to start.
std::optional<TPisownia> SprawdzPisownie(const TWierszeOpisow& wiersze,
                                         const QString& slownikProjektu);

// A year's calendar prints nearly every text of the fast transiting planets
// (the Sun, Mercury, Venus and Mars meet each natal point in each aspect
// about once a year) and one after another those of a slow one's long stays:
// across the tables keyed by the transiting planet first, the texts of one
// slow planet, or of the four fast ones together, may share a four-word
// phrase in at most this many ("trwa dwa, trzy dni" fourteen times in a year
// is a formula however true).
inline constexpr int NajwiecejTekstowPlanetyZFraza = 3;
// The group of the fast planets in FormulyPlanetTranzytu's findings.
inline constexpr int SzybkiePlanety = 0;
inline const QStringList TabeleTranzytowPlanet = {"Tranzyty", "TranzytyDomy", "TranzytyZnaki",
                                                  "TranzytyPostoje", "TranzytyWezla"};

// The phrases over that limit, by planet (Grupa is a slow planet's number or
// SzybkiePlanety).
std::vector<TFormulaGrupy>
FormulyPlanetTranzytu(const std::map<QString, const TWierszeOpisow*>& tabele);

// The report lines of one table (Polish, for the terminal).
QString TekstSprawdzenia(const TSprawdzenieTabeli& s);

// The report lines of the sentences shared by sign and house texts.
QString TekstWspolnychZdan(const std::vector<TUwagaKlucza>& wspolne);

// The report lines of the phrases a transiting planet's texts share.
QString TekstFormulPlanet(const std::vector<TFormulaGrupy>& formuly);

} // namespace wiersz_polecen

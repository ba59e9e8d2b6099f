#pragma once
// The desktop program's command line, read before any window exists: what the
// user asked for, or a Polish message when the line cannot be understood (a
// mistyped "--dane" would otherwise open some other data folder unnoticed).
#include <QString>
#include <QStringList>

namespace powloka {

enum class TZadanieWiersza { Uruchom, Sprawdz, Pomoc, Wersja, Blad };

struct TOpcjeWiersza {
  TZadanieWiersza Zadanie = TZadanieWiersza::Uruchom;
  bool PomiarStartu = false;
  QString Blad; // when Zadanie is Blad
};

// `argumenty` without the program's name. Qt's own options pass through.
TOpcjeWiersza RozbierzWiersz(const QStringList& argumenty);

// "kosmotyp --help": the options, the data folder, where to compute without windows.
QString TekstPomocyWiersza();

// "kosmotyp --version": one line.
QString TekstWersjiWiersza();

} // namespace powloka

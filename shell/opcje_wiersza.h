#pragma once
// The desktop program's command line, read before any window exists: what the
// user asked for, or a Polish message when the line cannot be understood (a
// mistyped "--dane" would otherwise open some other data folder unnoticed).
#include <QString>
#include <QStringList>

#include <optional>

namespace powloka {

enum class TZadanieWiersza { Uruchom, Sprawdz, Pomoc, Wersja, Blad };

struct TOpcjeWiersza {
  TZadanieWiersza Zadanie = TZadanieWiersza::Uruchom;
  bool PomiarStartu = false;
  std::optional<QString> KatalogDanych =
      std::nullopt; // "--dane FOLDER" or "--dane=FOLDER", given once
  QString Blad;     // when Zadanie is Blad
  // Qt's "-platform", "-platformpluginpath" and "-display", judged before Qt starts.
  QString Platforma = QString();
  QString FolderWtyczek = QString();
  QString Ekran = QString();
};

// `argumenty` without the program's name, read once before Qt sees them: Qt's
// own options (with their values) are recognised the way QApplication takes
// them, so both read each argument alike; anything else is refused. The
// program takes the data folder from here, never from what Qt leaves over.
TOpcjeWiersza RozbierzWiersz(const QStringList& argumenty);

// "kosmotyp --help": the options, the data folder, where to compute without windows.
QString TekstPomocyWiersza();

// "kosmotyp --version": one line.
QString TekstWersjiWiersza();

} // namespace powloka

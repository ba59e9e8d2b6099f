#include "opcje_wiersza.h"

#include "katalog_danych.h"
#include "pomiar_startu.h"
#include "wersja.h"

#include <QSet>

namespace powloka {
namespace {

// Options QGuiApplication and QApplication take themselves; Qt accepts them
// with one dash or two.
bool OpcjaQt(const QString& nazwa) {
  static const QSet<QString> opcje = {"platform",
                                      "platformpluginpath",
                                      "platformtheme",
                                      "plugin",
                                      "qwindowgeometry",
                                      "qwindowicon",
                                      "qwindowtitle",
                                      "reverse",
                                      "session",
                                      "style",
                                      "stylesheet",
                                      "widgetcount",
                                      "display",
                                      "geometry",
                                      "title",
                                      "name",
                                      "visual",
                                      "ncols",
                                      "cmap",
                                      "nograb",
                                      "dograb",
                                      "sync",
                                      "qmljsdebugger",
                                      "fontengine",
                                      "dialogs"};
  return opcje.contains(nazwa.section(QLatin1Char('='), 0, 0));
}

TOpcjeWiersza Blad(const QString& tekst) {
  return {.Zadanie = TZadanieWiersza::Blad,
          .Blad = tekst + QStringLiteral("\nOpis opcji: kosmotyp --help")};
}

} // namespace

TOpcjeWiersza RozbierzWiersz(const QStringList& argumenty) {
  const QString dane = QString::fromLatin1(kartoteka::OpcjaKataloguDanych);
  TOpcjeWiersza wynik;
  bool sprawdz = false, pomoc = false, wersja = false;
  for (qsizetype i = 0; i < argumenty.size(); ++i) {
    const QString& a = argumenty[i];
    if (a == dane || a.startsWith(dane + QLatin1Char('='))) {
      // "--dane FOLDER" or "--dane=FOLDER"; an option right after it is a forgotten folder.
      QString folder;
      if (a != dane)
        folder = a.mid(dane.size() + 1);
      else if (i + 1 < argumenty.size() && !argumenty[i + 1].startsWith(QLatin1String("--")))
        folder = argumenty[++i];
      if (folder.isEmpty())
        return Blad(QStringLiteral("Po opcji %1 podaj nazwę folderu danych.").arg(dane));
    } else if (a == QLatin1String("--sprawdz")) {
      sprawdz = true;
    } else if (a == QLatin1String(OpcjaPomiaruStartu)) {
      wynik.PomiarStartu = true;
    } else if (a == QLatin1String("--help") || a == QLatin1String("-h") ||
               a == QLatin1String("--pomoc")) {
      pomoc = true;
    } else if (a == QLatin1String("--version") || a == QLatin1String("--wersja")) {
      wersja = true;
    } else if (a.startsWith(QLatin1String("--")) && !OpcjaQt(a.mid(2))) {
      return Blad(QStringLiteral("Nieznana opcja „%1”.").arg(a));
    }
  }
  if (pomoc)
    wynik.Zadanie = TZadanieWiersza::Pomoc;
  else if (wersja)
    wynik.Zadanie = TZadanieWiersza::Wersja;
  else if (sprawdz)
    wynik.Zadanie = TZadanieWiersza::Sprawdz;
  return wynik;
}

QString TekstPomocyWiersza() {
  return QStringLiteral(
      "Użycie: kosmotyp [--dane FOLDER] [--sprawdz]\n"
      "Kosmotyp: kartoteka osób, kosmotypy urodzeniowe i porównawcze, interpretacje i wydruki.\n"
      "\n"
      "  --dane FOLDER  folder danych programu (baza kosmotyp.sqlite); bez tej opcji\n"
      "                 folder ze zmiennej KOSMOTYP_DANE, potem folder ./dane, jeśli\n"
      "                 istnieje, a w końcu ~/.local/share/kosmotyp/dane\n"
      "  --sprawdz      sprawdza instalację bez ekranu: projekty wydruków, książki\n"
      "                 pomocy, czcionki i folder danych\n"
      "  --help         ten opis\n"
      "  --version      wersja programu\n"
      "\n"
      "Nowy folder danych program zakłada sam i wpisuje do niego miejscowości.\n"
      "Obliczenia bez okien: kosmotyp-oblicz --help\n");
}

QString TekstWersjiWiersza() {
  return QStringLiteral("Kosmotyp, ") + WersjaProgramu + QLatin1Char('\n');
}

} // namespace powloka

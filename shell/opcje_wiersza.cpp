/*
 * Parses the command line into a TOpcjeWiersza. It extracts the data folder, the start-timing
 * flag, Qt's platform, plugin-folder and display values, and the task to run. Qt's own options are
 * recognised and skipped, their values consumed. Any other unknown option, and any bare argument,
 * stops the parse at once with an error that ends with a hint to --help. The same file supplies
 * the usage and version texts.
 */
#include "opcje_wiersza.h"

#include "katalog_danych.h"
#include "pomiar_startu.h"
#include "wersja.h"

#include <QSet>

namespace powloka {
namespace {

// Options QGuiApplication, QApplication and the xcb platform take themselves,
// with one dash or two (as tried on Qt 6.4): those followed by a value, which
// Qt takes whatever it looks like, and those without one.
const QSet<QString> OpcjeQtZWartoscia = {"platform",
                                         "platformpluginpath",
                                         "platformtheme",
                                         "plugin",
                                         "qwindowgeometry",
                                         "qwindowicon",
                                         "qwindowtitle",
                                         "session",
                                         "style",
                                         "stylesheet",
                                         "qmljsdebugger",
                                         "display",
                                         "geometry",
                                         "title",
                                         "name",
                                         "visual",
                                         "icon"};
// Qt options without a value are only skipped. Those with a value consume the next argument,
// whatever it looks like.
const QSet<QString> OpcjeQtBezWartosci = {"reverse", "widgetcount", "testability", "nograb",
                                          "dograb"};
// These Qt also takes as "-name=value".
const QSet<QString> OpcjeQtZeZnakiemRownosci = {"style", "stylesheet", "qmljsdebugger"};

// Every error ends with the same line pointing to --help.
TOpcjeWiersza Blad(const QString& tekst) {
  return {.Zadanie = TZadanieWiersza::Blad,
          .Blad = tekst + QStringLiteral("\nOpis opcji: kosmotyp --help")};
}

// "-style" or "--style" → "style"; an argument that is no option → empty.
QString NazwaOpcji(const QString& a) {
  // The two-dash check must come first; otherwise "--style" would yield "-style".
  if (a.startsWith(QLatin1String("--")))
    return a.mid(2);
  if (a.startsWith(QLatin1Char('-')))
    return a.mid(1);
  // An empty name marks a bare argument, which reaches the final branch.
  return {};
}

} // namespace

TOpcjeWiersza RozbierzWiersz(const QStringList& argumenty) {
  // The data-folder option's spelling comes from kartoteka, so the parser, its messages and that
  // module agree on one name.
  const QString dane = QString::fromLatin1(kartoteka::OpcjaKataloguDanych);
  TOpcjeWiersza wynik;
  bool sprawdz = false, pomoc = false, wersja = false;
  for (qsizetype i = 0; i < argumenty.size(); ++i) {
    const QString& a = argumenty[i];
    // Both the separate form and the "=value" form are accepted.
    if (a == dane || a.startsWith(dane + QLatin1Char('='))) {
      // "--dane FOLDER" or "--dane=FOLDER"; an option in its place is a forgotten folder.
      const bool zRownoscia = a != dane;
      // The option given as the last argument has no folder to take.
      if (!zRownoscia && i + 1 >= argumenty.size())
        return Blad(QStringLiteral("Po opcji %1 podaj nazwę folderu danych.").arg(dane));
      // With "=", the folder is the rest of the argument. Otherwise ++i consumes the next
      // argument, so the loop does not read it again as an option.
      const QString folder = zRownoscia ? a.mid(dane.size() + 1) : argumenty[++i];
      if (folder.isEmpty())
        return Blad(QStringLiteral("Po opcji %1 podaj nazwę folderu danych.").arg(dane));
      // A value that starts with a dash is taken as a forgotten folder. The message shows the "./"
      // form for a real folder of that name.
      if (folder.startsWith(QLatin1Char('-')))
        return Blad(QStringLiteral("Po opcji %1 podaj nazwę folderu danych, a nie opcję „%2” "
                                   "(folder o takiej nazwie podaj jako ./%2).")
                        .arg(dane, folder));
      // A second data-folder option is an error even if it names the same folder.
      if (wynik.KatalogDanych)
        return Blad(
            QStringLiteral("Opcję %1 podano więcej niż raz; podaj jeden folder danych.").arg(dane));
      wynik.KatalogDanych = folder;
    } else if (a == QLatin1String("--sprawdz")) {
      sprawdz = true;
    } else if (a == QLatin1String(OpcjaPomiaruStartu)) {
      // The start-timing flag is independent of the task chosen below.
      wynik.PomiarStartu = true;
    } else if (a == QLatin1String("--help") || a == QLatin1String("-h") ||
               a == QLatin1String("--pomoc")) {
      pomoc = true;
    } else if (a == QLatin1String("--version") || a == QLatin1String("--wersja")) {
      wersja = true;
    } else if (const QString nazwa = NazwaOpcji(a); OpcjeQtBezWartosci.contains(nazwa)) {
      // Qt's own, without a value
    } else if (OpcjeQtZWartoscia.contains(nazwa)) {
      // The value is taken even if it starts with dashes. For example, "-style --sprawdz" uses
      // "--sprawdz" as the style and never sets sprawdz.
      if (++i >= argumenty.size())
        return Blad(QStringLiteral("Po opcji %1 podaj jej wartość.").arg(a));
      // Only these three values are kept in the result. The other values are consumed and not
      // stored.
      if (nazwa == QLatin1String("platform"))
        wynik.Platforma = argumenty[i];
      else if (nazwa == QLatin1String("platformpluginpath"))
        wynik.FolderWtyczek = argumenty[i];
      else if (nazwa == QLatin1String("display"))
        wynik.Ekran = argumenty[i];
    } else if (OpcjeQtZeZnakiemRownosci.contains(nazwa.section(QLatin1Char('='), 0, 0)) &&
               nazwa.contains(QLatin1Char('='))) {
      // Qt's own, "-style=fusion"
    } else if (!nazwa.isEmpty()) {
      // Adding one dash gives a one-dash argument its two-dash form. "-sprawdz" becomes
      // "--sprawdz" and is reported as a typo, with the right spelling cut at any "=". An argument
      // that already had two dashes is never treated as a typo.
      const QString nasza = QStringLiteral("-") + a;
      const bool literowka = !a.startsWith(QLatin1String("--")) &&
                             (nasza == dane || nasza.startsWith(dane + QLatin1Char('=')) ||
                              nasza == QLatin1String("--sprawdz"));
      return Blad(literowka ? QStringLiteral("Nieznana opcja „%1” (opcje programu zaczynają się "
                                             "od dwóch kresek: %2).")
                                  .arg(a, nasza.section(QLatin1Char('='), 0, 0))
                            : QStringLiteral("Nieznana opcja „%1”.").arg(a));
    } else {
      // Any argument without a leading dash is rejected, because a folder is only accepted after
      // the data-folder option.
      return Blad(QStringLiteral("Nieoczekiwany argument „%1”: program przyjmuje tylko opcje "
                                 "(folder danych podaj po opcji %2).")
                      .arg(a, dane));
    }
  }
  // The task is chosen by priority, not by order: help, then version, then check. For example,
  // "--sprawdz --version" yields Wersja. An error still wins over all of them: "--help --xyz"
  // returns the error for "--xyz".
  if (pomoc)
    wynik.Zadanie = TZadanieWiersza::Pomoc;
  else if (wersja)
    wynik.Zadanie = TZadanieWiersza::Wersja;
  else if (sprawdz)
    wynik.Zadanie = TZadanieWiersza::Sprawdz;
  return wynik;
}

// The usage text printed for --help, -h and --pomoc.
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
      "Program przyjmuje też opcje biblioteki Qt (np. -style fusion, -reverse); każdy\n"
      "inny argument odrzuca.\n"
      "\n"
      "Nowy folder danych program zakłada sam i wpisuje do niego miejscowości.\n"
      "Obliczenia bez okien: kosmotyp-oblicz --help\n");
}

QString TekstWersjiWiersza() {
  // The version line printed for --version and --wersja, ending in a newline.
  return QStringLiteral("Kosmotyp, ") + WersjaProgramu + QLatin1Char('\n');
}

} // namespace powloka

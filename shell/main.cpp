// The desktop program Kosmotyp.
#include "aplikacja.h"
#include "bledy_okien.h"
#include "blokada.h"
#include "czcionki.h"
#include "katalog_danych.h"
#include "komunikat_bledu.h"
#include "menu.h"
#include "opcje_wiersza.h"
#include "platforma.h"
#include "pomiar_startu.h"
#include "program.h"
#include "samosprawdzenie.h"
#include "tlumaczenia_qt.h"
#include "wypisz.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QStandardPaths>

#include <cstdio>

namespace {

// Said on standard error always, and in a message box when there is a screen.
void Zglos(const QString& tekst) {
  std::fprintf(stderr, "%s\n", tekst.toLocal8Bit().constData());
  const QString platforma = QGuiApplication::platformName();
  if (platforma != QLatin1String("offscreen") && platforma != QLatin1String("minimal"))
    QMessageBox::critical(nullptr, powloka::TytulKomunikatow, tekst);
}

// The answer of a request without windows; status 1 when it cannot be written.
int Wypisz(const QString& tekst) {
  if (auto s = powloka::Wypisz(stdout, tekst.toLocal8Bit()); !s) {
    std::fprintf(stderr, "%s\n", podstawa::TekstBleduOkna(s.Blad()).toLocal8Bit().constData());
    return 1;
  }
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  QElapsedTimer odStartu;
  odStartu.start();
  QStringList argumenty;
  for (int i = 1; i < argc; ++i)
    argumenty << QString::fromLocal8Bit(argv[i]);
  const powloka::TOpcjeWiersza opcje = powloka::RozbierzWiersz(argumenty);
  switch (opcje.Zadanie) {
  case powloka::TZadanieWiersza::Pomoc:
    return Wypisz(powloka::TekstPomocyWiersza());
  case powloka::TZadanieWiersza::Wersja:
    return Wypisz(powloka::TekstWersjiWiersza());
  case powloka::TZadanieWiersza::Blad:
    std::fprintf(stderr, "%s\n", opcje.Blad.toLocal8Bit().constData());
    return 2;
  case powloka::TZadanieWiersza::Uruchom:
  case powloka::TZadanieWiersza::Sprawdz:
    break;
  }
  const bool sprawdz = opcje.Zadanie == powloka::TZadanieWiersza::Sprawdz;
  const bool pomiarStartu = opcje.PomiarStartu;
  // The installation's self-check needs no screen.
  if (sprawdz)
    qputenv("QT_QPA_PLATFORM", "offscreen");
  if (powloka::BrakEkranu()) {
    std::fprintf(stderr, "%s\n", powloka::TekstBrakuEkranu().toLocal8Bit().constData());
    return 1;
  }
  if (const auto blad = powloka::BladPlatformy(
          powloka::WyborPlatformy(opcje.Platforma, opcje.FolderWtyczek, opcje.Ekran))) {
    std::fprintf(stderr, "%s\n", blad->toLocal8Bit().constData());
    return 1;
  }
  powloka::PrzechwycBledyStartuQt();
  powloka::TAplikacja aplikacja(argc, argv);
  powloka::ZakonczPrzechwytywanieStartuQt();
  QCoreApplication::setApplicationName(QStringLiteral("kosmotyp"));
  // No display name: Qt would add " — Kosmotyp" to every caption, and the
  // narrow dialogs would show their own caption cut.
  QGuiApplication::setDesktopFileName(QStringLiteral("kosmotyp"));
  // Polish whatever LANG says; without Qt's file its own dialogs speak partly
  // English, and the program still works.
  if (!sprawdz)
    if (auto tlumaczenia = powloka::UstawJezykPolski(aplikacja); !tlumaczenia)
      std::fprintf(stderr, "%s\n",
                   podstawa::TekstBleduOkna(tlumaczenia.Blad()).toLocal8Bit().constData());
  // Without the bundled fonts the program still works, with stand-in glyphs.
  if (auto czcionki = grafika::ZarejestrujCzcionki(); !czcionki)
    Zglos(podstawa::TekstBleduOkna(czcionki.Blad()));

  // The folder as read before Qt took its own options out of argv.
  const QString katalog = kartoteka::UstalKatalogDanych(opcje.KatalogDanych);
  if (sprawdz) {
    const int kod = powloka::Samosprawdzenie(katalog, stdout);
    return Wypisz({}) != 0 ? 1 : kod;
  }
  // Taken before the database is opened; held until the program ends.
  auto blokada = powloka::ZablokujKatalog(katalog);
  if (!blokada) {
    Zglos(podstawa::TekstBleduOkna(blokada.Blad()));
    return 1;
  }

  powloka::TProgram program({
      .KatalogDanych = katalog,
      .FolderProgramu = QCoreApplication::applicationDirPath(),
      .FolderKopiiPomocy =
          QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
              .filePath(QStringLiteral("pomoc")),
  });
  if (auto s = program.Otworz(); !s) {
    Zglos(podstawa::TekstBleduOkna(s.Blad()));
    return 1;
  }
  if (pomiarStartu)
    powloka::ZakonczPoPokazaniuMenu(program.Menu(), odStartu, stdout);
  program.Pokaz();
  return aplikacja.exec();
}

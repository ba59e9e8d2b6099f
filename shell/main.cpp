// The desktop program Kosmotyp.
#include "aplikacja.h"
#include "blokada.h"
#include "czcionki.h"
#include "katalog_danych.h"
#include "komunikat_bledu.h"
#include "menu.h"
#include "pomiar_startu.h"
#include "program.h"
#include "samosprawdzenie.h"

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

} // namespace

int main(int argc, char** argv) {
  QElapsedTimer odStartu;
  odStartu.start();
  // The installation's self-check needs no screen.
  bool sprawdz = false, pomiarStartu = false;
  for (int i = 1; i < argc; ++i) {
    sprawdz |= qstrcmp(argv[i], "--sprawdz") == 0;
    pomiarStartu |= qstrcmp(argv[i], powloka::OpcjaPomiaruStartu) == 0;
  }
  if (sprawdz)
    qputenv("QT_QPA_PLATFORM", "offscreen");
  if (powloka::BrakEkranu()) {
    std::fprintf(stderr, "%s\n", powloka::TekstBrakuEkranu().toLocal8Bit().constData());
    return 1;
  }
  powloka::TAplikacja aplikacja(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("kosmotyp"));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Kosmotyp"));
  QGuiApplication::setDesktopFileName(QStringLiteral("kosmotyp"));
  // Without the bundled fonts the program still works, with stand-in glyphs.
  if (auto czcionki = grafika::ZarejestrujCzcionki(); !czcionki)
    Zglos(powloka::TekstBledu(czcionki.Blad()));

  const QString katalog =
      kartoteka::UstalKatalogDanych(kartoteka::KatalogZArgumentow(aplikacja.arguments().mid(1)));
  if (sprawdz)
    return powloka::Samosprawdzenie(katalog, stdout);
  // Taken before the database is opened; held until the program ends.
  auto blokada = powloka::ZablokujKatalog(katalog);
  if (!blokada) {
    Zglos(powloka::TekstBledu(blokada.Blad()));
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
    Zglos(powloka::TekstBledu(s.Blad()));
    return 1;
  }
  if (pomiarStartu)
    powloka::ZakonczPoPokazaniuMenu(program.Menu(), odStartu, stdout);
  program.Pokaz();
  return aplikacja.exec();
}

// The one main() of the GoogleTest programs. What a suite needs is switched by
// the library it links (tests/wspolne/CMakeLists.txt):
//   GLOWNA_APLIKACJA  QCoreApplication, QGuiApplication or QApplication
//                     (GLOWNA_EKRAN 0, 1 or 2); with a GUI: offscreen unless a platform is set, and
//                     a fresh temporary home (HOME, the XDG folders, Qt's standard folders in test
//                     mode) so that nothing of the user's is touched;
//   GLOWNA_CZCIONKI   the chart fonts registered (a failure ends the run);
//   GLOWNA_POLSKI     the Polish locale as the default;
//   GLOWNA_ENTER      Enter on a focused button presses it, as in the program.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>

#if GLOWNA_EKRAN == 1
#include <QGuiApplication>
#elif GLOWNA_EKRAN == 2
#include <QApplication>
#endif
#if GLOWNA_CZCIONKI
#include "czcionki.h"
#endif
#if GLOWNA_ENTER
#include "enter_na_przycisku.h"
#endif

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
#if GLOWNA_EKRAN
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir dom;
  if (!dom.isValid())
    return 1;
  qputenv("HOME", QFile::encodeName(dom.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dom.filePath(QStringLiteral("config"))));
  qputenv("XDG_DATA_HOME", QFile::encodeName(dom.filePath(QStringLiteral("data"))));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(dom.filePath(QStringLiteral("cache"))));
  const QString runtime = dom.filePath(QStringLiteral("runtime"));
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
  QStandardPaths::setTestModeEnabled(true);
#endif
#if GLOWNA_POLSKI
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
#endif
  GLOWNA_APLIKACJA aplikacja(argc, argv);
#if GLOWNA_ENTER
  podstawa::EnterNaPrzyciskach(aplikacja);
#endif
#if GLOWNA_CZCIONKI
  if (const auto czcionki = grafika::ZarejestrujCzcionki(); !czcionki) {
    std::fprintf(stderr, "%s\n", czcionki.Blad().Komunikat.c_str());
    return 1;
  }
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

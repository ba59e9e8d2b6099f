// Test main of the card index windows: offscreen, a Polish locale, a fresh
// temporary home so that nothing of the user's is touched.
#include "czcionki.h"
#include "enter_na_przycisku.h"

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir dom;
  qputenv("HOME", dom.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (dom.path() + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (dom.path() + "/data").toUtf8());
  qputenv("XDG_RUNTIME_DIR", dom.path().toUtf8());
  QStandardPaths::setTestModeEnabled(true);
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  QApplication aplikacja(argc, argv);
  // As in the program: Enter on a focused button presses it.
  podstawa::EnterNaPrzyciskach(aplikacja);
  if (const auto czcionki = grafika::ZarejestrujCzcionki(); !czcionki) {
    std::fprintf(stderr, "%s\n", czcionki.Blad().Komunikat.c_str());
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// Test main of the shell's suites: a widget application on the offscreen
// platform unless a display was chosen, and the user's folders pointed away.
#include "czcionki.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir dom;
  qputenv("HOME", dom.path().toUtf8());
  qputenv("XDG_DATA_HOME", (dom.path() + "/share").toUtf8());
  qputenv("XDG_CONFIG_HOME", (dom.path() + "/config").toUtf8());
  qputenv("XDG_CACHE_HOME", (dom.path() + "/cache").toUtf8());
  QStandardPaths::setTestModeEnabled(true);
  QApplication aplikacja(argc, argv);
  if (!grafika::ZarejestrujCzcionki())
    return 1;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

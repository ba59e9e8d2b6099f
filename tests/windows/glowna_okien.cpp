// Test main of the window suites: a widget application on the offscreen
// platform, the chart fonts registered, no user files touched.
#include "czcionki.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir dom;
  qputenv("HOME", dom.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", dom.filePath("config").toLocal8Bit());
  qputenv("XDG_DATA_HOME", dom.filePath("data").toLocal8Bit());
  if (qgetenv("XDG_RUNTIME_DIR").isEmpty()) {
    QFile::setPermissions(dom.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", dom.path().toLocal8Bit());
  }
  QStandardPaths::setTestModeEnabled(true);
  QApplication aplikacja(argc, argv);
  if (!grafika::ZarejestrujCzcionki()) {
    fprintf(stderr, "symbol font not loaded\n");
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

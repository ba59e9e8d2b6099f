// Test main of the printing suites: a widgets application on the offscreen
// platform, the chart fonts registered, and HOME and the XDG folders pointed
// at a temporary tree so that no test reaches the user's settings.
#include "czcionki.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir dom;
  if (!dom.isValid())
    return 1;
  qputenv("HOME", dom.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", dom.filePath(QStringLiteral("config")).toLocal8Bit());
  const QString runtime = dom.filePath(QStringLiteral("runtime"));
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
  QStandardPaths::setTestModeEnabled(true);
  QApplication aplikacja(argc, argv);
  if (!grafika::ZarejestrujCzcionki()) {
    fprintf(stderr, "symbol font not loaded\n");
    return 1;
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

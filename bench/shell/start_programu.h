#pragma once
// One whole start of the desktop program, as a user starts it: a `kosmotyp`
// process timed from its start to the first paint of its start menu (the line
// `kosmotyp --pomiar-startu` writes then, before it ends).
#include "pomiar_startu.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace bench {

// User + system seconds of the finished child processes so far.
inline double CzasDzieciS() {
  rusage r{};
  getrusage(RUSAGE_CHILDREN, &r);
  auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return s(r.ru_utime) + s(r.ru_stime);
}

struct TPomiarStartu {
  double ScianaS = 0;   // to the start menu's first paint
  double ProgramMs = 0; // what the program counts from main()
  double CpuS = 0;      // the whole process, its shutdown included
  QString Blad;         // empty when the program reported its menu
};

// The program started on the data folder `dane`, with `dom` as its home so
// that the user's own files stay untouched.
inline TPomiarStartu StartProgramuDoMenu(const QTemporaryDir& dom, const QString& dane) {
  auto srodowisko = QProcessEnvironment::systemEnvironment();
  srodowisko.insert("HOME", dom.path());
  srodowisko.insert("XDG_DATA_HOME", dom.filePath("share"));
  srodowisko.insert("XDG_CONFIG_HOME", dom.filePath("config"));
  srodowisko.insert("XDG_CACHE_HOME", dom.filePath("cache"));
  srodowisko.remove("KOSMOTYP_DANE");
  srodowisko.remove("[PersonalFolder]");
  QProcess p;
  p.setProcessEnvironment(srodowisko);
  p.setProcessChannelMode(QProcess::SeparateChannels);
  const double cpuPrzed = CzasDzieciS();
  TPomiarStartu w;
  QElapsedTimer zegar;
  zegar.start();
  p.start(QStringLiteral(KOSMOTYP_PROGRAM),
          {QStringLiteral("--dane"), dane, QString::fromLatin1(powloka::OpcjaPomiaruStartu)});
  QByteArray wiersz;
  while (!p.canReadLine() && p.state() != QProcess::NotRunning)
    if (!p.waitForReadyRead(60000))
      break;
  w.ScianaS = double(zegar.nsecsElapsed()) / 1e9;
  if (p.canReadLine())
    wiersz = p.readLine().trimmed();
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
  }
  w.CpuS = CzasDzieciS() - cpuPrzed;
  const QByteArray poczatek(powloka::WierszPomiaruStartu);
  if (!wiersz.startsWith(poczatek)) {
    w.Blad = QStringLiteral("kosmotyp did not report its start menu (exit %1): %2")
                 .arg(p.exitCode())
                 .arg(QString::fromLocal8Bit(p.readAllStandardError()).left(400));
    return w;
  }
  w.ProgramMs = wiersz.mid(poczatek.size()).trimmed().split(' ').value(0).toDouble();
  return w;
}

} // namespace bench

#include "ustaw_druk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace wydruki {

namespace {

const QString Sekcja = QStringLiteral("UstawDruk/RodzajDruk");

bool KatalogZapisywalny(const QString& katalog) {
  const QFileInfo info(katalog);
  return info.isDir() && info.isWritable();
}

} // namespace

QString PlikIniDruku() {
  const QFileInfo program(QCoreApplication::applicationFilePath());
  const QString nazwa = program.completeBaseName() + QStringLiteral(".ini");
  if (KatalogZapisywalny(program.absolutePath()))
    return program.absoluteDir().filePath(nazwa);
  const QString konfiguracja = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  return QDir(konfiguracja).filePath(nazwa);
}

TUstawieniaDruku WczytajUstawieniaDruku(const QString& plikIni) {
  TUstawieniaDruku u;
  u.PlikIni = plikIni;
  // An installation whose folder is read-only may still carry its own file
  // beside the program: read it until the user's copy exists.
  const QFileInfo program(QCoreApplication::applicationFilePath());
  const QString obokProgramu =
      program.absoluteDir().filePath(program.completeBaseName() + QStringLiteral(".ini"));
  const QString zrodlo =
      !QFileInfo::exists(plikIni) && QFileInfo::exists(obokProgramu) && plikIni == PlikIniDruku()
          ? obokProgramu
          : plikIni;
  const QSettings ini(zrodlo, QSettings::IniFormat);
  bool liczba = false;
  const int rodzaj = ini.value(Sekcja, RodzajDrukuKolorowy).toInt(&liczba);
  u.RodzajDruk = liczba ? rodzaj : RodzajDrukuKolorowy;
  return u;
}

kosmotyp::TStatus ZapiszUstawieniaDruku(const TUstawieniaDruku& ustawienia) {
  const QFileInfo info(ustawienia.PlikIni);
  if (!QDir().mkpath(info.absolutePath()))
    return kosmotyp::Blad(kosmotyp::TRodzajBledu::BladPliku,
                          QStringLiteral("Nie można utworzyć katalogu „%1” na plik ustawień.")
                              .arg(info.absolutePath())
                              .toStdString());
  QSettings ini(ustawienia.PlikIni, QSettings::IniFormat);
  ini.setValue(Sekcja, ustawienia.RodzajDruk);
  ini.sync();
  if (ini.status() != QSettings::NoError)
    return kosmotyp::Blad(kosmotyp::TRodzajBledu::BladPliku,
                          QStringLiteral("Nie można zapisać ustawień wydruku w pliku „%1”.")
                              .arg(info.absoluteFilePath())
                              .toStdString());
  return {};
}

int RodzajDrukuPalety(int rodzajDruk) {
  return rodzajDruk == RodzajDrukuCzarnoBialy ? RodzajDrukuCzarnoBialy : RodzajDrukuKolorowy;
}

} // namespace wydruki

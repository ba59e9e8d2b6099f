#include "ustaw_druk.h"

#include "blad_wydruku.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <unistd.h>

namespace wydruki {

namespace {

const QString Sekcja = QStringLiteral("UstawDruk/RodzajDruk");

// Folders where packages and administrators install programs.
constexpr const char* FolderySystemowe[] = {"/usr",   "/opt",  "/bin", "/sbin", "/lib",
                                            "/lib64", "/snap", "/app", "/nix"};

bool WFolderze(const QString& sciezka, const QString& folder) {
  return sciezka == folder || sciezka.startsWith(folder + QLatin1Char('/'));
}

TFolderProgramu FolderUruchomionegoProgramu() {
  const QFileInfo program(QCoreApplication::applicationFilePath());
  const QFileInfo folder(program.absolutePath());
  const QString kanoniczna = folder.canonicalFilePath();
  return {.Sciezka = kanoniczna.isEmpty() ? folder.absoluteFilePath() : kanoniczna,
          .Zapisywalny = folder.isDir() && folder.isWritable(),
          .NalezyDoUzytkownika = folder.ownerId() == ::geteuid()};
}

} // namespace

bool IniObokProgramu(const TFolderProgramu& folder) {
  const QString sciezka = QDir::cleanPath(folder.Sciezka);
  if (!folder.Zapisywalny || !folder.NalezyDoUzytkownika || !QDir::isAbsolutePath(sciezka))
    return false;
  for (const char* systemowy : FolderySystemowe)
    if (WFolderze(sciezka, QLatin1String(systemowy)))
      return false;
  return true;
}

QString PlikIniDruku() {
  const QFileInfo program(QCoreApplication::applicationFilePath());
  const QString nazwa = program.completeBaseName() + QStringLiteral(".ini");
  if (IniObokProgramu(FolderUruchomionegoProgramu()))
    return program.absoluteDir().filePath(nazwa);
  const QString konfiguracja = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  return QDir(konfiguracja).filePath(nazwa);
}

QString PlikIniProgramuGlownego() {
  const QString nazwa = QStringLiteral("kosmotyp");
  const QDir folder(QCoreApplication::applicationDirPath());
  if (QFileInfo(folder.filePath(nazwa)).isFile() && IniObokProgramu(FolderUruchomionegoProgramu()))
    return folder.filePath(nazwa + QStringLiteral(".ini"));
  const QString konfiguracja =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QDir(konfiguracja).filePath(nazwa + QLatin1Char('/') + nazwa + QStringLiteral(".ini"));
}

TUstawieniaDruku WczytajUstawieniaDruku(const QString& plikIni) {
  TUstawieniaDruku u;
  u.PlikIni = plikIni;
  // An installation may carry a file beside the program (an administrator's
  // default): read it until the user's own copy exists.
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
    return BladWydruku(kosmotyp::TRodzajBledu::BladPliku,
                       QStringLiteral("Nie można utworzyć katalogu „%1” na plik ustawień.")
                           .arg(info.absolutePath()));
  QSettings ini(ustawienia.PlikIni, QSettings::IniFormat);
  ini.setValue(Sekcja, ustawienia.RodzajDruk);
  ini.sync();
  if (ini.status() != QSettings::NoError)
    return BladWydruku(kosmotyp::TRodzajBledu::BladPliku,
                       QStringLiteral("Nie można zapisać ustawień wydruku w pliku „%1”.")
                           .arg(info.absoluteFilePath()));
  return {};
}

int RodzajDrukuPalety(int rodzajDruk) {
  return rodzajDruk == RodzajDrukuCzarnoBialy ? RodzajDrukuCzarnoBialy : RodzajDrukuKolorowy;
}

} // namespace wydruki

#include "ksiazki_pomocy.h"

#include "dostarczone.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace powloka {

using kosmotyp::TRodzajBledu;

const TOpisKsiazki& OpisKsiazki(TKsiazka ksiazka) {
  static const std::array<TOpisKsiazki, 3> opisy{{
      {TKsiazka::Pomoc, QStringLiteral("pomoc"), QStringLiteral("Pomoc programu Kosmotyp"),
       TWidokPomocy::Wyszukiwarka},
      {TKsiazka::Samouczek, QStringLiteral("samouczek"), QStringLiteral("Samouczek astrologii"),
       TWidokPomocy::Wyszukiwarka},
      {TKsiazka::Literatura, QStringLiteral("literatura"),
       QStringLiteral("Literatura o astrologii i astronomii"), TWidokPomocy::SpisTresci},
  }};
  return opisy[static_cast<std::size_t>(ksiazka)];
}

QStringList FolderyKsiazek(const QString& folderProgramu) {
  QStringList foldery;
  if (const QString z = qEnvironmentVariable("KOSMOTYP_POMOC"); !z.isEmpty())
    foldery << z;
  // An installed program never falls back on the build tree it was made in:
  // its books are those installed with it.
  foldery << QDir(folderProgramu).filePath(QStringLiteral("pomoc"))
          << kosmotyp::PlikDostarczony(QStringLiteral("pomoc"));
  return foldery;
}

QString ZnajdzKsiazke(const TOpisKsiazki& opis, const QStringList& foldery) {
  for (const QString& folder : foldery) {
    const QDir d(folder);
    if (QFileInfo::exists(d.filePath(opis.Nazwa + ".qhc")) &&
        QFileInfo::exists(d.filePath(opis.Nazwa + ".qch")))
      return QDir::cleanPath(d.absolutePath());
  }
  return {};
}

namespace {

QByteArray Skrot(const QString& plik) {
  QFile f(plik);
  if (!f.open(QIODevice::ReadOnly))
    return {};
  QCryptographicHash h(QCryptographicHash::Sha256);
  h.addData(&f);
  return h.result();
}

bool Kopiuj(const QString& z, const QString& do_) {
  const QString tymczasowy = do_ + ".nowy";
  QFile::remove(tymczasowy);
  if (!QFile::copy(z, tymczasowy))
    return false;
  QFile(tymczasowy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  QFile::remove(do_);
  return QFile::rename(tymczasowy, do_);
}

} // namespace

kosmotyp::TWynik<QString> PrzygotujKopieKsiazki(const TOpisKsiazki& opis, const QString& zrodlo,
                                                const QString& cel) {
  const QDir z(zrodlo), c(cel);
  if (!QDir().mkpath(cel))
    return kosmotyp::Blad(TRodzajBledu::BladPliku,
                          QStringLiteral("Nie można utworzyć folderu pomocy „%1”.")
                              .arg(QDir::toNativeSeparators(cel))
                              .toStdString());
  // The engine writes into its collection, so the copy is compared with the
  // book through the digest of the book recorded when it was copied.
  const QString znacznik = c.filePath(opis.Nazwa + ".zrodlo");
  const QByteArray skrotZrodla =
      (Skrot(z.filePath(opis.Nazwa + ".qch")) + Skrot(z.filePath(opis.Nazwa + ".qhc"))).toHex();
  QFile plikZnacznika(znacznik);
  const bool aktualna = QFileInfo::exists(c.filePath(opis.Nazwa + ".qhc")) &&
                        QFileInfo::exists(c.filePath(opis.Nazwa + ".qch")) &&
                        plikZnacznika.open(QIODevice::ReadOnly) &&
                        plikZnacznika.readAll() == skrotZrodla;
  plikZnacznika.close();
  const bool zmieniona = !aktualna;
  if (zmieniona) {
    for (const QString& rozszerzenie : {QStringLiteral(".qch"), QStringLiteral(".qhc")}) {
      const QString a = z.filePath(opis.Nazwa + rozszerzenie);
      if (!Kopiuj(a, c.filePath(opis.Nazwa + rozszerzenie)))
        return kosmotyp::Blad(TRodzajBledu::BladPliku,
                              QStringLiteral("Nie można skopiować pliku pomocy „%1” do „%2”.")
                                  .arg(QDir::toNativeSeparators(a), QDir::toNativeSeparators(cel))
                                  .toStdString());
    }
    if (plikZnacznika.open(QIODevice::WriteOnly | QIODevice::Truncate))
      plikZnacznika.write(skrotZrodla);
  }
  // Qt Help keeps the search index in ".NAME" beside the collection: an index
  // of an older book would answer searches with pages that changed.
  if (zmieniona)
    QDir(c.filePath("." + opis.Nazwa)).removeRecursively();
  return c.filePath(opis.Nazwa + ".qhc");
}

} // namespace powloka

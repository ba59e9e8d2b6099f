#include "ksiazki_pomocy.h"

#include "dostarczone.h"
#include "slowa_tekstu.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace powloka {

using kartoteka::Slowa;
using kosmotyp::TRodzajBledu;

const TOpisKsiazki& OpisKsiazki(TKsiazka ksiazka) {
  static const std::array<TOpisKsiazki, 3> opisy{{
      {TKsiazka::Pomoc, QStringLiteral("pomoc"), QStringLiteral("Pomoc programu Kosmotyp")},
      {TKsiazka::Samouczek, QStringLiteral("samouczek"), QStringLiteral("Samouczek astrologii")},
      {TKsiazka::Literatura, QStringLiteral("literatura"),
       QStringLiteral("Literatura o astrologii i astronomii")},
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

bool OdnosnikWKsiazce(const QUrl& adres) {
  return adres.isRelative() || adres.scheme() == QLatin1String("qthelp");
}

std::optional<TStronaKsiazki> StronaInnejKsiazki(const QUrl& adres, TKsiazka biezaca) {
  static const QString Folder = QStringLiteral("/doc/");
  if (adres.scheme() != QLatin1String("qthelp") || !adres.path().startsWith(Folder))
    return std::nullopt;
  for (const TKsiazka k : {TKsiazka::Pomoc, TKsiazka::Samouczek, TKsiazka::Literatura}) {
    if (k == biezaca || adres.host() != QStringLiteral("pl.kosmotyp.") + OpisKsiazki(k).Nazwa)
      continue;
    QString strona = adres.path().mid(Folder.size());
    if (strona.isEmpty())
      return std::nullopt;
    if (adres.hasFragment())
      strona += QLatin1Char('#') + adres.fragment();
    return TStronaKsiazki{k, strona};
  }
  return std::nullopt;
}

QUrl SasiedniaStrona(const QList<QUrl>& kolejnosc, const QUrl& strona, int krok) {
  const QUrl bezKotwicy = strona.adjusted(QUrl::RemoveFragment);
  const auto it = std::find_if(kolejnosc.begin(), kolejnosc.end(), [&](const QUrl& u) {
    return u.adjusted(QUrl::RemoveFragment) == bezKotwicy;
  });
  if (it == kolejnosc.end())
    return {};
  const qsizetype i = (it - kolejnosc.begin()) + krok;
  return i >= 0 && i < kolejnosc.size() ? kolejnosc[i] : QUrl();
}

QRect MiejsceOknaPomocy(const QRect& okno, const QRect& obszar) {
  // Room left for the frame at the sides and bottom and for the title bar.
  constexpr int Ramka = 8;
  constexpr int PasekTytulu = 32;
  constexpr QSize Najmniejsze(320, 240);
  const QSize miesci(obszar.width() - 2 * Ramka, obszar.height() - PasekTytulu - Ramka);
  QRect r(okno.topLeft(), okno.size().boundedTo(miesci).expandedTo(Najmniejsze));
  const int lewo = obszar.left() + Ramka, prawo = obszar.right() + 1 - Ramka - r.width();
  const int gora = obszar.top() + PasekTytulu, dol = obszar.bottom() + 1 - Ramka - r.height();
  r.moveLeft(std::max(lewo, std::min(r.left(), prawo)));
  r.moveTop(std::max(gora, std::min(r.top(), dol)));
  return r;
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

// Words of a question that say nothing of its subject.
bool SlowoPomocnicze(const QString& slowo) {
  static const QStringList pomocnicze = {
      QStringLiteral("jak"),   QStringLiteral("jaki"),     QStringLiteral("jaka"),
      QStringLiteral("jakie"), QStringLiteral("czy"),      QStringLiteral("gdzie"),
      QStringLiteral("kiedy"), QStringLiteral("dlaczego"), QStringLiteral("się"),
      QStringLiteral("jest"),  QStringLiteral("są"),       QStringLiteral("nie"),
      QStringLiteral("ten"),   QStringLiteral("tak"),      QStringLiteral("dla"),
      QStringLiteral("przy"),  QStringLiteral("oraz"),     QStringLiteral("lub"),
      QStringLiteral("albo"),  QStringLiteral("który"),    QStringLiteral("która"),
      QStringLiteral("które"), QStringLiteral("mogę"),     QStringLiteral("można"),
  };
  return slowo.size() <= 2 || pomocnicze.contains(slowo);
}

// Polish inflects the ending: the stem keeps all but the last two letters,
// never fewer than four.
QString Rdzen(const QString& slowo) {
  return slowo.size() <= 4 ? slowo : slowo.left(std::max<qsizetype>(4, slowo.size() - 2));
}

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

QStringList ZapytaniaWyszukiwania(const QString& tekst) {
  const QStringList slowa = Slowa(tekst);
  if (slowa.isEmpty())
    return {};
  // Quoted, a word is a word even where it spells one of the query's operators.
  QStringList wszystkie, rdzenie;
  for (const QString& s : slowa)
    wszystkie << '"' + s + '"';
  for (const QString& s : slowa)
    if (!SlowoPomocnicze(s) && !rdzenie.contains('"' + Rdzen(s) + "\"*"))
      rdzenie << '"' + Rdzen(s) + "\"*";
  QStringList zapytania{wszystkie.join(' ')};
  if (!rdzenie.isEmpty())
    zapytania << rdzenie.join(QStringLiteral(" OR "));
  return zapytania;
}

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

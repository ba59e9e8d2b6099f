#include "kopia_zapasowa.h"

#include "blokada.h"
#include "magazyn.h"
#include "obraz_bazy.h"
#include "pliki_programu.h"
#include "przyczyna_bledu.h"
#include "schemat.h"
#include "zapis_pliku.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace kartoteka {

namespace {

// Inside the data folder (the same file system, so the new database takes
// its place by a link or a rename); a leftover of a restore that was killed
// is removed by the next one.
constexpr char NazwaFolderuRoboczego[] = ".kosmotyp-przywracanie";

QString Natywna(const QString& sciezka) {
  return QDir::toNativeSeparators(sciezka);
}

QByteArray Sciezka(const QString& plik) {
  return QFile::encodeName(plik);
}

QString Powod(int kodBledu) {
  return QString::fromStdString(kosmotyp::PrzyczynaBledu(kodBledu));
}

TBlad BladZapisu(const QString& plik, int kodBledu) {
  return BladKartoteki(
      TRodzajBledu::BladPliku,
      QStringLiteral("Nie można zapisać pliku „%1”: %2.").arg(Natywna(plik), Powod(kodBledu)));
}

// What a database image holds, found in memory.
enum class TOcenaObrazu { Dobry, Uszkodzony, Obcy };
struct TBadanieObrazu {
  TOcenaObrazu Ocena = TOcenaObrazu::Dobry;
  QString Szczegol; // SQLite's finding when damaged
  TOpisKopii Opis;
};

TBadanieObrazu ZbadajObraz(const QByteArray& obraz) {
  TBadanieObrazu b;
  // SQLite's own words only from its check; a file it cannot read at all is said so.
  const TBadanieObrazu nieczytelny{
      TOcenaObrazu::Uszkodzony, QStringLiteral("bazy danych nie da się odczytać"), {}};
  TPolaczenieBazy pamiec(QStringLiteral(":memory:"), false);
  if (!pamiec.Stan() || !OtworzObraz(pamiec, obraz))
    return nieczytelny;
  QSqlDatabase db = pamiec.Baza();
  const auto spojnosc = SprawdzenieSpojnosci(db);
  if (!spojnosc)
    return nieczytelny;
  if (*spojnosc != QLatin1String("ok"))
    return {TOcenaObrazu::Uszkodzony, *spojnosc, {}};
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
    return nieczytelny;
  b.Opis.WersjaBazy = q.value(0).toInt();
  // A newer version's tables are not known here: only its version is told.
  if (b.Opis.WersjaBazy <= WersjaSchematu) {
    const auto wersja = SprawdzWersjeSchematu(db);
    if (!wersja || *wersja == 0)
      return {TOcenaObrazu::Obcy, {}, {}};
  }
  if (q.exec(QStringLiteral("SELECT count(*) FROM Osoby")) && q.next())
    b.Opis.Osoby = q.value(0).toInt();
  return b;
}

// The open file's bytes on the disk.
TStatus UtrwalOtwarty(int deskryptor, const QString& plik) {
  if (::fsync(deskryptor) != 0)
    return BladZapisu(plik, errno);
  return {};
}

// The bytes in a new file `plik`, on the disk when this returns.
TStatus ZapiszTrwale(const QString& plik, const QByteArray& bajty) {
  QFile f(plik);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bajty) != bajty.size() ||
      !f.flush())
    return BladKartoteki(TRodzajBledu::BladPliku,
                         QStringLiteral("Nie można zapisać pliku „%1”: %2.")
                             .arg(Natywna(plik), QString::fromStdString(kosmotyp::PrzyczynaBledu(
                                                     f.errorString().toStdString()))));
  return UtrwalOtwarty(f.handle(), plik);
}

// A file or a folder's list of names on the disk (after a rename or a link).
TStatus Utrwal(const QString& sciezka) {
  const int fd = ::open(Sciezka(sciezka).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return BladZapisu(sciezka, errno);
  const TStatus s = UtrwalOtwarty(fd, sciezka);
  ::close(fd);
  return s;
}

TStatus PrzemianujTrwale(const QString& z, const QString& na) {
  if (::rename(Sciezka(z).constData(), Sciezka(na).constData()) != 0)
    return BladZapisu(na, errno);
  return Utrwal(QFileInfo(na).absolutePath());
}

// SQLite's companions of a database that is gone or is being replaced by a
// rename: a log left beside the new file would be read into it.
TStatus UsunTowarzyszy(const QString& plikBazy) {
  for (const char* przyrostek : pliki_programu::PrzyrostkiBazy) {
    const QString plik = plikBazy + QLatin1String(przyrostek);
    if (::unlink(Sciezka(plik).constData()) != 0 && errno != ENOENT)
      return BladKartoteki(
          TRodzajBledu::BladPliku,
          QStringLiteral("Nie można usunąć pliku „%1”: %2.").arg(Natywna(plik), Powod(errno)));
  }
  return {};
}

// The work folder of one restore, gone with the object.
class TFolderRoboczy {
public:
  explicit TFolderRoboczy(const QString& katalog)
      : Sciezka_(QDir(katalog).filePath(QLatin1String(NazwaFolderuRoboczego))) {
    Usun();
    Utworzony_ = QDir().mkdir(Sciezka_);
  }
  ~TFolderRoboczy() { Usun(); }
  TFolderRoboczy(const TFolderRoboczy&) = delete;
  TFolderRoboczy& operator=(const TFolderRoboczy&) = delete;
  bool Utworzony() const { return Utworzony_; }
  const QString& Sciezka() const { return Sciezka_; }
  QString Plik(const QString& nazwa) const { return QDir(Sciezka_).filePath(nazwa); }

private:
  // A link in its place goes itself: what it points at is not ours.
  void Usun() const {
    if (QFileInfo(Sciezka_).isSymLink())
      QFile::remove(Sciezka_);
    else
      QDir(Sciezka_).removeRecursively();
  }
  QString Sciezka_;
  bool Utworzony_ = false;
};

TWynik<QByteArray> CzytajPlik(const QString& plik) {
  QFile f(plik);
  if (!f.open(QIODevice::ReadOnly))
    return BladKartoteki(TRodzajBledu::BladPliku,
                         QStringLiteral("Nie można odczytać pliku „%1”: %2.")
                             .arg(Natywna(plik), QString::fromStdString(kosmotyp::PrzyczynaBledu(
                                                     f.errorString().toStdString()))));
  return f.readAll();
}

// A free name for the dated copy (the same second twice gets "-2", …).
QString WolnaNazwaPoprzedniej(const QString& katalog) {
  const QString nazwa = NazwaPoprzedniejBazy(QDateTime::currentDateTime());
  QString sciezka = QDir(katalog).filePath(nazwa);
  for (int n = 2; QFileInfo::exists(sciezka) || QFileInfo(sciezka).isSymLink(); ++n)
    sciezka = QDir(katalog).filePath(
        QStringLiteral("%1-%2.sqlite").arg(QFileInfo(nazwa).completeBaseName()).arg(n));
  return sciezka;
}

// The folder's database kept beside it under a dated name: a consistent
// image of a sound one; the file as it is (with its log) of a damaged one,
// which SQLite may not read whole. Result: the dated copy's path.
TWynik<QString> ZachowajPoprzednia(const QString& plikBazy, bool zdrowa,
                                   const TFolderRoboczy& roboczy) {
  const QString cel = WolnaNazwaPoprzedniej(QFileInfo(plikBazy).absolutePath());
  const QString tymczasowy = roboczy.Plik(QStringLiteral("poprzednia.sqlite"));
  if (zdrowa) {
    const auto obraz = ObrazBazy(plikBazy);
    if (!obraz)
      return obraz.Blad();
    if (auto s = ZapiszTrwale(tymczasowy, *obraz); !s)
      return s.Blad();
  } else {
    const QString log = plikBazy + QStringLiteral("-wal");
    if (QFileInfo(log).isFile()) {
      const auto bajty = CzytajPlik(log);
      if (!bajty)
        return bajty.Blad();
      if (auto s = ZapiszTrwale(tymczasowy + QStringLiteral("-wal"), *bajty); !s)
        return s.Blad();
      if (auto s =
              PrzemianujTrwale(tymczasowy + QStringLiteral("-wal"), cel + QStringLiteral("-wal"));
          !s)
        return s.Blad();
    }
    const auto bajty = CzytajPlik(plikBazy);
    if (!bajty)
      return bajty.Blad();
    if (auto s = ZapiszTrwale(tymczasowy, *bajty); !s)
      return s.Blad();
  }
  if (auto s = PrzemianujTrwale(tymczasowy, cel); !s)
    return s.Blad();
  return cel;
}

// The new database in place of the folder's: SQLite's own write over a sound
// one (a program reading it meanwhile sees one or the other), a link where
// there is none (never over one that appeared meanwhile), a rename over a
// damaged one, its logs removed first.
TStatus PostawNowa(const QString& nowa, const QString& plikBazy, bool jestBaza, bool zdrowa) {
  if (jestBaza && zdrowa)
    return PrzepiszBaze(nowa, plikBazy);
  if (auto s = UsunTowarzyszy(plikBazy); !s)
    return s;
  if (!jestBaza) {
    if (::link(Sciezka(nowa).constData(), Sciezka(plikBazy).constData()) != 0)
      return BladZapisu(plikBazy, errno);
    return Utrwal(QFileInfo(plikBazy).absolutePath());
  }
  return PrzemianujTrwale(nowa, plikBazy);
}

TBlad BladBlokadyPrzywracania(const TBlad& blad, const QString& katalog) {
  if (blad.Rodzaj != TRodzajBledu::WUzyciu)
    return blad;
  return BladKartoteki(TRodzajBledu::WUzyciu,
                       QStringLiteral("Nie można przywrócić kopii zapasowej do folderu danych "
                                      "„%1”, bo pracuje na nim program Kosmotyp. Zamknij go albo "
                                      "przywróć kopię z jego menu „Kartoteki”.")
                           .arg(Natywna(QDir(katalog).absolutePath())));
}

void Etap(const TOpcjePrzywracania& opcje, TEtapPrzywracania etap) {
  if (opcje.PoEtapie)
    opcje.PoEtapie(etap);
}

// The copy's bytes; never blocks on a FIFO, never reads a large file that is
// not a copy.
TWynik<QByteArray> CzytajKopie(const QString& plikKopii) {
  const QFileInfo f(plikKopii);
  const auto odmowa = [&](TRodzajBledu rodzaj, const QString& powod) {
    return BladKartoteki(rodzaj, QStringLiteral("Nie można przywrócić kopii zapasowej z „%1”: %2")
                                     .arg(Natywna(plikKopii), powod));
  };
  if (!f.exists())
    return odmowa(TRodzajBledu::NieZnaleziono, QStringLiteral("nie ma takiego pliku."));
  if (f.isDir())
    return odmowa(TRodzajBledu::BledneDane, QStringLiteral("to folder, a nie plik kopii."));
  if (!f.isFile())
    return odmowa(TRodzajBledu::BledneDane, QStringLiteral("to nie jest zwykły plik."));
  QFile plik(plikKopii);
  if (!plik.open(QIODevice::ReadOnly))
    return odmowa(TRodzajBledu::BladPliku, QString::fromStdString(kosmotyp::PrzyczynaBledu(
                                               plik.errorString().toStdString())) +
                                               QLatin1Char('.'));
  QByteArray bajty = plik.read(DlugoscPoczatkuKopii());
  if (!PoczatekKopii(bajty))
    return RozlozKopie(bajty, plikKopii).Blad();
  bajty += plik.readAll();
  return bajty;
}

} // namespace

QString NazwaPoprzedniejBazy(const QDateTime& kiedy) {
  return QStringLiteral("kosmotyp-sprzed-przywrocenia-%1.sqlite")
      .arg(kiedy.toLocalTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
}

TWynik<QByteArray> ZrobKopie(const QString& katalog, const QString& plikUstawien,
                             TOpisKopii* opis) {
  const QString plikBazy = QDir(katalog).filePath(NazwaPlikuBazy);
  if (auto b = BladRodzajuPlikowBazy(plikBazy))
    return *b;
  if (!QFileInfo(plikBazy).isFile())
    return BladKartoteki(TRodzajBledu::NieZnaleziono,
                         QStringLiteral("W folderze danych „%1” nie ma bazy danych programu "
                                        "Kosmotyp, więc nie ma z czego zrobić kopii zapasowej.")
                             .arg(Natywna(katalog)));
  TZawartoscKopii kopia;
  kopia.Utworzono = QDateTime::currentDateTimeUtc();
  auto obraz = ObrazBazy(plikBazy);
  if (!obraz)
    return obraz.Blad();
  kopia.Baza = std::move(*obraz);
  // A copy of a damaged or foreign database would be no backup.
  const TBadanieObrazu badanie = ZbadajObraz(kopia.Baza);
  if (badanie.Ocena == TOcenaObrazu::Uszkodzony)
    return BladUszkodzonejBazy(plikBazy);
  if (badanie.Ocena == TOcenaObrazu::Obcy)
    return BladKartoteki(
        TRodzajBledu::BazaObca,
        QStringLiteral("Plik „%1” nie jest bazą danych programu Kosmotyp.").arg(Natywna(plikBazy)));
  if (!plikUstawien.isEmpty() && QFileInfo(plikUstawien).isFile()) {
    auto ustawienia = CzytajPlik(plikUstawien);
    if (!ustawienia)
      return ustawienia.Blad();
    kopia.Ustawienia = std::move(*ustawienia);
  }
  if (opis) {
    *opis = badanie.Opis;
    opis->Utworzono = kopia.Utworzono;
    opis->Ustawienia = kopia.Ustawienia.has_value();
  }
  return ZlozKopie(kopia);
}

TWynik<TOpisKopii> ZapiszKopie(const QString& katalog, const QString& plikKopii,
                               const QString& plikUstawien) {
  if (auto s = SprawdzCelPliku(plikKopii, QStringLiteral("kopii zapasowej")); !s)
    return s.Blad();
  TOpisKopii opis;
  const auto bajty = ZrobKopie(katalog, plikUstawien, &opis);
  if (!bajty)
    return bajty.Blad();
  if (auto s = ZapiszPlikWCalosci(plikKopii, *bajty); !s)
    return s.Blad();
  return opis;
}

TWynik<TPrzywrocenie> PrzywrocKopie(const QString& plikKopii, const QString& katalog,
                                    const TOpcjePrzywracania& opcje) {
  // 1. The copy whole and checked; nothing is written before.
  const auto bajty = CzytajKopie(plikKopii);
  if (!bajty)
    return bajty.Blad();
  const auto zawartosc = RozlozKopie(*bajty, plikKopii);
  if (!zawartosc)
    return zawartosc.Blad();
  const TBadanieObrazu badanie = ZbadajObraz(zawartosc->Baza);
  const QString kopia = Natywna(plikKopii);
  switch (badanie.Ocena) {
  case TOcenaObrazu::Uszkodzony:
    return BladKartoteki(TRodzajBledu::BledneDane,
                         QStringLiteral("Kopia zapasowa „%1” jest uszkodzona (sprawdzenie bazy "
                                        "danych: %2), więc nie można jej przywrócić.")
                             .arg(kopia, badanie.Szczegol.left(200)));
  case TOcenaObrazu::Obcy:
    return BladKartoteki(TRodzajBledu::BazaObca,
                         QStringLiteral("Kopia zapasowa „%1” nie zawiera bazy danych programu "
                                        "Kosmotyp.")
                             .arg(kopia));
  case TOcenaObrazu::Dobry:
    break;
  }
  if (badanie.Opis.WersjaBazy > WersjaSchematu)
    return BladKartoteki(TRodzajBledu::BazaObca,
                         QStringLiteral("Kopia zapasowa „%1” pochodzi z nowszej wersji programu "
                                        "(wersja danych %2, ten program zna wersje do %3): "
                                        "przywróć ją nowszym programem Kosmotyp.")
                             .arg(kopia)
                             .arg(badanie.Opis.WersjaBazy)
                             .arg(WersjaSchematu));
  TPrzywrocenie wynik;
  wynik.Kopia = badanie.Opis;
  wynik.Kopia.Utworzono = zawartosc->Utworzono;
  wynik.Kopia.Ustawienia = zawartosc->Ustawienia.has_value();
  wynik.Uaktualniona = badanie.Opis.WersjaBazy < WersjaSchematu;
  Etap(opcje, TEtapPrzywracania::Sprawdzona);
  if (opcje.Potwierdz && !opcje.Potwierdz(wynik.Kopia))
    return BladKartoteki(TRodzajBledu::Anulowano,
                         QStringLiteral("Nie przywrócono kopii zapasowej."));

  // 2. The folder, held against other programs.
  if (QFileInfo f(katalog); f.exists() && !f.isDir())
    return BladKartoteki(TRodzajBledu::BladPliku,
                         QStringLiteral("„%1” nie jest folderem, więc nie może być folderem "
                                        "danych.")
                             .arg(Natywna(katalog)));
  if (!QDir().mkpath(katalog))
    return BladKartoteki(
        TRodzajBledu::BladPliku,
        QStringLiteral("Nie można utworzyć katalogu danych „%1”.").arg(Natywna(katalog)));
  std::optional<TBlokada> blokada;
  if (!opcje.BlokadaWywolujacego) {
    auto b = ZablokujKatalog(katalog);
    if (!b)
      return BladBlokadyPrzywracania(b.Blad(), katalog);
    blokada.emplace(std::move(*b));
  }
  const QString plikBazy = QDir(katalog).filePath(NazwaPlikuBazy);
  if (auto b = BladRodzajuPlikowBazy(plikBazy))
    return *b;
  const TFolderRoboczy roboczy(katalog);
  if (!roboczy.Utworzony())
    return BladKartoteki(TRodzajBledu::BladPliku,
                         QStringLiteral("Nie można utworzyć folderu roboczego „%1”.")
                             .arg(Natywna(roboczy.Sciezka())));

  // 3. The database it replaces, kept.
  const bool jestBaza = QFileInfo(plikBazy).isFile();
  const bool zdrowa = jestBaza && SprawdzSpojnoscBazy(plikBazy, false).Ok();
  if (jestBaza) {
    const auto poprzednia = ZachowajPoprzednia(plikBazy, zdrowa, roboczy);
    if (!poprzednia)
      return poprzednia.Blad();
    wynik.PoprzedniaBaza = *poprzednia;
    Etap(opcje, TEtapPrzywracania::ZachowanaPoprzednia);
  }

  // 4. The new one complete beside it: brought up to this program's version,
  // texts and sort keys as the store does when it opens an older one.
  const QString nowa = roboczy.Plik(QString::fromLatin1(NazwaPlikuBazy));
  if (auto s = ZapiszTrwale(nowa, zawartosc->Baza); !s)
    return s.Blad();
  {
    TOpcjeMagazynu o;
    o.Zasiej = false;
    const auto mag = OtworzMagazyn(roboczy.Sciezka(), o);
    if (!mag)
      return mag.Blad();
  } // closed: its log written into the file and removed
  if (auto s = Utrwal(nowa); !s)
    return s.Blad();
  Etap(opcje, TEtapPrzywracania::Przygotowana);

  // 5. In its place in one step.
  if (auto s = PostawNowa(nowa, plikBazy, jestBaza, zdrowa); !s)
    return s.Blad();
  Etap(opcje, TEtapPrzywracania::ZastapionaBaza);

  // 6. The settings file.
  if (zawartosc->Ustawienia && !opcje.PlikUstawien.isEmpty()) {
    const auto niezapisane = [&](const TBlad& b) {
      return BladKartoteki(b.Rodzaj, QStringLiteral("Przywrócono bazę danych, ale nie ustawienia "
                                                    "programu. %1")
                                         .arg(QString::fromStdString(b.Komunikat)));
    };
    if (auto s = SprawdzCelPliku(opcje.PlikUstawien, QStringLiteral("ustawień")); !s)
      return niezapisane(s.Blad());
    QDir().mkpath(QFileInfo(opcje.PlikUstawien).absolutePath());
    if (auto s = ZapiszPlikWCalosci(opcje.PlikUstawien, *zawartosc->Ustawienia); !s)
      return niezapisane(s.Blad());
    Etap(opcje, TEtapPrzywracania::ZapisaneUstawienia);
  }
  return wynik;
}

std::optional<int> WersjaDoUaktualnienia(const QString& katalog) {
  const QString plikBazy = QDir(katalog).filePath(NazwaPlikuBazy);
  if (!QFileInfo(plikBazy).isFile() || BladRodzajuPlikowBazy(plikBazy))
    return std::nullopt;
  TPolaczenieBazy polaczenie(plikBazy, true);
  if (!polaczenie.Stan())
    return std::nullopt;
  QSqlDatabase db = polaczenie.Baza();
  const auto wersja = SprawdzWersjeSchematu(db);
  if (!wersja || *wersja <= 0 || *wersja >= WersjaSchematu)
    return std::nullopt;
  return *wersja;
}

} // namespace kartoteka

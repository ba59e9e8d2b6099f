#include "kopia_okna.h"

#include "bledy_okien.h"
#include "magazyn.h"
#include "schemat.h"

#include <QDate>
#include <QDir>
#include <QLocale>

namespace kartoteka {

namespace {

const QString FiltrKopii =
    QStringLiteral("Kopia zapasowa programu Kosmotyp (*.%1)").arg(QLatin1String(RozszerzenieKopii));

QString Natywna(const QString& sciezka) {
  return QDir::toNativeSeparators(sciezka);
}

// "14.12.2026, godz. 07:15" in local time.
QString Kiedy(const QDateTime& utc) {
  return utc.toLocalTime().toString(QStringLiteral("dd.MM.yyyy, 'godz.' HH:mm"));
}

} // namespace

podstawa::TZapytaniePliku ZapytanieKopii(const QDate& dzien) {
  return {QStringLiteral("Kopia zapasowa kartoteki"),
          {FiltrKopii},
          {QString::fromLatin1(RozszerzenieKopii)},
          QStringLiteral("kosmotyp-kopia-") + dzien.toString(Qt::ISODate)};
}

podstawa::TZapytaniePliku ZapytaniePrzywracania() {
  return {QStringLiteral("Przywróć kartotekę z kopii zapasowej"),
          {FiltrKopii, QStringLiteral("Wszystkie pliki (*)")},
          {QString::fromLatin1(RozszerzenieKopii), QString()},
          QString()};
}

QString PytaniePrzywracania(const QString& plikKopii, const TOpisKopii& kopia,
                            const QString& katalog) {
  QString opis = QStringLiteral("Liczba osób w kopii: %1.").arg(kopia.Osoby);
  if (kopia.Utworzono.isValid())
    opis = QStringLiteral("Kopia z %1. ").arg(Kiedy(kopia.Utworzono)) + opis;
  return QStringLiteral("Czy przywrócić kartotekę z kopii zapasowej „%1”?\n\n%2\n\nKopia zastąpi "
                        "całą obecną kartotekę w folderze danych „%3”; obecna baza danych "
                        "zostanie zachowana obok, w pliku z datą w nazwie.")
      .arg(Natywna(plikKopii), opis, Natywna(katalog));
}

QString TekstPrzywrocenia(const QString& plikKopii, const TPrzywrocenie& p) {
  QString tekst = QStringLiteral("Przywrócono kartotekę z kopii zapasowej „%1” (liczba osób: %2).")
                      .arg(Natywna(plikKopii))
                      .arg(p.Kopia.Osoby);
  if (p.Uaktualniona)
    tekst += QStringLiteral(" Baza danych z kopii została uaktualniona do bieżącej wersji "
                            "programu.");
  if (!p.PoprzedniaBaza.isEmpty())
    tekst += QStringLiteral("\n\nPoprzednia baza danych jest zachowana w pliku „%1”.")
                 .arg(Natywna(p.PoprzedniaBaza));
  return tekst;
}

bool ZapiszKopieZapasowa(QWidget* rodzic, const podstawa::TDialogi& dialogi, const QString& katalog,
                         const QString& plikUstawien) {
  const podstawa::TWybranyPlik plik =
      podstawa::PlikDoZapisu(rodzic, dialogi, ZapytanieKopii(QDate::currentDate()));
  if (plik.Sciezka.isEmpty())
    return false;
  const auto w = ZapiszKopie(katalog, plik.Sciezka, plikUstawien);
  if (!podstawa::Zglos(rodzic, dialogi, w ? TStatus{} : TStatus{w.Blad()}))
    return false;
  if (dialogi.Powiadom)
    dialogi.Powiadom(rodzic, QStringLiteral("Zapisano kopię zapasową kartoteki w pliku „%1” "
                                            "(liczba osób: %2).")
                                 .arg(Natywna(plik.Sciezka))
                                 .arg(w->Osoby));
  return true;
}

bool PrzywrocKopieZapasowa(QWidget* rodzic, const podstawa::TDialogi& dialogi, TMagazyn& mag,
                           const QString& plikUstawien) {
  if (!dialogi.PlikDoOdczytu)
    return false;
  const QString plik = dialogi.PlikDoOdczytu(rodzic, ZapytaniePrzywracania());
  if (plik.isEmpty())
    return false;
  TOpcjePrzywracania opcje;
  opcje.PlikUstawien = plikUstawien;
  opcje.BlokadaWywolujacego = true;
  opcje.Potwierdz = [&](const TOpisKopii& kopia) {
    return !dialogi.Zapytaj ||
           dialogi.Zapytaj(rodzic, PytaniePrzywracania(plik, kopia, mag.Katalog));
  };
  bool zastapiona = false;
  opcje.PoEtapie = [&](TEtapPrzywracania etap) {
    zastapiona = zastapiona || etap == TEtapPrzywracania::ZastapionaBaza;
  };
  const auto w = PrzywrocKopie(plik, mag.Katalog, opcje);
  // The lists read the card index again whatever came after the database.
  if (zastapiona)
    mag.Zmiany.Zglos();
  if (!podstawa::Zglos(rodzic, dialogi, w ? TStatus{} : TStatus{w.Blad()}))
    return zastapiona;
  if (dialogi.Powiadom)
    dialogi.Powiadom(rodzic, TekstPrzywrocenia(plik, *w));
  return true;
}

QString PytanieOKopiePrzedUaktualnieniem(const QString& katalog, int wersja) {
  return QStringLiteral("Baza danych w folderze „%1” pochodzi z wcześniejszej wersji programu "
                        "(wersja danych %2). Program uaktualni ją teraz do wersji %3; potem "
                        "wcześniejsze wersje programu nie otworzą jej.\n\nCzy najpierw zapisać "
                        "kopię zapasową kartoteki?")
      .arg(Natywna(katalog))
      .arg(wersja)
      .arg(WersjaSchematu);
}

void ZaproponujKopiePrzedUaktualnieniem(QWidget* rodzic, const podstawa::TDialogi& dialogi,
                                        const QString& katalog, const QString& plikUstawien) {
  const auto wersja = WersjaDoUaktualnienia(katalog);
  if (!wersja || !dialogi.Zapytaj)
    return;
  const QString pytanie = PytanieOKopiePrzedUaktualnieniem(katalog, *wersja);
  while (dialogi.Zapytaj(rodzic, pytanie))
    if (ZapiszKopieZapasowa(rodzic, dialogi, katalog, plikUstawien))
      return;
}

} // namespace kartoteka

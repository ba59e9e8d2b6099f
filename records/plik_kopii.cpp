/*
 * Writes and reads the backup format: the header line, a 4-byte part count, then each part as a
 * 4-byte name length, the name, an 8-byte content length and the content. The SHA-256 of
 * everything before follows last. ZlozKopie writes the date, the compressed database and the
 * optional settings. RozlozKopie checks the header, the size and the hash before TCzytnik walks
 * the parts, so lengths are read only from bytes whose hash matched.
 */
#include "plik_kopii.h"

#include <QCryptographicHash>
#include <QDir>
#include <QtEndian>

#include <cstdint>

namespace kartoteka {

namespace {

// The first line, with the format's version.
const QByteArray Naglowek = QByteArrayLiteral("Kosmotyp: kopia zapasowa, format 1\n");
// Size of the digest that closes the file.
constexpr qsizetype DlugoscSkrotu = 32; // SHA-256

const QByteArray CzescBazy = QByteArrayLiteral("baza");
const QByteArray CzescUstawien = QByteArrayLiteral("ustawienia");
const QByteArray CzescDaty = QByteArrayLiteral("utworzono");

// Most significant byte first: 258 with size 4 gives 00 00 01 02.
void DopiszLiczbe(QByteArray& bajty, std::uint64_t liczba, int rozmiar) {
  for (int i = rozmiar - 1; i >= 0; --i)
    bajty.append(static_cast<char>((liczba >> (8 * i)) & 0xFF));
}

void DopiszCzesc(QByteArray& bajty, const QByteArray& nazwa, const QByteArray& tresc) {
  DopiszLiczbe(bajty, static_cast<std::uint64_t>(nazwa.size()), 4);
  bajty.append(nazwa);
  DopiszLiczbe(bajty, static_cast<std::uint64_t>(tresc.size()), 8);
  bajty.append(tresc);
}

// Reads the parts one after another; false when a length runs past the end.
class TCzytnik {
public:
  explicit TCzytnik(QByteArrayView bajty) : Bajty_(bajty) {}
  bool Koniec() const { return Pozycja_ == Bajty_.size(); }
  // Rebuilds a big-endian number; it fails without moving the position when fewer than rozmiar
  // bytes remain.
  bool Liczba(int rozmiar, std::uint64_t& liczba) {
    if (Bajty_.size() - Pozycja_ < rozmiar)
      return false;
    liczba = 0;
    for (int i = 0; i < rozmiar; ++i)
      liczba = (liczba << 8) | static_cast<unsigned char>(Bajty_[Pozycja_++]);
    return true;
  }
  bool Bajty(std::uint64_t ile, QByteArray& wynik) {
    // Compared as unsigned, so a huge 8-byte length read from the file counts as too long instead
    // of wrapping when cast to qsizetype.
    if (static_cast<std::uint64_t>(Bajty_.size() - Pozycja_) < ile)
      return false;
    wynik = Bajty_.sliced(Pozycja_, static_cast<qsizetype>(ile)).toByteArray();
    Pozycja_ += static_cast<qsizetype>(ile);
    return true;
  }

private:
  QByteArrayView Bajty_;
  qsizetype Pozycja_ = 0;
};

TBlad Uszkodzona(const QString& nazwa) {
  return BladKartoteki(TRodzajBledu::BledneDane,
                       QStringLiteral("Kopia zapasowa „%1” jest uszkodzona albo niepełna (na "
                                      "przykład przerwano jej zapis lub kopiowanie), więc nie "
                                      "można jej przywrócić.")
                           .arg(QDir::toNativeSeparators(nazwa)));
}

} // namespace

QByteArray ZlozKopie(const TZawartoscKopii& kopia) {
  QByteArray bajty = Naglowek;
  // The date and the database are always written and the settings only when present; the count
  // comes first so the reader knows how many parts follow.
  const int czesci = kopia.Ustawienia ? 3 : 2;
  DopiszLiczbe(bajty, static_cast<std::uint64_t>(czesci), 4);
  DopiszCzesc(bajty, CzescDaty, kopia.Utworzono.toUTC().toString(Qt::ISODate).toLatin1());
  DopiszCzesc(bajty, CzescBazy, qCompress(kopia.Baza));
  if (kopia.Ustawienia)
    DopiszCzesc(bajty, CzescUstawien, *kopia.Ustawienia);
  // The digest covers the header too, so any changed byte anywhere is caught.
  bajty.append(QCryptographicHash::hash(bajty, QCryptographicHash::Sha256));
  return bajty;
}

bool PoczatekKopii(const QByteArray& poczatek) {
  return poczatek.startsWith(Naglowek);
}

qsizetype DlugoscPoczatkuKopii() {
  return Naglowek.size();
}

TWynik<TZawartoscKopii> RozlozKopie(const QByteArray& bajty, const QString& nazwa) {
  if (!PoczatekKopii(bajty))
    return BladKartoteki(TRodzajBledu::BledneDane,
                         QStringLiteral("Plik „%1” nie jest kopią zapasową programu Kosmotyp.")
                             .arg(QDir::toNativeSeparators(nazwa)));
  // Checked before taking the last 32 bytes, so the slices below stay inside the array.
  if (bajty.size() < Naglowek.size() + DlugoscSkrotu)
    return Uszkodzona(nazwa);
  const QByteArrayView tresc(bajty.constData(), bajty.size() - DlugoscSkrotu);
  if (QCryptographicHash::hash(tresc, QCryptographicHash::Sha256) !=
      QByteArrayView(bajty).last(DlugoscSkrotu))
    return Uszkodzona(nazwa);
  // The digest lies outside tresc, so Koniec afterwards means the parts used up exactly the hashed
  // bytes.
  TCzytnik czytnik(tresc.sliced(Naglowek.size()));
  std::uint64_t czesci = 0;
  if (!czytnik.Liczba(4, czesci))
    return Uszkodzona(nazwa);
  TZawartoscKopii kopia;
  bool jestBaza = false;
  for (std::uint64_t i = 0; i < czesci; ++i) {
    std::uint64_t dlugoscNazwy = 0, dlugosc = 0;
    QByteArray nazwaCzesci, czesc;
    if (!czytnik.Liczba(4, dlugoscNazwy) || !czytnik.Bajty(dlugoscNazwy, nazwaCzesci) ||
        !czytnik.Liczba(8, dlugosc) || !czytnik.Bajty(dlugosc, czesc))
      return Uszkodzona(nazwa);
    if (nazwaCzesci == CzescBazy) {
      kopia.Baza = qUncompress(czesc);
      // qUncompress returns an empty array on bad data, so a corrupt or empty database part counts
      // as missing; if the part repeats, the last one wins.
      jestBaza = !kopia.Baza.isEmpty();
    } else if (nazwaCzesci == CzescUstawien) {
      kopia.Ustawienia = czesc;
    } else if (nazwaCzesci == CzescDaty) {
      // An unparsable date gives an invalid QDateTime and does not make the file damaged.
      kopia.Utworzono = QDateTime::fromString(QString::fromLatin1(czesc), Qt::ISODate);
    } // a part of a later version of the format is left aside
  }
  if (!czytnik.Koniec() || !jestBaza)
    return Uszkodzona(nazwa);
  return kopia;
}

} // namespace kartoteka

#pragma once
// Export of the card index: the persons with their places, written in the
// exchange format (.aaf) or as CSV. The writers take plain rows, so the exact
// text of each format is made and checked without a database.
#include "magazyn.h"
#include "rekordy_kartoteki.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kartoteka {

enum class TFormatEksportu { Aaf, Csv };

// One exported person: the person, the place and the looked-up country.
struct TOsobaEksportu {
  TOsoba Osoba;
  TMiejsce Miejsce;
  QString Panstwo; // "Polska" for a Polish place
  // The Polish time-zone rule area (1 … 9) the offset belongs to; empty for a
  // foreign place, an unsettled offset or an area the rules cannot tell.
  std::optional<std::int32_t> Obszar;
};

inline const QString NazwaPolski = QStringLiteral("Polska");

// The persons of `id` in list order, or the whole card index when `id` is empty.
TWynik<std::vector<TOsobaEksportu>> OsobyDoEksportu(const TMagazyn& mag,
                                                    const std::vector<std::int32_t>& id = {});

// The area of a Polish birth: the one the rules settle alone, else the only
// area of the choice whose rule gives the person's offset.
std::optional<std::int32_t> ObszarUrodzenia(const TOsoba& o, const TMiejsce& m);

// Records of two lines: "#A93:" surname, first name, sex (*), date, time,
// place, country; "#B93:" Julian day (UT), latitude, longitude, zone, 0.
// UTF-8, lines ended by CR LF.
QByteArray TekstAaf(const std::vector<TOsobaEksportu>& osoby);
// RFC 4180, UTF-8, CR LF, the header row NaglowekCsv first.
QByteArray TekstCsv(const std::vector<TOsobaEksportu>& osoby);
QByteArray TekstEksportu(const std::vector<TOsobaEksportu>& osoby, TFormatEksportu format);

inline const QString NaglowekCsv = QStringLiteral(
    "imie,nazwisko,data,czas,miejscowosc,panstwo,dlugosc,szerokosc,przesuniecie,obszar,uwagi");

// "aaf" or "csv", letter case aside.
std::optional<TFormatEksportu> FormatZNazwy(const QString& nazwa);
// From the file's extension (".aaf", ".csv").
std::optional<TFormatEksportu> FormatZRozszerzenia(const QString& sciezka);
// A format given by name wins over the file's extension; neither known:
// BledneDane with a Polish message naming the formats.
TWynik<TFormatEksportu> UstalFormatEksportu(const QString& sciezka,
                                            const std::optional<QString>& nazwa);

} // namespace kartoteka

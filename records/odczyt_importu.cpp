/*
 * Turns the bytes of an import file into records of birth data, one per exchange-format pair or
 * CSV row, each tagged with the line it starts on. `CzytajPlikImportu` reads the file under a size
 * cap, settles the format (from the caller, else from `FormatImportu`) and passes the bytes to
 * `RekordyZTekstu`. There `Linie` cuts and checks the lines, and `RekordyAaf` or `RekordyCsv`
 * groups them into records. A line's own fault (too long, zero byte, not UTF-8) travels into the
 * record it belongs to as `Blad`. Parsing then goes on, so one bad record never stops the rest of
 * the file.
 */
#include "odczyt_importu.h"

#include "chwila_daty_czasu.h"
#include "czas.h"
#include "przyczyna_bledu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>
#include <cstring>

namespace kartoteka {

namespace {

// Julian Day of 1899-12-30 0h, the epoch of the calendar routines.
constexpr double JDEpokiDni = obliczenia::MjdEpokiDatyCzasu + obliczenia::RoznicaJDiMJD;

// One line of the file, decoded, or why it cannot be.
struct TLinia {
  // Counted from 1 over every line break found, blank lines included, so it matches the line
  // numbers an editor shows.
  int Nr = 0;
  QString Tekst;
  // Non-empty marks the line as damaged; for an over-long or zero-byte line `Tekst` stays empty.
  QString Blad;
};

// The file cut into lines (LF or CR LF; a lone CR too), each checked: not too
// long, no zero byte, UTF-8. After a zero byte the rest of a binary file is
// not looked at.
std::vector<TLinia> Linie(const QByteArray& bajty) {
  std::vector<TLinia> linie;
  // What spreadsheets save as "Unicode text": every other byte a zero.
  if (bajty.startsWith("\xFF\xFE") || bajty.startsWith("\xFE\xFF"))
    return {{1,
             {},
             QStringLiteral("Plik jest zapisany w kodowaniu UTF-16: zapisz go jako UTF-8 (w "
                            "arkuszu: CSV UTF-8).")}};
  // The mark is skipped only at the very start; anywhere else its bytes stay in the line's text.
  qsizetype poczatek = bajty.startsWith("\xEF\xBB\xBF") ? 3 : 0; // the byte order mark
  int nr = 0;
  while (poczatek < bajty.size()) {
    qsizetype koniec = poczatek;
    // Both CR and LF end a line; a CR followed by LF is merged into one break further down.
    while (koniec < bajty.size() && bajty[koniec] != '\n' && bajty[koniec] != '\r')
      ++koniec;
    TLinia l;
    l.Nr = ++nr;
    const QByteArrayView linia(bajty.constData() + poczatek, koniec - poczatek);
    // The length check comes first, so an over-long line is neither searched for zero bytes nor
    // decoded.
    if (linia.size() > NajdluzszyWiersz) {
      l.Blad = QStringLiteral("Wiersz ma %1 bajtów, więcej niż %2: to nie jest rekord danych "
                              "urodzenia.")
                   .arg(linia.size())
                   .arg(NajdluzszyWiersz);
    } else if (std::memchr(linia.data(), 0, static_cast<std::size_t>(linia.size()))) {
      l.Blad = QStringLiteral("Wiersz zawiera bajty zerowe: to plik binarny, nie tekstowy. "
                              "Dalsza część pliku pominięta.");
      // The zero-byte line is kept as a record of the fault, and the scan stops here, so nothing
      // after it is reported.
      linie.push_back(std::move(l));
      break;
    } else {
      // A fresh stateless decoder for each line keeps an error in one line from marking the next.
      QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
      l.Tekst = utf8(linia);
      // The text stays (with replacement characters) so the record's kind
      // can still be told.
      if (utf8.hasError()) {
        l.Blad = QStringLiteral("Wiersz nie jest zapisany w kodowaniu UTF-8 (może w Windows-1250 "
                                "albo ISO-8859-2): zapisz plik jako UTF-8.");
      }
    }
    linie.push_back(std::move(l));
    // For "a\r\nb" the scan stops at the CR (index 1), steps over the LF to index 2 and resumes at
    // 3, giving two lines. A final line break adds no empty line, because the loop ends once
    // `poczatek` reaches the size.
    if (koniec < bajty.size() && bajty[koniec] == '\r' && koniec + 1 < bajty.size() &&
        bajty[koniec + 1] == '\n')
      ++koniec;
    poczatek = koniec + 1;
  }
  return linie;
}

bool CzyPolska(const QString& panstwo) {
  // An empty or missing country counts as Poland, so records that give no country are placed as
  // Polish.
  const QString p = panstwo.trimmed().toCaseFolded();
  return p.isEmpty() || p == NazwaPolski.toCaseFolded() || p == u"pl" || p == u"pol" ||
         p == u"poland";
}

void UstawPanstwo(TRekordZPliku& r, const QString& panstwo) {
  r.Panstwo = panstwo.trimmed();
  r.Miejsce.Rodzaj = CzyPolska(r.Panstwo) ? RodzajPolski : RodzajZagraniczny;
}

// "12:30", "9:05", "12:30:15" (seconds dropped); nothing for other text.
std::optional<obliczenia::TCzasZegarowy> CzasZTekstu(const QString& tekst) {
  // The seconds group is matched so that "12:30:15" is accepted, but only hours and minutes are
  // read from it.
  static const QRegularExpression wzor(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
  const auto m = wzor.match(tekst.trimmed());
  if (!m.hasMatch())
    return std::nullopt;
  return obliczenia::TCzasZegarowy{m.captured(1).toInt(), m.captured(2).toInt()};
}

QString Cytat(const QString& tekst) {
  // Only the first 40 characters are quoted, which keeps a message short when a field holds a
  // whole garbled line.
  return QStringLiteral("„%1”").arg(tekst.left(40));
}

// The time field: unknown when "*" or empty.
void UstawCzas(TRekordZPliku& r, const QString& tekst) {
  const QString t = tekst.trimmed();
  // An empty or "*" field returns early and leaves `Czas` as it was, so the time stays unknown and
  // no error is set.
  if (t.isEmpty() || t == u"*")
    return;
  r.Osoba.Czas = CzasZTekstu(t);
  if (!r.Osoba.Czas)
    r.Blad = QStringLiteral("Nieprawidłowa godzina urodzenia %1: oczekiwana GG:MM.").arg(Cytat(t));
}

// ---- The exchange format --------------------------------------------------

// "50n04", "19e56", "74W00", "48n24'30" (seconds rounded); the letters give
// the sign: north and east positive.
std::optional<std::int32_t> KatAaf(const QString& tekst, QChar dodatnia, QChar ujemna) {
  // The result is in minutes of arc. For "48n24'30" it is 48*60 + 24 + lround(30/60) = 2880 + 24 +
  // 1 = 2905, since lround takes 0.5 away from zero.
  static const QRegularExpression wzor(
      QStringLiteral("^(\\d{1,3})([a-z])(\\d{1,2})(?:['′:](\\d{1,2}(?:\\.\\d*)?)\"?)?$"),
      QRegularExpression::CaseInsensitiveOption);
  const auto m = wzor.match(tekst.trimmed());
  if (!m.hasMatch())
    return std::nullopt;
  // Any single letter passes the pattern; only the two letters passed in are accepted here, so
  // "50e04" is refused as a latitude.
  const QChar litera = m.captured(2).at(0).toLower();
  if (litera != dodatnia && litera != ujemna)
    return std::nullopt;
  const int minuty = m.captured(3).toInt();
  if (minuty > 59)
    return std::nullopt;
  const double sekundy = m.captured(4).isEmpty() ? 0.0 : m.captured(4).toDouble();
  const auto wartosc =
      static_cast<std::int32_t>(m.captured(1).toInt() * 60 + minuty + std::lround(sekundy / 60));
  // With 'e' positive, "19e56" gives 1196 and "74W00" (lower-cased to 'w') gives -4440.
  return litera == dodatnia ? wartosc : -wartosc;
}

// "1he00", "5hw00", "1hE24": east positive, minutes.
std::optional<std::int32_t> StrefaAaf(const QString& tekst) {
  static const QRegularExpression wzor(QStringLiteral("^(\\d{1,2})h([ew])(\\d{2})$"),
                                       QRegularExpression::CaseInsensitiveOption);
  const auto m = wzor.match(tekst.trimmed());
  if (!m.hasMatch() || m.captured(3).toInt() > 59)
    return std::nullopt;
  // "5hw00" gives 5*60 + 0 = 300, returned as -300 because it is west; "1he00" gives 60.
  const int minuty = m.captured(1).toInt() * 60 + m.captured(3).toInt();
  return m.captured(2).toLower() == u"e" ? minuty : -minuty;
}

// The fields of a "#A93:" or "#B93:" line; too few of them: the reason set.
std::optional<QStringList> Pola(TRekordZPliku& r, const QString& tresc, const QString& wiersz,
                                qsizetype najmniej, const QString& jakie) {
  // A plain comma split with no quoting, so extra fields are kept; `CzytajA` relies on that for
  // names that contain commas.
  QStringList p = tresc.split(u',');
  if (p.size() >= najmniej)
    return p;
  r.Blad = QStringLiteral("Wiersz %1 ma za mało pól (%2 z %3): %4.")
               .arg(wiersz)
               .arg(p.size())
               .arg(najmniej)
               .arg(jakie);
  return std::nullopt;
}

void CzytajA(TRekordZPliku& r, const QString& tresc) {
  const auto pola = Pola(r, tresc, QStringLiteral("#A93"), 7,
                         QStringLiteral("nazwisko, imię, płeć, data, godzina, miejscowość, "
                                        "państwo"));
  if (!pola)
    return;
  const QStringList& p = *pola;
  // Field 2 (sex) is not read.
  r.Osoba.Nazwisko = p[0].trimmed();
  r.Osoba.Imie = p[1].trimmed();
  if (r.Osoba.Imie == u"*")
    r.Osoba.Imie.clear();
  static const QRegularExpression data(
      QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{1,4})([gj]?)$"),
      QRegularExpression::CaseInsensitiveOption);
  const auto m = data.match(p[3].trimmed());
  if (!m.hasMatch()) {
    r.Blad = QStringLiteral("Nieprawidłowa data urodzenia %1: oczekiwana D.M.RRRR.")
                 .arg(Cytat(p[3].trimmed()));
    return;
  }
  // The optional 'g' suffix is accepted silently; a 'j' suffix refuses the record.
  if (m.captured(4).toLower() == u"j") {
    r.Blad = QStringLiteral("Data %1 jest w kalendarzu juliańskim: kartoteka przyjmuje daty "
                            "kalendarza gregoriańskiego.")
                 .arg(Cytat(p[3].trimmed()));
    return;
  }
  // The date is stored as year, month, day, the reverse of the file's D.M.YYYY order.
  r.Osoba.Data = {m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()};
  UstawCzas(r, p[4]);
  // A name or a country with a comma in it spread over more fields.
  r.Miejsce.Nazwa = p.mid(5, p.size() - 6).join(u',').trimmed();
  UstawPanstwo(r, p.last());
}

void CzytajB(TRekordZPliku& r, const QString& tresc) {
  // The last field, summer time, may be left out.
  const auto pola = Pola(r, tresc, QStringLiteral("#B93"), 4,
                         QStringLiteral("dzień juliański, szerokość, długość, strefa"));
  if (!pola)
    return;
  const QStringList& p = *pola;
  const auto szer = KatAaf(p[1], u'n', u's');
  const auto dlug = KatAaf(p[2], u'e', u'w');
  if (!szer || !dlug) {
    r.Blad = QStringLiteral("Nieprawidłowe współrzędne %1, %2: oczekiwane np. 50n04, 19e56.")
                 .arg(Cytat(p[1].trimmed()), Cytat(p[2].trimmed()));
    return;
  }
  r.Miejsce.Szerokosc = *szer;
  // "19e56" becomes 1196 and is stored as -1196.
  r.Miejsce.Dlugosc = -*dlug; // the store keeps longitude west positive
  const QString strefa = p[3].trimmed();
  if (strefa != u"*" && !strefa.isEmpty()) {
    const auto minuty = StrefaAaf(strefa);
    if (!minuty) {
      r.Blad = QStringLiteral("Nieprawidłowa strefa czasowa %1: oczekiwana np. 1he00 albo 5hw00.")
                   .arg(Cytat(strefa));
      return;
    }
    // The last field: hours of summer time the zone leaves out.
    bool ok = false;
    // A missing or non-numeric summer-time field leaves `ok` false, so nothing is added. Zone
    // "1he00" with summer time "1" gives 60 + 60 = 120 minutes.
    const double lato = p.size() > 4 ? p[4].trimmed().toDouble(&ok) : 0.0;
    r.Osoba.PrzesGMT = *minuty + (ok ? static_cast<std::int32_t>(std::lround(lato * 60)) : 0);
    return;
  }
  // No zone: the Julian day and the clock time tell the offset.
  bool ok = false;
  const double jd = p[0].trimmed().toDouble(&ok);
  if (ok && r.Osoba.Czas && r.Blad.isEmpty()) {
    // This is the Julian day's distance past local midnight of the birth date, in minutes of
    // universal time. A difference of 0.5 day gives ut = 720; a local clock of 14:00 (840) then
    // yields an offset of 840 - 720 = 120.
    const double ut =
        (jd - JDEpokiDni - static_cast<double>(obliczenia::DniOdEpoki(r.Osoba.Data))) * 1440.0;
    const int lokalny = r.Osoba.Czas->Godzina * 60 + r.Osoba.Czas->Minuta;
    // With no parsable Julian day or no known time, `PrzesGMT` keeps its default value.
    r.Osoba.PrzesGMT = static_cast<std::int32_t>(std::lround(lokalny - ut));
  }
}

std::vector<TRekordZPliku> RekordyAaf(const std::vector<TLinia>& linie) {
  std::vector<TRekordZPliku> rekordy;
  // Holds at most one record that has its "#A93:" line but is still waiting for its "#B93:" line.
  std::optional<TRekordZPliku> otwarty; // after "#A93:", waiting for its "#B93:"
  // Closes the open record as broken and pushes it, so every "#A93:" line yields exactly one
  // record.
  const auto urwany = [&] {
    otwarty->Blad = QStringLiteral("Rekord urwany: po wierszu #A93 nie ma wiersza #B93.");
    rekordy.push_back(std::move(*otwarty));
    otwarty.reset();
  };
  for (const TLinia& l : linie) {
    const QString t = l.Tekst.trimmed();
    // A damaged line first closes any open record, so a "#B93:" cannot pair with an "#A93:" across
    // it.
    if (!l.Blad.isEmpty()) {
      if (otwarty)
        urwany();
      // A damaged "#A93:" still takes its "#B93:" with it.
      if (t.startsWith(u"#A93:", Qt::CaseInsensitive))
        otwarty = TRekordZPliku{l.Nr, {}, {}, {}, l.Blad};
      else
        rekordy.push_back({l.Nr, {}, {}, {}, l.Blad});
      continue;
    }
    if (t.startsWith(u"#A93:", Qt::CaseInsensitive)) {
      if (otwarty)
        urwany();
      otwarty = TRekordZPliku{l.Nr, {}, {}, {}, {}};
      CzytajA(*otwarty, t.mid(5));
    } else if (t.startsWith(u"#B93:", Qt::CaseInsensitive)) {
      if (!otwarty) {
        rekordy.push_back(
            {l.Nr, {}, {}, {}, QStringLiteral("Wiersz #B93 bez poprzedzającego go wiersza #A93.")});
        continue;
      }
      // An open record that already failed (bad "#A93:" fields or a damaged line) still takes its
      // "#B93:" line, so that line is not reported a second time, but the line is not parsed.
      if (otwarty->Blad.isEmpty())
        CzytajB(*otwarty, t.mid(5));
      rekordy.push_back(std::move(*otwarty));
      otwarty.reset();
    } else if (!t.isEmpty() && !t.startsWith(u'#')) {
      // Other "#…" lines are the comments and extra records other programs write.
      if (otwarty)
        urwany();
      // Blank lines and other "#" lines fall through without closing the open record, so an
      // "#A93:"/"#B93:" pair may be separated by them.
      rekordy.push_back({l.Nr,
                         {},
                         {},
                         {},
                         QStringLiteral("Wiersz nie jest rekordem formatu wymiany (#A93 albo "
                                        "#B93): %1.")
                             .arg(Cytat(t))});
    }
  }
  if (otwarty)
    urwany();
  return rekordy;
}

// ---- CSV ----------------------------------------------------------------

enum class TKolumna {
  // Columns are matched by header name, not position, so their order in the file is free; this
  // enum's order means nothing.
  Imie,
  Nazwisko,
  Data,
  Czas,
  Miejscowosc,
  Panstwo,
  Dlugosc,
  Szerokosc,
  Przesuniecie,
  Obszar,
  Uwagi
};

// One row of fields (RFC 4180: quotes, doubled quotes, line breaks inside
// quotes) from the line at `i` on; `i` is left past it. Empty: the quote is
// never closed.
std::optional<QStringList> WierszCsv(const std::vector<TLinia>& linie, std::size_t& i,
                                     QChar separator) {
  QStringList pola;
  QString pole;
  bool wCudzyslowie = false;
  // The loop runs on to further lines only while a quoted field is still open. For the lines
  // `a,"b` and `c",d` it returns a, "b\nc" and d, with `i` moved on by two.
  for (; i < linie.size(); ++i) {
    const QString& t = linie[i].Tekst;
    for (qsizetype k = 0; k < t.size(); ++k) {
      const QChar z = t[k];
      if (wCudzyslowie) {
        if (z == u'"' && k + 1 < t.size() && t[k + 1] == u'"') {
          pole += u'"';
          ++k;
        } else if (z == u'"') {
          wCudzyslowie = false;
        } else {
          pole += z;
        }
      } else if (z == u'"') {
        wCudzyslowie = true;
      } else if (z == separator) {
        pola << pole;
        pole.clear();
      } else {
        pole += z;
      }
    }
    if (!wCudzyslowie) {
      ++i;
      pola << pole;
      return pola;
    }
    // The next line is damaged, so the loop stops; `i` then points at that line, and the caller
    // reports it as a record of its own.
    if (i + 1 < linie.size() && !linie[i + 1].Blad.isEmpty())
      break; // a damaged line inside a quoted field ends the record
    pole += u'\n';
  }
  // At the end of the file this makes `i` one past the size, which still ends both callers' loops.
  ++i;
  return std::nullopt;
}

std::optional<double> LiczbaCsv(QString tekst, QChar separator) {
  tekst = tekst.trimmed();
  // Only with semicolons can a comma be a decimal comma: "19,94" becomes 19.94. In a
  // comma-separated file a decimal comma would already have split the field.
  if (separator == u';')
    tekst.replace(u',', u'.'); // a Polish spreadsheet's decimal comma
  bool ok = false;
  const double w = tekst.toDouble(&ok);
  // Text that converts to infinity or NaN is refused like text that is not a number.
  return ok && std::isfinite(w) ? std::optional(w) : std::nullopt;
}

// "1990-05-17", or "17.05.1990" as Polish spreadsheets show dates.
std::optional<obliczenia::TDataKalendarzowa> DataCsv(const QString& tekst) {
  static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
  static const QRegularExpression polska(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
  // The ISO form is tried before the dotted one, and both are stored as year, month, day.
  if (const auto m = iso.match(tekst.trimmed()); m.hasMatch())
    return obliczenia::TDataKalendarzowa{m.captured(1).toInt(), m.captured(2).toInt(),
                                         m.captured(3).toInt()};
  if (const auto m = polska.match(tekst.trimmed()); m.hasMatch())
    return obliczenia::TDataKalendarzowa{m.captured(3).toInt(), m.captured(2).toInt(),
                                         m.captured(1).toInt()};
  return std::nullopt;
}

void CzytajWierszCsv(TRekordZPliku& r, const QStringList& pola,
                     const std::vector<std::optional<TKolumna>>& kolumny, QChar separator) {
  // The field count must match the header exactly; a row with one field too many is refused as a
  // whole, not cut short.
  if (pola.size() != static_cast<qsizetype>(kolumny.size())) {
    r.Blad = QStringLiteral("Liczba pól rekordu (%1) nie zgadza się z liczbą kolumn nagłówka "
                            "(%2): wiersz urwany albo rozdzielony innym znakiem.")
                 .arg(pola.size())
                 .arg(kolumny.size());
    return;
  }
  std::optional<double> dlugosc, szerokosc;
  // The loop stops at the first field error, including one set by `UstawCzas`, so each record
  // reports just one reason.
  for (std::size_t k = 0; k < kolumny.size() && r.Blad.isEmpty(); ++k) {
    if (!kolumny[k])
      continue;
    const QString& p = pola[static_cast<qsizetype>(k)];
    switch (*kolumny[k]) {
    case TKolumna::Imie:
      r.Osoba.Imie = p.trimmed();
      break;
    case TKolumna::Nazwisko:
      r.Osoba.Nazwisko = p.trimmed();
      break;
    case TKolumna::Data:
      if (const auto d = DataCsv(p))
        r.Osoba.Data = *d;
      else
        r.Blad = QStringLiteral("Nieprawidłowa data urodzenia %1: oczekiwana RRRR-MM-DD.")
                     .arg(Cytat(p.trimmed()));
      break;
    case TKolumna::Czas:
      UstawCzas(r, p);
      break;
    case TKolumna::Miejscowosc:
      r.Miejsce.Nazwa = p.trimmed();
      break;
    case TKolumna::Panstwo:
      UstawPanstwo(r, p);
      break;
    case TKolumna::Dlugosc:
    case TKolumna::Szerokosc: {
      const auto w = LiczbaCsv(p, separator);
      if (!w) {
        r.Blad = QStringLiteral("Nieprawidłowa %1 geograficzna %2: oczekiwane stopnie "
                                "dziesiętne.")
                     .arg(*kolumny[k] == TKolumna::Dlugosc ? QStringLiteral("długość")
                                                           : QStringLiteral("szerokość"),
                          Cytat(p));
        break;
      }
      (*kolumny[k] == TKolumna::Dlugosc ? dlugosc : szerokosc) = w;
      break;
    }
    case TKolumna::Przesuniecie:
      if (p.trimmed().isEmpty())
        break;
      // The offset field is in whole minutes of time. Any finite magnitude below 1e6 is accepted
      // and rounded, so "60,4" with semicolons becomes 60.
      if (const auto w = LiczbaCsv(p, separator); w && std::abs(*w) < 1e6)
        r.Osoba.PrzesGMT = static_cast<std::int32_t>(std::lround(*w));
      else
        r.Blad =
            QStringLiteral("Nieprawidłowe przesunięcie %1: oczekiwana liczba minut.").arg(Cytat(p));
      break;
    case TKolumna::Obszar: // the offset is stored; the area only explains it
    case TKolumna::Uwagi:  // the card index keeps no notes
      break;
    }
  }
  if (!r.Blad.isEmpty())
    return;
  // Both coordinates must be present, and neither may exceed 1e4 in magnitude, before they are
  // multiplied into minutes.
  if (!dlugosc || !szerokosc || std::abs(*dlugosc) > 1e4 || std::abs(*szerokosc) > 1e4) {
    r.Blad = QStringLiteral("Brak współrzędnych miejsca urodzenia (długość i szerokość).");
    return;
  }
  // East positive in the file, west positive in the store.
  r.Miejsce.Dlugosc = -static_cast<std::int32_t>(std::lround(*dlugosc * 60));
  r.Miejsce.Szerokosc = static_cast<std::int32_t>(std::lround(*szerokosc * 60));
}

std::vector<TRekordZPliku> RekordyCsv(const std::vector<TLinia>& linie) {
  std::vector<TRekordZPliku> rekordy;
  std::size_t i = 0;
  // Leading blank lines are skipped; a damaged line stops the skip and is taken as the header, and
  // its fault is then reported.
  while (i < linie.size() && linie[i].Blad.isEmpty() && linie[i].Tekst.trimmed().isEmpty())
    ++i;
  if (i >= linie.size())
    return {{1, {}, {}, {}, QStringLiteral("Plik jest pusty: nie ma w nim wiersza nagłówka.")}};
  const TLinia& pierwsza = linie[i];
  const QString naglowek = pierwsza.Tekst;
  // The separator is chosen from the header alone: "nazwisko;imie;data;miejscowosc" has three
  // semicolons and no commas, so ';' is used. A tie, including no separators at all, picks ','.
  const QChar separator = naglowek.count(u';') > naglowek.count(u',') ? u';' : u',';
  static const std::pair<const char*, TKolumna> nazwy[] = {{"imie", TKolumna::Imie},
                                                           {"nazwisko", TKolumna::Nazwisko},
                                                           {"data", TKolumna::Data},
                                                           {"czas", TKolumna::Czas},
                                                           {"miejscowosc", TKolumna::Miejscowosc},
                                                           {"panstwo", TKolumna::Panstwo},
                                                           {"dlugosc", TKolumna::Dlugosc},
                                                           {"szerokosc", TKolumna::Szerokosc},
                                                           {"przesuniecie", TKolumna::Przesuniecie},
                                                           {"obszar", TKolumna::Obszar},
                                                           {"uwagi", TKolumna::Uwagi}};
  std::vector<std::optional<TKolumna>> kolumny;
  std::size_t j = i;
  const auto polaNaglowka = WierszCsv(linie, j, separator);
  int znane = 0;
  bool saKonieczne[3] = {false, false, false};
  // An unclosed quote in the header leaves no fields and no columns, so the required columns are
  // missing and the whole file is refused.
  for (const QString& p : polaNaglowka.value_or(QStringList{})) {
    std::optional<TKolumna> k;
    // Names are compared trimmed and lower-cased against ASCII spellings; a repeated name maps
    // both columns, and the later column's value wins in `CzytajWierszCsv`.
    for (const auto& [nazwa, kolumna] : nazwy)
      if (p.trimmed().toLower() == QLatin1String(nazwa))
        k = kolumna;
    if (k) {
      ++znane;
      saKonieczne[0] |= *k == TKolumna::Nazwisko;
      saKonieczne[1] |= *k == TKolumna::Data;
      saKonieczne[2] |= *k == TKolumna::Miejscowosc;
    }
    kolumny.push_back(k);
  }
  // A header that fails yields a single record for the whole file, and no data row is read.
  if (!pierwsza.Blad.isEmpty() || !saKonieczne[0] || !saKonieczne[1] || !saKonieczne[2] ||
      znane < 3)
    return {{pierwsza.Nr,
             {},
             {},
             {},
             pierwsza.Blad.isEmpty()
                 ? QStringLiteral("Pierwszy wiersz nie jest nagłówkiem kolumn: oczekiwany %1.")
                       .arg(NaglowekCsv)
                 : pierwsza.Blad}};
  // `j` is past every line the header used, including lines inside its quotes.
  i = j;
  while (i < linie.size()) {
    const TLinia& l = linie[i];
    // Each damaged line becomes one error record; a record spanning several lines is cut at a
    // damaged line by `WierszCsv`.
    if (!l.Blad.isEmpty()) {
      rekordy.push_back({l.Nr, {}, {}, {}, l.Blad});
      ++i;
      continue;
    }
    if (l.Tekst.trimmed().isEmpty()) {
      ++i;
      continue;
    }
    // The record keeps the number of its first line even when quoted line breaks carry it over
    // more lines.
    TRekordZPliku r{l.Nr, {}, {}, {}, {}};
    const auto pola = WierszCsv(linie, i, separator);
    if (!pola)
      r.Blad = QStringLiteral("Rekord urwany: cudzysłów otwarty w tym wierszu nie został "
                              "zamknięty do końca pliku.");
    else
      CzytajWierszCsv(r, *pola, kolumny, separator);
    rekordy.push_back(std::move(r));
  }
  return rekordy;
}

} // namespace

std::vector<TRekordZPliku> RekordyZTekstu(const QByteArray& tekst, TFormatEksportu format) {
  const std::vector<TLinia> linie = Linie(tekst);
  // Any format other than the exchange format is read as CSV.
  return format == TFormatEksportu::Aaf ? RekordyAaf(linie) : RekordyCsv(linie);
}

std::optional<TFormatEksportu> FormatImportu(const QString& sciezka, const QByteArray& poczatek) {
  // An answer from the extension settles the format before the content is looked at.
  if (const auto f = FormatZRozszerzenia(sciezka))
    return f;
  // Only the first 4096 bytes are inspected, with a leading byte order mark removed and
  // surrounding whitespace trimmed.
  QByteArray p = poczatek.left(4096);
  if (p.startsWith("\xEF\xBB\xBF"))
    p = p.mid(3);
  p = p.trimmed();
  if (p.startsWith("#"))
    return TFormatEksportu::Aaf;
  // "nazwisko" may appear anywhere in those bytes and in any ASCII case, not just in the first
  // line.
  if (p.toLower().contains("nazwisko"))
    return TFormatEksportu::Csv;
  return std::nullopt;
}

TWynik<std::vector<TRekordZPliku>> CzytajPlikImportu(const QString& sciezka,
                                                     std::optional<TFormatEksportu> format) {
  const QString nazwa = QDir::toNativeSeparators(sciezka);
  QFile plik(sciezka);
  // A folder is checked before opening, so it gets its own message rather than the open error.
  if (QFileInfo(sciezka).isDir())
    return BladKartoteki(TRodzajBledu::BladPliku,
                         QStringLiteral("„%1” to folder, nie plik do importu.").arg(nazwa));
  if (!plik.open(QIODevice::ReadOnly))
    return BladKartoteki(TRodzajBledu::BladPliku,
                         QStringLiteral("Nie można otworzyć pliku „%1”: %2.")
                             .arg(nazwa, QString::fromStdString(kosmotyp::PrzyczynaBledu(
                                             plik.errorString().toStdString()))));
  if (plik.size() > NajwiekszyPlikImportu)
    return BladKartoteki(TRodzajBledu::BladPliku,
                         QStringLiteral("Plik „%1” ma ponad %2 MB: to nie jest plik z danymi "
                                        "urodzenia.")
                             .arg(nazwa)
                             .arg(NajwiekszyPlikImportu / (1024 * 1024)));
  // Reading at most one byte past the cap and checking again refuses a file that yields more than
  // its reported size, without reading all of it.
  const QByteArray bajty = plik.read(NajwiekszyPlikImportu + 1);
  if (bajty.size() > NajwiekszyPlikImportu)
    return BladKartoteki(TRodzajBledu::BladPliku,
                         QStringLiteral("Plik „%1” jest za duży do importu.").arg(nazwa));
  // A format passed by the caller is used as given; the content is not checked against it.
  if (!format)
    format = FormatImportu(sciezka, bajty);
  if (!format)
    return BladKartoteki(TRodzajBledu::BledneDane,
                         QStringLiteral("Nie wiadomo, w jakim formacie jest plik „%1”: nadaj mu "
                                        "rozszerzenie .aaf albo .csv.")
                             .arg(nazwa));
  // From here on, faults in the content come back as per-record reasons, never as an error for the
  // call.
  return RekordyZTekstu(bajty, *format);
}

} // namespace kartoteka

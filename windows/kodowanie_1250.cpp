#include "kodowanie_1250.h"

#include <QList>

#include <array>

namespace interpretacja {

namespace {

// Bytes 0x80..0xFF; 0 where the code page leaves the byte unassigned.
constexpr std::array<char16_t, 128> GornaPolowa{
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// "U+0416 „Ж”": the code and, when it can be shown, the character itself.
QString OpisZnaku(char32_t kod) {
  QString opis = QStringLiteral("U+%1").arg(uint(kod), 4, 16, QChar('0')).toUpper();
  const QString znak = QString::fromUcs4(&kod, 1);
  if (QChar::isPrint(kod))
    opis += QStringLiteral(" „") + znak + QStringLiteral("”");
  return opis;
}

// The line of `tekst` around position `i`, at most about 60 characters.
QString WierszWokol(const QString& tekst, qsizetype i) {
  constexpr qsizetype Zasieg = 30;
  qsizetype poczatek = tekst.lastIndexOf(QLatin1Char('\n'), i) + 1;
  qsizetype koniec = tekst.indexOf(QLatin1Char('\n'), i);
  if (koniec < 0)
    koniec = tekst.size();
  QString wiersz;
  if (i - poczatek > Zasieg) {
    poczatek = i - Zasieg;
    wiersz += QStringLiteral("…");
  }
  const bool ucieta = koniec - i > Zasieg;
  wiersz += tekst.mid(poczatek, (ucieta ? i + Zasieg : koniec) - poczatek).trimmed();
  if (ucieta)
    wiersz += QStringLiteral("…");
  return wiersz;
}

} // namespace

kosmotyp::TWynik<QByteArray> KodujCp1250(const QString& tekst, const QString& ktoryTekst) {
  QByteArray bajty;
  bajty.reserve(tekst.size());
  for (qsizetype i = 0; i < tekst.size(); ++i) {
    char32_t kod = tekst[i].unicode();
    const qsizetype poczatekZnaku = i;
    if (tekst[i].isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate()) {
      kod = QChar::surrogateToUcs4(tekst[i], tekst[i + 1]);
      ++i;
    }
    if (kod < 0x80) {
      bajty.append(char(kod));
      continue;
    }
    int bajt = -1;
    for (int j = 0; j < 128; ++j)
      if (GornaPolowa[std::size_t(j)] != 0 && GornaPolowa[std::size_t(j)] == kod) {
        bajt = 0x80 + j;
        break;
      }
    if (bajt < 0) {
      // Each piece substituted on its own: the quoted text may hold "%1".
      const QString wiersz = WierszWokol(tekst, poczatekZnaku);
      const QString gdzie =
          ktoryTekst.isEmpty() ? QStringLiteral("Popraw tekst, w którym występuje: „") + wiersz +
                                     QStringLiteral("”.")
                               : QStringLiteral("Występuje ") + ktoryTekst + QStringLiteral(": „") +
                                     wiersz + QStringLiteral("”; popraw ten tekst.");
      return kosmotyp::Blad(kosmotyp::TRodzajBledu::BledneDane,
                            (QStringLiteral("Znaku %1 nie można zapisać w pliku tekstowym (strona "
                                            "kodowa 1250 go nie zawiera). ")
                                 .arg(OpisZnaku(kod)) +
                             gdzie)
                                .toStdString());
    }
    bajty.append(char(bajt));
  }
  return bajty;
}

kosmotyp::TWynik<QByteArray>
KodujCzesciCp1250(std::initializer_list<std::pair<QString, QString>> czesci) {
  QByteArray bajty;
  for (const auto& [tekst, ktory] : czesci) {
    auto czesc = KodujCp1250(tekst, ktory);
    if (!czesc)
      return czesc;
    bajty += *czesc;
  }
  return bajty;
}

QString DekodujCp1250(const QByteArray& bajty) {
  QString tekst;
  tekst.reserve(bajty.size());
  for (const char c : bajty) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80)
      tekst += QChar(b);
    else if (GornaPolowa[b - 0x80] != 0)
      tekst += QChar(GornaPolowa[b - 0x80]);
    else
      tekst += QChar::ReplacementCharacter;
  }
  return tekst;
}

} // namespace interpretacja

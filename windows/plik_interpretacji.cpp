#include "plik_interpretacji.h"

#include "kodowanie_1250.h"
#include "teksty_opisow.h"

#include <QDir>
#include <QSaveFile>

namespace interpretacja {

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString Podwojone(const QString& czesc) {
  return PodwojCRLF(LFCRnaCRLF(czesc));
}

kosmotyp::TStatus BladZapisu(const QString& sciezka, const QString& powod) {
  return kosmotyp::Blad(kosmotyp::TRodzajBledu::BladPliku,
                        QStringLiteral("Nie udało się zapisać pliku „%1”: %2. Wcześniejszy plik o "
                                       "tej nazwie, jeśli był, pozostał bez zmian.")
                            .arg(QDir::toNativeSeparators(sciezka), powod)
                            .toStdString());
}

// The text is put together with CR LF line ends; in UTF-8 every line ends
// in LF alone (a stray CR of a description too).
kosmotyp::TWynik<QByteArray> Koduj(QString tekst, TKodowaniePliku kodowanie) {
  if (kodowanie == TKodowaniePliku::Cp1250)
    return KodujCp1250(tekst);
  return tekst.replace(CRLF, QStringLiteral("\n")).replace(QChar('\r'), QChar('\n')).toUtf8();
}

} // namespace

kosmotyp::TWynik<QByteArray> TekstPlikuInterpretacji(const wydruki::TDaneWydrukInterpret& d,
                                                     TKodowaniePliku kodowanie) {
  return Koduj(d.Nazwa + QStringLiteral("    ") + d.Miejsce + QStringLiteral("    ") + d.DataCzas +
                   CRLF + CRLF + Podwojone(d.OpisPlanet) + LFCRnaCRLF(d.OpisAspektow),
               kodowanie);
}

kosmotyp::TWynik<QByteArray>
TekstPlikuInterpretacjiPorown(const wydruki::TDaneWydrukPorownInterpret& d,
                              TKodowaniePliku kodowanie) {
  return Koduj(QStringLiteral("OSOBA A - ") + Obetnij100(d.LiniaA) + CRLF +
                   QStringLiteral("OSOBA B - ") + Obetnij100(d.LiniaB) + CRLF + CRLF +
                   Podwojone(d.OpisPlanet) + Podwojone(d.OpisAspektow),
               kodowanie);
}

kosmotyp::TStatus ZapiszPlik(const QString& sciezka, const QByteArray& bajty) {
  QSaveFile plik(sciezka);
  if (!plik.open(QIODevice::WriteOnly))
    return BladZapisu(sciezka, plik.errorString());
  if (plik.write(bajty) != bajty.size()) {
    const QString powod = plik.errorString();
    plik.cancelWriting();
    return BladZapisu(sciezka, powod);
  }
  if (!plik.commit())
    return BladZapisu(sciezka, plik.errorString());
  return {};
}

kosmotyp::TStatus ZapiszInterpretacje(const QString& sciezka,
                                      const wydruki::TDaneWydrukInterpret& d,
                                      TKodowaniePliku kodowanie) {
  const auto bajty = TekstPlikuInterpretacji(d, kodowanie);
  if (!bajty)
    return bajty.Blad();
  return ZapiszPlik(sciezka, *bajty);
}

kosmotyp::TStatus ZapiszInterpretacjePorown(const QString& sciezka,
                                            const wydruki::TDaneWydrukPorownInterpret& d,
                                            TKodowaniePliku kodowanie) {
  const auto bajty = TekstPlikuInterpretacjiPorown(d, kodowanie);
  if (!bajty)
    return bajty.Blad();
  return ZapiszPlik(sciezka, *bajty);
}

} // namespace interpretacja

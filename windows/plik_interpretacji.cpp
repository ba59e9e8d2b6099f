#include "plik_interpretacji.h"

#include "kodowanie_1250.h"
#include "przyczyna_bledu.h"
#include "teksty_opisow.h"

#include <QDir>
#include <QSaveFile>

namespace interpretacja {

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString Podwojone(const QString& czesc) {
  return PodwojCRLF(LFCRnaCRLF(czesc));
}

// The file's error in Polish (the system's text kept for uncommon ones).
QString Przyczyna(const QFileDevice& plik) {
  return QString::fromStdString(kosmotyp::PrzyczynaBledu(plik.errorString().toStdString()));
}

kosmotyp::TStatus BladZapisu(const QString& sciezka, const QString& powod) {
  return kosmotyp::Blad(kosmotyp::TRodzajBledu::BladPliku,
                        QStringLiteral("Nie udało się zapisać pliku „%1”: %2. Wcześniejszy plik o "
                                       "tej nazwie, jeśli był, pozostał bez zmian.")
                            .arg(QDir::toNativeSeparators(sciezka), powod)
                            .toStdString());
}

} // namespace

kosmotyp::TWynik<QByteArray> TekstPlikuInterpretacji(const wydruki::TDaneWydrukInterpret& d) {
  return KodujCp1250(d.Nazwa + QStringLiteral("    ") + d.Miejsce + QStringLiteral("    ") +
                     d.DataCzas + CRLF + CRLF + Podwojone(d.OpisPlanet) +
                     LFCRnaCRLF(d.OpisAspektow));
}

kosmotyp::TWynik<QByteArray>
TekstPlikuInterpretacjiPorown(const wydruki::TDaneWydrukPorownInterpret& d) {
  return KodujCp1250(QStringLiteral("OSOBA A - ") + d.LiniaA + CRLF + QStringLiteral("OSOBA B - ") +
                     d.LiniaB + CRLF + CRLF + Podwojone(d.OpisPlanet) + Podwojone(d.OpisAspektow));
}

kosmotyp::TStatus ZapiszPlik(const QString& sciezka, const QByteArray& bajty) {
  QSaveFile plik(sciezka);
  if (!plik.open(QIODevice::WriteOnly))
    return BladZapisu(sciezka, Przyczyna(plik));
  if (plik.write(bajty) != bajty.size()) {
    const QString powod = Przyczyna(plik);
    plik.cancelWriting();
    return BladZapisu(sciezka, powod);
  }
  if (!plik.commit())
    return BladZapisu(sciezka, Przyczyna(plik));
  return {};
}

kosmotyp::TStatus ZapiszInterpretacje(const QString& sciezka,
                                      const wydruki::TDaneWydrukInterpret& d) {
  const auto bajty = TekstPlikuInterpretacji(d);
  if (!bajty)
    return bajty.Blad();
  return ZapiszPlik(sciezka, *bajty);
}

kosmotyp::TStatus ZapiszInterpretacjePorown(const QString& sciezka,
                                            const wydruki::TDaneWydrukPorownInterpret& d) {
  const auto bajty = TekstPlikuInterpretacjiPorown(d);
  if (!bajty)
    return bajty.Blad();
  return ZapiszPlik(sciezka, *bajty);
}

} // namespace interpretacja

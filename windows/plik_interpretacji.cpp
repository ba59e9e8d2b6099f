#include "plik_interpretacji.h"

#include "kodowanie_1250.h"
#include "naglowek_wydruku.h"
#include "pliki_programu.h"
#include "przyczyna_bledu.h"
#include "teksty_opisow.h"

#include <QDir>
#include <QSaveFile>

namespace interpretacja {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Where a character outside the code page lies, as the message names it.
const QString WNazwieOsoby = QStringLiteral("w imieniu lub nazwisku osoby");
const QString WMiejscu = QStringLiteral("w nazwie miejsca urodzenia");
const QString WOpisiePlanet =
    QStringLiteral("w tekstach opisu planet (tabele opisów w folderze danych)");
const QString WPortrecie =
    QStringLiteral("w tekstach na początku interpretacji (tabele opisów w folderze danych)");
const QString WOpisieAspektow =
    QStringLiteral("w tekstach opisu aspektów (tabele opisów w folderze danych)");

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

// The text is put together from parts with CR LF line ends; in code page
// 1250 a character it cannot hold is reported with the part's name, in UTF-8
// every line ends in LF alone (a stray CR of a description too).
kosmotyp::TWynik<QByteArray> Koduj(std::initializer_list<std::pair<QString, QString>> czesci,
                                   TKodowaniePliku kodowanie) {
  if (kodowanie == TKodowaniePliku::Cp1250)
    return KodujCzesciCp1250(czesci);
  QString tekst;
  for (const auto& czesc : czesci)
    tekst += czesc.first;
  return tekst.replace(CRLF, QStringLiteral("\n")).replace(QChar('\r'), QChar('\n')).toUtf8();
}

} // namespace

kosmotyp::TWynik<QByteArray> TekstPlikuInterpretacji(const wydruki::TDaneWydrukInterpret& d,
                                                     TKodowaniePliku kodowanie) {
  const QString odstep = QStringLiteral("    ");
  return Koduj({{d.Nazwa, WNazwieOsoby},
                {odstep, {}},
                {d.Miejsce, WMiejscu},
                {odstep + d.DataCzas + CRLF + CRLF, {}},
                {Podwojone(d.Wstep), WPortrecie},
                {Podwojone(d.OpisPlanet), WOpisiePlanet},
                {LFCRnaCRLF(d.OpisAspektow), WOpisieAspektow}},
               kodowanie);
}

kosmotyp::TWynik<QByteArray>
TekstPlikuInterpretacjiPorown(const wydruki::TDaneWydrukPorownInterpret& d,
                              TKodowaniePliku kodowanie) {
  return Koduj(
      {{QStringLiteral("OSOBA A - "), {}},
       {wydruki::ObetnijNaglowek(d.LiniaA), QStringLiteral("w danych osoby A (imię, miejsce)")},
       {CRLF + QStringLiteral("OSOBA B - "), {}},
       {wydruki::ObetnijNaglowek(d.LiniaB), QStringLiteral("w danych osoby B (imię, miejsce)")},
       {CRLF + CRLF, {}},
       {Podwojone(d.Wstep), WPortrecie},
       {Podwojone(d.OpisPlanet), WOpisiePlanet},
       {Podwojone(d.OpisAspektow), WOpisieAspektow}},
      kodowanie);
}

kosmotyp::TStatus ZapiszPlik(const QString& sciezka, const QByteArray& bajty) {
  if (auto s = pliki_programu::SprawdzCelZapisu(
          QFile::encodeName(sciezka).toStdString(),
          QStringLiteral("Plik „%1”").arg(QDir::toNativeSeparators(sciezka)).toStdString());
      !s)
    return s;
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

namespace {
// The encoded text into the file, or why it could not be encoded.
kosmotyp::TStatus ZapiszTekst(const QString& sciezka, const kosmotyp::TWynik<QByteArray>& bajty) {
  if (!bajty)
    return bajty.Blad();
  return ZapiszPlik(sciezka, *bajty);
}
} // namespace

kosmotyp::TStatus ZapiszInterpretacje(const QString& sciezka,
                                      const wydruki::TDaneWydrukInterpret& d,
                                      TKodowaniePliku kodowanie) {
  return ZapiszTekst(sciezka, TekstPlikuInterpretacji(d, kodowanie));
}

kosmotyp::TStatus ZapiszInterpretacjePorown(const QString& sciezka,
                                            const wydruki::TDaneWydrukPorownInterpret& d,
                                            TKodowaniePliku kodowanie) {
  return ZapiszTekst(sciezka, TekstPlikuInterpretacjiPorown(d, kodowanie));
}

} // namespace interpretacja

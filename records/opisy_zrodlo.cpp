/*
 * Reads the description sources into tables and checks them. CzytajOpisy and DostarczoneOpisy go
 * through CzytajFoldery, which walks TabeleOpisow in order and hands each .txt file of a table's
 * folder to ParsujPlikOpisow. The parser splits a file into "@" headers and paragraph lines,
 * checks keys with BladKlucza and finished texts with BledyZnacznikow, and appends every problem
 * to one shared error list rather than failing. WierszeTabeli later turns the records into the
 * rows stored.
 */
#include "opisy_zrodlo.h"

#include "akapity_aspektow.h"
#include "aspekty.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

#include <map>

namespace kartoteka {

namespace {

// A source may name only these key combinations beyond the plain ranges.
QString BladKlucza(const TTabelaOpisowDef& def, const TKluczOpisu& k) {
  // Ranges are checked first, over exactly LiczbaKluczy entries, which the parser guarantees
  // before calling; for pwd, {3, 13} fails on NrDomu 1..12.
  for (int i = 0; i < def.LiczbaKluczy; ++i)
    if (k[i] < def.Zakresy[i].Od || k[i] > def.Zakresy[i].Do)
      return QString("klucz %1 spoza zakresu %2..%3")
          .arg(def.Kolumny[i])
          .arg(def.Zakresy[i].Od)
          .arg(def.Zakresy[i].Do);
  const QString nazwa = def.Nazwa;
  if (nazwa == "Aspekty") {
    // The lower point must come first, so each natal pair has one spelling: {5, 3} and {4, 4} are
    // both refused.
    if (k[0] >= k[1])
      return "w tabeli Aspekty pierwszy punkt musi mieć niższy numer";
    if (k[0] == 12 || k[1] == 12)
      return "w tabeli Aspekty nie ma punktu 12 (węzeł południowy)";
  }
  if (nazwa == "APorown" && k[0] > k[1])
    return "w tabeli APorown pierwszy punkt nie może mieć wyższego numeru";
  if ((nazwa == "Tranzyty" || nazwa == "TranzytyDomy" || nazwa == "TranzytyZnaki" ||
       nazwa == "TranzytyWezla") &&
      k[0] == 2)
    return QString("w tabeli %1 nie ma tranzytu Księżyca").arg(nazwa);
  if (nazwa == "Tranzyty" && (k[1] == 11 || k[1] == 12))
    return "w tabeli Tranzyty punktem urodzeniowym jest planeta 1..10, 13 (Ascendent) albo 14 (MC)";
  // Only the five major kinds + 1 are allowed: {4, 13, 10} passes, {4, 13, 9} does not.
  if (nazwa == "Tranzyty" && k[2] != 1 && k[2] != 8 && k[2] != 10 && k[2] != 12 && k[2] != 16)
    return "w tabeli Tranzyty aspekt to 1, 8, 10, 12 albo 16 (koniunkcja, sekstyl, kwadratura, "
           "trygon, opozycja)";
  // Rodzaj 1 and 2 name a sign or house. Numer 13 and 14 therefore fit only rodzaj 3..5, and those
  // refuse 12.
  if (nazwa == "TranzytyKsiezyca" && k[0] <= 2 && k[1] > 12)
    return "w tabeli TranzytyKsiezyca znak lub dom ma numer 1..12";
  if (nazwa == "TranzytyKsiezyca" && k[0] >= 3 && k[1] == 12)
    return "w tabeli TranzytyKsiezyca punktem urodzeniowym jest planeta 1..10, 11 (węzeł), 13 "
           "(Ascendent) albo 14 (MC)";
  // The source holds kind + 1, so k[0] - 1 is the kind the aspect functions take, here and in the
  // TranzytyDrobne check below.
  if (nazwa == "AspektyDrobne" && !RodzajZOpisemWlasnym(k[0] - 1))
    return "w tabeli AspektyDrobne aspekt to 2, 4, 5, 7, 9, 11 albo 14 (wigintyl, decyl, nonagon, "
           "septyl, kwintyl, tridecyl, bikwintyl)";
  if (nazwa == "Rownowaga" && k[0] >= 3 && k[1] > 3)
    return "w tabeli Rownowaga tryb ma numer 1..3 (kardynalny, stały, zmienny)";
  // Uranus, Neptune and Pluto have no exaltation, so no fall either.
  if (nazwa == "Godnosci" && k[0] >= 8 && (k[1] == 2 || k[1] == 4))
    return "w tabeli Godnosci Uran, Neptun i Pluton nie mają wywyższenia ani upadku";
  if (nazwa == "TranzytyDrobne" && wykres::AspektGlowny(k[0] - 1))
    return "w tabeli TranzytyDrobne nie ma aspektów głównych (1, 8, 10, 12, 16): ich teksty są w "
           "tabeli Tranzyty";
  return {};
}

// A placeholder the table requires that the text lacks, or one it does not know.
QStringList BledyZnacznikow(const QString& tabela, const TKluczOpisu& k, const QString& tekst) {
  QStringList bledy;
  // The check runs both ways: each required placeholder missing from the text, and each unrequired
  // one found in it, gives a message.
  const std::vector<QString> wymagane = ZnacznikiTabeli(tabela, k);
  const QStringList obecne = ZnacznikiWTekscie(tekst);
  for (const QString& z : wymagane)
    if (!obecne.contains(z))
      bledy << QString("brak znacznika %1").arg(z);
  for (const QString& z : obecne)
    if (std::find(wymagane.begin(), wymagane.end(), z) == wymagane.end())
      bledy << QString("nieznany znacznik %1").arg(z);
  return bledy;
}

} // namespace

std::vector<QString> ZnacznikiTabeli(const QString& tabela, const std::vector<int>& klucz) {
  if (tabela == "WladcaWykresu")
    return {QStringLiteral("{planeta}")};
  if (tabela == "Uklady" || tabela == "UkladyPorown" || tabela == "Stellium" ||
      (tabela == "Dyspozytor" && !klucz.empty() && klucz[0] == 11))
    return {QStringLiteral("{planety}")};
  if (tabela == "Recepcja")
    return {QStringLiteral("{pierwsza}"), QStringLiteral("{druga}")};
  return {};
}

QStringList ZnacznikiWTekscie(const QString& tekst) {
  // A placeholder is a brace pair with no brace or whitespace inside, so "{}" counts and "{a b}"
  // does not; removeDuplicates makes "{planety} i {planety}" one entry.
  static const QRegularExpression znacznik(QStringLiteral("\\{[^{}\\s]*\\}"));
  QStringList z;
  auto it = znacznik.globalMatch(tekst);
  while (it.hasNext())
    z << it.next().captured(0);
  z.removeDuplicates();
  return z;
}

void ParsujPlikOpisow(const TTabelaOpisowDef& def, const QString& miejsce, const QByteArray& tresc,
                      TTabelaOpisow& tabela, QStringList& bledy) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString tekst = utf8(tresc);
  // A file that fails to decode adds one error and no records.
  if (utf8.hasError()) {
    bledy << QString("%1: plik nie jest zapisany w UTF-8").arg(miejsce);
    return;
  }
  const QStringList linie = tekst.split('\n');
  TRekordOpisu* biezacy = nullptr;
  QStringList akapity;
  auto zamknij = [&]() {
    if (!biezacy)
      return;
    if (akapity.isEmpty())
      bledy << QString("%1: rekord bez tekstu").arg(biezacy->Miejsce);
    // Each non-blank line is one paragraph, joined to the next by the separator rather than by
    // spaces. A record without lines still gets an empty text after its error.
    biezacy->Tekst = akapity.join(QString::fromLatin1(SeparatorAkapitow));
    // An aspect text's family markers: the checks say what is missing, a
    // marker the reading cannot place is a format error.
    if (QString(def.Nazwa) == "Aspekty")
      for (const QString& b : RozbierzOpisAspektu(biezacy->Tekst).Bledy)
        bledy << QString("%1: %2").arg(biezacy->Miejsce, b);
    // The placeholders the reading fills in: each required one present, no other.
    for (const QString& b : BledyZnacznikow(def.Nazwa, biezacy->Klucz, biezacy->Tekst))
      bledy << QString("%1: %2").arg(biezacy->Miejsce, b);
    akapity.clear();
  };
  for (qsizetype i = 0; i < linie.size(); ++i) {
    const QString linia = linie[i].trimmed();
    const QString tutaj = QString("%1:%2").arg(miejsce).arg(i + 1);
    // Trimming first drops indentation and the CR of CRLF line ends. Only a line beginning with
    // '#' is a comment; a '#' later in a text line stays.
    if (linia.isEmpty() || linia.startsWith('#'))
      continue;
    if (!linia.startsWith('@')) {
      if (biezacy)
        akapity << linia;
      else
        bledy << QString("%1: tekst przed pierwszym nagłówkiem „@”").arg(tutaj);
      continue;
    }
    // The open record is closed before the next push_back, which may reallocate Rekordy and leave
    // biezacy dangling. Resetting biezacy makes text after a refused header an error instead of
    // part of the previous record.
    zamknij();
    biezacy = nullptr;
    // A '#' ends the header's numbers: "@ 3 7 # x" gives 3 and 7.
    const QString klucze = linia.mid(1).section('#', 0, 0);
    const QStringList liczby = klucze.split(' ', Qt::SkipEmptyParts);
    TKluczOpisu klucz;
    bool ok = liczby.size() == def.LiczbaKluczy;
    for (const QString& l : liczby) {
      bool liczba = false;
      klucz.push_back(l.toInt(&liczba));
      ok = ok && liczba;
    }
    if (!ok) {
      bledy << QString("%1: nagłówek „%2” nie podaje %3 liczb klucza tabeli %4")
                   .arg(tutaj, linia)
                   .arg(def.LiczbaKluczy)
                   .arg(def.Nazwa);
      continue;
    }
    if (const QString b = BladKlucza(def, klucz); !b.isEmpty()) {
      bledy << QString("%1: %2").arg(tutaj, b);
      continue;
    }
    tabela.Rekordy.push_back({std::move(klucz), {}, tutaj});
    biezacy = &tabela.Rekordy.back();
  }
  zamknij();
}

std::map<TKluczOpisu, QString> WierszeTabeli(const TTabelaOpisow& tabela) {
  std::map<TKluczOpisu, QString> wiersze;
  for (const TRekordOpisu& r : tabela.Rekordy) {
    wiersze.emplace(r.Klucz, r.Tekst);
    // Degree 0 is also stored as 360, which no source key can name. emplace never replaces a row,
    // so a key's first record wins.
    if (tabela.Nazwa == "Stopnie" && r.Klucz[0] == 0)
      wiersze.emplace(TKluczOpisu{360}, r.Tekst);
    // {3, 7, 10} is also stored as {7, 3, 10}. BladKlucza refuses written keys with the higher
    // point first, so a mirror never meets a written key.
    if (tabela.Nazwa == "APorown" && r.Klucz[0] != r.Klucz[1])
      wiersze.emplace(TKluczOpisu{r.Klucz[1], r.Klucz[0], r.Klucz[2]}, r.Tekst);
  }
  return wiersze;
}

namespace {

// Folders that do not exist are empty tables.
TWynik<TZbiorOpisow> CzytajFoldery(const QString& katalog) {
  TZbiorOpisow zbior;
  QCryptographicHash skrot(QCryptographicHash::Sha1);
  for (const TTabelaOpisowDef& def : TabeleOpisow) {
    TTabelaOpisow tabela;
    tabela.Nazwa = def.Nazwa;
    const QDir folder(QDir(katalog).filePath(def.Nazwa));
    const QStringList pliki = folder.entryList({"*.txt"}, QDir::Files, QDir::Name);
    for (const QString& nazwa : pliki) {
      QFile plik(folder.filePath(nazwa));
      // One unreadable file fails the whole read.
      if (!plik.open(QIODevice::ReadOnly))
        return BladKartoteki(TRodzajBledu::BladPliku,
                             QString("Nie można odczytać pliku opisów „%1”.").arg(plik.fileName()));
      const QByteArray tresc = plik.readAll();
      const QString miejsce = QString("%1/%2").arg(def.Nazwa, nazwa);
      skrot.addData(miejsce.toUtf8());
      // A NUL byte after the path and after the contents separates them in the hashed stream, so
      // the digest depends on where each one ends.
      skrot.addData(QByteArrayView("\0", 1));
      skrot.addData(tresc);
      skrot.addData(QByteArrayView("\0", 1));
      ParsujPlikOpisow(def, miejsce, tresc, tabela, zbior.Bledy);
    }
    // The same key twice would leave one of the texts unused.
    std::map<TKluczOpisu, QString> gdzie;
    for (const TRekordOpisu& r : tabela.Rekordy) {
      // Duplicates are checked on the written keys, across all files of the table and before any
      // alias; the later record is named beside the first one's place.
      const auto [it, nowy] = gdzie.emplace(r.Klucz, r.Miejsce);
      if (!nowy)
        zbior.Bledy << QString("%1: ten sam klucz co w %2").arg(r.Miejsce, it->second);
    }
    zbior.Tabele.push_back(std::move(tabela));
  }
  zbior.Skrot = skrot.result().toHex();
  return zbior;
}

} // namespace

TWynik<TZbiorOpisow> CzytajOpisy(const QString& katalog) {
  // Only the root folder must exist; a missing table folder inside it is an empty table.
  if (!QDir(katalog).exists())
    return BladKartoteki(TRodzajBledu::NieZnaleziono,
                         QString("Nie ma katalogu opisów „%1”.").arg(katalog));
  return CzytajFoldery(katalog);
}

const TWynik<TZbiorOpisow>& DostarczoneOpisy() {
  // A build without any text still has every (empty) table of a known version.
  static const TWynik<TZbiorOpisow> opisy = CzytajFoldery(":/opisy");
  return opisy;
}

} // namespace kartoteka

#include "eksport_kartoteki.h"

#include "chwila_daty_czasu.h"
#include "czas.h"
#include "miejsca.h"
#include "osoby.h"
#include "panstwa.h"
#include "strefy_czas.h"

#include <QFileInfo>
#include <QSet>

#include <cstdlib>
#include <map>

namespace kartoteka {

namespace {

// Julian Day of 1899-12-30 0h, the epoch of the calendar routines.
constexpr double JDEpokiDni = obliczenia::MjdEpokiDatyCzasu + obliczenia::RoznicaJDiMJD;
// Readers of the exchange format take a date without a mark as Gregorian from
// 15 October 1582 on; the card index is Gregorian throughout.
constexpr int PierwszyRokGregorianski = 1583;

QString Dwucyfrowo(int n) {
  return QString::number(n).rightJustified(2, u'0');
}

QString TekstCzasu(const obliczenia::TCzasZegarowy& c) {
  return Dwucyfrowo(c.Godzina) + u':' + Dwucyfrowo(c.Minuta);
}

// Text of a field of the exchange format: it has no quoting, so a comma or a
// line break would split the record; they become spaces.
QString PoleAaf(QString tekst) {
  for (QChar& z : tekst)
    if (z == u',' || z.category() == QChar::Other_Control)
      z = u' ';
  return tekst.simplified();
}

// "50n04", "2w21": whole degrees, the letter, two-digit arc minutes.
QString KatAaf(std::int32_t minuty, QChar dodatnia, QChar ujemna) {
  const std::int32_t m = std::abs(minuty);
  return QString::number(m / 60) + (minuty < 0 ? ujemna : dodatnia) + Dwucyfrowo(m % 60);
}

// "1he00", "5hw00", "1he24": hours, "h", east or west, minutes.
QString StrefaAaf(std::int32_t minuty) {
  const std::int32_t m = std::abs(minuty);
  return QString::number(m / 60) + u'h' + (minuty < 0 ? u'w' : u'e') + Dwucyfrowo(m % 60);
}

// The Julian Day of the birth in UT; nothing without a time or an offset.
std::optional<double> DzienJulianski(const TOsoba& o) {
  if (!o.Czas || !o.PrzesGMT)
    return std::nullopt;
  const int minutyUT = o.Czas->Godzina * 60 + o.Czas->Minuta - *o.PrzesGMT;
  return JDEpokiDni + static_cast<double>(obliczenia::DniOdEpoki(o.Data)) + minutyUT / 1440.0;
}

QString WierszA(const TOsobaEksportu& e) {
  const TOsoba& o = e.Osoba;
  QString data = QString("%1.%2.%3").arg(o.Data.Dzien).arg(o.Data.Miesiac).arg(o.Data.Rok);
  if (o.Data.Rok < PierwszyRokGregorianski)
    data += u'g';
  const QStringList pola = {PoleAaf(o.Nazwisko),
                            PoleAaf(o.Imie),
                            QStringLiteral("*"),
                            data,
                            o.Czas ? TekstCzasu(*o.Czas) : QStringLiteral("*"),
                            PoleAaf(e.Miejsce.Nazwa),
                            PoleAaf(e.Panstwo)};
  return "#A93:" + pola.join(u',');
}

QString WierszB(const TOsobaEksportu& e) {
  const auto jd = DzienJulianski(e.Osoba);
  const QStringList pola = {
      jd ? QString::number(*jd, 'f', 6) : QStringLiteral("*"),
      KatAaf(e.Miejsce.Szerokosc, u'n', u's'),
      // The store keeps longitude west positive.
      KatAaf(-e.Miejsce.Dlugosc, u'e', u'w'),
      e.Osoba.PrzesGMT ? StrefaAaf(*e.Osoba.PrzesGMT) : QStringLiteral("*"),
      // The zone field carries the whole offset in force, summer time included.
      QStringLiteral("0")};
  return "#B93:" + pola.join(u',');
}

QString PoleCsv(const QString& tekst) {
  if (!tekst.contains(u',') && !tekst.contains(u'"') && !tekst.contains(u'\r') &&
      !tekst.contains(u'\n'))
    return tekst;
  QString wynik = tekst;
  wynik.replace(u'"', QStringLiteral("\"\""));
  return u'"' + wynik + u'"';
}

QString StopnieCsv(std::int32_t minuty) {
  return QString::number(minuty / 60.0, 'f', 6);
}

QString WierszCsv(const TOsobaEksportu& e) {
  const TOsoba& o = e.Osoba;
  const QString data = QString("%1-%2-%3")
                           .arg(o.Data.Rok, 4, 10, QChar(u'0'))
                           .arg(Dwucyfrowo(o.Data.Miesiac), Dwucyfrowo(o.Data.Dzien));
  const QStringList pola = {o.Imie,
                            o.Nazwisko,
                            data,
                            o.Czas ? TekstCzasu(*o.Czas) : QString(),
                            e.Miejsce.Nazwa,
                            e.Panstwo,
                            StopnieCsv(-e.Miejsce.Dlugosc), // east positive
                            StopnieCsv(e.Miejsce.Szerokosc),
                            o.PrzesGMT ? QString::number(*o.PrzesGMT) : QString(),
                            e.Obszar ? QString::number(*e.Obszar) : QString(),
                            QString()}; // the card index keeps no notes
  QStringList wynik;
  for (const QString& p : pola)
    wynik << PoleCsv(p);
  return wynik.join(u',');
}

} // namespace

std::optional<std::int32_t> ObszarUrodzenia(const TOsoba& o, const TMiejsce& m) {
  if (m.Rodzaj != RodzajPolski || !o.PrzesGMT)
    return std::nullopt;
  // A birth without its hour is placed at noon, as the areas change seldom.
  const auto moment =
      obliczenia::ZakodujDateCzas(o.Data, o.Czas.value_or(obliczenia::TCzasZegarowy{12, 0}));
  const auto doWyboru = strefy::StrefyDoWyboru(moment);
  if (doWyboru.empty()) {
    const std::int32_t obszar = strefy::StrefaBezWyboru(moment);
    return obszar > 0 ? std::optional(obszar) : std::nullopt;
  }
  std::optional<std::int32_t> znaleziony;
  for (const auto& opis : doWyboru) {
    const auto p = strefy::PrzesuniecieWStrefie(opis.Strefa, moment);
    if (!p || p->Nieustalone || (p->Minuty != *o.PrzesGMT && p->Drugie != o.PrzesGMT))
      continue;
    if (znaleziony && *znaleziony != opis.Strefa)
      return std::nullopt; // two areas give this offset: the choice is not known
    znaleziony = opis.Strefa;
  }
  return znaleziony;
}

TWynik<std::vector<TOsobaEksportu>> OsobyDoEksportu(const TMagazyn& mag,
                                                    const std::vector<std::int32_t>& id) {
  auto lista = ListaOsob(mag);
  if (!lista)
    return lista.Blad();
  const QSet<std::int32_t> wybrane(id.begin(), id.end());
  std::map<std::int32_t, TMiejsce> miejsca;
  std::map<std::int32_t, QString> panstwa;
  std::vector<TOsobaEksportu> wynik;
  for (const TWierszOsoby& w : *lista) {
    if (!wybrane.isEmpty() && !wybrane.contains(w.Osoba.IdOsoby))
      continue;
    TOsobaEksportu e;
    e.Osoba = w.Osoba;
    auto m = miejsca.find(w.Osoba.IdMiejsca);
    if (m == miejsca.end()) {
      auto wczytane = WczytajMiejsce(mag, w.Osoba.IdMiejsca);
      if (!wczytane)
        return wczytane.Blad();
      m = miejsca.emplace(w.Osoba.IdMiejsca, *wczytane).first;
    }
    e.Miejsce = m->second;
    if (e.Miejsce.Rodzaj == RodzajPolski || !e.Miejsce.IdPanstwa) {
      e.Panstwo = NazwaPolski;
    } else if (const auto p = panstwa.find(*e.Miejsce.IdPanstwa); p != panstwa.end()) {
      e.Panstwo = p->second;
    } else {
      const auto panstwo = ZnajdzPanstwo(mag, *e.Miejsce.IdPanstwa);
      if (!panstwo)
        return panstwo.Blad();
      e.Panstwo = *panstwo ? (*panstwo)->Nazwa : QString();
      panstwa.emplace(*e.Miejsce.IdPanstwa, e.Panstwo);
    }
    e.Obszar = ObszarUrodzenia(e.Osoba, e.Miejsce);
    wynik.push_back(std::move(e));
  }
  return wynik;
}

QByteArray TekstAaf(const std::vector<TOsobaEksportu>& osoby) {
  QString tekst;
  for (const TOsobaEksportu& e : osoby)
    tekst += WierszA(e) + "\r\n" + WierszB(e) + "\r\n";
  return tekst.toUtf8();
}

QByteArray TekstCsv(const std::vector<TOsobaEksportu>& osoby) {
  QString tekst = NaglowekCsv + "\r\n";
  for (const TOsobaEksportu& e : osoby)
    tekst += WierszCsv(e) + "\r\n";
  return tekst.toUtf8();
}

QByteArray TekstEksportu(const std::vector<TOsobaEksportu>& osoby, TFormatEksportu format) {
  return format == TFormatEksportu::Aaf ? TekstAaf(osoby) : TekstCsv(osoby);
}

std::optional<TFormatEksportu> FormatZNazwy(const QString& nazwa) {
  const QString n = nazwa.toLower();
  if (n == u"aaf")
    return TFormatEksportu::Aaf;
  if (n == u"csv")
    return TFormatEksportu::Csv;
  return std::nullopt;
}

std::optional<TFormatEksportu> FormatZRozszerzenia(const QString& sciezka) {
  return FormatZNazwy(QFileInfo(sciezka).suffix());
}

TWynik<TFormatEksportu> UstalFormatEksportu(const QString& sciezka,
                                            const std::optional<QString>& nazwa) {
  if (nazwa) {
    if (const auto f = FormatZNazwy(*nazwa))
      return *f;
    return Blad(TRodzajBledu::BledneDane,
                "Nieznany format eksportu „" + nazwa->toStdString() +
                    "”: do wyboru są aaf (format wymiany danych urodzenia) i csv.",
                "format");
  }
  if (const auto f = FormatZRozszerzenia(sciezka))
    return *f;
  return Blad(TRodzajBledu::BledneDane,
              "Nie wiadomo, w jakim formacie zapisać plik „" + sciezka.toStdString() +
                  "”: nadaj mu rozszerzenie .aaf albo .csv lub podaj format (aaf albo csv).",
              "format");
}

} // namespace kartoteka

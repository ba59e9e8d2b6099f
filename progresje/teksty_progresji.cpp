#include "teksty_progresji.h"

#include "czas.h"
#include "nazwy_punktow.h"
#include "ustawienia_obliczen.h"

namespace progresje {
namespace {

QString Utf8(std::string_view s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// In the genitive: the Moon "wchodzi w znak Bliźniąt".
const char* const ZnakiDopelniacz[] = {"",           "Barana",  "Byka", "Bliźniąt",  "Raka",
                                       "Lwa",        "Panny",   "Wagi", "Skorpiona", "Strzelca",
                                       "Koziorożca", "Wodnika", "Ryb"};

QString Punkt(int p) {
  return Utf8(wykres::NazwaPunktu(p));
}

QString NazwaAspektu(int rodzaj) {
  return Utf8(wykres::NazwaRodzajuAspektu(rodzaj));
}

// The local date of a moment (MJD UT) in the offset, "01.08.1985".
QString Data(double mjd, int przesGMT) {
  const obliczenia::TDataUT d = obliczenia::DataZMJD(mjd + przesGMT / 1440.0);
  return QString::asprintf("%.2d.%.2d.%.4d", d.Dzien, d.Miesiac, d.Rok);
}

} // namespace

QString TytulProgresji(const wykres::TDaneKosmotypuUrodz& osoba, double naDzien, int przesGMT) {
  const QString nazwa = QString::fromStdString(osoba.Nazwa).trimmed();
  return QStringLiteral("Progresje na %1").arg(Data(naDzien, przesGMT)) +
         (nazwa.isEmpty() ? QString() : " – " + nazwa);
}

std::vector<TWierszProgresji>
WierszeProgresji(const std::vector<prognozy::TZdarzenieProgresji>& lista, int przesGMT) {
  std::vector<TWierszProgresji> wiersze;
  wiersze.reserve(lista.size());
  for (const prognozy::TZdarzenieProgresji& e : lista) {
    TWierszProgresji w;
    w.Data = Data(e.Zdarzenie.Moment, przesGMT);
    w.Wiek = QString::number(e.Wiek, 'f', 2).replace('.', ',');
    w.WiekLat = e.Wiek;
    w.Punkt = Punkt(e.Zdarzenie.Planeta);
    switch (e.Rodzaj) {
    case prognozy::TRodzajProgresji::Progresja:
    case prognozy::TRodzajProgresji::Dyrekcja:
      w.Rodzaj = e.Rodzaj == prognozy::TRodzajProgresji::Progresja ? QStringLiteral("progresja")
                                                                   : QStringLiteral("dyrekcja");
      w.Aspekt = NazwaAspektu(e.Zdarzenie.RodzajAspektu);
      w.Cel = Punkt(e.Zdarzenie.Punkt);
      break;
    case prognozy::TRodzajProgresji::ZnakKsiezyca:
      w.Rodzaj = QStringLiteral("Księżyc progr.");
      w.Aspekt = QStringLiteral("wchodzi w znak");
      w.Cel = e.Zdarzenie.Punkt >= 1 && e.Zdarzenie.Punkt <= 12
                  ? QString::fromUtf8(ZnakiDopelniacz[e.Zdarzenie.Punkt])
                  : QString();
      break;
    case prognozy::TRodzajProgresji::DomKsiezyca:
      w.Rodzaj = QStringLiteral("Księżyc progr.");
      w.Aspekt = QStringLiteral("wchodzi w dom");
      w.Cel = QString::number(e.Zdarzenie.Punkt);
      break;
    }
    wiersze.push_back(w);
  }
  return wiersze;
}

TTekstListyProgresji TekstListyProgresji(const std::vector<TWierszProgresji>& wiersze) {
  TTekstListyProgresji t;
  const QString koniecLinii = QStringLiteral("\n\r");
  for (const TWierszProgresji& w : wiersze) {
    const QString linia = w.Data + "   wiek " + w.Wiek + "   " + w.Rodzaj + ": " + w.Punkt + " " +
                          w.Aspekt + " " + w.Cel;
    QString& cel = w.Aspekt.startsWith(QStringLiteral("wchodzi")) ? t.Ksiezyc : t.Aspekty;
    if (!cel.isEmpty())
      cel += koniecLinii;
    cel += linia;
  }
  return t;
}

} // namespace progresje

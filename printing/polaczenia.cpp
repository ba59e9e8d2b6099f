#include "polaczenia.h"

#include <QDataStream>
#include <QIODevice>

namespace wydruki {

namespace {

TKolumna Tekst(const char* n) {
  return {QString::fromLatin1(n), TRodzajKolumny::Tekst};
}
TKolumna Grafika(const char* n) {
  return {QString::fromLatin1(n), TRodzajKolumny::Grafika};
}
TKolumna Memo(const char* n) {
  return {QString::fromLatin1(n), TRodzajKolumny::Memo};
}

QString Naglowek(const QString& s) {
  return ObetnijNaglowek(s);
}

template <std::size_t N>
void Serializuj(std::array<QByteArray, N>& bufory, const std::array<QPicture, N>& rysunki) {
  for (std::size_t i = 0; i < N; ++i)
    bufory[i] = ZapiszObraz(rysunki[i]);
}

TWartosc WartoscTekstu(const QString& s) {
  return TWartosc{s, {}, {}};
}

// A chart's row: its captions, then its drawings, handed over.
template <class TPolaczenie> TWiersz OddajWiersz(TPolaczenie& p) {
  TWiersz w;
  for (const QString& t : p.Teksty)
    w.push_back(WartoscTekstu(t));
  for (QByteArray& b : p.Rysunki) {
    TWartosc v;
    v.Grafika = std::move(b);
    b = QByteArray(); // released: the row owns the only copy now
    w.push_back(std::move(v));
  }
  return w;
}

} // namespace

const std::vector<TKolumna>& KolumnyUrodz() {
  static const std::vector<TKolumna> k = {
      Tekst("Nazwa"),
      Tekst("Miejsce"),
      Tekst("DataCzas"),
      Grafika("WykresKolowy"),
      Grafika("TabelaPlanet"),
      Grafika("TabelaDomow"),
      Grafika("TabelaAspektow"),
      Grafika("TabelaPlanetWDomach"),
      Grafika("TabelaPlanetWZnakach"),
  };
  return k;
}

const std::vector<TKolumna>& KolumnyPorown() {
  static const std::vector<TKolumna> k = {
      Tekst("Nazwa1"),
      Tekst("Miejsce1"),
      Tekst("DataCzas1"),
      Tekst("Nazwa2"),
      Tekst("Miejsce2"),
      Tekst("DataCzas2"),
      Grafika("WykresKolowy"),
      Grafika("TabelaAspektowPorown"),
      Grafika("TabelaAspektowUrodz"),
      Grafika("TabelaAspektowSuma"),
      Grafika("TabelaPlanet1"),
      Grafika("TabelaPlanet2"),
      Grafika("TabelaDomow1"),
      Grafika("TabelaDomow2"),
      Grafika("TabelaPWZ1"),
      Grafika("TabelaPWZ2"),
      Grafika("TabelaPWD1"),
      Grafika("TabelaPWD2"),
  };
  return k;
}

const std::vector<TKolumna>& KolumnyInterpret() {
  static const std::vector<TKolumna> k = {
      Tekst("Nazwa"),     Tekst("Miejsce"),     Tekst("DataCzas"),
      Memo("OpisPlanet"), Memo("OpisAspektow"), Memo("Wstep"),
  };
  return k;
}

void PrzygotujUrodz(TPolaczenieUrodz& p, const QString& nazwa, const QString& miejsce,
                    const QString& dataCzas, const TRysunkiUrodz& rysunki) {
  p.Teksty = {Naglowek(nazwa), Naglowek(miejsce), Naglowek(dataCzas)};
  Serializuj(p.Rysunki, rysunki);
}

void PrzygotujPorown(TPolaczeniePorown& p, const TTekstyPorown& teksty,
                     const TRysunkiPorown& rysunki) {
  for (std::size_t i = 0; i < teksty.size(); ++i)
    p.Teksty[i] = Naglowek(teksty[i]);
  Serializuj(p.Rysunki, rysunki);
}

void PrzygotujInterpretacje(TPolaczenieInterpret& p, const TDaneWydrukInterpret& dane) {
  p.Urodz = dane;
  p.Tryb = TTrybInterpretacji::Urodz;
}

void PrzygotujInterpretacjePorown(TPolaczenieInterpret& p, const TDaneWydrukPorownInterpret& dane) {
  p.Porown = dane;
  p.Tryb = TTrybInterpretacji::Porown;
}

TWiersz OddajWierszUrodz(TPolaczenieUrodz& p) {
  return OddajWiersz(p);
}

TWiersz OddajWierszPorown(TPolaczeniePorown& p) {
  return OddajWiersz(p);
}

TWiersz OddajWierszInterpret(const TPolaczenieInterpret& p) {
  if (p.Tryb == TTrybInterpretacji::Urodz)
    return {WartoscTekstu(Naglowek(p.Urodz.Nazwa)),    WartoscTekstu(Naglowek(p.Urodz.Miejsce)),
            WartoscTekstu(Naglowek(p.Urodz.DataCzas)), WartoscTekstu(p.Urodz.OpisPlanet),
            WartoscTekstu(p.Urodz.OpisAspektow),       WartoscTekstu(p.Urodz.Wstep)};
  // Each person's whole line: a long one is set smaller, never cut.
  return {WartoscTekstu(p.Porown.LiniaA),
          WartoscTekstu(p.Porown.LiniaB),
          WartoscTekstu(Naglowek(p.Porown.Separator3)),
          WartoscTekstu(p.Porown.OpisPlanet),
          WartoscTekstu(p.Porown.OpisAspektow),
          WartoscTekstu(p.Porown.Wstep)};
}

// The picture's data does not carry the canvas size set after recording,
// so it travels in front of the data.
QByteArray ZapiszObraz(const QPicture& obraz) {
  if (obraz.isNull())
    return {};
  QByteArray dane;
  QDataStream strumien(&dane, QIODevice::WriteOnly);
  strumien << obraz.boundingRect() << obraz;
  return dane;
}

QPicture OdczytajObraz(const QByteArray& dane) {
  if (dane.isEmpty())
    return QPicture();
  QDataStream strumien(dane);
  QRect plotno;
  QPicture obraz;
  strumien >> plotno >> obraz;
  if (strumien.status() != QDataStream::Ok || obraz.isNull())
    return QPicture();
  obraz.setBoundingRect(plotno);
  return obraz;
}

} // namespace wydruki

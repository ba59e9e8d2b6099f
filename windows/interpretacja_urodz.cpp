#include "interpretacja_urodz.h"

#include "akapity_aspektow.h"
#include "aspekty.h"
#include "domy_wykresu.h"
#include "naglowek_wydruku.h"
#include "nazwy_opisow.h"
#include "portret_wykresu.h"
#include "tekst_aspektu_urodz.h"
#include "teksty_opisow.h"

#include <cmath>
#include <map>
#include <set>

namespace interpretacja {

namespace {

// Appends LF CR LF CR (or one LF CR) and the trimmed description when there is one.
kosmotyp::TStatus DopiszOpis(QString& tekst, const TOpis& opis, const QString& odstep) {
  if (!opis)
    return opis.Blad();
  if (opis->has_value())
    tekst += odstep + ObetnijOpis(**opis);
  return {};
}

// The kind whose angle is 180° less this one's (the square its own), or the
// kind itself when no kind has that angle.
int RodzajDopelniajacy(int rodzaj) {
  const double kat = 180.0 - wykres::TablicaKatow[static_cast<std::size_t>(rodzaj)].Kat;
  for (int k = 0; k < wykres::LiczbaRodzajowKatowych; ++k)
    if (std::fabs(wykres::TablicaKatow[static_cast<std::size_t>(k)].Kat - kat) < 1e-6)
      return k;
  return rodzaj;
}

constexpr int WezelPolnocny = 11, WezelPoludniowy = 12;

// "Słońca" … "Plutona", "Ascendentu", "MC": points 1..10, 13, 14 after a kind's name.
QString DoKogo(int punkt) {
  static const char* const nazwy[] = {"",        "Słońca",  "Księżyca", "Merkurego",  "Wenus",
                                      "Marsa",   "Jowisza", "Saturna",  "Urana",      "Neptuna",
                                      "Plutona", "",        "",         "Ascendentu", "MC"};
  return punkt >= 1 && punkt <= 14 ? QString::fromUtf8(nazwy[punkt]) : QString();
}

} // namespace

int ObliczStopien(double x) {
  const double calosc = std::trunc(x);
  return int(calosc) + (x - calosc < 0.3 ? 0 : 1);
}

TTekst OpisStopnia(const TInterpretacjaUrodz& i, int punkt) {
  const wykres::TWykresUrodz& w = i.Wykres;
  double dlugosc = 0;
  wykres::TPozycjaWZnaku pozycja;
  if (punkt >= 1 && punkt <= 12) {
    dlugosc = w.DlugEkl[punkt];
    pozycja = w.PozycjaPunktu[punkt];
  } else if ((punkt == 13 || punkt == 14) && wykres::CzasZnany(w)) {
    dlugosc = punkt == 13 ? w.Ascendent : w.MC;
    pozycja = punkt == 13 ? w.PozycjaAsc : w.PozycjaMC;
  } else {
    return QString();
  }
  QString tekst = NazwaPunktu(punkt) + QStringLiteral("  ") +
                  QString::number(ObliczStopien(pozycja.Stopien)) + QStringLiteral("° ") +
                  ZnakWDopelniaczu(pozycja.Znak);
  if (auto s = DopiszOpis(tekst, i.Opisy.Stopien(ObliczStopien(dlugosc)), LFCR + LFCR); !s)
    return s.Blad();
  return tekst;
}

TTekst OpisPlanetyWZnaku(const TInterpretacjaUrodz& i, int planeta) {
  const int znak = i.Wykres.PozycjaPunktu[planeta].Znak;
  QString tekst = NazwaPunktu(planeta) + QStringLiteral(" W ") + ZnakWMiejscowniku(znak);
  if (auto s = DopiszOpis(tekst, i.Opisy.PlanetaWZnaku(planeta, znak), LFCR); !s)
    return s.Blad();
  return tekst;
}

TTekst OpisPlanetyWDomu(const TInterpretacjaUrodz& i, int planeta) {
  const int dom = i.Wykres.DomPunktu[planeta];
  if (dom < 1 || dom > 12)
    return QString();
  QString tekst = NazwaPunktu(planeta) + QStringLiteral(" W ") + QString::number(dom) +
                  QStringLiteral(". DOMU");
  if (auto s = DopiszOpis(tekst, i.Opisy.PlanetaWDomu(planeta, dom), LFCR); !s)
    return s.Blad();
  return tekst;
}

TTekst OpisAspektu(const TInterpretacjaUrodz& i, int slot, int k, int j, bool zUwagaDrobnego,
                   bool zUwagaPokolenia) {
  const wykres::TAspekt& a = i.Pokazane[slot];
  const QString nazwa = NazwaAspektu(a.Rodzaj);
  if (a.Rodzaj == wykres::BrakAspektu || nazwa.isEmpty())
    return QString();
  int orb = int(std::nearbyint(a.Odchylenie));
  if (a.Zbliza)
    orb = -orb;
  QString tekst = nazwa + QStringLiteral(" (") + QString::number(orb) + QStringLiteral("°)  ") +
                  NazwaPunktu(k) + QStringLiteral("-") + NazwaPunktu(j);
  // The South Node has no texts of its own: it stands opposite the North
  // Node, so its aspect is the North Node's of the kind 180° away.
  const bool poludniowy = k == WezelPoludniowy || j == WezelPoludniowy;
  const int inny = k == WezelPoludniowy ? j : k;
  const int rodzaj = poludniowy ? RodzajDopelniajacy(a.Rodzaj) : a.Rodzaj;
  const TOpis opis =
      poludniowy ? i.Opisy.Aspekt(std::min(inny, WezelPolnocny), std::max(inny, WezelPolnocny))
                 : i.Opisy.Aspekt(k, j);
  if (!opis)
    return opis.Blad();
  const auto opisRodzaju = OpisRodzajuDrobnego(i.Opisy, rodzaj);
  if (!opisRodzaju)
    return opisRodzaju.Blad();
  if (opis->has_value()) {
    tekst += LFCR + LFCR;
    if (poludniowy)
      tekst +=
          QString::fromUtf8("Węzeł południowy leży zawsze naprzeciw północnego: ten układ to "
                            "zarazem %1 %2 z Węzłem Księżycowym (północnym) i tak się go czyta.")
              .arg(NazwaAspektu(rodzaj).toLower(), DoKogo(inny)) +
          LFCR;
    tekst += TekstAspektuUrodz(ObetnijOpis(**opis), rodzaj, zUwagaDrobnego, *opisRodzaju);
  }
  if (zUwagaPokolenia && AspektPokoleniowy(k, j))
    tekst += LFCR + UwagaPokoleniowa();
  return tekst;
}

namespace {

// A planet on a degree an earlier planet of the reading stands on: its heading
// and a pointer to the text above instead of the same text again. The first
// pointer of a reading says it in full, the later ones briefly, so that a
// chart with several shared degrees does not repeat one sentence.
TTekst OpisStopniaWCzytaniu(const TInterpretacjaUrodz& i, int planeta, std::map<int, int>& wypisane,
                            int& wskazania) {
  const int klucz = ObliczStopien(i.Wykres.DlugEkl[planeta]) % 360;
  const auto [it, nowy] = wypisane.emplace(klucz, planeta);
  const TTekst tekst = OpisStopnia(i, planeta);
  if (nowy || !tekst)
    return tekst;
  const qsizetype koniecNaglowka = tekst->indexOf(LFCR);
  if (koniecNaglowka < 0)
    return tekst;
  const char* wskazanie =
      wskazania++ == 0 ? "Ten sam stopień zajmuje %1: jego opis stoi wyżej i dotyczy obu punktów."
                       : "Ten stopień ma też %1; opis wyżej.";
  return tekst->left(koniecNaglowka) + LFCR + LFCR +
         QString::fromUtf8(wskazanie).arg(NazwaPunktu(it->second));
}

} // namespace

kosmotyp::TWynik<wydruki::TDaneWydrukInterpret>
ZbudujInterpretacje(const TInterpretacjaUrodz& i, const TNaglowekOsoby& naglowek) {
  wydruki::TDaneWydrukInterpret d;
  d.Nazwa = wydruki::ObetnijNaglowek(naglowek.Nazwa);
  d.Miejsce = wydruki::ObetnijNaglowek(naglowek.Miejsce);
  d.DataCzas = wydruki::ObetnijNaglowek(naglowek.DataCzas);

  wykres::TNazwaneWPortrecie nazwane;
  if (i.Calosc) {
    const auto portret = PortretWykresu(*i.Calosc, i.Opisy);
    if (!portret)
      return portret.Blad();
    d.Wstep = portret->Tekst;
    nazwane = portret->Nazwane;
  }
  int wskazaniaPortretu = 0;
  // The heading, the pointer to the portrait, then the text.
  auto zWskazaniem = [&](const QString& blok) {
    const qsizetype koniecNaglowka = blok.indexOf(LFCR);
    if (koniecNaglowka < 0)
      return blok;
    return blok.left(koniecNaglowka) + LFCR + WskazanieNaPortret(wskazaniaPortretu++ == 0) +
           blok.mid(koniecNaglowka);
  };

  std::map<int, int> stopnie; // degree key -> the first planet on it
  int wskazaniaStopni = 0;
  for (int p = 1; p <= 10; ++p) {
    const TTekst znak = OpisPlanetyWZnaku(i, p);
    if (!znak)
      return znak.Blad();
    d.OpisPlanet += (nazwane.Znaki.count(p) ? zWskazaniem(*znak) : *znak) + LFCR;
    const TTekst stopien = OpisStopniaWCzytaniu(i, p, stopnie, wskazaniaStopni);
    if (!stopien)
      return stopien.Blad();
    d.OpisPlanet += ScalLFCR(*stopien) + LFCR;
    const TTekst dom = OpisPlanetyWDomu(i, p);
    if (!dom)
      return dom.Blad();
    // Without a birth time there is no house to name: the block is left out.
    if (!dom->isEmpty())
      d.OpisPlanet += (nazwane.Domy.count(p) ? zWskazaniem(*dom) : *dom) + LFCR;
  }

  // A minor kind is said to read like its family's major aspects once per
  // family in a reading, under the first such aspect; a kind with a text of
  // its own gives it once per kind; that a pair of the slow planets belongs to
  // a generation, once under the first such pair.
  std::set<int> rodzinyDrobnych;
  bool pokolenieOpisane = false;
  int slot = 0;
  for (int k = 1; k <= 10; ++k)
    for (int j = k + 1; j <= 14; ++j) {
      ++slot;
      if (j == 11 || j == 12)
        continue;
      const int rodzaj = i.Pokazane[slot].Rodzaj;
      const int rodzina = wykres::RodzinaAspektu(rodzaj);
      const int grupa = kartoteka::RodzajZOpisemWlasnym(rodzaj) ? 100 + rodzaj : rodzina;
      const bool pierwszyDrobny =
          rodzina >= 0 && rodzina != rodzaj && rodzinyDrobnych.insert(grupa).second;
      const TTekst blok =
          OpisAspektu(i, slot, k, j, pierwszyDrobny, !pokolenieOpisane && AspektPokoleniowy(k, j));
      if (!blok)
        return blok.Blad();
      if (AspektPokoleniowy(k, j) && !blok->isEmpty())
        pokolenieOpisane = true;
      if (!blok->isEmpty())
        d.OpisAspektow += *blok + LFCR + LFCR + LFCR;
    }
  return d;
}

} // namespace interpretacja

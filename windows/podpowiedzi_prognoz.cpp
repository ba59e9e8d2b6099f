#include "podpowiedzi_prognoz.h"

#include "domy_wykresu.h"
#include "nazwy_opisow.h"
#include "teksty_opisow.h"
#include "trafienia.h"

#include <cmath>

namespace okna {

using interpretacja::LFCR;
namespace {

constexpr int SzerokoscOpisuPrognozy = 500;

QString Orb(double stopnie) {
  const int minuty = static_cast<int>(std::lround(stopnie * 60.0));
  return QStringLiteral("%1°%2′").arg(minuty / 60).arg(minuty % 60, 2, 10, QChar('0'));
}

constexpr int SzerokoscStopnia = 300;
constexpr int PrzesuniecieSymbolu = 100; // a glyph's marker apart from its dot's

} // namespace

TPodpowiedz PodpowiedzKolaPrognozy(int& ostatni, const grafika::TProstokatyKropekPorown& kropki,
                                   const grafika::TProstokatySymboliPorown& symbole, QSize obraz,
                                   QPoint punkt, const wykres::TWykresPorown& w,
                                   const TRoleWykresow& role,
                                   const interpretacja::TZrodloOpisow& opisy,
                                   const std::function<QString(int)>& wlasny) {
  const TTrafienieKola t = TrafKolo(
      kropki, symbole, 24, [](int) { return true; }, obraz, punkt);
  if (t.Punkt == 0)
    return UkryjPodpowiedz(ostatni);
  const int znacznik = t.NaKropce ? t.Punkt : PrzesuniecieSymbolu + t.Punkt;
  if (znacznik == ostatni)
    return {TPodpowiedz::TAkcja::BezZmian, {}, 0, {}};
  const bool pierwszy = t.Punkt <= 12;
  const int p = pierwszy ? t.Punkt : t.Punkt - 12; // 1..12 of its chart: 11, 12 the nodes
  const wykres::TWykresUrodz& wlasciciel = pierwszy ? w.Wykres1 : w.Wykres2;
  const wykres::TWykresUrodz& drugi = pierwszy ? w.Wykres2 : w.Wykres1;
  const QString& rola = pierwszy ? role.Wiersze : role.Kolumny;
  const QString& rolaDrugiego = pierwszy ? role.Kolumny : role.Wiersze;
  const interpretacja::TPokazaneAspekty brak{};
  const interpretacja::TInterpretacjaUrodz u{wlasciciel, brak, opisy};
  const auto pokaz = [&](const interpretacja::TTekst& tekst, int szerokosc) {
    if (!tekst || tekst->isEmpty())
      return UkryjPodpowiedz(ostatni);
    ostatni = znacznik;
    return TPodpowiedz{TPodpowiedz::TAkcja::Pokaz, *tekst, szerokosc, t.Pudelko};
  };
  const QString nazwa = interpretacja::NazwaPunktu(p) + QStringLiteral(" (") + rola + ")";
  // The degree block, its heading naming the chart: "SŁOŃCE (progresja)  12° LWA".
  const auto stopien = [&]() -> interpretacja::TTekst {
    const interpretacja::TTekst s = interpretacja::OpisStopnia(u, p);
    if (!s || s->isEmpty())
      return s;
    return nazwa + s->mid(interpretacja::NazwaPunktu(p).size());
  };
  if (t.NaKropce)
    return pokaz(stopien(), SzerokoscStopnia);
  if (rola == RolaUrodzenia && p <= 10) {
    const interpretacja::TTekst znak = interpretacja::OpisPlanetyWZnaku(u, p);
    const interpretacja::TTekst dom = interpretacja::OpisPlanetyWDomu(u, p);
    if (!znak || !dom)
      return UkryjPodpowiedz(ostatni);
    return pokaz(dom->isEmpty() ? *znak : *znak + LFCR + LFCR + *dom, SzerokoscOpisuPrognozy);
  }
  // The window's own text names its chart and place in its heading.
  if (const QString swoj = wlasny ? wlasny(t.Punkt) : QString(); !swoj.isEmpty())
    return pokaz(swoj, SzerokoscOpisuPrognozy);
  // The house of the natal chart the point stands in (its own, for a natal node).
  const wykres::TWykresUrodz& urodzenie = rola == RolaUrodzenia ? wlasciciel : drugi;
  const int dom = wykres::DomDlugosci(urodzenie, wlasciciel.DlugEkl[p]);
  QString tekst = nazwa;
  if (dom > 0)
    tekst += QStringLiteral(" W %1. DOMU").arg(dom) +
             (rola == RolaUrodzenia ? QString() : QStringLiteral(" (") + rolaDrugiego + ")");
  const interpretacja::TTekst blok = stopien();
  if (!blok)
    return UkryjPodpowiedz(ostatni);
  return pokaz(tekst + LFCR + LFCR + *blok, SzerokoscOpisuPrognozy);
}

TPodpowiedz PodpowiedzSiatkiPrognozy(int& ostatni, const TSiatka& siatka, QSize obraz, QPoint punkt,
                                     const interpretacja::TListaAspektowPorown& lista,
                                     const wykres::TWykresPorown& w, const TRoleWykresow& role,
                                     const std::function<QString(int, int, int)>& dopisek) {
  const TKomorka k = KomorkaSiatki(obraz, siatka.UlamekKolumny, siatka.UlamekWiersza, punkt);
  const int a = k.Wiersz - 1, b = k.Kolumna - 1; // 1..12 of chart 1 and chart 2
  for (const interpretacja::TWpisAspektuPorown& wpis : lista) {
    if (a < 1 || a > 12 || b < 1 || b > 12 || wpis.PunktA != a || wpis.PunktB != b)
      continue;
    const int rodzaj = wpis.RodzajPlus1 - 1;
    QString tekst = interpretacja::NazwaPunktuPorown(b) + " (" + role.Kolumny + ") - " +
                    interpretacja::NazwaAspektu(rodzaj) + " - " +
                    interpretacja::NazwaPunktuPorown(a) + " (" + role.Wiersze + ")";
    const wykres::TAspekt& aspekt = w.AspektyPorown[(a - 1) * 12 + b];
    // No "applying" here: a comparison's is worked out with both charts
    // moving, and the natal chart of a forecast does not move.
    if (aspekt.Rodzaj == rodzaj)
      tekst += LFCR + QStringLiteral("orb %1").arg(Orb(aspekt.Odchylenie));
    if (dopisek)
      if (const QString d =
              dopisek(wykres::PunktyPorown[a - 1], wykres::PunktyPorown[b - 1], rodzaj);
          !d.isEmpty())
        tekst += LFCR + d;
    ostatni = 0; // this grid shows the hint again on every move inside a hit cell
    return {TPodpowiedz::TAkcja::Pokaz, tekst, SzerokoscOpisuPrognozy,
            ProstokatKomorki(obraz, siatka, k)};
  }
  ostatni = 0;
  return {};
}

} // namespace okna

/*
 * Prepares the transit calendar for the report engine. The data of TWydrukKalendarza becomes one
 * report row of six cells: texts, the event list and descriptions as memos, and the timeline as a
 * scale picture plus one picture per row. The description text prints each stay's first pass once,
 * and points back to texts already printed. The transiting Moon's events are gathered into groups
 * so that each of its texts appears once with all its dates.
 */
#include "druk_kalendarza.h"

#include "opisy_zrodlo.h"
#include "polaczenia.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace tranzyty {

// Built once on first use. The order must match the cell indexes 0–5 that DrukujKalendarz fills.
const std::vector<wydruki::TKolumna>& KolumnyKalendarza() {
  using wydruki::TRodzajKolumny;
  static const std::vector<wydruki::TKolumna> kolumny = {
      {QStringLiteral("Nazwa"), TRodzajKolumny::Tekst},
      {QStringLiteral("Okres"), TRodzajKolumny::Tekst},
      {QStringLiteral("Uwagi"), TRodzajKolumny::Tekst},
      {QStringLiteral("Lista"), TRodzajKolumny::Memo},
      {QStringLiteral("Opisy"), TRodzajKolumny::Memo},
      {QStringLiteral("Os"), TRodzajKolumny::Grafika},
  };
  return kolumny;
}

QString TekstListy(const std::vector<const TWierszKalendarza*>& wiersze) {
  QStringList linie;
  for (const TWierszKalendarza* w : wiersze) {
    // The event fields are laid out as date, time, planet, event and point.
    QString linia =
        QString("%1 %2   %3 %4 %5").arg(w->Data, w->Godzina, w->Planeta, w->Co, w->Punkt);
    // The pass number and the stay in orb are added only to rows that have a pass text.
    if (!w->Przejscie.isEmpty())
      linia += QString::fromUtf8(" (przejście %1; w orbie %2)").arg(w->Przejscie, w->Orb);
    if (w->Zdarzenie.Wsteczny && w->Zdarzenie.Rodzaj == prognozy::TRodzajZdarzenia::Aspekt)
      linia += QString::fromUtf8(", ruch wsteczny");
    linie << linia;
  }
  // An empty selection prints a sentence, so the memo is never blank.
  if (linie.isEmpty())
    return QString::fromUtf8("W tym okresie nie ma zdarzeń spełniających warunki listy.");
  // The note on times taken from the birth is added once, after a blank line, and only when some
  // listed row needs it.
  if (JestCzasZUrodzenia(wiersze))
    linie << QString() << ObjasnienieCzasuZUrodzenia();
  return linie.join('\n');
}

namespace {

// The transiting Moon's events of one text of its table: the Moon passes
// every sign, house and aspect about once a month, so its text is printed
// once with the dates it applies to.
struct TGrupaKsiezyca {
  // The group's first row supplies the planet, event kind and point for the heading, and the event
  // whose description is read.
  const TWierszKalendarza* Pierwszy = nullptr;
  QStringList Aspekty; // the aspect kinds met, in list order
  QStringList Daty;
};

// More dates than a heading line holds: the count and the first and last.
constexpr qsizetype NajwiecejDatGrupy = 6;

// An aspect group's heading names every aspect kind met. Other groups use the event's title. One
// date is shown in parentheses; two to six are shown with the count; more give the count plus the
// first and last dates. Nine dates, for example, give "(9 razy, od A do B)". The heading is
// uppercased.
QString NaglowekGrupy(const TGrupaKsiezyca& g) {
  QString tytul = g.Pierwszy->Zdarzenie.Rodzaj == prognozy::TRodzajZdarzenia::Aspekt
                      ? QString("%1: %2 do %3")
                            .arg(g.Pierwszy->Planeta, g.Aspekty.join(", "),
                                 NazwaPunktuDopelniacz(g.Pierwszy->Zdarzenie.Punkt))
                      : TytulZdarzenia(*g.Pierwszy);
  if (g.Daty.size() == 1)
    tytul += " (" + g.Daty.front() + ")";
  else if (g.Daty.size() <= NajwiecejDatGrupy)
    tytul += QString::fromUtf8(" (%1 razy: %2)").arg(g.Daty.size()).arg(g.Daty.join(", "));
  else
    tytul += QString::fromUtf8(" (%1 razy, od %2 do %3)")
                 .arg(g.Daty.size())
                 .arg(g.Daty.front(), g.Daty.back());
  return tytul.toUpper();
}

} // namespace

kosmotyp::TWynik<QString> OpisyListy(const kartoteka::TMagazyn& mag,
                                     const std::vector<const TWierszKalendarza*>& wiersze) {
  QStringList czesci;
  std::map<QString, QString> wypisane; // text -> the date it is printed under
  // The text of each key read once: a century repeats every key many times.
  std::map<std::tuple<int, int, int, int, bool>, QString> przeczytane;
  // A vector with a linear search keeps the groups in order of their first event; a map would sort
  // them by key.
  std::vector<std::pair<std::pair<int, int>, TGrupaKsiezyca>> ksiezyc;
  for (const TWierszKalendarza* w : wiersze) {
    const auto& e = w->Zdarzenie;
    // Rows of planet 2 are only grouped here. Their descriptions are read after the loop.
    if (e.Planeta == 2) {
      const auto klucz = KluczOpisuKsiezyca(e);
      // A Moon event without a description key is left out altogether.
      if (!klucz)
        continue;
      auto it = std::find_if(ksiezyc.begin(), ksiezyc.end(),
                             [&](const auto& g) { return g.first == *klucz; });
      if (it == ksiezyc.end())
        it = ksiezyc.insert(ksiezyc.end(), {*klucz, TGrupaKsiezyca{w, {}, {}}});
      it->second.Daty << w->Data;
      if (e.Rodzaj == prognozy::TRodzajZdarzenia::Aspekt && !it->second.Aspekty.contains(w->Co))
        it->second.Aspekty << w->Co;
      continue;
    }
    // For the other planets an aspect gets a description only at its first pass, so a stay in orb
    // is described once.
    if (e.Rodzaj == prognozy::TRodzajZdarzenia::Aspekt && e.Przejscie != 1)
      continue;
    const auto klucz =
        std::tuple(e.Planeta, static_cast<int>(e.Rodzaj), e.Punkt, e.RodzajAspektu, e.Wsteczny);
    // The first failure to read a description ends the whole function with that error.
    auto znany = przeczytane.find(klucz);
    if (znany == przeczytane.end()) {
      const auto opis = OpisZdarzenia(mag, e);
      if (!opis)
        return opis.Blad();
      znany = przeczytane.emplace(klucz, opis->trimmed()).first;
    }
    const QString& tekst = znany->second;
    // An event whose table text is empty gets no entry, not even a heading.
    if (tekst.isEmpty())
      continue;
    QString naglowek = w->Data + "  " + TytulZdarzenia(*w);
    if (!w->Orb.isEmpty())
      naglowek += QString::fromUtf8(" (w orbie ") + w->Orb + ")";
    // One text serves several events (every aspect of a planet to the node,
    // the same aspect met again later in the period, every minor aspect of
    // one kind): printed once, then pointed to.
    const auto [pierwszy, nowy] = wypisane.emplace(tekst, w->Data);
    czesci << naglowek.toUpper() + '\n' +
                  (nowy ? tekst
                        : QString::fromUtf8("Opis jak przy zdarzeniu z %1, wyżej.")
                              .arg(pierwszy->second));
  }
  QStringList czesciKsiezyca;
  for (const auto& [klucz, g] : ksiezyc) {
    // Each group's text is read from its first event. Any read failure returns the error.
    const auto opis = OpisZdarzenia(mag, g.Pierwszy->Zdarzenie);
    if (!opis)
      return opis.Blad();
    if (!opis->isEmpty())
      czesciKsiezyca << NaglowekGrupy(g) + '\n' + opis->trimmed();
  }
  // The Moon's part always comes after all other descriptions, under one introductory sentence.
  if (!czesciKsiezyca.isEmpty())
    czesci << QString::fromUtf8("Księżyc wraca do każdego znaku, domu i aspektu mniej więcej co "
                                "cztery tygodnie, więc każdy opis jego zdarzeń stoi tu raz, z "
                                "datami, których dotyczy.\n") +
                  czesciKsiezyca.join(QStringLiteral("\n\n"));
  // When no event has a text, a sentence replaces the empty part.
  if (czesci.isEmpty())
    return QString::fromUtf8("Tabele opisów nie mają tekstów dla zdarzeń tej listy.");
  return czesci.join(QStringLiteral("\n\n"));
}

kosmotyp::TStatus DrukujKalendarz(wydruki::TSilnikWydrukow& silnik, const TWydrukKalendarza& dane) {
  // Builds the report's single row, with cell indexes as KolumnyKalendarza orders them.
  const auto wiersz = [&dane] {
    wydruki::TWiersz w(6);
    w[0].Tekst = wydruki::ObetnijNaglowek(dane.Nazwa);
    w[1].Tekst = dane.Okres;
    w[2].Tekst = dane.Uwagi;
    w[3].Tekst = TekstListy(dane.Wiersze);
    w[4].Tekst = dane.Opisy;
    TWidokOsi widok = dane.Os;
    // The print uses its own timeline width rather than the window's current width.
    widok.Szerokosc = SzerokoscOsiNaWydruku;
    // The scale goes into the cell's picture and each row's picture goes into its list, so the
    // engine can spread the rows over pages.
    const TOsWRzedach os = RysujOsWRzedach(UkladOsi(dane.Wiersze, widok));
    w[5].Grafika = wydruki::ZapiszObraz(os.Podzialka);
    for (const QPicture& rzad : os.Wiersze)
      w[5].Wiersze.push_back(wydruki::ZapiszObraz(rzad));
    return w;
  };
  return wydruki::UruchomRaport(silnik, wydruki::PlikProjektuWydrukow, RaportKalendarza,
                                PolaczenieKalendarza, KolumnyKalendarza(), wiersz,
                                QString::fromUtf8("Kalendarz tranzytów: %1").arg(dane.Nazwa));
}

} // namespace tranzyty

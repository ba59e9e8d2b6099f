/*
 * Builds the opening texts of a reading from the portrait tables of a description source.
 * PortretWykresu gets the plan of parts from the chart library and fetches, trims and word-counts
 * each part's stored text. It lets wykres::CzesciWLimicie choose parts within the limit, then
 * fills the chosen parts' placeholders and joins them under the heading. UkladyPorownWCzytaniu
 * does the same for the patterns across two charts, with no limit and with the persons named.
 */
#include "portret_wykresu.h"

#include "teksty_opisow.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace interpretacja {

namespace {

// Points of a pattern in the nominative: 1..10 the planets, 11 the node,
// 13 the Ascendant, 15 the Midheaven.
QString Mianownik(int punkt) {
  static const char* const nazwy[] = {
      "",     "Słońce", "Księżyc", "Merkury",          "Wenus", "Mars",      "Jowisz", "Saturn",
      "Uran", "Neptun", "Pluton",  "Węzeł Księżycowy", "",      "Ascendent", "",       "MC"};
  // Any number outside 1..15 gives an empty name instead of reading past the table.
  return punkt >= 1 && punkt <= 15 ? QString::fromUtf8(nazwy[punkt]) : QString();
}

// "w Baranie" … "w Rybach".
QString WZnaku(int znak) {
  static const char* const nazwy[] = {
      "",        "w Baranie",    "w Byku",     "w Bliźniętach", "w Raku",    "w Lwie",  "w Pannie",
      "w Wadze", "w Skorpionie", "w Strzelcu", "w Koziorożcu",  "w Wodniku", "w Rybach"};
  return znak >= 1 && znak <= 12 ? QString::fromUtf8(nazwy[znak]) : QString();
}

// `lista`: what stands for "{planety}" when not the planets' names.
QString Wypelnij(QString tekst, const wykres::TCzescPortretu& c, bool zOsobami,
                 const QString& lista = {}) {
  // With no planets every placeholder stays in the text. {planeta} and {pierwsza} both name the
  // first planet and {druga} the last; {planety} takes the whole list unless the caller passes its
  // own wording.
  if (!c.Planety.empty()) {
    tekst.replace(QStringLiteral("{planeta}"), ListaPlanet({c.Planety.front()}, zOsobami));
    tekst.replace(QStringLiteral("{planety}"),
                  lista.isEmpty() ? ListaPlanet(c.Planety, zOsobami) : lista);
    tekst.replace(QStringLiteral("{pierwsza}"), ListaPlanet({c.Planety.front()}, zOsobami));
    tekst.replace(QStringLiteral("{druga}"), ListaPlanet({c.Planety.back()}, zOsobami));
  }
  // A placeholder at a sentence's start is a name already, capital and all.
  return tekst;
}

// What the code says beside a text: the ruler's lead, and a dominant planet
// that also rules the chart.
QString Wstep(const wykres::TCzescPortretu& c, const wykres::TCaloscWykresu& calosc) {
  // Only a ruler part, and only when the chart has a ruler, gets this lead, with the sign from
  // ZnakAsc and the planet from Planeta.
  if (c.Temat == wykres::TTematPortretu::Wladca && calosc.Wladca)
    return QString::fromUtf8("Twój Ascendent leży %1, więc władcą całego wykresu jest %2. ")
        .arg(WZnaku(calosc.Wladca->ZnakAsc), Mianownik(calosc.Wladca->Planeta));
  return {};
}

// A dominant part's first key entry is its planet, so the key must not be empty there. The
// sentence is added only when the birth time is known and that planet is also the chart's ruler.
QString Dopowiedzenie(const wykres::TCzescPortretu& c, const wykres::TCaloscWykresu& calosc) {
  if (c.Temat != wykres::TTematPortretu::Dominanta)
    return {};
  const int p = c.Klucz.front();
  if (calosc.CzasZnany && calosc.Wladca && calosc.Wladca->Planeta == p)
    return QString::fromUtf8(" Rządzi ona zarazem twoim Ascendentem, więc jej głos "
                             "słychać w wykresie podwójnie.");
  return {};
}

} // namespace

// Counts only pieces holding a letter: "Słońce – w Baranie 5°" gives 3, since the dash and "5°"
// have none.
int LiczbaSlow(const QString& tekst) {
  int n = 0;
  for (const QString& s :
       tekst.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
    n += std::any_of(s.begin(), s.end(), [](QChar z) { return z.isLetter(); }) ? 1 : 0;
  return n;
}

QString ListaPlanet(const std::vector<wykres::TPunktUkladu>& punkty, bool zOsobami) {
  // Runs of one person's points, each "A, B i C osoby X"; the runs joined the same way.
  auto lacz = [](const QStringList& l, const QString& ostatni) {
    // One name is returned as is. Longer lists put ", " between all but the last two and `ostatni`
    // before the last: Słońce, Mars, Saturn gives "Słońce, Mars i Saturn".
    if (l.size() <= 1)
      return l.join(QString());
    return QStringList(l.mid(0, l.size() - 1)).join(QStringLiteral(", ")) + ostatni + l.back();
  };
  if (!zOsobami) {
    QStringList nazwy;
    for (const wykres::TPunktUkladu& p : punkty)
      nazwy << Mianownik(p.Punkt);
    return lacz(nazwy, QStringLiteral(" i "));
  }
  QStringList biegi;
  // Runs are consecutive points of one person, so the order of `punkty` decides the grouping:
  // persons 1, 1, 2 give "Słońce i Mars osoby A oraz Wenus osoby B", while 1, 2, 1 give three
  // runs. Any person other than 1 is labelled B.
  for (std::size_t i = 0; i < punkty.size();) {
    QStringList nazwy;
    const int osoba = punkty[i].Osoba;
    for (; i < punkty.size() && punkty[i].Osoba == osoba; ++i)
      nazwy << Mianownik(punkty[i].Punkt);
    biegi << lacz(nazwy, QStringLiteral(" i ")) +
                 (osoba == 1 ? QStringLiteral(" osoby A") : QStringLiteral(" osoby B"));
  }
  return lacz(biegi, QStringLiteral(" oraz "));
}

QString WskazanieNaPortret(bool pierwsze) {
  return pierwsze ? QString::fromUtf8("O tym położeniu mówi już portret wykresu na początku "
                                      "czytania; niżej jego obraz w szczegółach.")
                  : QString::fromUtf8("Zobacz też portret wykresu.");
}

kosmotyp::TWynik<TPortret> PortretWykresu(const wykres::TCaloscWykresu& c,
                                          const TZrodloOpisow& opisy, int limit) {
  // No portrait tables: an empty portrait, so not even the heading is written.
  if (!opisy.Calosc)
    return TPortret{};
  const std::vector<wykres::TCzescPortretu> plan = wykres::PlanPortretu(c);
  std::vector<QString> surowe; // each part's text as stored, trimmed
  std::vector<int> slowa;
  // akapit reads surowe[i], so it may be called only once the loop has stored that part's slot.
  // The no-birth-time and closing parts are the code's own sentences and need no stored text.
  const auto akapit = [&](std::size_t i, const QString& lista = {}) {
    if (plan[i].Temat == wykres::TTematPortretu::BezGodziny)
      return QString::fromUtf8(
          "Godzina urodzenia nie jest znana, więc bez Ascendentu i domów ten portret pomija "
          "władcę wykresu i sprawy domów, a opiera się na znakach i aspektach.");
    if (plan[i].Temat == wykres::TTematPortretu::Zakonczenie)
      return QString::fromUtf8("Dalej czytanie idzie planeta po planecie: %1 każdej z nich, a "
                               "potem aspekty. Przy położeniach, o których portret już mówił, "
                               "stoi krótkie odesłanie.")
          .arg(c.CzasZnany ? QString::fromUtf8("znak, stopień i dom")
                           : QString::fromUtf8("znak i stopień"));
    if (surowe[i].isEmpty())
      return QString();
    return Wstep(plan[i], c) + Wypelnij(surowe[i], plan[i], false, lista) +
           Dopowiedzenie(plan[i], c);
  };
  for (std::size_t i = 0; i < plan.size(); ++i) {
    // The slot is added first so surowe stays index-aligned with plan even for parts without a
    // table or text.
    surowe.emplace_back();
    if (!plan[i].Tabela.empty()) {
      const TOpis opis = opisy.Calosc(plan[i].Tabela.data(), plan[i].Klucz);
      // A failed lookup aborts the whole portrait with its error; a text that is merely absent
      // leaves the slot empty.
      if (!opis)
        return opis.Blad();
      if (opis->has_value())
        surowe.back() = ObetnijOpis(**opis);
    }
    const QString a = akapit(i);
    // These counts use the plain planet list; they alone decide which parts fit the limit.
    slowa.push_back(a.isEmpty() ? 0 : LiczbaSlow(a));
  }
  // The two sentences of the code alone make no portrait.
  if (std::all_of(surowe.begin(), surowe.end(), [](const QString& t) { return t.isEmpty(); }))
    return TPortret{};
  TPortret portret;
  std::vector<wykres::TCzescPortretu> wybrane;
  QStringList tekst;
  for (std::size_t i : wykres::CzesciWLimicie(plan, slowa, limit)) {
    // A stellium by house of the planets of the stellium by sign just told
    // names them once.
    const bool teSame = !wybrane.empty() && plan[i].Temat == wykres::TTematPortretu::Stellium &&
                        wybrane.back().Temat == wykres::TTematPortretu::Stellium &&
                        wybrane.back().Planety == plan[i].Planety;
    // The replacement touches only {planety}; the other placeholders still name the planets.
    const QString a = akapit(i, teSame ? QString::fromUtf8("te same planety") : QString());
    // Dropped parts do not count as told for the stellium check or for Nazwane.
    if (a.isEmpty())
      continue;
    tekst << a;
    // Recounted from the final paragraph, since the stellium wording may differ from what was
    // counted for selection.
    portret.Slowa += LiczbaSlow(a);
    wybrane.push_back(plan[i]);
  }
  if (tekst.isEmpty())
    return portret;
  portret.Tekst = QStringLiteral("PORTRET WYKRESU") + LFCR + tekst.join(LFCR) + LFCR;
  portret.Nazwane = wykres::NazwaneWPortrecie(wybrane);
  return portret;
}

kosmotyp::TWynik<QString> UkladyPorownWCzytaniu(const std::vector<wykres::TUklad>& uklady,
                                                const TZrodloOpisow& opisy) {
  if (!opisy.Calosc)
    return QString();
  QStringList akapity;
  for (const wykres::TCzescPortretu& czesc : wykres::PlanUkladowPorown(uklady)) {
    const TOpis opis = opisy.Calosc(czesc.Tabela.data(), czesc.Klucz);
    if (!opis)
      return opis.Blad();
    if (opis->has_value())
      akapity << Wypelnij(ObetnijOpis(**opis), czesc, true);
  }
  // With no stored pattern text, one sentence keeps the heading from standing alone.
  if (akapity.isEmpty())
    akapity << QString::fromUtf8(
        "Planety obu osób nie składają się razem w żaden z wielkich układów aspektów; więź "
        "opisują pojedyncze aspekty i domy poniżej.");
  return QStringLiteral("UKŁADY WSPÓLNE OBU WYKRESÓW") + LFCR + akapity.join(LFCR) + LFCR;
}

} // namespace interpretacja

/*
 * Draws a month onto two QPictures through the canvas wrapper: the daily table and the list of
 * events. Measurements switch fonts, so every drawing call sets its font again first rather than
 * relying on what the last measurement left. Heights are padded up to the minimums from the header
 * so the report, which centres pictures in their boxes, leaves both at the top.
 */
#include "rysunek_miesiaca.h"

#include "czcionki.h"
#include "plotno.h"
#include "teksty_efemerydy.h"
#include "znaki.h"

#include <algorithm>
#include <array>

namespace efemeryda {

namespace {

using grafika::TPlotno;

constexpr int PunktyTekstu = 14; // 7 pt printed
constexpr int PunktySymboli = 15;
constexpr int SzerokoscDnia = 110;
constexpr int Margines = 6;
const QColor TloCoDrugiegoWiersza(238, 238, 238);

QString Glif(char z) {
  return QString(QLatin1Char(z));
}

// The header of a column: the body's glyph; the nodes' with "śr" or "pr".
void NaglowekKolumny(TPlotno& c, int x, int szer, int y, TKolumnaEfemerydy k) {
  // The bodies use their enum value (1..10) as the glyph index. The true node reuses glyph 11 of
  // the mean node and is told apart only by its "pr" suffix.
  const int punkt = k == TKolumnaEfemerydy::WezelPrawdziwy ? 11 : static_cast<int>(k);
  const QString dopisek = k == TKolumnaEfemerydy::WezelSredni      ? QString::fromUtf8("śr")
                          : k == TKolumnaEfemerydy::WezelPrawdziwy ? QStringLiteral("pr")
                                                                   : QString();
  c.UstawCzcionkePunkty(grafika::CzcionkaSymboli, PunktySymboli + 3);
  const QString glif = Glif(grafika::ZnakiPunktow[punkt]);
  // The glyph and the suffix are measured in their own fonts so the pair can be centred together,
  // with a 4-unit gap between them.
  int szerokosc = c.SzerokoscTekstu(glif);
  c.UstawCzcionkePunkty(grafika::CzcionkaTekstu, PunktyTekstu);
  if (!dopisek.isEmpty())
    szerokosc += 4 + c.SzerokoscTekstu(dopisek);
  int lewo = x + (szer - szerokosc) / 2;
  c.UstawCzcionkePunkty(grafika::CzcionkaSymboli, PunktySymboli + 3);
  c.Tekst(lewo, y + 2, glif);
  if (!dopisek.isEmpty()) {
    lewo += c.SzerokoscTekstu(glif) + 4;
    c.UstawCzcionkePunkty(grafika::CzcionkaTekstu, PunktyTekstu);
    c.Tekst(lewo, y + 8, dopisek);
  }
}

// 12° [glyph] 34′ R, the degrees right-aligned on a fixed point of the cell.
void Komorka(TPlotno& c, int x, int szer, int y, const TPozycjaDnia& p) {
  const TStopienZnaku s = StopienZnaku(p.Dlug);
  // With 140-unit cells, os = x + 50. The degrees end there, the sign glyph starts 2 units later
  // and the minutes follow it, so the glyphs line up down the column whatever the digit count.
  const int os = x + szer * 36 / 100; // where the degrees end and the glyph begins
  c.UstawCzcionkePunkty(grafika::CzcionkaTekstu, PunktyTekstu);
  const QString stopnie = QString::number(s.Stopnie) + QString::fromUtf8("°");
  c.Tekst(os - c.SzerokoscTekstu(stopnie), y + 7, stopnie);
  c.UstawCzcionkePunkty(grafika::CzcionkaSymboli, PunktySymboli);
  const QString glif = Glif(grafika::ZnakiZodiaku[s.Znak]);
  c.Tekst(os + 2, y + 6, glif);
  const int poGlifie = os + 4 + c.SzerokoscTekstu(glif);
  c.UstawCzcionkePunkty(grafika::CzcionkaTekstu, PunktyTekstu);
  // Minutes are zero-padded to two digits, e.g. 5 prints as "05′".
  c.Tekst(poGlifie, y + 7,
          QString("%1").arg(s.Minuty, 2, 10, QLatin1Char('0')) + QString::fromUtf8("′"));
  // The retrograde mark is right-aligned against the cell's right margin.
  if (p.Retro)
    c.Tekst(x + szer - Margines - c.SzerokoscTekstu(QStringLiteral("R")), y + 7,
            QStringLiteral("R"));
}

QPicture Tabela(const TMiesiacEfemerydy& m, const std::vector<TKolumnaEfemerydy>& kolumny) {
  static constexpr std::array<const char*, 7> dni = {"pn", "wt", "śr", "cz", "pt", "sb", "nd"};
  QPicture obraz;
  // Counts one header row plus one row per day. With 31 days the height is 32 × 38 + 2 = 1218,
  // which is raised to the minimum 1512 × 175 / 200 = 1323.
  const int wiersze = static_cast<int>(m.Dni.size()) + 1;
  const int wysokosc = wiersze * WysokoscWiersza + 2;
  TPlotno c(obraz, SzerokoscTabeli, std::max(wysokosc, NajmniejszaWysokoscTabeli));
  const int n = static_cast<int>(kolumny.size());
  // The day column takes 110 units and the rest is split evenly, e.g. 10 columns give (1512 − 110)
  // / 10 = 140. max(n, 1) keeps an empty column list from dividing by zero.
  const int szer = (SzerokoscTabeli - SzerokoscDnia) / std::max(n, 1);
  c.UstawPioro(Qt::black, 1);
  c.UstawPedzel(TloCoDrugiegoWiersza, grafika::TStylPedzla::Pelny);
  // Row i starts at y = i × 38, with the header as row 0, so the stripes start at y = (i + 1) × 38
  // and shade rows 2, 4, …, which is the 2nd, 4th, … day. The test skips a stripe past the last
  // day.
  for (int i = 1; i < wiersze; i += 2) {
    const int y = (i + 1) * WysokoscWiersza; // every other day, from the second
    if (i + 1 < wiersze)
      c.WypelnijProstokat(0, y, SzerokoscDnia + n * szer, y + WysokoscWiersza);
  }
  c.UstawCzcionkePunkty(grafika::CzcionkaTekstu, PunktyTekstu);
  c.Tekst(Margines, 8, QString::fromUtf8("Dzień"));
  for (int k = 0; k < n; ++k)
    NaglowekKolumny(c, SzerokoscDnia + k * szer, szer, 0, kolumny[static_cast<std::size_t>(k)]);
  c.UstawGruboscPiora(2);
  c.PrzesunDo(0, WysokoscWiersza);
  c.LiniaDo(SzerokoscDnia + n * szer, WysokoscWiersza);
  for (std::size_t d = 0; d < m.Dni.size(); ++d) {
    const TDzienEfemerydy& dzien = m.Dni[d];
    const int y = static_cast<int>(d + 1) * WysokoscWiersza;
    c.UstawCzcionkePunkty(grafika::CzcionkaTekstu, PunktyTekstu);
    const QString numer = QString::number(dzien.Data.Dzien);
    c.Tekst(Margines + 34 - c.SzerokoscTekstu(numer), y + 7, numer);
    // The array runs Monday first, so this relies on DzienTygodnia returning 1 for Monday through
    // 7 for Sunday.
    c.Tekst(Margines + 44, y + 7,
            QString::fromUtf8(
                dni[static_cast<std::size_t>(obliczenia::DzienTygodnia(dzien.Data) - 1)]));
    // The day's positions are taken in the same order as the columns, one per column.
    for (int k = 0; k < n; ++k)
      Komorka(c, SzerokoscDnia + k * szer, szer, y, dzien.Pozycje[static_cast<std::size_t>(k)]);
  }
  c.UstawGruboscPiora(1);
  // Vertical rules stop at wysokosc − 2, the end of the last day, not at the possibly taller
  // canvas.
  for (int k = 0; k <= n; ++k) {
    const int x = SzerokoscDnia + k * szer;
    c.PrzesunDo(x, 0);
    c.LiniaDo(x, wysokosc - 2);
  }
  c.PrzesunDo(0, wysokosc - 2);
  c.LiniaDo(SzerokoscDnia + n * szer, wysokosc - 2);
  return obraz;
}

QPicture Zdarzenia(const TMiesiacEfemerydy& m) {
  // An eclipse goes on a line of its own below its new or full moon: the
  // column is narrow.
  std::vector<std::pair<QString, QString>> linie;
  // The event is described with its eclipse removed, so OpisZdarzenia does not append it. The
  // eclipse then gets its own line with an empty time cell.
  for (const TZdarzenieNieba& z : m.Zdarzenia) {
    TZdarzenieNieba bezZacmienia = z;
    bezZacmienia.Zacmienie.reset();
    linie.push_back({DataGodzina(z.Moment), OpisZdarzenia(bezZacmienia)});
    if (z.Zacmienie)
      linie.push_back({QString(), OpisZacmienia(*z.Zacmienie)});
  }
  if (linie.empty())
    linie.push_back({QString(), QString::fromUtf8("Brak zdarzeń.")});
  QPicture obraz;
  TPlotno c(obraz, SzerokoscZdarzen,
            std::max(static_cast<int>(linie.size()) * WysokoscLiniiZdarzen + 4,
                     NajmniejszaWysokoscZdarzen));
  c.UstawCzcionkePunkty(grafika::CzcionkaTekstu, PunktyTekstu);
  int y = 2;
  for (const auto& [chwila, opis] : linie) {
    c.Tekst(0, y, chwila);
    // Descriptions start at a fixed x of 150, after the "dd.mm hh:mm" column.
    c.Tekst(150, y, opis);
    y += WysokoscLiniiZdarzen;
  }
  return obraz;
}

} // namespace

TRysunkiMiesiaca RysujMiesiac(const TMiesiacEfemerydy& miesiac,
                              const std::vector<TKolumnaEfemerydy>& kolumny) {
  return {Tabela(miesiac, kolumny), Zdarzenia(miesiac)};
}

} // namespace efemeryda

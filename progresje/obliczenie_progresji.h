#pragma once
// What the "Progresje" window computes: the progressed or the directed chart
// of a date around the natal chart, and the list of the exact aspects and the
// progressed Moon's ingresses over a span of ages.
#include "naglowek_wykresu.h"
#include "teksty_progresji.h"
#include "ustawienia_obliczen.h"
#include "wykres_progresji.h"

#include <optional>

namespace progresje {

struct TZadanieProgresji {
  wykres::TDaneKosmotypuUrodz Osoba;
  double NaDzien = 0.0; // MJD UT
  prognozy::TRodzajRuchu Rodzaj = prognozy::TRodzajRuchu::Progresja;
  prognozy::TOsieProgresji Osie = prognozy::TOsieProgresji::LukSloneczny;
  double WiekOd = 0.0, WiekDo = 90.0;
  double Orb = 1.0; // degrees: the cross grid's and the list's orb
};

struct TProgresje {
  double Moment = 0.0; // the progressed moment, MJD UT
  prognozy::TWykresProgresji Wykres;
  std::vector<TWierszProgresji> Wiersze;
  std::vector<prognozy::TZdarzenieProgresji> Zdarzenia; // Wiersze[i] shows Zdarzenia[i]
  interpretacja::TNaglowekOsoby Naglowek;               // the date line holds the solar arc
  QString Uwaga;                                        // set when the birth time is unknown
};

inline const QString UwagaProgresjiBezGodziny = QStringLiteral(
    "Godzina urodzenia nieznana: bez domów i osi, bez aspektów do Ascendentu i MC i bez "
    "wejść Księżyca w domy.");

// The date of the window's first view: noon of dzien (MJD) in the birth's offset.
double PoludnieDnia(const obliczenia::TDataKalendarzowa& dzien, std::int32_t przesGMT);

// The request of the window's first view: the progressions at noon of the day
// of dzis (MJD UT) in the birth's offset; for a person born after it, of the
// birthday (age 0).
TZadanieProgresji ZadanieNaDzien(const wykres::TDaneKosmotypuUrodz& osoba, double dzis);

// The window's line on the method: how the progressed angles moved (or that a
// direction moves them with every point) and the length of a year of life.
QString OpisOsiProgresji(prognozy::TRodzajRuchu rodzaj, prognozy::TOsieProgresji osie);

// Fails with BledneDane (field "NaDzien") for a day before the birthday or past
// 2050, "WiekDo" for a span of no length or beyond 120 years.
kosmotyp::TWynik<TProgresje> ObliczProgresje(const TZadanieProgresji& z,
                                             const wykres::TUstawieniaObliczen& ustawienia);

// The list row of the exact aspect of the moving point `ruchomy` to the natal
// point `natalny` of the kind 0..15 (chart point numbers) nearest to the age
// (years) among the events of the kind of motion; nullopt when the span of
// the list holds none.
std::optional<std::size_t> NajblizszeDokladne(const TProgresje& p, prognozy::TRodzajRuchu ruch,
                                              int ruchomy, int natalny, int rodzaj, double wiek);

} // namespace progresje

#pragma once
// The description tables of the interpretation texts. A missing row is no
// error: the result is then empty.
#include "magazyn.h"

#include <optional>
#include <vector>

namespace kartoteka {

using TOpis = TWynik<std::optional<QString>>;

TOpis OpisStopnia(const TMagazyn& mag, int stopien);
TOpis OpisPlanetyWZnaku(const TMagazyn& mag, int idPlanety, int nrZnaku);
TOpis OpisPlanetyWDomu(const TMagazyn& mag, int idPlanety, int nrDomu);
// Natal aspect, lower point number first.
TOpis OpisAspektu(const TMagazyn& mag, int idPlanety1, int idPlanety2);
TOpis OpisAspektuPorown(const TMagazyn& mag, int planeta1, int planeta2, int aspekt);
TOpis OpisDomuPorown(const TMagazyn& mag, int planeta1, int dom);
// The text of a minor aspect kind without texts per pair, by kind + 1.
TOpis OpisAspektuDrobnego(const TMagazyn& mag, int aspekt);

// The forecast texts. A transiting planet (1, 3..10) to a natal point (1..10
// planets, 13 Ascendant, 14 Midheaven: the chart's point 15 is 14 here, as in
// the natal aspect table) by aspect kind + 1 (1, 8, 10, 12, 16).
TOpis OpisTranzytu(const TMagazyn& mag, int planeta, int punkt, int aspekt);
// A minor aspect kind of a transit (kind + 1 of any kind but the five major
// ones), whatever the planet and the point.
TOpis OpisTranzytuDrobnego(const TMagazyn& mag, int aspekt);
// A transiting planet through a natal house.
TOpis OpisTranzytuPrzezDom(const TMagazyn& mag, int planeta, int dom);
// The solar return: rodzaj 1 its Ascendant in sign numer, 2 its Sun in house
// numer, 3 its Moon in house numer.
TOpis OpisSolariusza(const TMagazyn& mag, int rodzaj, int numer);
// The progressed Moon: rodzaj 1 in sign numer, 2 in house numer.
TOpis OpisProgresji(const TMagazyn& mag, int rodzaj, int numer);
// The lunar return: rodzaj 1 its Ascendant in sign numer, 2 its Moon in house numer.
TOpis OpisLunariusza(const TMagazyn& mag, int rodzaj, int numer);

// The rodzaj numbers of the solar return and progression tables.
inline constexpr int SolariuszAscendentWZnaku = 1;
inline constexpr int SolariuszSlonceWDomu = 2;
inline constexpr int SolariuszKsiezycWDomu = 3;
inline constexpr int ProgresjaKsiezycWZnaku = 1;
inline constexpr int ProgresjaKsiezycWDomu = 2;
// The other events of the transit calendar: a transiting planet (1, 3..10)
// entering sign 1..12; its station (ruch 1 turning retrograde, 2 direct);
// any aspect of it to the natal node; the transiting Moon by rodzaj (below)
// and numer (a sign, a house, or a natal point as in OpisTranzytu, 11 the node).
TOpis OpisWejsciaWZnak(const TMagazyn& mag, int planeta, int znak);
TOpis OpisPostoju(const TMagazyn& mag, int planeta, int ruch);
TOpis OpisTranzytuWezla(const TMagazyn& mag, int planeta);
TOpis OpisTranzytuKsiezyca(const TMagazyn& mag, int rodzaj, int numer);

inline constexpr int PostojWsteczny = 1, PostojProsty = 2;
inline constexpr int KsiezycWZnaku = 1, KsiezycWDomu = 2, KsiezycKoniunkcja = 3,
                     KsiezycHarmonijny = 4, KsiezycNapiety = 5;

// The texts of the portrait of the whole chart, by table name (one of the
// tables after AspektyDrobne in opisy_zrodlo.h) and key in the table's order.
TOpis OpisCalosci(const TMagazyn& mag, const char* tabela, const std::vector<int>& klucz);

// Key numbers of the portrait tables.
inline constexpr int RownowagaNadmiarZywiolu = 1, RownowagaBrakZywiolu = 2,
                     RownowagaNadmiarTrybu = 3, RownowagaBrakTrybu = 4;
inline constexpr int DyspozytorPetla = 11;
inline constexpr int RecepcjaWladztwo = 1, RecepcjaWywyzszenie = 2;
inline constexpr int StelliumWZnaku = 1, StelliumWDomu = 2;

inline constexpr int LunariuszAscendentWZnaku = 1;
inline constexpr int LunariuszKsiezycWDomu = 2;

} // namespace kartoteka

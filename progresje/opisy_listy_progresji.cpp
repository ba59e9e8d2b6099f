/*
 * Picks each list event's hover text by its kind. Moon ingresses read a stored text by sign or
 * house number. Aspects go to OpisAspektuProgresji, which opens with Trwanie's duration sentence
 * and then adds either DoWlasnegoMiejsca, for a point aspecting its own place, or the stored
 * natal-aspect text of the pair. OpisyListyProgresji runs this over the whole list in order and
 * stops at the first storage error.
 */
#include "opisy_listy_progresji.h"

#include "aspekty.h"
#include "opisy.h"
#include "szukanie_tranzytow.h"
#include "tekst_aspektu_urodz.h"
#include "teksty_opisow.h"

namespace progresje {

using interpretacja::LFCR;
namespace {

using prognozy::TRodzajProgresji;

// How long an aspect of the list holds: the list's orb is one degree, the
// progressed Moon covers it in about a month, the other points in about a
// year or (the slow planets' progressions) far longer.
QString Trwanie(const prognozy::TZdarzenieProgresji& z) {
  // Directions are tested first: a directed point 2 still gets the direction text, not the Moon's.
  if (z.Rodzaj == TRodzajProgresji::Dyrekcja)
    return QString::fromUtf8(
        "Dyrekcja łukiem słonecznym przesuwa każdy punkt o mniej więcej stopień na rok: ten "
        "aspekt działa przez około dwa lata, najmocniej w roku, w którym jest dokładny.");
  // Progressed point 2 gets the Moon's monthly text; any other progressed point gets the yearly
  // one.
  if (z.Zdarzenie.Planeta == 2)
    return QString::fromUtf8(
        "Progresywny Księżyc idzie o stopień w miesiąc: ten aspekt trwa około dwóch miesięcy i "
        "zabarwia nastrój tego czasu.");
  return QString::fromUtf8(
      "Punkt progresywny przesuwa się o stopień na rok albo wolniej: ten aspekt trwa od około "
      "dwóch lat do kilku, najmocniej w roku, w którym jest dokładny.");
}

// A point in aspect to its own natal place: the family decides the reading.
QString DoWlasnegoMiejsca(int rodzajAspektu) {
  // Family 0 reads as a return, families 9 and 15 as tense, and every other family as harmonious.
  const int rodzina = wykres::RodzinaAspektu(rodzajAspektu);
  if (rodzina == 0)
    return QString::fromUtf8("Punkt wraca na własne miejsce z urodzenia: sprawy, które oznacza, "
                             "zaczynają nowy rozdział.");
  if (rodzina == 9 || rodzina == 15)
    return QString::fromUtf8(
        "Punkt staje w napiętym kącie do własnego miejsca z urodzenia: to, co oznacza, wymaga "
        "przebudowy, bo dawna forma przestała wystarczać.");
  return QString::fromUtf8(
      "Punkt staje w harmonijnym kącie do własnego miejsca z urodzenia: to, co oznacza, "
      "dojrzewa spokojnie i łatwiej znajduje ujście.");
}

kosmotyp::TWynik<QString> OpisAspektuProgresji(const kartoteka::TMagazyn& mag,
                                               const prognozy::TZdarzenieProgresji& z) {
  // Both points pass through PunktDoOpisu before being compared, so equality means the same
  // described point. The pair is looked up with the smaller number first, so either order finds
  // one text.
  const int a = prognozy::PunktDoOpisu(z.Zdarzenie.Planeta);
  const int b = prognozy::PunktDoOpisu(z.Zdarzenie.Punkt);
  const QString trwanie = Trwanie(z);
  if (a == b)
    return trwanie + LFCR + DoWlasnegoMiejsca(z.Zdarzenie.RodzajAspektu);
  const kartoteka::TOpis opis = kartoteka::OpisAspektu(mag, std::min(a, b), std::max(a, b));
  // A storage error stops the text; a missing or blank text leaves only the duration sentence.
  if (!opis)
    return opis.Blad();
  if (!*opis || (*opis)->trimmed().isEmpty())
    return trwanie;
  return trwanie + LFCR +
         QString::fromUtf8(
             "Na ten czas ożywa to, co o tej parze mówi opis aspektu urodzeniowego:") +
         LFCR +
         interpretacja::TekstAspektuUrodz((*opis)->trimmed(), z.Zdarzenie.RodzajAspektu, false);
}

} // namespace

kosmotyp::TWynik<QString> OpisZdarzeniaProgresji(const kartoteka::TMagazyn& mag,
                                                 const prognozy::TZdarzenieProgresji& z) {
  // The value starts as an empty optional, so a Rodzaj matching no case ends as an empty text
  // rather than an error.
  kartoteka::TOpis opis = std::optional<QString>();
  switch (z.Rodzaj) {
  case TRodzajProgresji::Progresja:
  case TRodzajProgresji::Dyrekcja:
    return OpisAspektuProgresji(mag, z);
  case TRodzajProgresji::ZnakKsiezyca:
    opis = kartoteka::OpisProgresji(mag, kartoteka::ProgresjaKsiezycWZnaku, z.Zdarzenie.Punkt);
    break;
  case TRodzajProgresji::DomKsiezyca:
    opis = kartoteka::OpisProgresji(mag, kartoteka::ProgresjaKsiezycWDomu, z.Zdarzenie.Punkt);
    break;
  }
  if (!opis)
    return opis.Blad();
  // An absent text becomes an empty string, so every event still gets an entry.
  return opis->value_or(QString()).trimmed();
}

kosmotyp::TWynik<std::vector<QString>>
OpisyListyProgresji(const kartoteka::TMagazyn& mag,
                    const std::vector<prognozy::TZdarzenieProgresji>& lista) {
  std::vector<QString> opisy;
  // One entry per event, in list order, so opisy[i] belongs to lista[i]. Any error discards the
  // vector built so far.
  opisy.reserve(lista.size());
  for (const prognozy::TZdarzenieProgresji& z : lista) {
    auto opis = OpisZdarzeniaProgresji(mag, z);
    if (!opis)
      return opis.Blad();
    opisy.push_back(std::move(*opis));
  }
  return opisy;
}

} // namespace progresje

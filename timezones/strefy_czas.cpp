#include "strefy_czas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace strefy {

using obliczenia::TDataKalendarzowa;

namespace {

constexpr std::int64_t MsNaMinute = 60'000;
constexpr std::int64_t MsNaDobe = 86'400'000;

// Days on one continuous scale: before the epoch the stored fraction counts
// forward from midnight, so -1.25 (29 Dec 1899 06:00) is -0.75 here.
double DniCiagle(TDataCzas dc) {
  const double dni = std::trunc(dc.Wartosc);
  return dc.Wartosc >= 0 ? dc.Wartosc : dni + std::fabs(dc.Wartosc - dni);
}

TDataCzas PoMinutach(TDataCzas moment, std::int32_t minuty) {
  return obliczenia::DataCzasZMilisekund(obliczenia::MilisekundyOdEpoki(moment) +
                                         minuty * MsNaMinute);
}

TDataCzas Dzien(std::int32_t rok, std::int32_t miesiac, std::int32_t dzien) {
  return obliczenia::ZakodujDateCzas({rok, miesiac, dzien});
}

// Which areas existed from a date on (until the next row), in the order the
// user is offered them; one area means no choice, none means no area.
struct TObszaryOkresu {
  TDataKalendarzowa Od;
  std::vector<std::int32_t> Strefy;
};
// clang-format off
const TObszaryOkresu ObszaryWCzasie[] = {
  {{1880, 1, 1},  {2, 3, 4, 5, 6, 7}},
  {{1918, 11, 1}, {1, 2, 3, 4, 5, 6, 7}},
  {{1919, 1, 1},  {1}},
  {{1939, 9, 1},  {1, 8, 9, 10}},
  {{1939, 10, 1}, {8, 9, 10}},
  {{1939, 10, 28}, {8, 9, 10, 11}},
  {{1940, 8, 3},  {8, 9, 10}},
  {{1944, 1, 1},  {1, 8}},
  {{1945, 6, 1},  {1}},
};
// clang-format on

const std::vector<std::int32_t>& ObszaryWChwili(TDataCzas moment) {
  static const std::vector<std::int32_t> Zadne;
  const std::vector<std::int32_t>* wynik = &Zadne;
  for (const auto& wiersz : ObszaryWCzasie) {
    if (PorownajMomenty(moment, obliczenia::ZakodujDateCzas(wiersz.Od)) < 0)
      break;
    wynik = &wiersz.Strefy;
  }
  return *wynik;
}

} // namespace

kosmotyp::TBlad BladPominietejGodziny() {
  return kosmotyp::Blad(kosmotyp::TRodzajBledu::BledneDane, std::string(KomunikatPominietaGodzina),
                        "Czas");
}

int PorownajMomenty(TDataCzas a, TDataCzas b) {
  const double roznica = DniCiagle(a) - DniCiagle(b);
  if (std::fabs(roznica) < 1.0 / static_cast<double>(MsNaDobe))
    return 0;
  return roznica < 0 ? -1 : 1;
}

TDataCzas MomentGranicy(const TGranicaOkresu& granica) {
  return PoMinutach(Dzien(granica.Rok, granica.Miesiac, granica.Dzien), granica.Minuta);
}

TDataCzas MomentZmiany(std::int32_t rok, const TZmianaCzasu& zmiana) {
  if (zmiana.Tydzien == 0 && zmiana.Dzien == 0)
    return {};
  std::int32_t dzien = zmiana.Dzien;
  if (zmiana.Tydzien > 0) {
    const int pierwszyDzien = obliczenia::DzienTygodnia({rok, zmiana.Miesiac, 1});
    dzien = 1 + (7 - pierwszyDzien) % 7 + 7 * (zmiana.Tydzien - 1);
  } else if (zmiana.Tydzien < 0) {
    const int ostatni = obliczenia::DniWMiesiacu(rok, zmiana.Miesiac);
    dzien = ostatni - obliczenia::DzienTygodnia({rok, zmiana.Miesiac, ostatni}) % 7;
  }
  // The day may lie past the month's end (a fifth Sunday that isn't there):
  // count on from the first of the month rather than build an invalid date.
  const std::int64_t ms =
      (obliczenia::DniOdEpoki({rok, zmiana.Miesiac, 1}) + dzien - 1) * MsNaDobe +
      zmiana.Minuta * MsNaMinute;
  return obliczenia::DataCzasZMilisekund(ms);
}

kosmotyp::TWynik<TPrzesuniecieReguly> PrzesuniecieOkresu(const TOkresStrefy& okres,
                                                         TDataCzas moment) {
  if (okres.Rodzaj == RodzajStaly)
    return TPrzesuniecieReguly{okres.Standard, false, std::nullopt};
  if (okres.Rodzaj != RodzajZCzasemLetnim)
    return TPrzesuniecieReguly{0, true, std::nullopt};
  const std::int32_t rok = obliczenia::RozkodujDate(moment).Rok;
  const TDataCzas poczatek = MomentZmiany(rok, okres.PoczatekLata);
  const TDataCzas koniec = MomentZmiany(rok, okres.KoniecLata);
  const bool poPoczatku = PorownajMomenty(moment, poczatek) >= 0;
  if (poPoczatku && PorownajMomenty(moment, PoMinutach(poczatek, okres.Przesuniecie)) < 0)
    return BladPominietejGodziny();
  if (poPoczatku && PorownajMomenty(moment, koniec) < 0) {
    TPrzesuniecieReguly lato{okres.Standard + okres.Przesuniecie, false, std::nullopt};
    // The last Przesuniecie minutes before the end come again after it: the
    // rules' own choice stays summer time, the caller asks.
    if (PorownajMomenty(moment, PoMinutach(koniec, -okres.Przesuniecie)) >= 0)
      lato.Drugie = okres.Standard;
    return lato;
  }
  return TPrzesuniecieReguly{okres.Standard, false, std::nullopt};
}

namespace {

const TOkresStrefy& OkresWChwili(const TStrefaCzasowa& s, TDataCzas moment) {
  for (const TOkresStrefy& okres : s.Okresy) {
    const bool odSpelnione =
        okres.Od.Otwarta || PorownajMomenty(moment, MomentGranicy(okres.Od)) >= 0;
    const bool doSpelnione =
        okres.Do.Otwarta || PorownajMomenty(moment, MomentGranicy(okres.Do)) < 0;
    if (odSpelnione && doSpelnione)
      return okres;
  }
  return s.Domyslny;
}

// Summer time "ends" by the rules, but the clocks only went back as far as
// the offset in force after the end requires: at the end of 1919 and 1940 the
// next year kept +120, so no hour came twice.
TPrzesuniecieReguly PoprawDrugie(std::int32_t strefa, const TOkresStrefy& okres, TDataCzas moment,
                                 TPrzesuniecieReguly wynik) {
  const TDataCzas koniec = MomentZmiany(obliczenia::RozkodujDate(moment).Rok, okres.KoniecLata);
  const auto po = PrzesuniecieWStrefie(strefa, koniec);
  if (!po || po->Nieustalone || po->Minuty >= wynik.Minuty ||
      PorownajMomenty(moment, PoMinutach(koniec, po->Minuty - wynik.Minuty)) < 0) {
    wynik.Drugie.reset();
    return wynik;
  }
  wynik.Drugie = po->Minuty;
  return wynik;
}

} // namespace

kosmotyp::TWynik<TPrzesuniecieReguly> PrzesuniecieWStrefie(std::int32_t strefa, TDataCzas moment) {
  const TOkresStrefy& okres = OkresWChwili(Strefy(strefa), moment);
  auto wynik = PrzesuniecieOkresu(okres, moment);
  if (wynik && wynik->Drugie)
    return PoprawDrugie(strefa, okres, moment, *wynik);
  if (wynik)
    return wynik;
  // Summer time "begins" by the rules, but the clocks only moved as far as the
  // offset in force the minute before required: on 1 January 1922 and 1942 the
  // year before had kept +120 already, so no hour was skipped at all.
  const TDataCzas poczatek = MomentZmiany(obliczenia::RozkodujDate(moment).Rok, okres.PoczatekLata);
  const auto przed = PrzesuniecieWStrefie(strefa, PoMinutach(poczatek, -1));
  if (!przed || przed->Nieustalone)
    return wynik;
  const std::int32_t lato = okres.Standard + okres.Przesuniecie;
  if (PorownajMomenty(moment, PoMinutach(poczatek, lato - przed->Minuty)) < 0)
    return wynik;
  return TPrzesuniecieReguly{lato, false, std::nullopt};
}

std::vector<TOpisStrefy> StrefyDoWyboru(TDataCzas moment) {
  const auto& obszary = ObszaryWChwili(moment);
  std::vector<TOpisStrefy> lista;
  if (obszary.size() < 2)
    return lista;
  for (const std::int32_t numer : obszary)
    lista.push_back({std::string(Strefy(numer).Nazwa), numer});
  return lista;
}

std::int32_t StrefaBezWyboru(TDataCzas moment) {
  const auto& obszary = ObszaryWChwili(moment);
  return obszary.size() == 1 ? obszary.front() : 0;
}

std::int32_t WybierzStrefe(TDataCzas moment, const TDialogiStref& dialogi) {
  const std::vector<TOpisStrefy> lista = StrefyDoWyboru(moment);
  if (lista.empty())
    return StrefaBezWyboru(moment);
  const std::int32_t wybrana = dialogi.WybierzObszar(lista);
  // Anything but one of the offered areas counts as not confirmed.
  const bool oferowana = std::any_of(lista.begin(), lista.end(),
                                     [&](const TOpisStrefy& o) { return o.Strefa == wybrana; });
  return oferowana ? wybrana : -1;
}

kosmotyp::TWynik<std::int32_t> UstalPrzesuniecieGMT(TDataCzas moment,
                                                    const TDialogiStref& dialogi) {
  const auto anulowano = [] {
    return kosmotyp::Blad(kosmotyp::TRodzajBledu::Anulowano, "Nie podano przesunięcia GMT.");
  };
  const std::int32_t strefa = WybierzStrefe(moment, dialogi);
  if (strefa == -1)
    return anulowano();
  if (strefa >= 1) {
    const auto wynik = PrzesuniecieWStrefie(strefa, moment);
    if (!wynik)
      return wynik.Blad();
    if (!wynik->Nieustalone && !wynik->Drugie)
      return wynik->Minuty;
    if (!wynik->Nieustalone) {
      const TPodwojnaGodzina pytanie{wynik->Minuty, *wynik->Drugie, wynik->Minuty, true};
      const TPodanePrzesuniecie odpowiedz = dialogi.WybierzPrzesuniecieGodziny(pytanie);
      if (odpowiedz.Anulowane ||
          (odpowiedz.Minuty != pytanie.Letnie && odpowiedz.Minuty != pytanie.Zimowe))
        return anulowano();
      return odpowiedz.Minuty;
    }
  }
  const TPodanePrzesuniecie podane = dialogi.PodajPrzesuniecie();
  if (podane.Anulowane)
    return anulowano();
  return podane.Minuty;
}

std::string TekstPrzesuniecia(std::int32_t minuty) {
  const std::int64_t a = std::llabs(static_cast<std::int64_t>(minuty));
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%s%lld:%02lld", minuty < 0 ? "-" : "+",
                static_cast<long long>(a / 60), static_cast<long long>(a % 60));
  return bufor;
}

std::string NazwaPrzesunieciaGodziny(const TPodwojnaGodzina& godzina, bool pierwsze) {
  const std::string tekst =
      "(" + TekstPrzesuniecia(pierwsze ? godzina.Letnie : godzina.Zimowe) + ")";
  if (godzina.KoniecLata)
    return (pierwsze ? "czas letni " : "czas zimowy ") + tekst;
  return (pierwsze ? "czas sprzed zmiany " : "czas po zmianie ") + tekst;
}

std::string PytanieOPodwojnaGodzine(const TPodwojnaGodzina& godzina) {
  if (godzina.KoniecLata)
    return "Ta godzina wystąpiła dwa razy: czas letni (" + TekstPrzesuniecia(godzina.Letnie) +
           ") czy zimowy (" + TekstPrzesuniecia(godzina.Zimowe) + ")?";
  return "Ta godzina wystąpiła dwa razy: czas sprzed zmiany (" + TekstPrzesuniecia(godzina.Letnie) +
         ") czy po zmianie (" + TekstPrzesuniecia(godzina.Zimowe) + ")?";
}

} // namespace strefy

#include "osie_progresji.h"

#include "czas.h"
#include "domy.h"
#include "katy.h"
#include "lista_progresji.h"
#include "pozycje.h"

#include <cmath>

namespace prognozy {
namespace {

struct TMetoda {
  TOsieProgresji Metoda;
  std::string_view Slowo, Nazwa;
};
constexpr TMetoda Metody[] = {
    {TOsieProgresji::LukSloneczny, "luk-sloneczny", "łuk słoneczny"},
    {TOsieProgresji::Naibod, "naibod", "Naibod"},
    {TOsieProgresji::Rektascensja, "rektascensja", "rektascensja Słońca"},
};

double Zakres360(double stopnie) {
  const double x = std::fmod(stopnie, 360.0);
  return x < 0.0 ? x + 360.0 : x;
}

// The right ascension of the ecliptic point of longitude `dlug` (on the
// ecliptic: the Midheaven, the Sun), degrees.
double Rektascensja(double dlug, double nachylenie) {
  const double l = obliczenia::NaRadiany(dlug);
  return obliczenia::NaStopnieZakres(
      obliczenia::Atan2(std::sin(l) * std::cos(obliczenia::NaRadiany(nachylenie)), std::cos(l)));
}

// The longitude of the ecliptic point on the meridian of right ascension ramc.
double DlugoscZRektascensji(double ramc, double nachylenie) {
  const double r = obliczenia::NaRadiany(ramc);
  return obliczenia::NaStopnieZakres(
      obliczenia::Atan2(std::sin(r), std::cos(r) * std::cos(obliczenia::NaRadiany(nachylenie))));
}

double Wiek(const TOsieNatalne& n, double data) {
  return (data - n.Urodzenie) / RokZwrotnikowy;
}

std::string NazwaSystemu(char system) {
  switch (system) {
  case 'K':
    return "Kocha";
  default:
    return "Placidusa";
  }
}

} // namespace

std::string_view SlowoOsi(TOsieProgresji metoda) {
  for (const TMetoda& m : Metody)
    if (m.Metoda == metoda)
      return m.Slowo;
  return {};
}

std::optional<TOsieProgresji> OsieZeSlowa(std::string_view slowo) {
  for (const TMetoda& m : Metody)
    if (m.Slowo == slowo)
      return m.Metoda;
  return std::nullopt;
}

std::string_view NazwaOsi(TOsieProgresji metoda) {
  for (const TMetoda& m : Metody)
    if (m.Metoda == metoda)
      return m.Nazwa;
  return {};
}

TOsieNatalne OsieNatalne(const obliczenia::TMomentUrodz& moment,
                         const obliczenia::TPozycjeCial& pozycje, char system) {
  const obliczenia::TDataUT ut = obliczenia::RozbijDate(moment);
  TOsieNatalne n;
  n.Urodzenie = obliczenia::ObliczMJD(ut.Dzien, ut.Miesiac, ut.Rok, ut.Godziny);
  n.MC = pozycje.DlugEkl[obliczenia::MC];
  // The obliquity the house step took for the natal chart.
  n.Nachylenie = obliczenia::NachylenieOsiMomentu(moment);
  n.Szer = moment.Szer / 60.0;
  n.System = system;
  return n;
}

double RamcProgresji(TOsieProgresji metoda, const TOsieNatalne& n, double data,
                     const TEfemerydaTranzytow& efemeryda) {
  const double ramcNatalna = Rektascensja(n.MC, n.Nachylenie);
  switch (metoda) {
  case TOsieProgresji::LukSloneczny:
    return Rektascensja(Zakres360(n.MC + LukSloneczny(n.Urodzenie, data, efemeryda)), n.Nachylenie);
  case TOsieProgresji::Naibod:
    return Zakres360(ramcNatalna + StopnieNaibodaNaRok * Wiek(n, data));
  case TOsieProgresji::Rektascensja: {
    const double slonceNatalne = Rektascensja(efemeryda(1, n.Urodzenie).Dlug, n.Nachylenie);
    const double slonceProgresji =
        Rektascensja(efemeryda(1, MomentProgresji(n.Urodzenie, data)).Dlug, n.Nachylenie);
    // The Sun's advance in right ascension: under a degree a year, never a turn back.
    return Zakres360(ramcNatalna + Zakres360(slonceProgresji - slonceNatalne));
  }
  }
  return ramcNatalna;
}

double MCProgresji(TOsieProgresji metoda, const TOsieNatalne& n, double data,
                   const TEfemerydaTranzytow& efemeryda) {
  if (metoda == TOsieProgresji::LukSloneczny)
    return Zakres360(n.MC + LukSloneczny(n.Urodzenie, data, efemeryda));
  return DlugoscZRektascensji(RamcProgresji(metoda, n, data, efemeryda), n.Nachylenie);
}

kosmotyp::TStatus UstawOsieProgresji(TOsieProgresji metoda, const TOsieNatalne& n, double data,
                                     const TEfemerydaTranzytow& efemeryda,
                                     obliczenia::TPozycjeCial& pozycje) {
  using namespace obliczenia;
  // 54 minutes of the progressed day: the step of the bodies' later set.
  const double pozniej = data + 54.0 / 1440.0 * RokZwrotnikowy;
  const double eps = NaRadiany(n.Nachylenie), szer = NaRadiany(n.Szer);
  std::optional<TWierzcholkiDomow> w[2];
  double mc[2];
  for (int i = 0; i < 2; ++i) {
    const double dzien = i == 0 ? data : pozniej;
    w[i] = WierzcholkiDomow(NaRadiany(RamcProgresji(metoda, n, dzien, efemeryda)), eps, szer,
                            n.System);
    if (!w[i])
      return kosmotyp::Blad(
          kosmotyp::TRodzajBledu::BrakDomow,
          "Nie można wyznaczyć domów wykresu progresywnego systemem " + NazwaSystemu(n.System) +
              " dla tej szerokości: południk progresywny daje tu wierzchołki, które nie istnieją. "
              "Wybierz system Regiomontanusa, Campanusa albo Porfiriusza, domy równe lub całe "
              "znaki.",
          "Szer");
    mc[i] = MCProgresji(metoda, n, dzien, efemeryda);
  }
  const double T = T2000ZMJD(MomentProgresji(n.Urodzenie, data));
  const TObrotyDaty obroty = ObrotyDaty(T);
  for (int i = 0; i < 2; ++i) {
    TTablicaOd1<double, 12>& domy = i == 0 ? pozycje.Domy : pozycje.DomyPozniej;
    TTablicaOd1<double, 16>& dlug = i == 0 ? pozycje.DlugEkl : pozycje.DlugEklPozniej;
    TTablicaOd1<double, 16>& deklinacja = i == 0 ? pozycje.Deklinacja : pozycje.DeklinacjaPozniej;
    for (int d = 1; d <= LiczbaDomow; ++d) {
      domy[d] = NaStopnieZakres(w[i]->Dom[static_cast<std::size_t>(d)]);
      if (n.System == 'W')
        domy[d] = std::fmod(30.0 * std::round(domy[d] / 30.0), 360.0);
    }
    // The Ascendant is the rising point itself, also where cusp 1 is not.
    const double asc = NaStopnieZakres(n.System == 'W' ? w[i]->Asc : w[i]->Dom[1]);
    const double osie[4] = {asc, Zakres360(asc + 180.0), mc[i], Zakres360(mc[i] + 180.0)};
    for (int p = Ascendent; p <= IC; ++p) {
      const double l = osie[p - Ascendent];
      const TDeklinacjaPunktu dp = DeklinacjaPunktu(NaRadiany(l), T, obroty);
      dlug[p] = l;
      deklinacja[p] = NaStopnie(dp.Deklinacja);
      if (i == 0)
        pozycje.SzerEkl[p] = NaStopnie(dp.Szer);
    }
  }
  return {};
}

obliczenia::TCzasZegarowy CzasGwiazdowyZRamc(double ramc) {
  const double godz = Zakres360(ramc) / 15.0;
  int h = static_cast<int>(std::trunc(godz));
  int m = static_cast<int>(std::lround((godz - h) * 60.0));
  if (m == 60) {
    m = 0;
    if (++h == 24)
      h = 0;
  }
  return obliczenia::TCzasZegarowy{h, m, 0, 0};
}

} // namespace prognozy

#include "zdarzenia_tranzytow.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <queue>

namespace prognozy {
namespace {

// The cost of the crossings of a degree a day against that of one sample a
// day (measured: twenty years, 13 points, the five major kinds; the Moon takes
// about half the time of all the others together).
constexpr double WagaPrzejscia = 0.6;

// Forty years: no stay in an orb of at most 15° lasts longer.
constexpr double NajdluzszyZapas = 40.0 * 365.25;

double Zakres360(double x) {
  x = std::fmod(x, 360.0);
  return x < 0.0 ? x + 360.0 : x;
}

// The events of one target in time order.
class TStrumien {
public:
  virtual ~TStrumien() = default;
  virtual bool Nastepne(TZdarzenie& e) = 0;
};

// Whether a pass over cel within the period has no orb boundary on the track
// before it or none after it: its stay in the orb reaches past the track,
// which must then be longer. The first pass is checked from the track's
// start; the last from a stretch of its end, taken longer until the
// crossings found there are the whole track's (the first crossing of a
// stream started midway may stand for a touch before it).
bool PobytPozaTorem(const TPrzebieg& p, const TZapytanieTranzytow& z, double cel, double orb) {
  const double od = p.Probki.front().Moment, doM = p.Probki.back().Moment;
  const double dolna = Zakres360(cel - orb), gorna = Zakres360(cel + orb);
  double pierwsze = 0.0;
  bool jest = false;
  for (TStrumienPrzejsc s(p, cel, od, doM); !jest && s.Nastepne(pierwsze);)
    jest = pierwsze >= z.Od;
  if (!jest || pierwsze > z.Do)
    return false;
  double granica = 0.0, d = 0.0;
  bool jestGranica = TStrumienPrzejsc(p, dolna, od, doM).Nastepne(granica);
  if (TStrumienPrzejsc(p, gorna, od, doM).Nastepne(d) && (!jestGranica || d < granica)) {
    granica = d;
    jestGranica = true;
  }
  if (!jestGranica || granica > pierwsze)
    return true;
  const std::size_t koniec = OdcinekMomentu(p, z.Do);
  for (std::size_t dlugosc = 64;; dlugosc *= 2) {
    const std::size_t start = koniec > dlugosc ? koniec - dlugosc : 0;
    // How many crossings from start on up to doMomentu, and the last of them.
    const auto ostatnia = [&](double x, double doMomentu, double& m) {
      int n = 0;
      TStrumienPrzejsc s(p, x, od, doM, start);
      for (double t; s.Nastepne(t) && t <= doMomentu; ++n)
        m = t;
      return n;
    };
    double m[3] = {};
    const int n[3] = {ostatnia(cel, z.Do, m[0]), ostatnia(dolna, doM, m[1]),
                      ostatnia(gorna, doM, m[2])};
    if (start > 0 && (n[0] == 1 || n[1] == 1 || n[2] == 1))
      continue;
    const bool saGranice = n[1] + n[2] > 0;
    if (n[0] == 0) {
      if (saGranice || start == 0)
        return false; // the last pass before start, the last boundary after it
      continue;
    }
    if (!saGranice)
      return true; // the last boundary before start, the last pass after it
    const double ostatniaGranica = n[1] == 0 ? m[2] : n[2] == 0 ? m[1] : std::max(m[1], m[2]);
    return ostatniaGranica <= m[0];
  }
}

// The passes over one target within the period with the stay in the orb
// around each: the passes of one loop are consecutive passes with the body
// turning between them, each going the other way than the one before
// (forwards, backwards, forwards); a pass the same way as the one before
// comes after a whole turn and starts a new loop.
class TStrumienAspektu : public TStrumien {
public:
  TStrumienAspektu(const TPrzebieg& p, const TZapytanieTranzytow& z, const TZdarzenie& wzor,
                   double cel, double orb)
      : P_(p), Od_(p.Probki.front().Moment), Do_(p.Probki.back().Moment), OdOkresu_(z.Od),
        DoOkresu_(z.Do), Wzor_(wzor), Trafienia_(p, cel, Od_, Do_),
        Dolne_(p, Zakres360(cel - orb), Od_, Do_), Gorne_(p, Zakres360(cel + orb), Od_, Do_) {
    JestDolna_ = Dolne_.Nastepne(Dolna_);
    JestGorna_ = Gorne_.Nastepne(Gorna_);
  }

  bool Nastepne(TZdarzenie& e) override {
    for (;;) {
      // The pass with the rest of its loop and the next loop's first pass.
      while (!KoniecTrafien_ && (Glowa_ == Kolejka_.size() || Kolejka_.size() - Glowa_ < 2 ||
                                 Kolejka_.back().Numer != 1))
        Dociagnij();
      if (Glowa_ == Kolejka_.size())
        return false;
      std::size_t j = Glowa_;
      while (j + 1 < Kolejka_.size() && Kolejka_[j + 1].Numer > Kolejka_[j].Numer)
        ++j;
      const TTrafienie t = Kolejka_[Glowa_++];
      if (t.Moment > DoOkresu_)
        return false;
      if (t.Moment < OdOkresu_)
        continue;
      const int liczba = Kolejka_[j].Numer;
      // The boundaries up to the pass; the next one after it.
      for (;;) {
        const bool dolna = JestDolna_ && (!JestGorna_ || Dolna_ <= Gorna_);
        if (!(dolna ? JestDolna_ : JestGorna_))
          break;
        const double g = dolna ? Dolna_ : Gorna_;
        if (g > t.Moment)
          break;
        Wejscie_ = g;
        JestWejscie_ = true;
        if (dolna)
          JestDolna_ = Dolne_.Nastepne(Dolna_);
        else
          JestGorna_ = Gorne_.Nastepne(Gorna_);
      }
      e = Wzor_;
      e.Moment = t.Moment;
      e.Wejscie = JestWejscie_ ? Wejscie_ : Od_;
      e.Wyjscie = JestDolna_ && JestGorna_ ? std::min(Dolna_, Gorna_)
                  : JestDolna_             ? Dolna_
                  : JestGorna_             ? Gorna_
                                           : Do_;
      e.Przejscie = t.Numer;
      e.LiczbaPrzejsc = liczba;
      e.Wsteczny = t.Wstecz;
      if (Glowa_ > 64 && 2 * Glowa_ > Kolejka_.size()) {
        Kolejka_.erase(Kolejka_.begin(), Kolejka_.begin() + std::ptrdiff_t(Glowa_));
        Glowa_ = 0;
      }
      return true;
    }
  }

private:
  struct TTrafienie {
    double Moment;
    int Numer;
    bool Wstecz;
  };

  void Dociagnij() {
    double m;
    if (!Trafienia_.Nastepne(m)) {
      KoniecTrafien_ = true;
      return;
    }
    const bool wstecz = P_.Ruch(m).Predkosc < 0.0;
    const int numer = JestPoprzednie_ && wstecz != PoprzednieWstecz_ ? PoprzedniNumer_ + 1 : 1;
    Kolejka_.push_back({m, numer, wstecz});
    JestPoprzednie_ = true;
    PoprzednieWstecz_ = wstecz;
    PoprzedniNumer_ = numer;
  }

  const TPrzebieg& P_;
  double Od_, Do_, OdOkresu_, DoOkresu_;
  TZdarzenie Wzor_;
  TStrumienPrzejsc Trafienia_, Dolne_, Gorne_;
  std::vector<TTrafienie> Kolejka_;
  std::size_t Glowa_ = 0;
  bool KoniecTrafien_ = false;
  bool JestPoprzednie_ = false, PoprzednieWstecz_ = false;
  int PoprzedniNumer_ = 0;
  double Dolna_ = 0.0, Gorna_ = 0.0, Wejscie_ = 0.0;
  bool JestDolna_ = false, JestGorna_ = false, JestWejscie_ = false;
};

// Ingresses over boundary i (0-based) of n: entered forwards it starts area
// i + 1, entered backwards area i (numbered 1..n).
class TStrumienWejsc : public TStrumien {
public:
  TStrumienWejsc(const TPrzebieg& p, const TZapytanieTranzytow& z, int planeta, double granica,
                 int i, int n, TRodzajZdarzenia rodzaj)
      : P_(p), Przejscia_(p, granica, z.Od, z.Do), I_(i), N_(n) {
    Wzor_.Rodzaj = rodzaj;
    Wzor_.Planeta = planeta;
  }

  bool Nastepne(TZdarzenie& e) override {
    for (double t; Przejscia_.Nastepne(t);) {
      const double v = P_.Ruch(t).Predkosc;
      if (v == 0.0)
        continue; // touched at a station, not crossed
      e = Wzor_;
      e.Wsteczny = v < 0.0;
      e.Punkt = e.Wsteczny ? (I_ == 0 ? N_ : I_) : I_ + 1;
      e.Moment = e.Wejscie = e.Wyjscie = t;
      return true;
    }
    return false;
  }

private:
  const TPrzebieg& P_;
  TStrumienPrzejsc Przejscia_;
  int I_, N_;
  TZdarzenie Wzor_;
};

class TStrumienPostojow : public TStrumien {
public:
  TStrumienPostojow(const TPrzebieg& p, const TZapytanieTranzytow& z, int planeta)
      : P_(p), Od_(z.Od), Do_(z.Do), Planeta_(planeta) {}

  bool Nastepne(TZdarzenie& e) override {
    while (I_ < P_.Postoje.size()) {
      const TPostoj& s = P_.Postoje[I_++];
      if (s.Moment >= Od_ && s.Moment <= Do_) {
        e = TZdarzenie{};
        e.Rodzaj = TRodzajZdarzenia::Postoj;
        e.Planeta = Planeta_;
        e.Moment = e.Wejscie = e.Wyjscie = s.Moment;
        e.Wsteczny = s.WTyl;
        return true;
      }
    }
    return false;
  }

private:
  const TPrzebieg& P_;
  double Od_, Do_;
  int Planeta_;
  std::size_t I_ = 0;
};

double OrbPary(const TZapytanieTranzytow& z, int planeta, const TPunktNatalny& punkt,
               const TAspektTranzytu& a) {
  return a.Orb + std::max(z.DodatekOrbu[planeta - 1], punkt.Dodatek);
}

// One planet's track, long enough for every stay in an orb within the period
// (or the longest allowed), and its targets' streams in the order the events
// of one moment are listed: aspects by natal point and kind, then signs,
// houses and stations. False when the progress callback stopped it.
bool DodajPlanete(const TZapytanieTranzytow& z, const TEfemerydaTranzytow& efemeryda, int planeta,
                  const std::function<bool(double)>& zglos, TPrzebieg& p,
                  std::vector<std::unique_ptr<TStrumien>>& strumienie) {
  const double krokow = double(std::max<std::size_t>(1, z.Punkty.size() * z.Aspekty.size()));
  double zapas = z.Aspekty.empty() ? 0.0 : ZapasOkresu(planeta) * z.SkalaCzasu;
  // Per target and direction: its stay reaches past the track.
  std::vector<char> poza;
  for (;;) {
    p = ZbudujPrzebieg([&efemeryda, planeta](double t) { return efemeryda(planeta, t); },
                       z.Od - zapas, z.Do + zapas, KrokProbek(planeta) * z.SkalaCzasu);
    poza.clear();
    bool calosc = true;
    double krok = 0.0;
    for (const TPunktNatalny& punkt : z.Punkty) {
      for (const TAspektTranzytu& a : z.Aspekty) {
        if (!zglos(krok++ / krokow))
          return false;
        const double orb = OrbPary(z, planeta, punkt, a);
        bool wTrakcie = false;
        for (double znak : {1.0, -1.0}) {
          const bool jest = orb > 0.0 && !(znak < 0.0 && (a.Kat == 0.0 || a.Kat == 180.0));
          const bool tu =
              !wTrakcie && jest && PobytPozaTorem(p, z, Zakres360(punkt.Dlug + znak * a.Kat), orb);
          poza.push_back(tu);
          wTrakcie = wTrakcie || tu;
        }
        calosc = calosc && !wTrakcie;
      }
    }
    if (calosc || zapas > NajdluzszyZapas * z.SkalaCzasu)
      break;
    zapas *= 2.0;
  }
  std::size_t i = 0;
  for (const TPunktNatalny& punkt : z.Punkty) {
    for (const TAspektTranzytu& a : z.Aspekty) {
      const double orb = OrbPary(z, planeta, punkt, a);
      for (double znak : {1.0, -1.0}) {
        const bool pozaToru = poza[i++];
        if (orb <= 0.0 || (znak < 0.0 && (a.Kat == 0.0 || a.Kat == 180.0)))
          continue; // a kind without an orb is not looked for
        TZdarzenie wzor;
        wzor.Rodzaj = TRodzajZdarzenia::Aspekt;
        wzor.Planeta = planeta;
        wzor.Punkt = punkt.Punkt;
        wzor.RodzajAspektu = a.Rodzaj;
        wzor.Kat = a.Kat;
        strumienie.push_back(std::make_unique<TStrumienAspektu>(
            p, z, wzor, Zakres360(punkt.Dlug + znak * a.Kat), orb));
        // The longest track still too short: the other direction is left out.
        if (pozaToru) {
          i += znak > 0.0 ? 1 : 0;
          break;
        }
      }
    }
  }
  if (z.Znaki)
    for (int g = 0; g < 12; ++g)
      strumienie.push_back(
          std::make_unique<TStrumienWejsc>(p, z, planeta, 30.0 * g, g, 12, TRodzajZdarzenia::Znak));
  if (z.Domy.size() == 12)
    for (int g = 0; g < 12; ++g)
      strumienie.push_back(
          std::make_unique<TStrumienWejsc>(p, z, planeta, z.Domy[g], g, 12, TRodzajZdarzenia::Dom));
  if (z.Postoje)
    strumienie.push_back(std::make_unique<TStrumienPostojow>(p, z, planeta));
  return true;
}

} // namespace

double KrokProbek(int planeta) {
  // Mercury's shortest retrograde stretch lasts about three weeks; the Moon
  // never stands still but moves up to 15° a day.
  return planeta == 2 ? 0.5 : planeta == 1 || planeta == 3 || planeta == 4 ? 1.0 : 2.0;
}

double KosztPlanety(int planeta) {
  // Mean motion in degrees a day: the crossings to refine grow with it.
  static constexpr double ruch[11] = {0,     1.0,   13.2,  1.4,   1.2,  0.52,
                                      0.083, 0.034, 0.012, 0.006, 0.004};
  const double r = planeta >= 1 && planeta <= 10 ? ruch[planeta] : 1.0;
  return 1.0 / KrokProbek(planeta) + WagaPrzejscia * r;
}

double ZapasOkresu(int planeta) {
  // Enough for the usual orbs; a longer stay (a wide orb of a slow planet)
  // makes the search double it.
  switch (planeta) {
  case 2:
    return 3.0;
  case 1:
    return 20.0;
  case 3:
  case 4:
    return 60.0;
  case 5:
    return 120.0;
  case 6:
    return 200.0;
  case 7:
    return 300.0;
  default:
    return 400.0;
  }
}

bool PrzegladajZdarzenia(const TZapytanieTranzytow& z, const TEfemerydaTranzytow& efemeryda,
                         const TOdbiorcaZdarzen& odbiorca, const TPostep& postep) {
  // The share done, never going back; the tracks take the first tenth.
  constexpr double UdzialTorow = 0.1;
  double zgloszone = 0.0;
  const auto zglos = [&](double udzial) {
    zgloszone = std::max(zgloszone, std::min(udzial, 1.0));
    return !postep || postep(zgloszone);
  };
  double koszt = 0.0, zrobione = 0.0;
  for (int planeta : z.Planety)
    koszt += KosztPlanety(planeta);
  // The streams keep pointers to the tracks: a list does not move them.
  std::list<TPrzebieg> przebiegi;
  std::vector<std::unique_ptr<TStrumien>> strumienie;
  for (int planeta : z.Planety) {
    const double udzial = KosztPlanety(planeta) / koszt;
    const auto zglosPlanety = [&](double czesc) {
      return zglos(UdzialTorow * (zrobione + udzial * czesc));
    };
    if (!DodajPlanete(z, efemeryda, planeta, zglosPlanety, przebiegi.emplace_back(), strumienie))
      return false;
    zrobione += udzial;
    if (!zglos(UdzialTorow * zrobione))
      return false;
  }
  // The next event of each stream, by moment and then by the order of the
  // streams: events of one moment come out as a stable sort by moment would
  // put the whole list.
  std::vector<TZdarzenie> biezace(strumienie.size());
  using TKlucz = std::pair<double, std::size_t>;
  std::priority_queue<TKlucz, std::vector<TKlucz>, std::greater<>> kolejka;
  for (std::size_t i = 0; i < strumienie.size(); ++i)
    if (strumienie[i]->Nastepne(biezace[i]))
      kolejka.push({biezace[i].Moment, i});
  const double okres = std::max(z.Do - z.Od, 1e-9);
  double zgloszoneMoment = -1.0;
  while (!kolejka.empty()) {
    const std::size_t i = kolejka.top().second;
    kolejka.pop();
    const TZdarzenie& e = biezace[i];
    if (e.Moment - zgloszoneMoment > okres / 4096.0) {
      zgloszoneMoment = e.Moment;
      if (!zglos(UdzialTorow + (1.0 - UdzialTorow) * (e.Moment - z.Od) / okres))
        return false;
    }
    if (!odbiorca(e))
      return false;
    if (strumienie[i]->Nastepne(biezace[i]))
      kolejka.push({biezace[i].Moment, i});
  }
  return zglos(1.0);
}

std::vector<TZdarzenie> SzukajZdarzen(const TZapytanieTranzytow& z,
                                      const TEfemerydaTranzytow& efemeryda, const TPostep& postep) {
  std::vector<TZdarzenie> wynik;
  if (!PrzegladajZdarzenia(
          z, efemeryda,
          [&](const TZdarzenie& e) {
            wynik.push_back(e);
            return true;
          },
          postep))
    return {};
  return wynik;
}

} // namespace prognozy

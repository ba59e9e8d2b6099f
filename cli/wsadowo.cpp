// kosmotyp-oblicz wsadowo: CSV birth data in, one JSON chart per line out,
// streaming with constant memory.
#include "wsadowo.h"

#include "blok_wyjscia.h"
#include "json_wykresu.h"
#include "liczby_json.h"
#include "opcje_ustawien.h"
#include "pola_urodz.h"
#include "polecenia.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <istream>
#include <memory>
#include <ostream>

namespace wiersz_polecen {

namespace {

constexpr std::size_t MaksDlugoscWiersza = 4096;
constexpr std::size_t ProgWypisania = 1 << 16;

} // namespace

std::string PomocWsadowo() {
  return "Użycie: kosmotyp-oblicz wsadowo [--domy SYSTEM] [--orb RODZAJ=STOPNIE]…\n"
         "                               [--delta-t tak|nie] [--wezel sredni|prawdziwy]\n"
         "                               [--dane KATALOG]\n"
         "                               < dane.csv > wykresy.jsonl\n\n"
         "Czyta ze standardowego wejścia wiersze CSV\n"
         "  data,czas,przes,dlug,szer\n"
         "(nagłówek w pierwszym wierszu jest opcjonalny; puste pole czas = godzina\n"
         "nieznana; zakresy jak w poleceniu urodz) i dla każdego wiersza wypisuje jeden\n"
         "wiersz JSON (JSON Lines) w kolejności wejścia. Wiersz z błędem daje\n"
         "  {\"blad\":\"…\",\"wiersz\":N}\n"
         "(N to numer wiersza wejścia, od 1) i przetwarzanie trwa dalej. Puste wiersze\n"
         "są pomijane. Dane płyną strumieniem: pamięć nie rośnie z liczbą wierszy.\n"
         "Każdy wykres kończą pola \"Ustawienia\" (ustawienia obliczeń) i \"DeltaT\"\n"
         "(ΔT w sekundach, 0 bez czasu dynamicznego); wykres daty spoza lat 1890–2099, w\n"
         "których szeregi trzymają podaną dokładność, ma przed nimi pole \"UwagaDokladnosci\".\n" +
         PomocOpcjiUstawien(TZestawOrbow::Urodz, true) +
         "\nPrzykład:\n"
         "  printf 'data,czas,przes,dlug,szer\\n1980-05-17,14:25,120,-1257,3014\\n' |\n"
         "      kosmotyp-oblicz wsadowo\n\n"
         "Kody wyjścia: 0 — przeczytano całe wejście (także gdy niektóre wiersze miały\n"
         "błędy); 2 — błędne opcje; 6 — nie udało się zapisać wyniku; 7 — nie udało się\n"
         "odczytać bazy danych katalogu --dane.\n";
}

namespace {

enum class TStanWiersza { Wiersz, ZaDlugi, Koniec };

// Reads lines ending in LF, CR LF or a lone CR. A CR ends its line at once; an
// LF right after it is then skipped, so a caller feeding one line at a time
// still gets its answer without the next line. What the stream holds already
// is taken in blocks (it waits for input only when it holds none), and the
// lines are cut out of the block, not taken a byte at a time.
class TCzytnikWierszy {
public:
  explicit TCzytnikWierszy(std::istream& we) : We_(we), Blok_(new char[RozmiarBloku]) {}

  // One line without its end; a line longer than the limit is skipped to its end.
  TStanWiersza Czytaj(std::string& wiersz);
  // A line can be read without waiting for input.
  bool Gotowy() const { return Poczatek_ < Koniec_ || We_.rdbuf()->in_avail() > 0; }

private:
  static constexpr std::size_t RozmiarBloku = 1 << 16;
  // Refills the empty block; false at the end of the input.
  bool Dobierz();

  std::istream& We_;
  std::unique_ptr<char[]> Blok_;
  std::size_t Poczatek_ = 0, Koniec_ = 0;
  bool PoCR_ = false;
};

bool TCzytnikWierszy::Dobierz() {
  auto* bufor = We_.rdbuf();
  Poczatek_ = Koniec_ = 0;
  if (bufor->in_avail() <= 0) {
    const int c = bufor->sbumpc(); // waits for input
    if (c == std::char_traits<char>::eof())
      return false;
    Blok_[Koniec_++] = static_cast<char>(c);
  }
  // No more than the stream holds: the call does not wait.
  const std::streamsize jest = bufor->in_avail();
  if (jest > 0)
    Koniec_ += static_cast<std::size_t>(bufor->sgetn(
        Blok_.get() + Koniec_,
        std::min<std::streamsize>(jest, static_cast<std::streamsize>(RozmiarBloku - Koniec_))));
  return Koniec_ > 0;
}

TStanWiersza TCzytnikWierszy::Czytaj(std::string& wiersz) {
  wiersz.clear();
  bool zaDlugi = false;
  for (;;) {
    if (Poczatek_ == Koniec_ && !Dobierz()) {
      if (wiersz.empty() && !zaDlugi)
        return TStanWiersza::Koniec;
      break;
    }
    if (PoCR_) {
      PoCR_ = false;
      if (Blok_[Poczatek_] == '\n') {
        ++Poczatek_;
        continue;
      }
    }
    const char* const od = Blok_.get() + Poczatek_;
    const char* const dod = Blok_.get() + Koniec_;
    const char* koniec = od;
    while (koniec < dod && *koniec != '\n' && *koniec != '\r')
      ++koniec;
    const auto dlugosc = static_cast<std::size_t>(koniec - od);
    const std::size_t miejsce = MaksDlugoscWiersza - wiersz.size();
    wiersz.append(od, std::min(dlugosc, miejsce));
    zaDlugi |= dlugosc > miejsce;
    Poczatek_ += dlugosc;
    if (koniec < dod) { // the line's end
      PoCR_ = *koniec == '\r';
      ++Poczatek_;
      break;
    }
  }
  return zaDlugi ? TStanWiersza::ZaDlugi : TStanWiersza::Wiersz;
}

bool CzyNaglowek(std::string_view wiersz) {
  const auto przecinek = wiersz.find(',');
  const std::string_view pierwsze = Przytnij(wiersz.substr(0, przecinek));
  if (pierwsze.size() != 4) // "data"
    return false;
  std::string male(pierwsze);
  for (char& c : male)
    c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return male == "data";
}

// What closes every chart of the batch up to its ΔT: the settings are the same
// for every line, so their text is made once.
std::string PoczatekUstawien(const wykres::TUstawieniaObliczen& ustawienia) {
  std::string t = "}";
  DopiszUstawieniaJson(t, ustawienia, TZestawOrbow::Urodz, {0.0});
  constexpr std::string_view Koniec = "0}";
  t.resize(t.size() - Koniec.size()); // "…,\"DeltaT\":"
  return t;
}

// The error text of a line, or empty when the chart was written.
std::string PrzetworzWiersz(std::string_view wiersz,
                            const TWynik<wykres::TPrzygotowaneUstawienia>& przygotowane,
                            std::string_view poczatekUstawien, TBlokWyjscia& wyjscie) {
  std::string_view pola[5];
  std::size_t liczba = 0, poczatek = 0;
  while (true) {
    const auto przecinek = wiersz.find(',', poczatek);
    if (liczba < 5)
      pola[liczba] = wiersz.substr(poczatek, przecinek - poczatek);
    ++liczba;
    if (przecinek == std::string_view::npos)
      break;
    poczatek = przecinek + 1;
  }
  if (liczba != 5)
    return "oczekiwano 5 pól data,czas,przes,dlug,szer, jest " + std::to_string(liczba) + ".";
  const auto dane =
      ParsujDaneUrodz({std::string(pola[0]), std::string(pola[1]), std::string(pola[2]),
                       std::string(pola[3]), std::string(pola[4]), std::nullopt, std::nullopt},
                      NazwyKolumn);
  if (!dane)
    return dane.Blad().Komunikat;
  if (!przygotowane)
    return przygotowane.Blad().Komunikat;
  const auto wykres = wykres::ObliczWykresUrodz(*dane, *przygotowane);
  if (!wykres)
    return wykres.Blad().Komunikat;
  // The chart, then in place of its '}' the settings and the ΔT.
  char* p = wyjscie.Miejsce(MaksWykresuUrodzJson(*dane) + poczatekUstawien.size() + MaksLiczbyJson +
                            ZapasLiczbyJson + 2);
  p = PiszWykresUrodzJson(p, *dane, *wykres) - 1;
  if (const std::string_view uwaga = UwagaDokladnosciDanych({&*dane}); !uwaga.empty()) {
    std::string pole = "}";
    DopiszUwageDokladnosciJson(pole, uwaga);
    pole.pop_back();      // the settings follow in place of the '}'
    wyjscie.Zatwierdz(p); // what is written so far, before a larger place for the rest
    p = wyjscie.Miejsce(pole.size() + poczatekUstawien.size() + MaksLiczbyJson + ZapasLiczbyJson +
                        2);
    std::memcpy(p, pole.data(), pole.size());
    p += pole.size();
  }
  std::memcpy(p, poczatekUstawien.data(), poczatekUstawien.size());
  p = PiszLiczbeJson(p + poczatekUstawien.size(), DeltaTSekund(*dane, przygotowane->Ustawienia));
  *p++ = '}';
  *p++ = '\n';
  wyjscie.Zatwierdz(p);
  return {};
}

// The line of an input line that could not be charted.
void DopiszBlad(TBlokWyjscia& wyjscie, std::string_view komunikat, long long numer) {
  std::string linia;
  DopiszBladWierszaJson(linia, komunikat, numer);
  linia += '\n';
  wyjscie.Dopisz(linia);
}

} // namespace

int WykonajWsadowo(TKontekst& k, TUstawieniaWsadu ustawieniaWsadu) {
  std::vector<TSpecyfikacjaOpcji> spec(std::begin(OpcjeUstawien), std::end(OpcjeUstawien));
  spec.push_back(OpcjaDane);
  const auto opcje = ParsujOpcje(k.Argumenty, spec);
  if (!opcje)
    return ZglosBlad(k, opcje.Blad());
  const auto ustawienia = ustawieniaWsadu(k, *opcje);
  if (!ustawienia)
    return ZglosBlad(k, ustawienia.Blad().Komunikat, KodWyjsciaWykresu(ustawienia.Blad()));
  const auto bladWejscia = [&] {
    return ZglosBlad(k, "nie można czytać standardowego wejścia (czy to plik lub potok?).",
                     KodBladObliczen);
  };
  if (!k.We || k.We.rdbuf() == nullptr)
    return bladWejscia();
  const std::string poczatekUstawien = PoczatekUstawien(*ustawienia);
  const auto przygotowane = wykres::PrzygotujUstawienia(*ustawienia);
  std::string wiersz;
  TBlokWyjscia wyjscie(2 * ProgWypisania);
  long long numer = 0;
  bool pierwszy = true;
  TCzytnikWierszy czytnik(k.We);
  for (;;) {
    TStanWiersza stan;
    // The stream library reports a failed read (a folder given as input) by
    // throwing from inside the buffer.
    try {
      stan = czytnik.Czytaj(wiersz);
    } catch (const std::ios_base::failure&) {
      wyjscie.Wypisz(k.Wy);
      return bladWejscia();
    }
    if (stan == TStanWiersza::Koniec)
      break;
    ++numer;
    // Spreadsheets often save UTF-8 with a byte order mark, header or not.
    if (numer == 1 && wiersz.starts_with("\xEF\xBB\xBF"))
      wiersz.erase(0, 3);
    if (stan == TStanWiersza::ZaDlugi) {
      DopiszBlad(wyjscie, "wiersz dłuższy niż " + std::to_string(MaksDlugoscWiersza) + " bajtów.",
                 numer);
    } else if (Przytnij(wiersz).empty()) {
      // blank lines carry no record
    } else if (pierwszy && CzyNaglowek(wiersz)) {
      // the optional header
    } else if (auto blad = PrzetworzWiersz(wiersz, przygotowane, poczatekUstawien, wyjscie);
               !blad.empty()) {
      DopiszBlad(wyjscie, blad, numer);
    }
    if (!Przytnij(wiersz).empty())
      pierwszy = false;
    // Write out when the buffer is full or before waiting for more input, so a
    // caller feeding one line at a time gets its answer at once.
    if (wyjscie.Rozmiar() >= ProgWypisania || !czytnik.Gotowy()) {
      if (!wyjscie.Wypisz(k.Wy))
        return ZglosBlad(k, BladWyjscia(errno), KodBladZapisu);
    }
  }
  if (!wyjscie.Wypisz(k.Wy))
    return ZglosBlad(k, BladWyjscia(errno), KodBladZapisu);
  return KodSukces;
}

} // namespace wiersz_polecen

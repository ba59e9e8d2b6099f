/*
 * Keeps the table of subcommands and runs one of them. lista_polecen.h is included twice under
 * different POLECENIE definitions: first to declare each command object, then to list their
 * addresses. The order of that list is therefore the order of the help, of lookup and of the names
 * offered for an unknown command. Uruchom handles the global cases (no arguments, help, version)
 * before lookup. It then scans the remaining arguments for a help request and otherwise hands over
 * to the command's Wykonaj.
 */
#include "polecenia.h"

#include <algorithm>
#include <ostream>

namespace wiersz_polecen {

#define POLECENIE(nazwa) extern const TPolecenie nazwa;
#include "lista_polecen.h"
#undef POLECENIE

namespace {

#define POLECENIE(nazwa) &nazwa,
const TPolecenie* const TablicaPolecen[] = {
#include "lista_polecen.h"
};
#undef POLECENIE

void PiszPomocOgolna(std::ostream& wy) {
  wy << NazwaProgramu << " — obliczanie wykresów astrologicznych z wiersza poleceń.\n\n"
     << "Użycie: " << NazwaProgramu << " POLECENIE [OPCJE]\n"
     << "        " << NazwaProgramu << " POLECENIE --help   (opis polecenia)\n"
     << "        " << NazwaProgramu << " --version          (wersja)\n\n"
     << "Polecenia:\n";
  for (const TPolecenie* p : TablicaPolecen) {
    std::string nazwa(p->Nazwa);
    // Names are padded with spaces to ten bytes so the descriptions line up. A longer name is kept
    // whole and pushes its description to the right.
    nazwa.resize(std::max<std::size_t>(nazwa.size(), 10), ' ');
    wy << "  " << nazwa << "  " << p->Opis << '\n';
  }
  wy << "\nUmowy: długość i szerokość geograficzna w minutach łuku (długość zachodnia\n"
     << "dodatnia, wschodnia ujemna; szerokość północna dodatnia), przesunięcie GMT\n"
     << "w minutach (na wschód od Greenwich dodatnie: czas lokalny = UT + przesunięcie).\n"
     << "Wynik w JSON (UTF-8), tablice w kolejności punktów od 1.\n\n"
     << "Kody wyjścia: 0 — wykonano, 1 — wykresu nie da się obliczyć (np. szerokość\n"
     << "podbiegunowa), 2 — błędne dane lub opcje, 6 — nie udało się zapisać wyniku\n"
     << "(pliku albo standardowego wyjścia), 7 — nie udało się odczytać bazy danych;\n"
     << "3–5 — odpowiedzi polecenia strefa (zob. strefa --help).\n\n"
     << "Przykłady:\n"
     << "  " << NazwaProgramu
     << " urodz --data 1980-05-17 --czas 14:25 --przes 120 --dlug -1257 --szer 3014\n"
     << "  " << NazwaProgramu
     << " porown --osoba1 \"1980-05-17;14:25;120;-1257;3014\" --osoba2 "
        "\"1975-11-02;;60;-1260;3134\"\n"
     << "  " << NazwaProgramu << " wsadowo < urodzenia.csv > wykresy.jsonl\n";
}

// "pomoc" counts only as the very first argument. Among a subcommand's own arguments only --help
// and -h ask for help.
bool CzyPomoc(std::string_view a) {
  return a == "--help" || a == "-h" || a == "pomoc";
}

} // namespace

std::span<const TPolecenie* const> Polecenia() {
  return TablicaPolecen;
}

const TPolecenie* ZnajdzPolecenie(std::string_view nazwa) {
  for (const TPolecenie* p : TablicaPolecen)
    if (p->Nazwa == nazwa)
      return p;
  return nullptr;
}

int Uruchom(const std::vector<std::string>& argumenty, std::istream& we, std::ostream& wy,
            std::ostream& bledy) {
  // With no subcommand the help counts as an error: it goes to the error stream with status 2.
  if (argumenty.empty()) {
    PiszPomocOgolna(bledy);
    return KodBladDanych;
  }
  if (CzyPomoc(argumenty[0])) {
    PiszPomocOgolna(wy);
    return KodSukces;
  }
  if (argumenty[0] == "--version" || argumenty[0] == "--wersja") {
    wy << NazwaProgramu << ", wersja " << KOSMOTYP_WERSJA << '\n';
    return KodSukces;
  }
  // The context is built before the lookup so that an unknown name can be reported through
  // ZglosBlad. Argumenty leaves out the subcommand's name, and Magazyn starts empty.
  TKontekst kontekst{{argumenty.begin() + 1, argumenty.end()}, we, wy, bledy, {}};
  const TPolecenie* polecenie = ZnajdzPolecenie(argumenty[0]);
  if (!polecenie) {
    std::string lista;
    for (const TPolecenie* p : TablicaPolecen)
      lista += (lista.empty() ? "" : ", ") + std::string(p->Nazwa);
    return ZglosBlad(kontekst,
                     "nieznane polecenie „" + argumenty[0] + "”; dostępne: " + lista +
                         " (szczegóły: " + std::string(NazwaProgramu) + " --help).",
                     KodBladDanych);
  }
  // A request for help stands where an option's name stands; "--nazwa --help"
  // names a person "--help". Every option takes a value, joined by '=' or next.
  for (std::size_t i = 0; i < kontekst.Argumenty.size(); ++i) {
    const std::string& a = kontekst.Argumenty[i];
    if (a == "--help" || a == "-h") {
      wy << polecenie->Pomoc();
      return KodSukces;
    }
    // A "--name" without '=' takes the next argument as its value, which is skipped. In "--nazwa
    // -h --data=2020-01-01 --help" the "-h" is the name's value, and the final "--help" shows the
    // help.
    if (a.starts_with("--") && a.find('=') == std::string::npos)
      ++i;
  }
  return polecenie->Wykonaj(kontekst);
}

} // namespace wiersz_polecen

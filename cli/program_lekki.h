#pragma once
// kosmotyp-oblicz as installed: the executable holds the batch alone and runs
// it without the Qt libraries when the call needs neither the data folder nor
// help (loading some fifty libraries at start was a fortieth of a batch of
// 20 000 charts); every other call, the batch with --dane included, goes to
// the whole program, a module the executable loads only for it.
#include <string>
#include <string_view>
#include <vector>

namespace wiersz_polecen {

// The module's entry: int (int argc, char** argv), the whole program's main().
inline constexpr char WejscieModuluProgramu[] = "kosmotyp_oblicz_uruchom";

// The options that read the data folder's store (its SQL driver needs a Qt
// application), with or without "=value".
inline constexpr std::string_view OpcjeMagazynu[] = {"--dane", "--miejscowosc", "--osoba",
                                                     "--miejscowosc-powrotu", "--opisy"};
bool CzyOpcjaMagazynu(const std::string& argument);

// Whether this call (argv[1..]) is a batch the executable runs itself: the
// subcommand wsadowo with no argument that asks for help or reads the data
// folder (in doubt the whole program takes the call).
bool CzyWsadowoBezQt(const std::vector<std::string>& argumenty);

// The batch with the settings from its options alone, as main() runs it.
int UruchomWsadowoBezQt(int argc, char** argv);

// Loads the module at `sciezkaWzgledna` from the executable's folder and runs
// the call there; a module that cannot be loaded is reported in Polish.
int UruchomModulProgramu(int argc, char** argv, const char* sciezkaWzgledna);

} // namespace wiersz_polecen

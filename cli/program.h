#pragma once
// The whole kosmotyp-oblicz as main() runs it: the standard streams made safe,
// the Qt application created when the call needs one, the subcommand run and
// its output flushed. Benchmarks run the program through the same function.
#include <string>
#include <vector>

namespace wiersz_polecen {

enum class TRodzajAplikacji {
  Brak,       // pure computation: no Qt application at all
  Podstawowa, // the data store (its SQL driver is a plugin)
  Graficzna,  // drawings, printing and what reads the data store for them
};

// What the call with these arguments (argv[1..]) needs. In doubt it asks for
// more than less: an application that is not needed only costs time.
TRodzajAplikacji PotrzebnaAplikacja(const std::vector<std::string>& argumenty);

int UruchomProgram(int argc, char** argv);

} // namespace wiersz_polecen

#pragma once
// A run of kosmotyp-oblicz around its work: the standard streams made safe,
// standard output through a buffer that keeps the reason of a failed write,
// flushed at the end, and a write failure reported once.
#include <string>
#include <vector>

namespace wiersz_polecen {

// The work: the arguments after the program's name and the name itself.
using TPrzebiegProgramu = int (*)(const std::vector<std::string>& argumenty, char* nazwaProgramu);

int UruchomZeStrumieniami(int argc, char** argv, TPrzebiegProgramu przebieg);

} // namespace wiersz_polecen

// The whole kosmotyp-oblicz as a module its executable loads for every call
// the executable does not run itself (see program_lekki.h).
#include "program.h"
#include "program_lekki.h"

extern "C" [[gnu::visibility("default")]] int kosmotyp_oblicz_uruchom(int argc, char** argv) {
  return wiersz_polecen::UruchomProgram(argc, argv);
}

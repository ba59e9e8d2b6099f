// kosmotyp-oblicz: natal and comparison charts from the command line.
#include "program.h"

int main(int argc, char** argv) {
  return wiersz_polecen::UruchomProgram(argc, argv);
}

// kosmotyp-oblicz: natal and comparison charts from the command line.
#include "program_lekki.h"

int main(int argc, char** argv) {
  if (wiersz_polecen::CzyWsadowoBezQt({argv + 1, argv + argc}))
    return wiersz_polecen::UruchomWsadowoBezQt(argc, argv);
  return wiersz_polecen::UruchomModulProgramu(argc, argv, KOSMOTYP_MODUL_PROGRAMU);
}

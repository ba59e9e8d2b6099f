#include "program_lekki.h"

#include "opcje_ustawien.h"
#include "polecenia.h"
#include "strumienie_programu.h"
#include "wsadowo.h"

#include <dlfcn.h>
#include <iostream>
#include <unistd.h>

namespace wiersz_polecen {

bool CzyOpcjaMagazynu(const std::string& argument) {
  for (std::string_view opcja : OpcjeMagazynu)
    if (argument.starts_with(opcja) &&
        (argument.size() == opcja.size() || argument[opcja.size()] == '='))
      return true;
  return false;
}

bool CzyWsadowoBezQt(const std::vector<std::string>& argumenty) {
  if (argumenty.empty() || argumenty[0] != "wsadowo")
    return false;
  for (std::size_t i = 1; i < argumenty.size(); ++i) {
    const std::string& a = argumenty[i];
    if (a == "--help" || a == "-h" || CzyOpcjaMagazynu(a))
      return false;
  }
  return true;
}

int UruchomWsadowoBezQt(int argc, char** argv) {
  return UruchomZeStrumieniami(argc, argv, [](const std::vector<std::string>& argumenty, char*) {
    TKontekst k{{argumenty.begin() + 1, argumenty.end()}, std::cin, std::cout, std::cerr, {}};
    return WykonajWsadowo(k, [](TKontekst&, const TOpcje& opcje) {
      return ZmienUstawieniaOpcjami(wykres::UstawieniaDomyslne(), opcje, TZestawOrbow::Urodz);
    });
  });
}

int UruchomModulProgramu(int argc, char** argv, const char* sciezkaWzgledna) {
  const auto blad = [](const std::string& tekst) {
    std::cerr << NazwaProgramu << ": nie można wczytać części programu " << tekst
              << "; zainstaluj program ponownie.\n";
    return KodBladObliczen;
  };
  char program[4096];
  const ssize_t n = readlink("/proc/self/exe", program, sizeof program - 1);
  if (n <= 0)
    return blad("(nie wiadomo, gdzie leży program)");
  std::string sciezka(program, static_cast<std::size_t>(n));
  sciezka = sciezka.substr(0, sciezka.rfind('/') + 1) + sciezkaWzgledna;
  void* modul = dlopen(sciezka.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (modul == nullptr) {
    const char* przyczyna = dlerror();
    return blad("„" + sciezka + "” (" + (przyczyna ? przyczyna : "") + ")");
  }
  const auto wejscie = reinterpret_cast<int (*)(int, char**)>(dlsym(modul, WejscieModuluProgramu));
  if (wejscie == nullptr)
    return blad("„" + sciezka + "” (brak wejścia " + WejscieModuluProgramu + ")");
  return wejscie(argc, argv);
}

} // namespace wiersz_polecen

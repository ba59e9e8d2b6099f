#include "miejsce_powrotu.h"

#include "chwila_daty_czasu.h"
#include "magazyn.h"
#include "magazyn_danych.h"
#include "miejscowosc.h"
#include "przesuniecie_miejsca.h"
#include "pytania_stref.h"
#include "wybor_druku.h"

#include <cmath>

namespace wiersz_polecen {
namespace {

// --przes-powrotu, when given, settles the offset: true when it did.
TWynik<bool> PrzesuniecieZOpcji(const TOpcje& opcje, TMiejscePowrotuPolecenia& w) {
  const auto n = LiczbaOpcji(opcje, "--przes-powrotu", -PrzesMax, PrzesMax, "minuty");
  if (!n)
    return n.Blad();
  if (!*n)
    return false;
  w.Miejsce.PrzesGMT = **n;
  w.Przesuniecie = "podane opcją --przes-powrotu";
  return true;
}

// The place of the gazetteer and its offset at the instant.
TWynik<TMiejscePowrotuPolecenia> ZKatalogu(TKontekst& k, const TOpcje& opcje,
                                           std::string_view nazwa, std::string_view opcja,
                                           double mjdUT) {
  const auto& dane = MagazynDanych(k, opcje);
  if (!dane)
    return dane.Blad();
  const auto z = JednaMiejscowosc(*dane->Magazyn, nazwa, opcja, dane->Katalog);
  if (!z)
    return z.Blad();
  TMiejscePowrotuPolecenia w;
  w.Miejsce = {z->Miejsce.Nazwa.toStdString(), z->Miejsce.Dlugosc, z->Miejsce.Szerokosc, 0};
  const auto podane = PrzesuniecieZOpcji(opcje, w);
  if (!podane)
    return podane.Blad();
  if (*podane)
    return w;
  const auto obszar = LiczbaOpcji(opcje, "--obszar-powrotu", 1, strefy::LiczbaStref, "numer");
  if (!obszar)
    return obszar.Blad();
  std::string pytanie;
  strefy::TDialogiStref dialogi;
  dialogi.WybierzObszar = [&](const std::vector<strefy::TOpisStrefy>& lista) {
    return WybierzObszarOpcja(lista, *obszar,
                              {"w chwili powrotu", "--obszar-powrotu", "--przes-powrotu"}, pytanie);
  };
  dialogi.PodajPrzesuniecie = [&] {
    pytanie = "dla chwili powrotu w " + z->Opis().toStdString() +
              " nie da się ustalić przesunięcia GMT; podaj je opcją --przes-powrotu MINUTY.";
    return strefy::TPodanePrzesuniecie{0, true};
  };
  dialogi.WybierzPrzesuniecieGodziny = [](const strefy::TPodwojnaGodzina&) {
    return strefy::TPodanePrzesuniecie{0, true}; // an instant never asks this
  };
  const auto p = kartoteka::PrzesuniecieMiejscaWChwili(*dane->Magazyn, z->Miejsce,
                                                       obliczenia::DataCzasZMjd(mjdUT), dialogi);
  if (!p) {
    if (!pytanie.empty())
      return BladDanych(std::string(opcja) + ": " + pytanie, "--przes-powrotu");
    return p.Blad();
  }
  w.Miejsce.PrzesGMT = p->Przesuniecie.Minuty;
  w.Przesuniecie = strefy::OpisPrzesunieciaChwili(p->Przesuniecie) + " (" + p->Zrodlo + ")";
  return w;
}

} // namespace

TWynik<TMiejscePowrotuPolecenia> MiejscePowrotu(TKontekst& k, const TOpcje& opcje,
                                                const wykres::TDaneKosmotypuUrodz& osoba,
                                                double mjdUT) {
  const auto nazwa = opcje.find("--miejscowosc-powrotu");
  const bool dlug = opcje.contains("--dlug-powrotu"), szer = opcje.contains("--szer-powrotu");
  if (nazwa != opcje.end() && (dlug || szer))
    return BladDanych("podaj miejsce powrotu albo opcją --miejscowosc-powrotu, albo opcjami "
                      "--dlug-powrotu i --szer-powrotu, nie obiema naraz.",
                      "--miejscowosc-powrotu");
  if (dlug != szer)
    return BladDanych("współrzędne miejsca powrotu wymagają obu opcji: --dlug-powrotu i "
                      "--szer-powrotu.",
                      dlug ? "--szer-powrotu" : "--dlug-powrotu");
  if (opcje.contains("--obszar-powrotu") && nazwa == opcje.end() &&
      !opcje.contains("--miejscowosc"))
    return BladDanych("opcja --obszar-powrotu działa tylko z miejscowością z katalogu.",
                      "--obszar-powrotu");
  if (nazwa != opcje.end()) {
    if (Przytnij(nazwa->second).empty())
      return BladDanych("opcja --miejscowosc-powrotu wymaga nazwy miejscowości.",
                        "--miejscowosc-powrotu");
    return ZKatalogu(k, opcje, nazwa->second, "--miejscowosc-powrotu", mjdUT);
  }
  if (!dlug)
    if (const auto urodzenia = opcje.find("--miejscowosc");
        urodzenia != opcje.end() && !opcje.contains("--przes")) {
      auto w = ZKatalogu(k, opcje, urodzenia->second, "--miejscowosc", mjdUT);
      if (w)
        w->Miejsce.Nazwa = osoba.Miejsce;
      return w;
    }

  TMiejscePowrotuPolecenia w{prognozy::MiejsceUrodzenia(osoba),
                             "jak przy urodzeniu (" + MinutyPrzesuniecia(osoba.PrzesGMT) + ")"};
  if (dlug) {
    const auto d = ParsujLiczbe(opcje.at("--dlug-powrotu"), "--dlug-powrotu", -DlugMax, DlugMax,
                                "minuty łuku, długość zachodnia dodatnia");
    if (!d)
      return d.Blad();
    const auto s = ParsujLiczbe(opcje.at("--szer-powrotu"), "--szer-powrotu", -SzerMax, SzerMax,
                                "minuty łuku, szerokość północna dodatnia");
    if (!s)
      return s.Blad();
    w.Miejsce = {"", *d, *s, osoba.PrzesGMT};
  }
  if (const auto podane = PrzesuniecieZOpcji(opcje, w); !podane)
    return podane.Blad();
  return w;
}

std::string PomocMiejscaPowrotu() {
  return "Miejsce powrotu (domyślnie miejsce urodzenia):\n"
         "  --miejscowosc-powrotu NAZWA  miejscowość z katalogu danych (--dane), np. ta,\n"
         "                      w której osoba mieszka; przesunięcie GMT z polskich\n"
         "                      przepisów o czasie albo strefy miejscowości zagranicznej,\n"
         "                      w samej chwili powrotu (godzina podwójna czy pominięta\n"
         "                      nie wymaga odpowiedzi: chwila rozstrzyga ją sama)\n"
         "  --dlug-powrotu MINUTY_ŁUKU, --szer-powrotu MINUTY_ŁUKU  współrzędne miejsca\n"
         "                      powrotu (przesunięcie jak przy urodzeniu, o ile nie podano\n"
         "                      --przes-powrotu)\n"
         "  --przes-powrotu MINUTY  przesunięcie GMT w miejscu powrotu\n"
         "  --obszar-powrotu N  obszar czasu, gdy w chwili powrotu było ich kilka\n"
         "Bez tych opcji, gdy urodzenie podano przez --miejscowosc (bez --przes),\n"
         "przesunięcie w chwili powrotu wynika z przepisów tej miejscowości; inaczej jest\n"
         "takie jak przy urodzeniu.\n";
}

} // namespace wiersz_polecen

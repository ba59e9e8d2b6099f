#include "json_wykresu_calosci.h"

#include "json_wykresu.h"

namespace wiersz_polecen {

using namespace wykres;

namespace {

void Liczby(std::string& cel, const std::vector<int>& v) {
  cel += '[';
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i > 0)
      cel += ',';
    cel += std::to_string(v[i]);
  }
  cel += ']';
}

template <int N> void Liczby(std::string& cel, const TTablicaOd1<int, N>& t) {
  Liczby(cel, std::vector<int>(t.begin(), t.end()));
}

template <typename T, typename F> void Lista(std::string& cel, const std::vector<T>& v, F element) {
  cel += '[';
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i > 0)
      cel += ',';
    element(v[i]);
  }
  cel += ']';
}

void Tekst(std::string& cel, std::string_view t) {
  DopiszTekstJson(cel, t);
}

void Klucz(std::string& cel, std::string_view klucz) {
  cel += '"';
  cel += klucz;
  cel += "\":";
}

// {"Wagi":{"nazwa":w,…},"Suma":S,"Nadmiar":[nazwy],"Brak":[nazwy]}; two
// divisions of one set of names (the hemispheres) as one object.
template <typename F>
void Rozklad(std::string& cel, std::initializer_list<const TRozklad*> rozklady, F nazwa) {
  cel += "{\"Wagi\":{";
  int grupa = 0;
  bool pierwsza = true;
  for (const TRozklad* r : rozklady)
    for (int w : r->Wagi) {
      if (!pierwsza)
        cel += ',';
      pierwsza = false;
      Tekst(cel, nazwa(grupa++));
      cel += ':' + std::to_string(w);
    }
  cel += "},\"Suma\":" + std::to_string((*rozklady.begin())->Suma);
  for (const auto& [klucz, pole] : {std::pair{",\"Nadmiar\":[", &TRozklad::Nadmiar},
                                    std::pair{"],\"Brak\":[", &TRozklad::Brak}}) {
    cel += klucz;
    int odGrupy = 0;
    pierwsza = true;
    for (const TRozklad* r : rozklady) {
      for (int g : r->*pole) {
        if (!pierwsza)
          cel += ',';
        pierwsza = false;
        Tekst(cel, nazwa(odGrupy + g));
      }
      odGrupy += static_cast<int>(r->Wagi.size());
    }
  }
  cel += "]}";
}

void Godnosci(std::string& cel, const TCaloscWykresu& c) {
  Klucz(cel, "Godnosci");
  cel += '[';
  for (int p = 1; p <= LiczbaPlanetCalosci; ++p) {
    if (p > 1)
      cel += ',';
    Lista(cel, c.Godnosci[p], [&](TGodnosc g) { Tekst(cel, NazwaGodnosci(g)); });
  }
  cel += ']';
}

void Wladca(std::string& cel, const TCaloscWykresu& c) {
  Klucz(cel, "Wladca");
  if (!c.Wladca) {
    cel += "null";
    return;
  }
  cel += "{\"Punkt\":" + std::to_string(c.Wladca->Planeta) +
         ",\"Znak\":" + std::to_string(c.Wladca->ZnakAsc) +
         ",\"Dom\":" + std::to_string(c.Wladca->Dom) + '}';
}

void Dyspozytorzy(std::string& cel, const TCaloscWykresu& c) {
  const TDyspozytorzy& d = c.Dyspozytorzy;
  Klucz(cel, "Dyspozytorzy");
  cel += "{\"Dyspozytor\":";
  Liczby(cel, d.Dyspozytor);
  cel += ",\"Lancuchy\":[";
  for (int p = 1; p <= LiczbaPlanetCalosci; ++p) {
    if (p > 1)
      cel += ',';
    Liczby(cel, d.Lancuch[p]);
  }
  cel += "],\"WeWlasnymZnaku\":";
  Liczby(cel, d.WeWlasnymZnaku);
  cel += ",\"Petle\":";
  Lista(cel, d.Petle, [&](const std::vector<int>& p) { Liczby(cel, p); });
  cel += ",\"Ostateczny\":";
  cel += d.Ostateczny ? std::to_string(d.Ostateczny) : "null";
  cel += ",\"Recepcje\":";
  Lista(cel, c.Recepcje, [&](const TRecepcja& r) {
    cel += "{\"Rodzaj\":";
    Tekst(cel, NazwaRecepcji(r.Rodzaj));
    cel += ",\"Punkty\":[" + std::to_string(r.A) + ',' + std::to_string(r.B) + "]}";
  });
  cel += '}';
}

void Rownowaga(std::string& cel, const TCaloscWykresu& c) {
  const TRownowaga& r = c.Rownowaga;
  Klucz(cel, "Rownowaga");
  cel += "{\"Zywioly\":";
  Rozklad(cel, {&r.Zywioly}, NazwaZywiolu);
  cel += ",\"Tryby\":";
  Rozklad(cel, {&r.Tryby}, NazwaTrybu);
  cel += ",\"Polkule\":";
  if (r.GornaDolna && r.WschodniaZachodnia)
    Rozklad(cel, {&*r.GornaDolna, &*r.WschodniaZachodnia}, NazwaPolkuli);
  else
    cel += "null";
  cel += ",\"Cwiartki\":";
  if (r.Cwiartki)
    Rozklad(cel, {&*r.Cwiartki}, [](int g) { return NazwaCwiartki(g + 1); });
  else
    cel += "null";
  cel += ",\"Samotne\":";
  Lista(cel, r.Samotne, [&](const TSamotna& s) {
    const bool polkula = s.Rodzaj == TRodzajSamotnosci::Polkula;
    cel += "{\"Punkt\":" + std::to_string(s.Planeta) + ",\"Wedlug\":";
    Tekst(cel, polkula ? "polkula" : "zywiol");
    cel += ",\"Grupa\":";
    Tekst(cel, polkula ? NazwaPolkuli(s.Grupa) : NazwaZywiolu(s.Grupa));
    cel += '}';
  });
  cel += ",\"Stellia\":";
  Lista(cel, r.Stellia, [&](const TStelliumZnaku& s) {
    cel += s.Znak ? "{\"Znak\":" + std::to_string(s.Znak) : "{\"Dom\":" + std::to_string(s.Dom);
    cel += ",\"Punkty\":";
    Liczby(cel, s.Planety);
    cel += '}';
  });
  cel += '}';
}

void Dominanty(std::string& cel, const TCaloscWykresu& c) {
  Klucz(cel, "Dominanty");
  cel += "{\"Wyniki\":";
  Liczby(cel, c.WynikiDominant);
  cel += ",\"Najsilniejsze\":";
  Liczby(cel, c.Dominujace);
  cel += ",\"Katowe\":";
  Lista(cel, c.Katowe, [&](const TPlanetaKatowa& k) {
    cel += "{\"Punkt\":" + std::to_string(k.Planeta) + ",\"Os\":" + std::to_string(k.Os) +
           ",\"Odleglosc\":";
    DopiszLiczbeJson(cel, k.Odleglosc);
    cel += '}';
  });
  cel += ",\"LiczbaAspektow\":";
  Liczby(cel, c.LiczbaAspektow);
  cel += ",\"NajbardziejAspektowane\":";
  Liczby(cel, c.NajbardziejAspektowane);
  cel += ",\"BezAspektow\":";
  Liczby(cel, c.BezAspektow);
  cel += '}';
}

} // namespace

void DopiszUkladyJson(std::string& cel, const std::vector<TUklad>& uklady, bool zOsobami) {
  Lista(cel, uklady, [&](const TUklad& u) {
    cel += "{\"Rodzaj\":";
    Tekst(cel, NazwaUkladu(u.Rodzaj));
    cel += ",\"Punkty\":";
    Lista(cel, u.Punkty, [&](const TPunktUkladu& p) {
      cel += zOsobami ? '[' + std::to_string(p.Osoba) + ',' + std::to_string(p.Punkt) + ']'
                      : std::to_string(p.Punkt);
    });
    cel += '}';
  });
}

void DopiszCaloscJson(std::string& cel, const TCaloscWykresu& c) {
  if (!cel.empty() && cel.back() == '}')
    cel.pop_back();
  if (!cel.empty() && cel.back() != '{')
    cel += ',';
  Godnosci(cel, c);
  cel += ',';
  Wladca(cel, c);
  cel += ',';
  Dyspozytorzy(cel, c);
  cel += ',';
  Rownowaga(cel, c);
  cel += ',';
  Dominanty(cel, c);
  cel += ",\"Uklady\":";
  DopiszUkladyJson(cel, c.Uklady, false);
  cel += '}';
}

TCaloscPorown CaloscPorown(const TWykresPorown& porown, const TUstawieniaObliczen& ustawienia,
                           const TUstawieniaCalosci& c) {
  return {CaloscWykresu(porown.Wykres1, ustawienia, c),
          CaloscWykresu(porown.Wykres2, ustawienia, c),
          UkladyPorown(porown.Wykres1, porown.Wykres2, ustawienia, c)};
}

void DopiszWykresPorownZCaloscJson(std::string& cel, const TDaneKosmotypuUrodz& osoba1,
                                   const TDaneKosmotypuUrodz& osoba2, const TWykresPorown& porown,
                                   const TCaloscPorown& calosc) {
  cel += "{\"Wykres1\":";
  DopiszWykresUrodzJson(cel, osoba1, porown.Wykres1);
  DopiszCaloscJson(cel, calosc.Calosc1);
  cel += ",\"Wykres2\":";
  DopiszWykresUrodzJson(cel, osoba2, porown.Wykres2);
  DopiszCaloscJson(cel, calosc.Calosc2);
  cel += ',';
  DopiszAspektyPorownJson(cel, porown);
  cel += ",\"Uklady\":";
  DopiszUkladyJson(cel, calosc.Uklady, true);
  cel += '}';
}

std::string PomocCalosciJson(bool porown) {
  std::string t =
      std::string("\nCałość wykresu (pola JSON ") + (porown ? "każdego wykresu" : "wykresu") +
      "; reguły i wzory: pomoc programu, „Całość wykresu”;\n"
      "punkty to numery 1..16, planety 1 Słońce … 10 Pluton, tablice po 10 planet):\n"
      "  Godnosci      dla każdej planety lista stanów: \"wladztwo\", \"wywyzszenie\",\n"
      "                \"wygnanie\", \"upadek\" (władcy tradycyjni)\n"
      "  Wladca        {\"Punkt\",\"Znak\",\"Dom\"}: władca znaku Ascendentu i jego dom\n"
      "  Dyspozytorzy  {\"Dyspozytor\":[10],\"Lancuchy\":[10 list],\"WeWlasnymZnaku\",\n"
      "                \"Petle\",\"Ostateczny\":punkt|null,\"Recepcje\":[{\"Rodzaj\":\n"
      "                \"wladztwo\"|\"wywyzszenie\",\"Punkty\":[a,b]}]}\n"
      "  Rownowaga     {\"Zywioly\",\"Tryby\",\"Polkule\",\"Cwiartki\"}, każde\n"
      "                {\"Wagi\":{nazwa:waga},\"Suma\",\"Nadmiar\":[nazwy],\"Brak\":[nazwy]}\n"
      "                (wagi: Słońce, Księżyc, Ascendent 3; Merkury, Wenus, Mars 2;\n"
      "                pozostałe 1; nadmiar od 1,6, brak do 0,4 równego udziału), oraz\n"
      "                \"Samotne\":[{\"Punkt\",\"Wedlug\":\"polkula\"|\"zywiol\",\"Grupa\"}]\n"
      "                i \"Stellia\":[{\"Znak\" albo \"Dom\",\"Punkty\"}]\n"
      "  Dominanty     {\"Wyniki\":[10],\"Najsilniejsze\":[punkty],\"Katowe\":[{\"Punkt\",\n"
      "                \"Os\":13|14|15|16,\"Odleglosc\"}] (orb 8°),\"LiczbaAspektow\":[10],\n"
      "                \"NajbardziejAspektowane\",\"BezAspektow\"}\n"
      "  Uklady        [{\"Rodzaj\":\"Stellium\"|\"WielkiTrygon\"|\"TKwadrat\"|\"WielkiKrzyz\"|\n"
      "                \"Yod\"|\"Latawiec\"|\"MistycznyProstokat\"|\"WielkiSekstyl\",\n"
      "                \"Punkty\":[punkty]}], z orbami urodzeniowymi\n"
      "Bez godziny urodzenia Wladca, Polkule i Cwiartki to null, a listy pomijają to,\n"
      "co wymaga domów albo osi.\n";
  if (porown)
    t += "Na najwyższym poziomie \"Uklady\" obu wykresów razem (orby porównawcze między\n"
         "osobami), tylko te, do których należą punkty obu osób; punkt to para\n"
         "[osoba, punkt].\n";
  return t;
}

} // namespace wiersz_polecen

#include "miejscowosc.h"

#include "magazyn_danych.h"
#include "miejsca.h"
#include "opcje_ustawien.h"
#include "panstwa.h"
#include "przesuniecia.h"
#include "pytania_stref.h"
#include "strefa_iana.h"
#include "strefy_czas.h"

#include <algorithm>

namespace wiersz_polecen {
namespace {

using kartoteka::TMagazyn;
using kartoteka::TMiejsce;

QString ZUtf8(std::string_view s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// "Nazwa" or "Nazwa (Państwo)": every place of that name, Polish first.
TWynik<std::vector<TZnaleziona>> Szukaj(const TMagazyn& mag, QString tekst) {
  // "ó" typed as "o" and a combining accent is the same name.
  tekst = tekst.normalized(QString::NormalizationForm_C).trimmed();
  QString panstwo;
  if (tekst.endsWith(')'))
    if (const auto nawias = tekst.lastIndexOf(" ("); nawias > 0) {
      panstwo = tekst.mid(nawias + 2, tekst.size() - nawias - 3).trimmed();
      tekst = tekst.left(nawias).trimmed();
    }
  const auto ten = [&](const QString& nazwa) {
    return nazwa.normalized(QString::NormalizationForm_C).compare(tekst, Qt::CaseInsensitive) == 0;
  };
  std::vector<TZnaleziona> wynik;
  const bool polska = panstwo.compare("Polska", Qt::CaseInsensitive) == 0;
  if (panstwo.isEmpty() || polska) {
    auto polskie = kartoteka::ListaMiejsc(mag, kartoteka::RodzajPolski);
    if (!polskie)
      return polskie.Blad();
    for (const TMiejsce& m : *polskie)
      if (ten(m.Nazwa))
        wynik.push_back({m, {}});
  }
  if (polska)
    return wynik;
  auto zagraniczne = kartoteka::ListaMiejscZagranicznych(mag, true);
  if (!zagraniczne)
    return zagraniczne.Blad();
  for (const auto& w : *zagraniczne)
    if (ten(w.Nazwa) &&
        (panstwo.isEmpty() || w.NazPanstwa.normalized(QString::NormalizationForm_C)
                                      .compare(panstwo, Qt::CaseInsensitive) == 0)) {
      auto m = kartoteka::ZnajdzMiejsce(mag, w.IdMiejsca);
      if (!m)
        return m.Blad();
      if (*m)
        wynik.push_back({**m, w.NazPanstwa});
    }
  return wynik;
}

std::string Tekst(const QString& s) {
  return s.toStdString();
}

// The offset by the Polish rules, the questions answered by the options.
TWynik<std::int32_t> PrzesuniecieRegul(const obliczenia::TDataCzas moment,
                                       std::optional<std::int32_t> obszar,
                                       std::optional<bool> czasLetni) {
  std::string pytanie;
  strefy::TDialogiStref dialogi;
  dialogi.WybierzObszar = [&](const std::vector<strefy::TOpisStrefy>& lista) {
    return WybierzObszarOpcja(lista, obszar, {"w tym dniu", "--obszar", "--przes"}, pytanie);
  };
  dialogi.PodajPrzesuniecie = [&] {
    pytanie = "dla tej daty żadna reguła nie ustala przesunięcia GMT; podaj je opcją --przes "
              "MINUTY.";
    return strefy::TPodanePrzesuniecie{0, true};
  };
  dialogi.WybierzPrzesuniecieGodziny = [&](const strefy::TPodwojnaGodzina& g) {
    if (czasLetni)
      return strefy::TPodanePrzesuniecie{*czasLetni ? g.Letnie : g.Zimowe, false};
    pytanie = strefy::PytanieOPodwojnaGodzine(g) + " Wybierz --czas-letni tak (" +
              MinutyPrzesuniecia(g.Letnie) + ") albo --czas-letni nie (" +
              MinutyPrzesuniecia(g.Zimowe) + "), albo podaj --przes MINUTY.";
    return strefy::TPodanePrzesuniecie{0, true};
  };
  auto w = strefy::UstalPrzesuniecieGMT(moment, dialogi);
  if (w)
    return w;
  if (!pytanie.empty())
    return BladDanych("--miejscowosc: " + pytanie, "--miejscowosc");
  // A skipped hour and anything else the rules refuse.
  return BladDanych("--miejscowosc: " + w.Blad().Komunikat +
                        " Popraw godzinę albo podaj przesunięcie opcją --przes MINUTY.",
                    "--czas");
}

// The offset of a foreign place: its IANA zone, else its only stored offset.
TWynik<std::int32_t> PrzesuniecieZagraniczne(const TMagazyn& mag, const TZnaleziona& z,
                                             const obliczenia::TDataKalendarzowa& data,
                                             const obliczenia::TCzasZegarowy& czas,
                                             std::optional<bool> czasLetni) {
  const std::string nazwa = Tekst(z.Opis());
  if (!z.Miejsce.Strefa.isEmpty()) {
    const auto p = kartoteka::PrzesuniecieWgStrefy(z.Miejsce.Strefa, data, czas);
    switch (p.Rodzaj) {
    case kartoteka::TPrzesuniecieStrefy::Jednoznaczne:
      return p.Minuty;
    case kartoteka::TPrzesuniecieStrefy::Niejednoznaczne:
      if (czasLetni)
        return *czasLetni ? p.Minuty : p.Drugie;
      return BladDanych("--miejscowosc: w strefie " + Tekst(z.Miejsce.Strefa) + " (" + nazwa +
                            ") ta godzina wystąpiła dwa razy. Wybierz --czas-letni tak (" +
                            MinutyPrzesuniecia(p.Minuty) +
                            ", pierwsze wystąpienie) albo --czas-letni nie (" +
                            MinutyPrzesuniecia(p.Drugie) + ", drugie), albo podaj --przes MINUTY.",
                        "--czas-letni");
    case kartoteka::TPrzesuniecieStrefy::Pominiete:
      return BladDanych("--miejscowosc: w strefie " + Tekst(z.Miejsce.Strefa) + " (" + nazwa +
                            ") tej godziny nie było (zegary przesunięto do przodu). Popraw "
                            "godzinę albo podaj przesunięcie opcją --przes MINUTY.",
                        "--czas");
    case kartoteka::TPrzesuniecieStrefy::NieznanaStrefa:
      break;
    }
  }
  auto lista = kartoteka::PrzesunieciaMiejsca(mag, z.Miejsce.IdMiejsca);
  if (!lista)
    return lista.Blad();
  if (lista->size() == 1)
    return lista->front();
  std::string tekst = "--miejscowosc: nie da się ustalić przesunięcia GMT dla " + nazwa;
  if (lista->empty())
    return BladDanych(tekst + "; podaj je opcją --przes MINUTY.", "--przes");
  tekst += "; podaj jedno z przesunięć tej miejscowości opcją --przes:";
  for (int m : *lista)
    tekst += "\n  " + MinutyPrzesuniecia(m);
  return BladDanych(tekst, "--przes");
}

} // namespace

QString TZnaleziona::Opis() const {
  return QString("%1 (%2)").arg(Miejsce.Nazwa, Panstwo.isEmpty() ? "Polska" : Panstwo);
}

TWynik<TZnaleziona> JednaMiejscowosc(const TMagazyn& mag, std::string_view nazwa,
                                     std::string_view opcja, const QString& katalog) {
  const std::string o(opcja);
  auto znalezione = Szukaj(mag, ZUtf8(nazwa));
  if (!znalezione)
    return znalezione.Blad();
  if (znalezione->empty())
    return BladDanych(o + ": nie ma miejscowości „" + TekstDoKomunikatu(nazwa) +
                          "” w katalogu danych " + Tekst(katalog) + ".",
                      o);
  if (znalezione->size() > 1) {
    std::string tekst = o + ": jest kilka miejscowości „" + TekstDoKomunikatu(nazwa) +
                        "”; podaj jedną z państwem, np. " + o + " \"Nazwa (Państwo)\":";
    for (const TZnaleziona& z : *znalezione)
      tekst += "\n  " + Tekst(z.Opis());
    return BladDanych(tekst, o);
  }
  return znalezione->front();
}

TWynik<TZnaleziona> MiejscowoscZKatalogu(TKontekst& k, const TOpcje& opcje,
                                         std::string_view opcja) {
  const auto& dane = MagazynDanych(k, opcje);
  if (!dane)
    return dane.Blad();
  return JednaMiejscowosc(*dane->Magazyn, opcje.at(std::string(opcja)), opcja, dane->Katalog);
}

TWynik<TPolaUrodz> PolaUrodzZMiejscowoscia(TKontekst& k, const TOpcje& opcje,
                                           TMiejsce* miejsceWynik) {
  TPolaUrodz pola = PolaZOpcji(opcje);
  const auto it = opcje.find("--miejscowosc");
  if (it == opcje.end()) {
    for (const char* o : {"--obszar", "--czas-letni"})
      if (opcje.contains(o))
        return BladDanych(std::string("opcja ") + o + " działa tylko z --miejscowosc.", o);
    return pola;
  }
  if (pola.Dlug || pola.Szer)
    return BladDanych("podaj miejsce albo opcją --miejscowosc, albo opcjami --dlug i --szer, nie "
                      "obiema naraz.",
                      "--miejscowosc");
  if (Przytnij(it->second).empty())
    return BladDanych("opcja --miejscowosc wymaga nazwy miejscowości.", "--miejscowosc");
  const auto obszar = LiczbaOpcji(opcje, "--obszar", 1, strefy::LiczbaStref, "numer obszaru");
  if (!obszar)
    return obszar.Blad();
  std::optional<bool> czasLetni;
  if (const auto o = opcje.find("--czas-letni"); o != opcje.end()) {
    const std::string_view t = Przytnij(o->second);
    if (t != "tak" && t != "nie")
      return BladDanych("opcja --czas-letni: oczekiwano „tak” albo „nie”.", "--czas-letni");
    czasLetni = t == "tak";
  }
  // The date and time first: their own messages before the gazetteer's.
  if (!pola.Data)
    return BladDanych("brak pola --data (RRRR-MM-DD).", "--data");
  const auto data = ParsujDate(*pola.Data, "--data");
  if (!data)
    return data.Blad();
  obliczenia::TCzasZegarowy czas{};
  if (pola.Czas && !Przytnij(*pola.Czas).empty()) {
    const auto c = ParsujCzas(*pola.Czas, "--czas");
    if (!c)
      return c.Blad();
    czas = *c;
  }

  const auto znaleziona = MiejscowoscZKatalogu(k, opcje, "--miejscowosc");
  if (!znaleziona)
    return znaleziona.Blad();
  const TMagazyn& mag = *MagazynDanych(k, opcje)->Magazyn;
  const TZnaleziona& z = *znaleziona;
  if (miejsceWynik)
    *miejsceWynik = z.Miejsce;
  pola.Dlug = std::to_string(z.Miejsce.Dlugosc);
  pola.Szer = std::to_string(z.Miejsce.Szerokosc);
  if (!pola.Miejsce)
    pola.Miejsce = Tekst(z.Miejsce.Nazwa);
  if (pola.Przes)
    return pola;
  const auto przes =
      z.Panstwo.isEmpty()
          ? PrzesuniecieRegul(obliczenia::ZakodujDateCzas(*data, czas), *obszar, czasLetni)
          : PrzesuniecieZagraniczne(mag, z, *data, czas, czasLetni);
  if (!przes)
    return przes.Blad();
  pola.Przes = std::to_string(*przes);
  return pola;
}

std::vector<TSpecyfikacjaOpcji> OpcjeUrodzenia(std::span<const TSpecyfikacjaOpcji> wlasne,
                                               std::span<const TSpecyfikacjaOpcji> koncowe) {
  std::vector<TSpecyfikacjaOpcji> spec(std::begin(OpcjeDanychUrodz), std::end(OpcjeDanychUrodz));
  spec.insert(spec.end(), std::begin(OpcjeMiejscowosci), std::end(OpcjeMiejscowosci));
  spec.insert(spec.end(), wlasne.begin(), wlasne.end());
  spec.insert(spec.end(), std::begin(OpcjeUstawien), std::end(OpcjeUstawien));
  spec.insert(spec.end(), koncowe.begin(), koncowe.end());
  return spec;
}

std::string PomocMiejscowosci() {
  return "  --miejscowosc NAZWA miejscowość z katalogu danych (--dane): polska albo\n"
         "                      zagraniczna, „Nazwa (Państwo)”, gdy nazwa się powtarza;\n"
         "                      podaje --dlug i --szer, a bez --przes także przesunięcie\n"
         "                      GMT (polskie historyczne strefy czasu albo strefa\n"
         "                      miejscowości zagranicznej); gdy reguły pytają, polecenie\n"
         "                      kończy się z kodem 2 i wypisuje odpowiedzi do wyboru\n"
         "  --obszar N          obszar czasu dla --miejscowosc, gdy w tym dniu było ich\n"
         "                      kilka (zabory do 1918, okupacja 1939–1945), jak w strefa\n"
         "  --czas-letni tak|nie  dla --miejscowosc: godzina, która wystąpiła dwa razy\n"
         "                      (tak — czas letni, pierwsze wystąpienie; nie — zimowy)\n";
}

} // namespace wiersz_polecen

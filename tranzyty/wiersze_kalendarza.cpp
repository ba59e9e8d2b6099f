#include "wiersze_kalendarza.h"

#include "aspekty.h"
#include "opisy.h"
#include "szukanie_tranzytow.h"
#include "ustawienia_obliczen.h"

#include <algorithm>

namespace tranzyty {

namespace {

using prognozy::TRodzajZdarzenia;
using prognozy::TZdarzenie;

struct TNazwyPunktu {
  int Punkt;
  const char* Mianownik;
  const char* Dopelniacz;
};
constexpr TNazwyPunktu NazwyPunktow[] = {
    {1, "Słońce", "Słońca"},
    {2, "Księżyc", "Księżyca"},
    {3, "Merkury", "Merkurego"},
    {4, "Wenus", "Wenus"},
    {5, "Mars", "Marsa"},
    {6, "Jowisz", "Jowisza"},
    {7, "Saturn", "Saturna"},
    {8, "Uran", "Urana"},
    {9, "Neptun", "Neptuna"},
    {10, "Pluton", "Plutona"},
    {11, "Węzeł Księżycowy", "Węzła Księżycowego"},
    {13, "Ascendent", "Ascendentu"},
    {prognozy::PunktMCWykresu, "MC", "MC"},
};

const TNazwyPunktu* Nazwy(int punkt) {
  for (const auto& n : NazwyPunktow)
    if (n.Punkt == punkt)
      return &n;
  return nullptr;
}

constexpr const char* NazwyZnakow[] = {"Baran",    "Byk",        "Bliźnięta", "Rak",
                                       "Lew",      "Panna",      "Waga",      "Skorpion",
                                       "Strzelec", "Koziorożec", "Wodnik",    "Ryby"};
constexpr const char* ZnakiDopelniacz[] = {"Barana",   "Byka",       "Bliźniąt", "Raka",
                                           "Lwa",      "Panny",      "Wagi",     "Skorpiona",
                                           "Strzelca", "Koziorożca", "Wodnika",  "Ryb"};

QString Utf8(const char* s) {
  return QString::fromUtf8(s);
}

QString Co(const TZdarzenie& e) {
  switch (e.Rodzaj) {
  case TRodzajZdarzenia::Aspekt:
    return NazwaAspektu(e.RodzajAspektu);
  case TRodzajZdarzenia::Znak:
    return QStringLiteral("wejście w znak");
  case TRodzajZdarzenia::Dom:
    return QStringLiteral("wejście w dom");
  case TRodzajZdarzenia::Postoj:
    return QStringLiteral("postój");
  }
  return {};
}

QString Punkt(const TZdarzenie& e) {
  switch (e.Rodzaj) {
  case TRodzajZdarzenia::Aspekt:
    return NazwaPunktu(e.Punkt);
  case TRodzajZdarzenia::Znak: // "wejście w znak" + "Koziorożca"
    return NazwaZnakuDopelniacz(e.Punkt);
  case TRodzajZdarzenia::Dom:
    return QString("dom %1").arg(e.Punkt);
  case TRodzajZdarzenia::Postoj:
    return e.Wsteczny ? QStringLiteral("ruch wsteczny") : QStringLiteral("ruch prosty");
  }
  return {};
}

QString DzienLokalny(const TStrefaMiejsca& strefa, double mjd) {
  return TekstDaty(CzasLokalny(strefa, mjd).Czas);
}

} // namespace

QString NazwaPunktu(int punkt) {
  const auto* n = Nazwy(punkt);
  return n ? Utf8(n->Mianownik) : QString();
}

QString NazwaPunktuDopelniacz(int punkt) {
  const auto* n = Nazwy(punkt);
  return n ? Utf8(n->Dopelniacz) : QString();
}

QString NazwaZnaku(int znak) {
  return znak >= 1 && znak <= 12 ? Utf8(NazwyZnakow[znak - 1]) : QString();
}

QString NazwaZnakuDopelniacz(int znak) {
  return znak >= 1 && znak <= 12 ? Utf8(ZnakiDopelniacz[znak - 1]) : QString();
}

QString NazwaAspektu(int rodzaj) {
  const std::string_view nazwa = wykres::NazwaRodzajuAspektu(rodzaj);
  return QString::fromUtf8(nazwa.data(), qsizetype(nazwa.size()));
}

QString ObjasnienieCzasuZUrodzenia() {
  return ZnakCzasuZUrodzenia +
         QString::fromUtf8(" – godzina według przesunięcia GMT z urodzenia: reguły strefy nie "
                           "rozstrzygają same, jaki czas obowiązywał wtedy w tym miejscu.");
}

bool JestCzasZUrodzenia(const std::vector<const TWierszKalendarza*>& wiersze) {
  return std::any_of(wiersze.begin(), wiersze.end(),
                     [](const TWierszKalendarza* w) { return !w->Lokalnie.ZReguly; });
}

std::vector<TWierszKalendarza> WierszeKalendarza(const std::vector<TZdarzenie>& zdarzenia,
                                                 const TStrefaMiejsca& strefa) {
  std::vector<TWierszKalendarza> wiersze;
  wiersze.reserve(zdarzenia.size());
  for (const TZdarzenie& e : zdarzenia) {
    TWierszKalendarza w;
    w.Zdarzenie = e;
    w.Lokalnie = CzasLokalny(strefa, e.Moment);
    w.Data = TekstDaty(w.Lokalnie.Czas);
    w.Godzina = TekstGodziny(w.Lokalnie.Czas);
    if (!w.Lokalnie.ZReguly)
      w.Godzina += ZnakCzasuZUrodzenia;
    w.Planeta = NazwaPunktu(e.Planeta);
    w.Co = Co(e);
    w.Punkt = Punkt(e);
    if (e.Rodzaj == TRodzajZdarzenia::Aspekt) {
      w.LiczbaPrzejsc = e.LiczbaPrzejsc;
      w.Przejscie = QString("%1 z %2").arg(e.Przejscie).arg(w.LiczbaPrzejsc);
      w.Orb = DzienLokalny(strefa, e.Wejscie) + QString::fromUtf8(" – ") +
              DzienLokalny(strefa, e.Wyjscie);
    }
    wiersze.push_back(std::move(w));
  }
  return wiersze;
}

bool Pasuje(const TWierszKalendarza& w, const TFiltrKalendarza& filtr) {
  const TZdarzenie& e = w.Zdarzenie;
  if (filtr.Planeta != 0 && e.Planeta != filtr.Planeta)
    return false;
  if (filtr.Punkt != 0 && (e.Rodzaj != TRodzajZdarzenia::Aspekt || e.Punkt != filtr.Punkt))
    return false;
  if (filtr.TylkoGlowne && e.Rodzaj == TRodzajZdarzenia::Aspekt && !AspektGlowny(e.RodzajAspektu))
    return false;
  return true;
}

QString TytulZdarzenia(const TWierszKalendarza& w) {
  const TZdarzenie& e = w.Zdarzenie;
  switch (e.Rodzaj) {
  case TRodzajZdarzenia::Aspekt: {
    QString t = QString("%1: %2 do %3").arg(w.Planeta, w.Co, NazwaPunktuDopelniacz(e.Punkt));
    if (w.LiczbaPrzejsc > 1)
      t += QString(", przejście %1").arg(w.Przejscie);
    if (e.Wsteczny)
      t += QString::fromUtf8(" (ruch wsteczny)");
    return t;
  }
  case TRodzajZdarzenia::Znak:
  case TRodzajZdarzenia::Dom: {
    QString t = e.Rodzaj == TRodzajZdarzenia::Znak
                    ? QString("%1 wchodzi w znak %2").arg(w.Planeta, w.Punkt)
                    : QString("%1 wchodzi w %2").arg(w.Planeta, w.Punkt);
    // Back into the sign or house it has just left, in a retrograde loop.
    if (e.Wsteczny)
      t += QString::fromUtf8(" (ruchem wstecznym)");
    return t;
  }
  case TRodzajZdarzenia::Postoj:
    return QString("%1: postój, %2")
        .arg(w.Planeta, e.Wsteczny ? "początek ruchu wstecznego" : "powrót do ruchu prostego");
  }
  return {};
}

int RodzinaAspektu(int rodzaj) {
  return wykres::RodzinaAspektu(rodzaj);
}

std::optional<std::pair<int, int>> KluczOpisuKsiezyca(const TZdarzenie& e) {
  switch (e.Rodzaj) {
  case TRodzajZdarzenia::Znak:
    return std::pair(kartoteka::KsiezycWZnaku, e.Punkt);
  case TRodzajZdarzenia::Dom:
    return std::pair(kartoteka::KsiezycWDomu, e.Punkt);
  case TRodzajZdarzenia::Aspekt: {
    const int rodzina = RodzinaAspektu(e.RodzajAspektu);
    const int rodzaj = rodzina == 0                    ? kartoteka::KsiezycKoniunkcja
                       : rodzina == 7 || rodzina == 11 ? kartoteka::KsiezycHarmonijny
                                                       : kartoteka::KsiezycNapiety;
    return std::pair(rodzaj, prognozy::PunktDoOpisu(e.Punkt));
  }
  case TRodzajZdarzenia::Postoj:
    break;
  }
  return std::nullopt;
}

namespace {

kartoteka::TOpis OpisKsiezyca(const kartoteka::TMagazyn& mag, const TZdarzenie& e) {
  if (const auto klucz = KluczOpisuKsiezyca(e))
    return kartoteka::OpisTranzytuKsiezyca(mag, klucz->first, klucz->second);
  return std::optional<QString>();
}

} // namespace

kosmotyp::TWynik<QString> OpisZdarzenia(const kartoteka::TMagazyn& mag, const TZdarzenie& e) {
  kartoteka::TOpis opis = std::optional<QString>();
  if (e.Planeta == 2)
    opis = OpisKsiezyca(mag, e);
  else if (e.Rodzaj == TRodzajZdarzenia::Aspekt && !AspektGlowny(e.RodzajAspektu))
    opis = kartoteka::OpisTranzytuDrobnego(mag, e.RodzajAspektu + 1);
  else if (e.Rodzaj == TRodzajZdarzenia::Aspekt && e.Punkt == 11)
    opis = kartoteka::OpisTranzytuWezla(mag, e.Planeta);
  else if (e.Rodzaj == TRodzajZdarzenia::Aspekt)
    opis = kartoteka::OpisTranzytu(mag, e.Planeta, prognozy::PunktDoOpisu(e.Punkt),
                                   e.RodzajAspektu + 1);
  else if (e.Rodzaj == TRodzajZdarzenia::Dom)
    opis = kartoteka::OpisTranzytuPrzezDom(mag, e.Planeta, e.Punkt);
  else if (e.Rodzaj == TRodzajZdarzenia::Znak)
    opis = kartoteka::OpisWejsciaWZnak(mag, e.Planeta, e.Punkt);
  else if (e.Rodzaj == TRodzajZdarzenia::Postoj)
    opis = kartoteka::OpisPostoju(mag, e.Planeta,
                                  e.Wsteczny ? kartoteka::PostojWsteczny : kartoteka::PostojProsty);
  if (!opis)
    return opis.Blad();
  return opis->value_or(QString());
}

QString PodpowiedzZdarzenia(const kartoteka::TMagazyn* mag, const TWierszKalendarza& w) {
  QString tekst = TytulZdarzenia(w);
  if (!w.Orb.isEmpty())
    tekst += QString::fromUtf8("\nW orbie: ") + w.Orb;
  if (!mag)
    return tekst;
  const auto opis = OpisZdarzenia(*mag, w.Zdarzenie);
  if (!opis)
    return tekst + QString::fromUtf8("\n\nOpisu nie udało się odczytać: ") +
           QString::fromStdString(opis.Blad().Komunikat);
  const QString czysty = opis->trimmed();
  return czysty.isEmpty() ? tekst : tekst + "\n\n" + czysty;
}

} // namespace tranzyty

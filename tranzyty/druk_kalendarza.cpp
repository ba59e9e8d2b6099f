#include "druk_kalendarza.h"

#include "polaczenia.h"

namespace tranzyty {

const std::vector<wydruki::TKolumna>& KolumnyKalendarza() {
  using wydruki::TRodzajKolumny;
  static const std::vector<wydruki::TKolumna> kolumny = {
      {QStringLiteral("Nazwa"), TRodzajKolumny::Tekst},
      {QStringLiteral("Okres"), TRodzajKolumny::Tekst},
      {QStringLiteral("Uwagi"), TRodzajKolumny::Tekst},
      {QStringLiteral("Lista"), TRodzajKolumny::Memo},
      {QStringLiteral("Opisy"), TRodzajKolumny::Memo},
      {QStringLiteral("Os"), TRodzajKolumny::Grafika},
  };
  return kolumny;
}

QString TekstListy(const std::vector<const TWierszKalendarza*>& wiersze) {
  QStringList linie;
  for (const TWierszKalendarza* w : wiersze) {
    QString linia =
        QString("%1 %2   %3 %4 %5").arg(w->Data, w->Godzina, w->Planeta, w->Co, w->Punkt);
    if (!w->Przejscie.isEmpty())
      linia += QString::fromUtf8(" (przejście %1; w orbie %2)").arg(w->Przejscie, w->Orb);
    if (w->Zdarzenie.Wsteczny && w->Zdarzenie.Rodzaj == prognozy::TRodzajZdarzenia::Aspekt)
      linia += QString::fromUtf8(", ruch wsteczny");
    linie << linia;
  }
  if (linie.isEmpty())
    return QString::fromUtf8("W tym okresie nie ma zdarzeń spełniających warunki listy.");
  if (JestCzasZUrodzenia(wiersze))
    linie << QString() << ObjasnienieCzasuZUrodzenia();
  return linie.join('\n');
}

kosmotyp::TWynik<QString> OpisyListy(const kartoteka::TMagazyn& mag,
                                     const std::vector<const TWierszKalendarza*>& wiersze) {
  QStringList czesci;
  for (const TWierszKalendarza* w : wiersze) {
    const auto& e = w->Zdarzenie;
    if (e.Rodzaj == prognozy::TRodzajZdarzenia::Aspekt && e.Przejscie != 1)
      continue;
    const auto opis = OpisZdarzenia(mag, e);
    if (!opis)
      return opis.Blad();
    if (opis->isEmpty())
      continue;
    QString naglowek = w->Data + "  " + TytulZdarzenia(*w);
    if (!w->Orb.isEmpty())
      naglowek += QString::fromUtf8(" (w orbie ") + w->Orb + ")";
    czesci << naglowek.toUpper() + '\n' + opis->trimmed();
  }
  if (czesci.isEmpty())
    return QString::fromUtf8("Tabele opisów nie mają tekstów dla zdarzeń tej listy.");
  return czesci.join(QStringLiteral("\n\n"));
}

kosmotyp::TStatus DrukujKalendarz(wydruki::TSilnikWydrukow& silnik, const TWydrukKalendarza& dane) {
  const auto wiersz = [&dane] {
    wydruki::TWiersz w(6);
    w[0].Tekst = wydruki::ObetnijNaglowek(dane.Nazwa);
    w[1].Tekst = dane.Okres;
    w[2].Tekst = dane.Uwagi;
    w[3].Tekst = TekstListy(dane.Wiersze);
    w[4].Tekst = dane.Opisy;
    w[5].Grafika = wydruki::ZapiszObraz(dane.Os);
    return w;
  };
  return wydruki::UruchomRaport(silnik, wydruki::PlikProjektuWydrukow, RaportKalendarza,
                                PolaczenieKalendarza, KolumnyKalendarza(), wiersz,
                                QString::fromUtf8("Kalendarz tranzytów: %1").arg(dane.Nazwa));
}

} // namespace tranzyty

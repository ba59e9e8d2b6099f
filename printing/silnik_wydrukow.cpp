#include "silnik_wydrukow.h"

#include "blad_wydruku.h"
#include "dostarczone.h"

#include <QDir>

namespace wydruki {

namespace {

using kosmotyp::Blad;
using kosmotyp::TRodzajBledu;

// The columns the layout reads must all be offered by the connection, each of
// the kind the element shows.
kosmotyp::TStatus SprawdzUklad(const TRaport& raport, const QString& plik,
                               const QString& polaczenie, const std::vector<TKolumna>& kolumny) {
  if (raport.Polaczenie != polaczenie)
    return BladWydruku(TRodzajBledu::BledneDane,
                       QStringLiteral("Raport „%1” w pliku „%2” czyta połączenie „%3”, a program "
                                      "dostarcza mu dane połączenia „%4”.")
                           .arg(raport.Nazwa, plik, raport.Polaczenie, polaczenie));
  for (const TElementRaportu& e : raport.Elementy) {
    if (e.Kolumna.isEmpty())
      continue;
    const TKolumna* k = nullptr;
    for (const TKolumna& kol : kolumny)
      if (kol.Nazwa == e.Kolumna)
        k = &kol;
    if (k == nullptr)
      return BladWydruku(TRodzajBledu::BledneDane,
                         QStringLiteral("Raport „%1” w pliku „%2” używa kolumny „%3”, której "
                                        "połączenie %4 nie ma.")
                             .arg(raport.Nazwa, plik, e.Kolumna, polaczenie));
    const bool grafika = e.Rodzaj == TRodzajElementu::Grafika;
    if (grafika != (k->Rodzaj == TRodzajKolumny::Grafika))
      return BladWydruku(TRodzajBledu::BledneDane,
                         QStringLiteral("Raport „%1” w pliku „%2” pokazuje kolumnę „%3” jako %4.")
                             .arg(raport.Nazwa, plik, e.Kolumna,
                                  grafika ? QStringLiteral("rysunek") : QStringLiteral("tekst")));
  }
  return {};
}

} // namespace

QString KatalogProjektowDomyslny() {
  return kosmotyp::KatalogDostarczonych();
}

TSilnikWydrukow UtworzSilnikWydrukow() {
  TSilnikWydrukow s;
  s.KatalogProjektow = KatalogProjektowDomyslny();
  s.UstawieniaDruku = WczytajUstawieniaDruku(PlikIniDruku());
  return s;
}

TWyjscieWydruku WyjscieDoPdf(const QString& plik, TPostepWydruku postep) {
  return [plik, postep](const TDokumentWydruku& d) -> kosmotyp::TStatus {
    const auto strony = ZapiszPdf(d, plik, postep);
    if (!strony)
      return strony.Blad();
    return {};
  };
}

TWyjscieWydruku WyjscieDoPamieci(QByteArray& cel) {
  return [&cel](const TDokumentWydruku& d) -> kosmotyp::TStatus {
    auto pdf = PdfDokumentu(d);
    if (!pdf)
      return pdf.Blad();
    cel = std::move(*pdf);
    return {};
  };
}

namespace {

// The row's drawings decoded once; the row's buffers released as they go.
std::vector<TWartoscDokumentu> WartosciWiersza(TWiersz& w) {
  std::vector<TWartoscDokumentu> wartosci;
  for (TWartosc& v : w) {
    TWartoscDokumentu d;
    d.Tekst = std::move(v.Tekst);
    d.Obraz = OdczytajObraz(v.Grafika);
    v.Grafika = QByteArray(); // the decoded picture is all the report needs
    for (QByteArray& r : v.Wiersze) {
      d.Wiersze.push_back(OdczytajObraz(r));
      r = QByteArray();
    }
    wartosci.push_back(std::move(d));
  }
  return wartosci;
}

} // namespace

kosmotyp::TStatus UruchomRaport(TSilnikWydrukow& silnik, const QString& plikProjektu,
                                const QString& nazwaRaportu, const QString& polaczenie,
                                const std::vector<TKolumna>& kolumny,
                                const std::function<TWiersz()>& wiersz, const QString& tytul) {
  return UruchomRaportWierszy(
      silnik, plikProjektu, nazwaRaportu, polaczenie, kolumny,
      [&wiersz] { return std::vector<TWiersz>{wiersz()}; }, tytul);
}

kosmotyp::TStatus UruchomRaportWierszy(TSilnikWydrukow& silnik, const QString& plikProjektu,
                                       const QString& nazwaRaportu, const QString& polaczenie,
                                       const std::vector<TKolumna>& kolumny,
                                       const std::function<std::vector<TWiersz>()>& wiersze,
                                       const QString& tytul) {
  auto otwarty = silnik.OtwarteProjekty.find(plikProjektu);
  if (otwarty == silnik.OtwarteProjekty.end()) {
    auto projekt = WczytajProjekt(QDir(silnik.KatalogProjektow).filePath(plikProjektu));
    if (!projekt)
      return Blad(
          projekt.Blad().Rodzaj,
          projekt.Blad().Komunikat +
              QStringLiteral(" Nie wydrukowano raportu „%1”.").arg(nazwaRaportu).toStdString());
    otwarty = silnik.OtwarteProjekty.emplace(plikProjektu, std::move(projekt).Wartosc()).first;
  }
  const TProjektRaportow& projekt = otwarty->second;
  const TRaport* raport = ZnajdzRaport(projekt, nazwaRaportu);
  if (raport == nullptr)
    return BladWydruku(TRodzajBledu::NieZnaleziono,
                       QStringLiteral("Plik raportów „%1” nie zawiera raportu „%2”.")
                           .arg(projekt.Plik, nazwaRaportu));
  if (auto s = SprawdzUklad(*raport, projekt.Plik, polaczenie, kolumny); !s)
    return s;
  TDokumentWydruku dokument;
  dokument.Raport = *raport;
  dokument.Tytul = tytul;
  dokument.Kolumny = kolumny;
  std::vector<TWiersz> w = wiersze();
  if (w.empty())
    return Blad(TRodzajBledu::BledneDane, "Wydruk nie ma żadnych danych.");
  dokument.Wartosci = WartosciWiersza(w.front());
  for (std::size_t i = 1; i < w.size(); ++i)
    dokument.KolejneWiersze.push_back(WartosciWiersza(w[i]));
  if (!silnik.Wyjscie)
    return Blad(TRodzajBledu::BledneDane, "Program nie wie, dokąd wysłać wydruk.");
  return silnik.Wyjscie(dokument);
}

kosmotyp::TStatus DrukujNad(TSilnikWydrukow& silnik, QObject* okno,
                            const std::function<kosmotyp::TStatus()>& druk) {
  const QPointer<QObject> poprzednie = silnik.OknoWydruku;
  silnik.OknoWydruku = okno;
  const kosmotyp::TStatus wynik = druk();
  silnik.OknoWydruku = poprzednie;
  return wynik;
}

} // namespace wydruki

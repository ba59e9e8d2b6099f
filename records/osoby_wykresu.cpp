/*
 * Re-reads each chart person by id, rebuilds her chart data with WypelnijDaneUrodz and compares it
 * with the data drawn. Nowe keeps the input order, with the drawn data left in place for persons
 * who are unlinked or deleted.
 */
#include "osoby_wykresu.h"

#include "dane_urodz.h"

namespace kartoteka {

namespace {

QString Nazwa(const wykres::TDaneKosmotypuUrodz& d) {
  return QStringLiteral("„%1”").arg(QString::fromStdString(d.Nazwa).trimmed());
}

} // namespace

TOsobyPoZmianie OsobyPoZmianie(const TMagazyn& mag, const std::vector<TOsobaWykresu>& osoby) {
  TOsobyPoZmianie w;
  for (const TOsobaWykresu& o : osoby) {
    // Pushed before any branch so Nowe stays parallel to osoby; a changed person's entry is
    // replaced through back() below.
    w.Nowe.push_back(o.Dane);
    if (o.Id == 0)
      continue;
    const auto wiersz = ZnajdzWierszOsoby(mag, o.Id);
    if (!wiersz)
      return {TStanOsobWykresu::Blad, {}, {}};
    if (!*wiersz) {
      // Overrides an earlier Zmienione, and a later edit cannot bring it back because that branch
      // requires BezZmian.
      w.Stan = TStanOsobWykresu::Usuniete;
      w.Opis = QStringLiteral("osobę %1 usunięto z kartoteki, wykres pokazuje dane sprzed "
                              "usunięcia")
                   .arg(Nazwa(o.Dane));
      continue;
    }
    wykres::TDaneKosmotypuUrodz nowe = WypelnijDaneUrodz(**wiersz);
    if (nowe == o.Dane)
      continue;
    w.Nowe.back() = std::move(nowe);
    if (w.Stan == TStanOsobWykresu::BezZmian) {
      w.Stan = TStanOsobWykresu::Zmienione;
      w.Opis = QStringLiteral("dane osoby %1 zmieniono w kartotece, wykres pokazuje dane sprzed "
                              "zmiany")
                   .arg(Nazwa(o.Dane));
    }
  }
  // With nothing changed, Nowe is emptied as the header promises.
  if (w.Stan == TStanOsobWykresu::BezZmian)
    w.Nowe.clear();
  return w;
}

} // namespace kartoteka

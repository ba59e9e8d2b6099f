#include "przesuniecie_miejsca.h"

#include "przesuniecia.h"
#include "strefa_iana.h"

#include <QDateTime>
#include <QTimeZone>

#include <cmath>

namespace kartoteka {

std::optional<strefy::TPrzesuniecieChwili> PrzesuniecieStrefyWChwili(const QString& strefa,
                                                                     obliczenia::TDataCzas ut) {
  const QTimeZone tz(strefa.toUtf8());
  if (!tz.isValid())
    return std::nullopt;
  const auto data = obliczenia::RozkodujDate(ut);
  const auto czas = obliczenia::RozkodujCzas(ut);
  const QDateTime chwila(QDate(data.Rok, data.Miesiac, data.Dzien),
                         QTime(czas.Godzina, czas.Minuta, czas.Sekunda), Qt::UTC);
  strefy::TPrzesuniecieChwili wynik;
  wynik.Minuty = static_cast<std::int32_t>(std::floor(tz.offsetFromUtc(chwila) / 60.0 + 0.5));
  const QDateTime lokalnie = chwila.addSecs(wynik.Minuty * 60);
  const TPrzesuniecieStrefy s = PrzesuniecieWgStrefy(
      strefa, {lokalnie.date().year(), lokalnie.date().month(), lokalnie.date().day()},
      {lokalnie.time().hour(), lokalnie.time().minute()});
  if (s.Rodzaj == TPrzesuniecieStrefy::Niejednoznaczne)
    wynik.Podwojna = strefy::TPodwojnaGodzina{s.Minuty, s.Drugie, wynik.Minuty, s.KoniecLata};
  return wynik;
}

TWynik<TPrzesuniecieMiejsca> PrzesuniecieMiejscaWChwili(const TMagazyn& mag, const TMiejsce& m,
                                                        obliczenia::TDataCzas ut,
                                                        const strefy::TDialogiStref& dialogi) {
  if (m.Rodzaj == RodzajPolski) {
    auto p = strefy::PrzesuniecieWChwiliUT(ut, dialogi);
    if (!p)
      return p.Blad();
    return TPrzesuniecieMiejsca{*p, "polskie przepisy o czasie"};
  }
  if (!m.Strefa.isEmpty())
    if (const auto p = PrzesuniecieStrefyWChwili(m.Strefa, ut))
      return TPrzesuniecieMiejsca{*p, "strefa " + m.Strefa.toStdString()};
  auto lista = PrzesunieciaMiejsca(mag, m.IdMiejsca);
  if (!lista)
    return lista.Blad();
  if (lista->size() == 1)
    return TPrzesuniecieMiejsca{{lista->front(), std::nullopt}, "przesunięcie miejscowości"};
  const strefy::TPodanePrzesuniecie podane = dialogi.PodajPrzesuniecie();
  if (podane.Anulowane)
    return kosmotyp::Blad(TRodzajBledu::Anulowano, "Nie podano przesunięcia GMT.");
  return TPrzesuniecieMiejsca{{podane.Minuty, std::nullopt}, "podane przesunięcie"};
}

} // namespace kartoteka

#include "strefa_iana.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kartoteka {

TPrzesuniecieStrefy PrzesuniecieWgStrefy(const QString& strefa,
                                         const obliczenia::TDataKalendarzowa& data,
                                         const obliczenia::TCzasZegarowy& czas) {
  TPrzesuniecieStrefy wynik;
  if (strefa.isEmpty())
    return wynik;
  const QTimeZone tz(strefa.toUtf8());
  const QDate dzien(data.Rok, data.Miesiac, data.Dzien);
  const QTime godzina(czas.Godzina, czas.Minuta);
  if (!tz.isValid() || !dzien.isValid() || !godzina.isValid())
    return wynik;
  // The local moment read as if it were UT; the real UT is it minus the offset.
  const QDateTime lokalnyJakoUt(dzien, godzina, Qt::UTC);
  // Every offset the zone used within two days either side is a candidate;
  // a candidate is right when the zone really had it at the UT it implies.
  std::vector<int> kandydaci;
  for (int dni : {-2, -1, 0, 1, 2})
    kandydaci.push_back(tz.offsetFromUtc(lokalnyJakoUt.addDays(dni)));
  for (const auto& z : tz.transitions(lokalnyJakoUt.addDays(-2), lokalnyJakoUt.addDays(2)))
    kandydaci.push_back(z.offsetFromUtc);
  std::sort(kandydaci.begin(), kandydaci.end());
  kandydaci.erase(std::unique(kandydaci.begin(), kandydaci.end()), kandydaci.end());
  std::vector<int> zgodne;
  for (int sekundy : kandydaci)
    if (tz.offsetFromUtc(lokalnyJakoUt.addSecs(-sekundy)) == sekundy)
      zgodne.push_back(sekundy);
  // Local mean times of the old days run in seconds; offsets are whole minutes.
  const auto minuty = [](int sekundy) {
    return static_cast<std::int32_t>(std::floor(sekundy / 60.0 + 0.5));
  };
  if (zgodne.empty()) {
    wynik.Rodzaj = TPrzesuniecieStrefy::Pominiete;
  } else if (zgodne.size() > 1) {
    // The clocks went back: the larger offset came first.
    wynik.Rodzaj = TPrzesuniecieStrefy::Niejednoznaczne;
    const int pierwsze = zgodne.back(), drugie = zgodne.front();
    wynik.Minuty = minuty(pierwsze);
    wynik.Drugie = minuty(drugie);
    wynik.KoniecLata = tz.isDaylightTime(lokalnyJakoUt.addSecs(-pierwsze)) &&
                       !tz.isDaylightTime(lokalnyJakoUt.addSecs(-drugie));
  } else {
    wynik.Rodzaj = TPrzesuniecieStrefy::Jednoznaczne;
    wynik.Minuty = minuty(zgodne.front());
  }
  return wynik;
}

} // namespace kartoteka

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
  if (zgodne.empty()) {
    wynik.Rodzaj = TPrzesuniecieStrefy::Pominiete;
  } else if (zgodne.size() > 1) {
    wynik.Rodzaj = TPrzesuniecieStrefy::Niejednoznaczne;
  } else {
    wynik.Rodzaj = TPrzesuniecieStrefy::Jednoznaczne;
    // Local mean times of the old days run in seconds; offsets are whole minutes.
    wynik.Minuty = static_cast<std::int32_t>(std::floor(zgodne.front() / 60.0 + 0.5));
  }
  return wynik;
}

} // namespace kartoteka

#include "czytanie_interpretacji.h"

#include "naglowek_interpretacji.h"
#include "teksty_opisow.h"

#include <QStringList>

namespace interpretacja {

namespace {

void DodajTekst(std::vector<TAkapit>& akapity, const QString& tekst) {
  for (const QString& wiersz : DoWyswietlenia(tekst).split(QLatin1Char('\n'))) {
    const QString t = wiersz.trimmed();
    if (!t.isEmpty())
      akapity.push_back({t, wydruki::NaglowekInterpretacji(t)});
  }
}

} // namespace

std::vector<TAkapit> AkapityInterpretacji(const wydruki::TDaneWydrukInterpret& d) {
  std::vector<TAkapit> akapity{{d.Nazwa, true}, {d.Miejsce, false}, {d.DataCzas, false}};
  DodajTekst(akapity, d.Wstep);
  DodajTekst(akapity, d.OpisPlanet);
  DodajTekst(akapity, d.OpisAspektow);
  return akapity;
}

std::vector<TAkapit> AkapityInterpretacji(const wydruki::TDaneWydrukPorownInterpret& d) {
  std::vector<TAkapit> akapity{{QStringLiteral("OSOBA A - ") + d.LiniaA, true},
                               {QStringLiteral("OSOBA B - ") + d.LiniaB, true}};
  DodajTekst(akapity, d.Wstep);
  DodajTekst(akapity, d.OpisPlanet);
  DodajTekst(akapity, d.OpisAspektow);
  return akapity;
}

} // namespace interpretacja

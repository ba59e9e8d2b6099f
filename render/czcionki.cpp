#include "czcionki.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace grafika {

namespace {

struct TPlikCzcionki {
  const char* Sciezka; // in the resources
  const char* Rodzina;
  const char* Styl;
};

// clang-format off
const TPlikCzcionki DostarczoneCzcionki[] = {
    {":/czcionki/Redudorevi.ttf", "Redudorevi", nullptr},
    {":/czcionki/tahoma.ttf",     "Tahoma",     "Regular"},
};
// clang-format on

bool Zarejestrowana(const TPlikCzcionki& c) {
  const QString rodzina = QString::fromLatin1(c.Rodzina);
  if (!QFontDatabase::families().contains(rodzina))
    return false;
  return c.Styl == nullptr || QFontDatabase::styles(rodzina).contains(QString::fromLatin1(c.Styl));
}

} // namespace

kosmotyp::TStatus ZarejestrujCzcionki() {
  for (const TPlikCzcionki& c : DostarczoneCzcionki) {
    if (Zarejestrowana(c))
      continue;
    if (QFontDatabase::addApplicationFont(QString::fromLatin1(c.Sciezka)) < 0)
      return kosmotyp::Blad(kosmotyp::TRodzajBledu::BladPliku,
                            std::string("Nie można wczytać czcionki „") + c.Rodzina + "”.");
  }
  if (!QFont::substitutes(CzcionkaTekstu).contains(ZastepstwoTekstu))
    QFont::insertSubstitution(CzcionkaTekstu, ZastepstwoTekstu);
  return {};
}

} // namespace grafika

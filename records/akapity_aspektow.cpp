#include "akapity_aspektow.h"

#include "aspekty.h"
#include "opisy_zrodlo.h"

namespace kartoteka {

namespace {

constexpr std::array<const char*, LiczbaRodzinAspektow> Znaczniki = {"[koniunkcja]", "[harmonijne]",
                                                                     "[napięte]"};

QStringList Akapity(const QString& tekst) {
  return tekst.split(QString::fromLatin1(SeparatorAkapitow), Qt::SkipEmptyParts);
}

// The family a paragraph is marked with and the paragraph without its marker;
// a bracket that names no family is an unknown marker.
struct TZnakowanie {
  std::optional<TRodzinaAspektu> Rodzina;
  QString Tekst;
  QString Nieznany;
};

TZnakowanie Znakowanie(const QString& akapit) {
  for (int r = 0; r < LiczbaRodzinAspektow; ++r) {
    const QString znacznik = QString::fromUtf8(Znaczniki[std::size_t(r)]);
    if (akapit.startsWith(znacznik))
      return {TRodzinaAspektu(r), akapit.mid(znacznik.size()).trimmed(), {}};
  }
  const qsizetype koniec = akapit.indexOf(']');
  if (akapit.startsWith('[') && koniec > 0)
    return {std::nullopt, akapit, akapit.left(koniec + 1)};
  return {std::nullopt, akapit, {}};
}

} // namespace

QString ZnacznikRodziny(TRodzinaAspektu rodzina) {
  return QString::fromUtf8(Znaczniki[std::size_t(rodzina)]);
}

std::optional<TRodzinaAspektu> RodzinaRodzaju(int rodzaj) {
  switch (wykres::RodzinaAspektu(rodzaj)) {
  case 0:
    return TRodzinaAspektu::Koniunkcja;
  case 7:
  case 11:
    return TRodzinaAspektu::Harmonijne;
  case 9:
  case 15:
    return TRodzinaAspektu::Napiete;
  default:
    return std::nullopt;
  }
}

bool RodzajZOpisemPary(int rodzaj) {
  switch (rodzaj) {
  case 0:
  case 2:
  case 5:
  case 7:
  case 9:
  case 11:
  case 12:
  case 14:
  case 15:
    return true;
  default:
    return false;
  }
}

bool RodzajZOpisemWlasnym(int rodzaj) {
  return rodzaj >= 0 && rodzaj < wykres::LiczbaRodzajowKatowych && !RodzajZOpisemPary(rodzaj);
}

TAkapityAspektu RozbierzOpisAspektu(const QString& tekst) {
  TAkapityAspektu a;
  const QStringList akapity = Akapity(tekst);
  for (qsizetype i = 0; i < akapity.size(); ++i) {
    const TZnakowanie z = Znakowanie(akapity[i]);
    if (!z.Nieznany.isEmpty())
      a.Bledy << QString("nieznany znacznik %1 (znane: [koniunkcja], [harmonijne], [napięte])")
                     .arg(z.Nieznany);
    if (i == 0) {
      a.Wstep = z.Tekst;
      if (z.Rodzina)
        a.Bledy << "pierwszy akapit to wstęp o parze punktów, bez znacznika rodziny";
      a.ZeZnacznikami = z.Rodzina.has_value();
      continue;
    }
    if (!z.Rodzina) {
      if (z.Nieznany.isEmpty())
        ++a.BezZnacznika;
      continue;
    }
    a.ZeZnacznikami = true;
    auto& miejsce = a.Rodziny[std::size_t(*z.Rodzina)];
    if (miejsce)
      a.Bledy
          << QString("znacznik %1 drugi raz w tym samym tekście").arg(ZnacznikRodziny(*z.Rodzina));
    else
      miejsce = z.Tekst;
  }
  return a;
}

QString OpisDlaRodzaju(const QString& tekst, int rodzaj) {
  const TAkapityAspektu a = RozbierzOpisAspektu(tekst);
  if (!a.ZeZnacznikami)
    return tekst;
  QString wynik = a.Wstep;
  if (const auto rodzina = RodzinaRodzaju(rodzaj))
    if (const auto& akapit = a.Rodziny[std::size_t(*rodzina)])
      wynik += QString::fromLatin1(SeparatorAkapitow) + *akapit;
  return wynik;
}

QString BezZnacznikow(const QString& tekst) {
  QStringList akapity = Akapity(tekst);
  for (QString& akapit : akapity)
    akapit = Znakowanie(akapit).Tekst;
  return akapity.join(QString::fromLatin1(SeparatorAkapitow));
}

std::array<bool, LiczbaRodzinAspektow> RodzinyPary(int punkt1, int punkt2) {
  const bool slonceMerkury = (punkt1 == 1 && punkt2 == 3) || (punkt1 == 3 && punkt2 == 1);
  return {true, true, !slonceMerkury};
}

} // namespace kartoteka

/*
 * Converts between the calculation settings and the text form the settings window edits.
 * FormularzZUstawien writes every orb as one-decimal text and the house system as a list position.
 * UstawieniaZFormularza reads them back in a fixed order: the house system, then each orb column
 * row by row, then the point additions. It stops at the first bad field with a message and that
 * field's TPoleFormularza. LiterySystemow and SystemyDomowFormularza share one order, and that
 * order is what ties a list position to a house system.
 */
#include "formularz_ustawien.h"

#include "nazwy_punktow.h"

#include <cmath>

namespace kartoteka {
namespace {

// Position i of this string is the letter of the i-th entry of SystemyDomowFormularza; both must
// keep seven entries in the same order.
constexpr char LiterySystemow[] = "PKRCOEW";

// Indexed by the orb set number; used only to name the column in an error message.
const char* const NazwyZestawow[wykres::LiczbaZestawowOrbow] = {"wykres urodzeniowy", "porównanie",
                                                                "tranzyty"};

// Upper-cases only the first character, so "koniunkcja" becomes "Koniunkcja"; an empty view gives
// an empty string.
QString ZWielkiej(std::string_view s) {
  const QString t = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
  return t.left(1).toUpper() + t.mid(1);
}

// Tenths of a degree from "8", "8,5" or "8.5"; nothing for anything else or above 15°.
std::optional<int> Dziesiate(const QString& tekst) {
  const QString t = tekst.trimmed();
  int calkowite = 0, cyfry = 0, i = 0;
  // At most two whole-degree digits are taken; "123" stops after "12", leaves i short of the end
  // and so fails at the end check.
  for (; i < t.size() && t[i].isDigit() && cyfry < 2; ++i, ++cyfry)
    calkowite = calkowite * 10 + t[i].digitValue();
  if (cyfry == 0)
    return std::nullopt;
  int dziesiate = 0;
  // "8,5" gives whole 8 and tenth 5, result 85. Exactly one digit after the separator is read, so
  // "8,55" fails the end check and "8," fails here.
  if (i < t.size() && (t[i] == u',' || t[i] == u'.')) {
    if (i + 1 >= t.size() || !t[i + 1].isDigit())
      return std::nullopt;
    dziesiate = t[i + 1].digitValue();
    i += 2;
  }
  if (i != t.size())
    return std::nullopt;
  const int wynik = calkowite * 10 + dziesiate;
  // The bound is NajwiekszyOrb in tenths, so the maximum itself passes: for a bound of 15°, "15,0"
  // gives 150 and passes, while "15,1" gives 151 and fails.
  if (wynik > static_cast<int>(wykres::NajwiekszyOrb * 10))
    return std::nullopt;
  return wynik;
}

// Builds the rule text for an error message and either quotes the trimmed input or says the field
// is empty.
QString Zasada(const QString& tekst) {
  const QString t = tekst.trimmed();
  return QStringLiteral("wpisz liczbę stopni od 0 do 15 z co najwyżej jedną cyfrą po przecinku") +
         (t.isEmpty() ? QStringLiteral(" (pole jest puste).")
                      : QStringLiteral(" (jest „") + t + QStringLiteral("”)."));
}

} // namespace

QStringList SystemyDomowFormularza() {
  return {QStringLiteral("Placidus"),      QStringLiteral("Koch"),
          QStringLiteral("Regiomontanus"), QStringLiteral("Campanus"),
          QStringLiteral("Porfiriusz"),    QStringLiteral("Domy równe (od Ascendentu)"),
          QStringLiteral("Całe znaki")};
}

// Out-of-range positions give '\0', which UstawieniaZFormularza treats as no choice.
char LiteraSystemuFormularza(int pozycja) {
  return pozycja >= 0 && pozycja < 7 ? LiterySystemow[pozycja] : '\0';
}

QString NazwaWierszaOrbow(int wiersz) {
  // Checked before the range test because WierszParaleli equals LiczbaRodzajowKatowych, one past
  // the last aspect row.
  if (wiersz == WierszParaleli)
    return QStringLiteral("Paralela");
  if (wiersz < 0 || wiersz >= wykres::LiczbaRodzajowKatowych)
    return {};
  const double kat = wykres::TablicaKatow[static_cast<std::size_t>(wiersz)].Kat;
  // Whole angles print without decimals ("90"); others print with one decimal and a comma (22.5
  // gives "22,5").
  const QString stopnie = kat == std::round(kat) ? QString::number(kat)
                                                 : QString::number(kat, 'f', 1).replace('.', ',');
  return ZWielkiej(wykres::NazwaRodzajuAspektu(wiersz)) + QStringLiteral(" (") + stopnie +
         QStringLiteral("°)");
}

QString NazwaPunktuDodatku(int punkt) {
  const std::string_view nazwa = wykres::NazwaPunktu(punkt);
  return QString::fromUtf8(nazwa.data(), qsizetype(nazwa.size()));
}

QString TekstOrbuFormularza(double stopnie) {
  return QString::number(stopnie, 'f', 1).replace(u'.', u',');
}

TFormularzUstawien FormularzZUstawien(const wykres::TUstawieniaObliczen& u) {
  TFormularzUstawien f;
  // A letter not in LiterySystemow leaves position 0, the first entry of the list.
  for (int i = 0; i < 7; ++i)
    if (LiterySystemow[i] == u.SystemDomow)
      f.SystemDomow = i;
  // Only the natal column fills the parallel row; in the other two columns that row stays an empty
  // string, and UstawieniaZFormularza never reads it.
  for (int k = 0; k < LiczbaWierszyOrbow; ++k) {
    const auto r = static_cast<std::size_t>(k);
    f.Orby[0][r] = TekstOrbuFormularza(u.OrbyUrodz[r]);
    if (k < wykres::LiczbaRodzajowKatowych) {
      f.Orby[1][r] = TekstOrbuFormularza(u.OrbyPorown[r]);
      f.Orby[2][r] = TekstOrbuFormularza(u.OrbyTranzytow[r]);
    }
  }
  // Field p-1 holds the addition of point p, so index 0 of DodatekPunktu is neither read nor
  // written here.
  for (int p = 1; p <= LiczbaPunktowDodatku; ++p)
    f.Dodatki[static_cast<std::size_t>(p - 1)] =
        TekstOrbuFormularza(u.DodatekPunktu[static_cast<std::size_t>(p)]);
  f.Pokazany = u.Wlaczony;
  f.CzasDynamiczny = u.CzasDynamiczny;
  f.Wezel = u.WezelPrawdziwy ? 1 : 0;
  return f;
}

TOdczytFormularza UstawieniaZFormularza(const TFormularzUstawien& f) {
  wykres::TUstawieniaObliczen u;
  u.SystemDomow = LiteraSystemuFormularza(f.SystemDomow);
  // The house system is checked first, so a wrong position is reported even when orbs are also
  // wrong; that message carries a default TPoleFormularza.
  if (u.SystemDomow == '\0')
    return {std::nullopt, {QStringLiteral("Wybierz system domów z listy."), {}}};
  // Each pointer aims into u's array for the same set, so writing through cele fills u directly.
  std::array<double*, wykres::LiczbaZestawowOrbow> cele = {u.OrbyUrodz.data(), u.OrbyPorown.data(),
                                                           u.OrbyTranzytow.data()};
  for (int z = 0; z < wykres::LiczbaZestawowOrbow; ++z) {
    // The natal set reads LiczbaWierszyOrbow rows, parallels included; the other sets stop before
    // WierszParaleli.
    const int wiersze = z == 0 ? LiczbaWierszyOrbow : wykres::LiczbaRodzajowKatowych;
    for (int k = 0; k < wiersze; ++k) {
      const QString& tekst = f.Orby[static_cast<std::size_t>(z)][static_cast<std::size_t>(k)];
      const auto d = Dziesiate(tekst);
      if (!d) {
        // An aspect is named by the first word of its caption in lower case, so "Koniunkcja (0°)"
        // becomes "koniunkcja".
        const QString co = k == WierszParaleli
                               ? QStringLiteral("Orb paraleli")
                               : QStringLiteral("Orb aspektu „") +
                                     NazwaWierszaOrbow(k).section(u' ', 0, 0).toLower() +
                                     QStringLiteral("”");
        return {std::nullopt,
                {co + QStringLiteral(" (") + QString::fromUtf8(NazwyZestawow[z]) +
                     QStringLiteral("): ") + Zasada(tekst),
                 {false, static_cast<TZestawOrbow>(z), k}}};
      }
      // Tenths back to degrees: 85 becomes 8.5.
      cele[static_cast<std::size_t>(z)][k] = *d / 10.0;
    }
  }
  for (int p = 1; p <= LiczbaPunktowDodatku; ++p) {
    const QString& tekst = f.Dodatki[static_cast<std::size_t>(p - 1)];
    const auto d = Dziesiate(tekst);
    // The field's row carries the point number p, not the array index p-1.
    if (!d)
      return {std::nullopt,
              {QStringLiteral("Orb dodany punktowi „") + NazwaPunktuDodatku(p) +
                   QStringLiteral("”: ") + Zasada(tekst),
               {true, TZestawOrbow::Urodz, p}}};
    u.DodatekPunktu[static_cast<std::size_t>(p)] = *d / 10.0;
  }
  u.Wlaczony = f.Pokazany;
  u.CzasDynamiczny = f.CzasDynamiczny;
  u.WezelPrawdziwy = f.Wezel == 1;
  // On success Blad stays default-constructed.
  return {u, {}};
}

} // namespace kartoteka

// The settings window's form: what it shows for a set of settings, and the
// settings (or the message naming the wrong field) it gives back.
#include "formularz_ustawien.h"

#include <gtest/gtest.h>

namespace kartoteka {
namespace {

using wykres::TUstawieniaObliczen;
using wykres::UstawieniaDomyslne;

// Both the default settings and a set changed in the system, several orbs, an addition, a switch
// and two options must come back equal after going through the form and being read again.
TEST(FormularzUstawien, TamIZPowrotemBezZmian) {
  TUstawieniaObliczen zmienione = UstawieniaDomyslne();
  zmienione.SystemDomow = 'E';
  // Row 16 is the parallels' row, as the message cases below show.
  zmienione.OrbyUrodz[16] = 0.5;
  zmienione.OrbyPorown[9] = 12.3;
  zmienione.OrbyTranzytow[0] = 0.0;
  zmienione.DodatekPunktu[1] = 2.5;
  zmienione.DodatekPunktu[16] = 15.0;
  zmienione.Wlaczony[1] = false;
  zmienione.CzasDynamiczny = false;
  zmienione.WezelPrawdziwy = true;
  for (const TUstawieniaObliczen& u : {UstawieniaDomyslne(), zmienione}) {
    const TFormularzUstawien f = FormularzZUstawien(u);
    const TOdczytFormularza o = UstawieniaZFormularza(f);
    ASSERT_TRUE(o.Ustawienia) << o.Blad.Komunikat.toStdString();
    EXPECT_EQ(*o.Ustawienia, u);
  }
  const TFormularzUstawien f = FormularzZUstawien(zmienione);
  EXPECT_EQ(SystemyDomowFormularza()[f.SystemDomow], QStringLiteral("Domy równe (od Ascendentu)"));
  // The form writes numbers with a decimal comma and one decimal digit: 12.3 shows as "12,3", and
  // the default natal conjunction orb 9 shows as "9,0".
  EXPECT_EQ(f.Orby[1][9], QStringLiteral("12,3"));
  EXPECT_EQ(f.Orby[0][0], QStringLiteral("9,0"));
  // The additions column is one position lower than the point number: DodatekPunktu[1] is shown in
  // Dodatki[0].
  EXPECT_EQ(f.Dodatki[0], QStringLiteral("2,5"));
  EXPECT_TRUE(f.Orby[1][WierszParaleli].isEmpty()); // parallels: natal charts only
  EXPECT_EQ(NazwaWierszaOrbow(0), QStringLiteral("Koniunkcja (0°)"));
  EXPECT_EQ(NazwaWierszaOrbow(6), QStringLiteral("Septyl (51,4°)"));
  EXPECT_EQ(NazwaWierszaOrbow(15), QStringLiteral("Opozycja (180°)"));
  EXPECT_EQ(NazwaPunktuDodatku(13), QStringLiteral("Ascendent"));
  // Every entry of the house-system list must map to a letter that has a name.
  for (int i = 0; i < SystemyDomowFormularza().size(); ++i)
    EXPECT_FALSE(wykres::NazwaSystemuDomow(LiteraSystemuFormularza(i)).empty()) << i;
}

// Commas and dots are both accepted, spaces around the text are trimmed and a leading zero is
// allowed. Column 2 is read into the transit orbs.
TEST(FormularzUstawien, ZapisLiczbyPrzecinekKropkaIOdstepy) {
  const struct {
    const char* Tekst;
    double Stopnie;
  } dobre[] = {{"0", 0.0},   {"7,5", 7.5},   {"7.5", 7.5}, {" 12,3 ", 12.3},
               {"15", 15.0}, {"15,0", 15.0}, {"03", 3.0}};
  for (const auto& d : dobre) {
    TFormularzUstawien f = FormularzZUstawien(UstawieniaDomyslne());
    f.Orby[2][11] = QString::fromUtf8(d.Tekst);
    const auto o = UstawieniaZFormularza(f);
    ASSERT_TRUE(o.Ustawienia) << d.Tekst;
    EXPECT_EQ(o.Ustawienia->OrbyTranzytow[11], d.Stopnie) << d.Tekst;
  }
}

// Every wrong text is refused with the field named, what is allowed, and
// what was typed; the window focuses the field the message names.
TEST(FormularzUstawien, ZlyTekstNazywaPoleIZasade) {
  // Zestaw picks the column (0 natal, 1 comparison, 2 transits) and Wiersz the row. For an
  // addition, Wiersz is the point's number and the cell is Wiersz-1; for example {true,0,2} writes
  // Dodatki[1], which is the Moon.
  const struct {
    bool Dodatek;
    int Zestaw, Wiersz;
    const char* Tekst;
    const char* WKomunikacie;
  } przypadki[] = {
      {false, 0, 9, "",
       "Orb aspektu „kwadratura” (wykres urodzeniowy): wpisz liczbę stopni od 0 "
       "do 15 z co najwyżej jedną cyfrą po przecinku (pole jest puste)."},
      {false, 1, 15, "15,5", "Orb aspektu „opozycja” (porównanie)"},
      {false, 2, 0, "-1", "(jest „-1”)"},
      {false, 0, 16, "abc", "Orb paraleli (wykres urodzeniowy)"},
      {false, 0, 2, "2,25", "„półsekstyl”"},
      {false, 0, 3, "1,", "(jest „1,”)"},
      {false, 0, 4, ",5", "„nonagon”"},
      {false, 0, 5, "100", "„półkwadrat”"},
      {true, 0, 2, "1 5", "Orb dodany punktowi „Księżyc”"},
      {true, 0, 16, "16", "Orb dodany punktowi „IC”"},
  };
  // Each case starts from the defaults and spoils one cell, so that cell's message is the one
  // expected.
  for (const auto& p : przypadki) {
    TFormularzUstawien f = FormularzZUstawien(UstawieniaDomyslne());
    if (p.Dodatek)
      f.Dodatki[static_cast<std::size_t>(p.Wiersz - 1)] = QString::fromUtf8(p.Tekst);
    else
      f.Orby[static_cast<std::size_t>(p.Zestaw)][static_cast<std::size_t>(p.Wiersz)] =
          QString::fromUtf8(p.Tekst);
    const auto o = UstawieniaZFormularza(f);
    ASSERT_FALSE(o.Ustawienia) << p.Tekst;
    EXPECT_TRUE(o.Blad.Komunikat.contains(QString::fromUtf8(p.WKomunikacie)))
        << o.Blad.Komunikat.toStdString();
    // The reported field must match the spoiled cell exactly, because the window puts focus on
    // that field.
    EXPECT_EQ(o.Blad.Pole,
              (TPoleFormularza{p.Dodatek, static_cast<TZestawOrbow>(p.Zestaw), p.Wiersz}))
        << p.Tekst;
  }
  // The parallels' cell of the other two columns is never read.
  TFormularzUstawien f = FormularzZUstawien(UstawieniaDomyslne());
  // Text in the comparison column's parallels cell does not matter, since only the natal column
  // has a parallels orb.
  f.Orby[1][WierszParaleli] = QStringLiteral("xyz");
  EXPECT_TRUE(UstawieniaZFormularza(f).Ustawienia);
  // The house-system index is checked as well: a value of 7 is refused with a message that asks
  // the user to pick from the list.
  f.SystemDomow = 7;
  EXPECT_EQ(UstawieniaZFormularza(f).Blad.Komunikat,
            QStringLiteral("Wybierz system domów z listy."));
}

} // namespace
} // namespace kartoteka

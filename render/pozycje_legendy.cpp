/*
 * Builds the legend's contents: seven groups of entries, each a glyph or short text with its
 * colour and a Polish description. Signs, planets, nodes and aspects take their glyph codes from
 * the 1-based symbol tables and their colours from the palette. Table marks, distribution letters
 * and wheel marks are fixed texts, mostly in black. The groups are returned in a display order
 * that differs from the order they are built in.
 */
#include "pozycje_legendy.h"

#include "aspekty.h"
#include "ustawienia_obliczen.h"

#include <cmath>

namespace grafika {

namespace {

QString Znak(char z) {
  // A single Latin-1 byte is the glyph's code in the symbol font.
  return QString(QChar::fromLatin1(z));
}

// "(72°) kwintyl", "(51,4°) septyl"; the parallels by what they mean.
QString OpisRodzaju(int rodzaj) {
  // Kinds 16 and 17 are described in words; every other kind is labelled with its angle from
  // TablicaKatow and its name.
  if (rodzaj == 16)
    return QString::fromUtf8("równoległość (ta sama deklinacja)");
  if (rodzaj == 17)
    return QString::fromUtf8("kontrrównoległość (deklinacje przeciwne)");
  const double kat = wykres::TablicaKatow[static_cast<std::size_t>(rodzaj)].Kat;
  // Whole angles print without decimals and others with one decimal and a comma: 72 gives "72",
  // 22.5 gives "22,5".
  const QString stopnie =
      kat == std::trunc(kat)
          ? QString::number(kat, 'f', 0)
          : QString::number(kat, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
  const std::string_view nazwa = wykres::NazwaRodzajuAspektu(rodzaj);
  // The name is a string_view, so its length is passed explicitly instead of relying on a
  // terminator.
  return QStringLiteral("(") + stopnie + QString::fromUtf8("°) ") +
         QString::fromUtf8(nazwa.data(), static_cast<qsizetype>(nazwa.size()));
}

} // namespace

std::vector<TGrupaLegendy> GrupyLegendy(const TPaletaWykresu& paleta) {
  static const char* const znaki[] = {"Baran",    "Byk",        "Bliźnięta", "Rak",
                                      "Lew",      "Panna",      "Waga",      "Skorpion",
                                      "Strzelec", "Koziorożec", "Wodnik",    "Ryby"};
  static const char* const punkty[] = {"Słońce", "Księżyc", "Merkury", "Wenus",  "Mars",
                                       "Jowisz", "Saturn",  "Uran",    "Neptun", "Pluton"};

  TGrupaLegendy grupaZnakow{QStringLiteral("Znaki zodiaku"), {}};
  // Names are read at s − 1 because the glyph tables count from 1.
  for (int s = 1; s <= 12; ++s)
    grupaZnakow.Pozycje.push_back(
        {Znak(ZnakiZodiaku[s]), true, paleta.KolorZnakow, false, QString::fromUtf8(znaki[s - 1])});

  TGrupaLegendy grupaPlanet{QStringLiteral("Planety"), {}};
  for (int p = 1; p <= 10; ++p)
    grupaPlanet.Pozycje.push_back({Znak(ZnakiPunktow[p]), true,
                                   KolorZnakuPunktu(paleta, ZnakiPunktow[p]), false,
                                   QString::fromUtf8(punkty[p - 1])});

  // Glyphs 11 and 12 are the nodes; ASC and MC follow them as text in the node colour, not as
  // glyphs.
  TGrupaLegendy grupaWezlow{
      QStringLiteral("Węzły księżycowe i osie"),
      {{Znak(ZnakiPunktow[11]), true, KolorZnakuPunktu(paleta, ZnakiPunktow[11]), false,
        QStringLiteral("węzeł północny")},
       {Znak(ZnakiPunktow[12]), true, KolorZnakuPunktu(paleta, ZnakiPunktow[12]), false,
        QStringLiteral("węzeł południowy")},
       {QStringLiteral("ASC"), false, paleta.KolorWezlow, false,
        QStringLiteral("Ascendent (oś czerwona)")},
       {QStringLiteral("MC"), false, paleta.KolorWezlow, false,
        QStringLiteral("szczyt nieba (oś różowa)")}}};

  TGrupaLegendy grupaAspektow{QStringLiteral("Aspekty"), {}};
  // The kind of each aspect entry picks both its colour and its description.
  for (int i = 1; i <= ZnakiAspektow.Rozmiar(); ++i)
    grupaAspektow.Pozycje.push_back({Znak(ZnakiAspektow[i].Znak), true,
                                     KolorAspektu(paleta, ZnakiAspektow[i].Rodzaj), false,
                                     OpisRodzaju(ZnakiAspektow[i].Rodzaj)});

  // The orb digit is listed twice, plain and underlined, because those are the two ways the tables
  // mark separating and applying aspects.
  TGrupaLegendy grupaOznaczen{QStringLiteral("Oznaczenia w tabelach"),
                              {{QStringLiteral("R"), false, paleta.KolorRetro, false,
                                QStringLiteral("ruch wsteczny (retrogradacja)")},
                               {QStringLiteral("3"), false, QColor(0, 0, 0), false,
                                QStringLiteral("orb aspektu w stopniach: aspekt się rozchodzi")},
                               {QStringLiteral("3"), false, QColor(0, 0, 0), true,
                                QStringLiteral("orb podkreślony: aspekt się zbliża")},
                               {QString::fromUtf8("-4°"), false, QColor(0, 0, 0), false,
                                QString::fromUtf8("w czytaniu minus: aspekt się zbliża")}}};

  // What the wheels draw besides the glyphs.
  TGrupaLegendy grupaKola{QStringLiteral("Na kole"),
                          {{QString::fromUtf8("•"), false, QColor(0, 0, 0), false,
                            QString::fromUtf8("kropka: dokładne miejsce punktu")},
                           {QString::fromUtf8("▲"), false, paleta.KolorOsiAsc, false,
                            QString::fromUtf8("strzałka: Ascendent koła zewnętrznego")},
                           {QString::fromUtf8("—"), false, paleta.KolorHarmonijny, false,
                            QString::fromUtf8("linia w środku: sekstyl, trygon")},
                           {QString::fromUtf8("—"), false, paleta.KolorNapiety, false,
                            QString::fromUtf8("linia w środku: kwadratura, opozycja")}}};

  const QColor czarny(0, 0, 0);
  // Z has a single entry with both meanings because the distribution tables use it as a column
  // letter and as a row letter.
  TGrupaLegendy grupaLiter{
      QStringLiteral("Litery tabel znaków i domów"),
      {{QStringLiteral("K"), false, czarny, false, QStringLiteral("znaki kardynalne, domy kątowe")},
       {QStringLiteral("S"), false, czarny, false, QStringLiteral("znaki stałe")},
       {QStringLiteral("Z"), false, czarny, false,
        QStringLiteral("kolumna: znaki zmienne; wiersz: ziemia")},
       {QStringLiteral("N"), false, czarny, false, QStringLiteral("domy następujące")},
       {QStringLiteral("U"), false, czarny, false, QStringLiteral("domy upadające")},
       {QStringLiteral("O"), false, czarny, false, QStringLiteral("ogień")},
       {QStringLiteral("P"), false, czarny, false, QStringLiteral("powietrze")},
       {QStringLiteral("W"), false, czarny, false, QStringLiteral("woda")}}};

  // Display order: signs, nodes and angles, planets, table marks, aspects, letters, wheel marks.
  return {grupaZnakow,   grupaWezlow, grupaPlanet, grupaOznaczen,
          grupaAspektow, grupaLiter,  grupaKola};
}

} // namespace grafika

#include "legenda.h"

#include "czcionki.h"
#include "wyglad_okien.h"

#include <QLabel>

namespace powloka {

namespace {

struct TPozycjaLegendy {
  char Znak;
  QColor Kolor;
  const char* Tekst;
};

const QColor Zolty{255, 255, 0}, Akwamaryna{0, 255, 255}, Czarny{0, 0, 0}, Czerwony{255, 0, 0},
    Limonka{0, 255, 0}, Niebieski{0, 0, 255};

// The legend keeps its own colours: it does not follow the print palette.
const std::array<TPozycjaLegendy, 10> Planety{{
    {'4', Zolty, "Słońce"},
    {'5', Zolty, "Księżyc"},
    {'6', Akwamaryna, "Merkury"},
    {'7', Akwamaryna, "Wenus"},
    {'8', Akwamaryna, "Mars"},
    {'9', Akwamaryna, "Jowisz"},
    {':', Akwamaryna, "Saturn"},
    {';', Akwamaryna, "Uran"},
    {'<', Akwamaryna, "Neptun"},
    {'=', Akwamaryna, "Pluton"},
}};
const std::array<TPozycjaLegendy, 9> Aspekty{{
    {'@', Zolty, "(0°) koniunkcja"},
    {'A', Czarny, "(30°) półsekstyl"},
    {'B', Czerwony, "(45°) półkwadrat"},
    {'C', Limonka, "(60°) sekstyl"},
    {'D', Czerwony, "(90°) kwadratura"},
    {'E', Limonka, "(120°) trygon"},
    {'F', Czerwony, "(135°) półtorakwadrat"},
    {'G', Czarny, "(150°) kwinkunks"},
    {'H', Czerwony, "(180°) opozycja"},
}};
const std::array<TPozycjaLegendy, 2> Wezly{{
    {'>', Niebieski, "północny"},
    {'?', Niebieski, "południowy"},
}};

constexpr int WysokoscWiersza = 24;

QLabel* Napis(QWidget* rodzic, const QString& tekst, int x, int y, bool pogrubiony = false) {
  auto* l = new QLabel(tekst, rodzic);
  QFont f = l->font();
  f.setBold(pogrubiony);
  l->setFont(f);
  l->move(x, y);
  l->adjustSize();
  return l;
}

QLabel* Symbol(QWidget* rodzic, const QString& nazwa, const TPozycjaLegendy& p, int x, int y) {
  auto* l = new QLabel(QString(QChar::fromLatin1(p.Znak)), rodzic);
  l->setObjectName(nazwa);
  QFont f(grafika::CzcionkaSymboli);
  f.setPixelSize(17);
  l->setFont(f);
  QPalette paleta = l->palette();
  paleta.setColor(QPalette::WindowText, p.Kolor);
  l->setPalette(paleta);
  l->setGeometry(x, y - 3, 18, 22);
  return l;
}

} // namespace

TFormLegenda::TFormLegenda(QWidget* rodzic) : QDialog(rodzic) {
  setObjectName(QStringLiteral("FormLegenda"));
  UstawDialog(*this, QStringLiteral("Legenda symboli astrologicznych"), 333, 408);

  Napis(this, QStringLiteral("Planety"), 16, 8, true);
  Napis(this, QStringLiteral("Aspekty"), 184, 8, true);
  Napis(this, QStringLiteral("Węzły księżycowe"), 16, 282, true);
  for (std::size_t i = 0; i < Planety.size(); ++i) {
    const int y = 32 + static_cast<int>(i) * WysokoscWiersza;
    LabelP[i] = Symbol(this, QStringLiteral("LabelP%1").arg(i + 1), Planety[i], 16, y);
    Napis(this, QString::fromUtf8(Planety[i].Tekst), 34, y);
  }
  for (std::size_t i = 0; i < Aspekty.size(); ++i) {
    const int y = 32 + static_cast<int>(i) * WysokoscWiersza;
    LabelA[i] = Symbol(this, QStringLiteral("LabelA%1").arg(i + 1), Aspekty[i], 184, y);
    Napis(this, QString::fromUtf8(Aspekty[i].Tekst), 204, y);
  }
  for (std::size_t i = 0; i < Wezly.size(); ++i) {
    const int y = 306 + static_cast<int>(i) * WysokoscWiersza;
    LabelW[i] = Symbol(this, QStringLiteral("LabelW%1").arg(i + 1), Wezly[i], 16, y);
    Napis(this, QString::fromUtf8(Wezly[i].Tekst), 34, y);
  }
}

void TFormLegenda::showEvent(QShowEvent* zdarzenie) {
  WysrodkujNaEkranie(*this);
  QDialog::showEvent(zdarzenie);
}

} // namespace powloka

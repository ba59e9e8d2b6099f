#include "legenda.h"

#include "czcionki.h"
#include "polozenie.h"
#include "pozycje_legendy.h"
#include "wyglad.h"

#include <QLabel>
#include <QShowEvent>

#include <array>

namespace powloka {

namespace {

// The groups of grafika::GrupyLegendy by column, and the prefix of each
// group's symbol labels (LabelZ1 … for the signs, LabelP1 … for the planets).
struct TKolumna {
  int Szerokosc; // of the descriptions
  std::vector<int> Grupy;
};
const std::array<TKolumna, 4> Kolumny{{{100, {0}}, {150, {2, 1}}, {210, {4}}, {220, {3, 6, 5}}}};
const std::array<char, 7> Przedrostki{'Z', 'W', 'P', 'O', 'A', 'L', 'K'};

constexpr int Margines = 16;
constexpr int WysokoscWiersza = 22;
constexpr int SzerokoscSymbolu = 30;
constexpr int OdstepGrup = 10;
constexpr int OdstepKolumn = 14;

QLabel* Napis(QWidget* rodzic, const QString& tekst, int x, int y, int szerokosc,
              bool pogrubiony = false) {
  auto* l = new QLabel(tekst, rodzic);
  QFont f = l->font();
  f.setBold(pogrubiony);
  l->setFont(f);
  l->setWordWrap(true);
  l->setGeometry(x, y, szerokosc, WysokoscWiersza);
  return l;
}

QLabel* Symbol(QWidget* rodzic, const QString& nazwa, const grafika::TPozycjaLegendy& p, int x,
               int y) {
  auto* l = new QLabel(p.Symbol, rodzic);
  l->setObjectName(nazwa);
  QFont f = p.ZnakSymbolu ? QFont(grafika::CzcionkaSymboli) : l->font();
  if (p.ZnakSymbolu)
    f.setPixelSize(17);
  f.setUnderline(p.Podkreslony);
  l->setFont(f);
  QPalette paleta = l->palette();
  paleta.setColor(QPalette::WindowText, p.Kolor);
  l->setPalette(paleta);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  l->setGeometry(x, y, SzerokoscSymbolu - 4, WysokoscWiersza);
  return l;
}

} // namespace

TFormLegenda::TFormLegenda(QWidget* rodzic) : QDialog(rodzic) {
  setObjectName(QStringLiteral("FormLegenda"));
  // The form's font first: the labels take it as they are made; the size comes last.
  podstawa::UstawDialog(*this, QStringLiteral("Legenda symboli astrologicznych"), 1, 1);
  grafika::TPaletaWykresu paleta;
  grafika::UstawPalete(paleta, false);
  const std::vector<grafika::TGrupaLegendy> grupy = grafika::GrupyLegendy(paleta);

  int x = Margines, wysokosc = 0;
  for (const TKolumna& k : Kolumny) {
    int y = 8;
    for (const int g : k.Grupy) {
      Napis(this, grupy[std::size_t(g)].Naglowek, x, y, SzerokoscSymbolu + k.Szerokosc, true);
      y += WysokoscWiersza;
      int n = 0;
      for (const grafika::TPozycjaLegendy& p : grupy[std::size_t(g)].Pozycje) {
        Symbol(this,
               QStringLiteral("Label%1%2").arg(QLatin1Char(Przedrostki[std::size_t(g)])).arg(++n),
               p, x, y);
        Napis(this, p.Opis, x + SzerokoscSymbolu, y, k.Szerokosc);
        y += WysokoscWiersza;
      }
      y += OdstepGrup;
    }
    wysokosc = std::max(wysokosc, y);
    x += SzerokoscSymbolu + k.Szerokosc + OdstepKolumn;
  }
  setFixedSize(x + Margines - OdstepKolumn, wysokosc);
  podstawa::PrzewijajDialog(*this, size());
}

void TFormLegenda::showEvent(QShowEvent* zdarzenie) {
  if (!zdarzenie->spontaneous())
    podstawa::RozmiarIPolozenie(*this, maximumSize());
  QDialog::showEvent(zdarzenie);
}

} // namespace powloka

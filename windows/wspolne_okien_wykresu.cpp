#include "wspolne_okien_wykresu.h"

#include "bledy_okien.h"
#include "geometria.h"
#include "obraz_wykresu.h"
#include "okno_podpowiedzi.h"
#include "przyciski.h"
#include "zapis_obrazu.h"

#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>

namespace okna {

namespace {

// A button group "Wykres" or "Interpretacja": its size and its buttons' places
// inside it; "Czytaj" widens the group by one button's step.
constexpr podstawa::TMiejsce GeometriaGrupy[] = {
    {"GroupBox", {0, 0, 169, 65}},
    {"ButtonZapisz", {8, 28, 75, 25}},
    {"ButtonDrukuj", {86, 28, 75, 25}},
    {"ButtonCzytaj", {164, 28, 75, 25}},
};

QIcon Ikona(const QWidget* w, TIkonaPrzycisku ikona) {
  switch (ikona) {
  case TIkonaPrzycisku::Zapisz:
    return w->style()->standardIcon(QStyle::SP_DialogSaveButton);
  case TIkonaPrzycisku::Czytaj:
    return w->style()->standardIcon(QStyle::SP_FileDialogContentsView);
  case TIkonaPrzycisku::Drukuj:
    return QIcon::fromTheme(QStringLiteral("document-print"),
                            w->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  case TIkonaPrzycisku::Zamknij:
    break;
  }
  return w->style()->standardIcon(QStyle::SP_DialogCloseButton);
}

} // namespace

QPushButton* Przycisk(QWidget* rodzic, const QString& nazwa, const QString& tekst, QRect miejsce,
                      TIkonaPrzycisku ikona) {
  auto* p = podstawa::PrzyciskNiedomyslny(rodzic, nazwa.toStdString(), tekst);
  p->setGeometry(miejsce);
  p->setIcon(Ikona(p, ikona));
  return p;
}

QGroupBox* GrupaPrzyciskow(QWidget* rodzic, const QString& nazwa, const QString& tytul,
                           QPoint miejsce, const QString& nazwaZapisz, const QString& nazwaDrukuj,
                           QPushButton*& zapisz, QPushButton*& drukuj) {
  auto* g = new QGroupBox(tytul, rodzic);
  g->setObjectName(nazwa);
  g->setGeometry(QRect(miejsce, podstawa::Miejsce(GeometriaGrupy, "GroupBox").size()));
  zapisz = Przycisk(g, nazwaZapisz, QStringLiteral("Zapisz"),
                    podstawa::Miejsce(GeometriaGrupy, "ButtonZapisz"), TIkonaPrzycisku::Zapisz);
  drukuj = Przycisk(g, nazwaDrukuj, QStringLiteral("Drukuj"),
                    podstawa::Miejsce(GeometriaGrupy, "ButtonDrukuj"), TIkonaPrzycisku::Drukuj);
  return g;
}

QPushButton* PrzyciskCzytaj(QGroupBox* grupa, const QString& nazwa) {
  const QRect czytaj = podstawa::Miejsce(GeometriaGrupy, "ButtonCzytaj");
  const int krok = czytaj.left() - podstawa::Miejsce(GeometriaGrupy, "ButtonDrukuj").left();
  grupa->resize(grupa->width() + krok, grupa->height());
  return Przycisk(grupa, nazwa, QStringLiteral("Czytaj"), czytaj, TIkonaPrzycisku::Czytaj);
}

void ZastosujPodpowiedz(TOknoPodpowiedzi& okno, const TPodpowiedz& p, const QWidget& obraz) {
  switch (p.Akcja) {
  case TPodpowiedz::TAkcja::Ukryj:
    okno.Ukryj();
    break;
  case TPodpowiedz::TAkcja::BezZmian:
    break;
  case TPodpowiedz::TAkcja::Pokaz: {
    // The window's buttons stay clickable: the hint goes where it covers none.
    std::vector<QRect> przyciski;
    for (const QPushButton* b : obraz.window()->findChildren<QPushButton*>())
      if (b->isVisible())
        przyciski.emplace_back(b->mapToGlobal(QPoint(0, 0)), b->size());
    okno.Pokaz(p.Tekst, p.Szerokosc, QRect(obraz.mapToGlobal(p.Wolne.topLeft()), p.Wolne.size()),
               przyciski);
    break;
  }
  }
}

namespace {

// Hides the hint whenever its window stops being the one the user works in:
// it loses the focus (a dialog opened, another window covers it), is hidden
// or minimised.
class TStrazPodpowiedzi : public QObject {
public:
  TStrazPodpowiedzi(QWidget& forma, std::function<void()> schowaj)
      : QObject(&forma), Schowaj_(std::move(schowaj)) {
    forma.installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::Move:
      Schowaj_();
      break;
    default:
      break;
    }
    return QObject::eventFilter(o, e);
  }

private:
  std::function<void()> Schowaj_;
};

} // namespace

QObject* UkrywajPodpowiedz(QWidget& forma, std::function<void()> schowaj) {
  return new TStrazPodpowiedzi(forma, std::move(schowaj));
}

void ZapiszObrazWykresu(QWidget* rodzic, const TDialogiWykresu& dialogi, const TObrazWykresu& obraz,
                        const QString& filtrBmp, const QString& nazwaPliku, const QString& tytul) {
  const TZapytaniePliku z{QStringLiteral("Zapisz wykres"),
                          {filtrBmp, QStringLiteral("Pliki PNG (*.png)"),
                           QStringLiteral("Rysunek wektorowy SVG (*.svg)")},
                          {QStringLiteral("bmp"), QStringLiteral("png"), QStringLiteral("svg")},
                          NazwaPlikuZ(nazwaPliku)};
  const TWybranyPlik plik = podstawa::PlikDoZapisu(rodzic, dialogi, z);
  if (plik.Sciezka.isEmpty())
    return;
  const TFormatObrazu zFiltra = plik.Filtr == 1   ? TFormatObrazu::Png
                                : plik.Filtr == 2 ? TFormatObrazu::Svg
                                                  : TFormatObrazu::Bmp;
  grafika::TRysunek rysunek = obraz.JakoRysunek(obraz.objectName());
  rysunek.Tytul = tytul;
  if (podstawa::Zglos(rodzic, dialogi,
                      ZapiszObraz(plik.Sciezka, FormatZRozszerzenia(plik.Sciezka, zFiltra), rysunek,
                                  obraz.ObrazEkranu())))
    podstawa::Zapisano(rodzic, dialogi, plik.Sciezka);
}

void ZapiszPlikTekstowy(
    QWidget* rodzic, const TDialogiWykresu& dialogi, const QString& nazwaPliku,
    const std::function<kosmotyp::TStatus(const QString&, interpretacja::TKodowaniePliku)>&
        zapisz) {
  const TZapytaniePliku z{QStringLiteral("Zapisz interpretację"),
                          {QStringLiteral("Tekst UTF-8 (*.txt)"),
                           QStringLiteral("Tekst Windows, strona kodowa 1250 (*.txt)")},
                          {QStringLiteral("txt"), QStringLiteral("txt")},
                          NazwaPlikuZ(nazwaPliku)};
  const TWybranyPlik plik = podstawa::PlikDoZapisu(rodzic, dialogi, z);
  if (plik.Sciezka.isEmpty())
    return;
  if (podstawa::Zglos(rodzic, dialogi,
                      zapisz(plik.Sciezka, plik.Filtr == 1 ? interpretacja::TKodowaniePliku::Cp1250
                                                           : interpretacja::TKodowaniePliku::Utf8)))
    podstawa::Zapisano(rodzic, dialogi, plik.Sciezka);
}

} // namespace okna

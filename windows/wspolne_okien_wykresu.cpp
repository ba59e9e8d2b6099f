#include "wspolne_okien_wykresu.h"

#include "obraz_wykresu.h"
#include "okno_podpowiedzi.h"
#include "zapis_obrazu.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace okna {

namespace {

// The glyphs of the window's image list: 0 save, 1 and 2 print, 3 read, 4 and 6 close.
QIcon Ikona(const QWidget* w, int numer) {
  switch (numer) {
  case 0:
    return w->style()->standardIcon(QStyle::SP_DialogSaveButton);
  case 3:
    return w->style()->standardIcon(QStyle::SP_FileDialogContentsView);
  case 1:
  case 2:
    return QIcon::fromTheme(QStringLiteral("document-print"),
                            w->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  default:
    return w->style()->standardIcon(QStyle::SP_DialogCloseButton);
  }
}

} // namespace

void UstawFormeWykresu(QDialog& forma, const QString& tytul) {
  forma.setWindowTitle(tytul);
  forma.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                       Qt::WindowCloseButtonHint);
  QFont czcionka(QStringLiteral("Tahoma"));
  czcionka.setPointSize(8);
  forma.setFont(czcionka);
  QPalette paleta = forma.palette();
  paleta.setColor(QPalette::Window, QColor(192, 192, 192));
  forma.setPalette(paleta);
  forma.setAutoFillBackground(true);
  forma.setModal(true);
}

QWidget* PowierzchniaFormy(QDialog& forma, QSize projekt) {
  auto* przewijanie = new QScrollArea(&forma);
  przewijanie->setObjectName(QStringLiteral("Przewijanie"));
  przewijanie->setFrameShape(QFrame::NoFrame);
  przewijanie->setBackgroundRole(QPalette::Window);
  auto* tlo = new QWidget;
  tlo->setObjectName(QStringLiteral("Tlo"));
  tlo->setFixedSize(projekt);
  przewijanie->setWidget(tlo);
  auto* uklad = new QVBoxLayout(&forma);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->addWidget(przewijanie);
  return tlo;
}

namespace {

// The window manager's frame around a window, taken from the parent's own
// (shown, so framed already); without it, a title bar of the style's height.
QMargins RamkaOkna(const QWidget& forma) {
  if (const QWidget* r = forma.parentWidget(); r && r->isVisible()) {
    const QRect g = r->geometry(), f = r->frameGeometry();
    const QMargins m(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                     f.bottom() - g.bottom());
    if (m.top() > 0)
      return m;
  }
  return {0, forma.style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0};
}

} // namespace

void RozmiarIPolozenie(QDialog& forma, int szerokosc, int wysokosc) {
  const QWidget* rodzic = forma.parentWidget();
  const QScreen* ekran = rodzic ? rodzic->screen() : forma.screen();
  if (!ekran)
    ekran = QGuiApplication::primaryScreen();
  const QRect obszar = ekran ? ekran->availableGeometry() : QRect(0, 0, szerokosc, wysokosc);
  // The window with its frame fits the work area.
  const QMargins ramka = RamkaOkna(forma);
  forma.resize(std::min(szerokosc, obszar.width() - ramka.left() - ramka.right()),
               std::min(wysokosc, obszar.height() - ramka.top() - ramka.bottom()));
  QRect calosc(QPoint(0, 0), forma.size().grownBy(ramka));
  calosc.moveCenter(rodzic ? rodzic->frameGeometry().center() : obszar.center());
  calosc.moveLeft(std::clamp(calosc.left(), obszar.left(), obszar.right() + 1 - calosc.width()));
  calosc.moveTop(std::clamp(calosc.top(), obszar.top(), obszar.bottom() + 1 - calosc.height()));
  // A window's position is that of its frame.
  forma.move(calosc.topLeft());
}

QPushButton* Przycisk(QWidget* rodzic, const QString& nazwa, const QString& tekst, QRect miejsce,
                      int ikona) {
  auto* p = new QPushButton(tekst, rodzic);
  p->setObjectName(nazwa);
  p->setGeometry(miejsce);
  p->setIcon(Ikona(p, ikona));
  p->setAutoDefault(false);
  return p;
}

QGroupBox* GrupaPrzyciskow(QWidget* rodzic, const QString& nazwa, const QString& tytul,
                           QPoint miejsce, const QString& nazwaZapisz, const QString& nazwaDrukuj,
                           QPushButton*& zapisz, QPushButton*& drukuj, int ikonaDrukuj) {
  auto* g = new QGroupBox(tytul, rodzic);
  g->setObjectName(nazwa);
  g->setGeometry(QRect(miejsce, QSize(169, 65)));
  zapisz = Przycisk(g, nazwaZapisz, QStringLiteral("Zapisz"), QRect(8, 28, 75, 25), 0);
  drukuj = Przycisk(g, nazwaDrukuj, QStringLiteral("Drukuj"), QRect(86, 28, 75, 25), ikonaDrukuj);
  return g;
}

QPushButton* PrzyciskCzytaj(QGroupBox* grupa, const QString& nazwa) {
  grupa->resize(grupa->width() + 78, grupa->height());
  return Przycisk(grupa, nazwa, QStringLiteral("Czytaj"), QRect(164, 28, 75, 25), 3);
}

TObrazWykresu* Obraz(QWidget* rodzic, const QString& nazwa, QRect miejsce) {
  auto* o = new TObrazWykresu(rodzic);
  o->setObjectName(nazwa);
  o->setGeometry(miejsce);
  return o;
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

bool Zglos(QWidget* rodzic, const TDialogiWykresu& dialogi, const kosmotyp::TStatus& s) {
  if (s)
    return true;
  dialogi.Komunikat(rodzic, QString::fromStdString(s.Blad().Komunikat));
  return false;
}

void ZglosWydruk(QWidget* rodzic, const TDialogiWykresu& dialogi, const kosmotyp::TStatus& s) {
  if (!s && s.Blad().Rodzaj != kosmotyp::TRodzajBledu::Anulowano)
    Zglos(rodzic, dialogi, s);
}

namespace {

// The file to write, asked for over `rodzic`; an existing one only when the
// user agrees to replace it. Empty: nothing to write.
TWybranyPlik PlikDoZapisu(QWidget* rodzic, const TDialogiWykresu& dialogi,
                          const TZapytaniePliku& z) {
  const TWybranyPlik plik = dialogi.PlikDoZapisu(rodzic, z);
  if (plik.Sciezka.isEmpty() || !QFileInfo::exists(plik.Sciezka) || !dialogi.Zapytaj)
    return plik;
  if (dialogi.Zapytaj(rodzic, TekstZastapic(plik.Sciezka)))
    return plik;
  return {};
}

void Zapisano(QWidget* rodzic, const TDialogiWykresu& dialogi, const QString& sciezka) {
  if (dialogi.Powiadom)
    dialogi.Powiadom(rodzic, TekstZapisano(sciezka));
}

} // namespace

QString TekstZastapic(const QString& sciezka) {
  return QStringLiteral("Plik „%1” już istnieje. Czy zastąpić go nowym?")
      .arg(QDir::toNativeSeparators(sciezka));
}

QString TekstZapisano(const QString& sciezka) {
  return QStringLiteral("Zapisano plik „%1”.").arg(QDir::toNativeSeparators(sciezka));
}

void ZapiszObrazWykresu(QWidget* rodzic, const TDialogiWykresu& dialogi, const TObrazWykresu& obraz,
                        const QString& filtrBmp, const QString& nazwaPliku, const QString& tytul) {
  const TZapytaniePliku z{QStringLiteral("Zapisz wykres"),
                          {filtrBmp, QStringLiteral("Pliki PNG (*.png)"),
                           QStringLiteral("Rysunek wektorowy SVG (*.svg)")},
                          {QStringLiteral("bmp"), QStringLiteral("png"), QStringLiteral("svg")},
                          NazwaPlikuZ(nazwaPliku)};
  const TWybranyPlik plik = PlikDoZapisu(rodzic, dialogi, z);
  if (plik.Sciezka.isEmpty())
    return;
  const TFormatObrazu zFiltra = plik.Filtr == 1   ? TFormatObrazu::Png
                                : plik.Filtr == 2 ? TFormatObrazu::Svg
                                                  : TFormatObrazu::Bmp;
  grafika::TRysunek rysunek = obraz.JakoRysunek(obraz.objectName());
  rysunek.Tytul = tytul;
  if (Zglos(rodzic, dialogi,
            ZapiszObraz(plik.Sciezka, FormatZRozszerzenia(plik.Sciezka, zFiltra), rysunek,
                        obraz.ObrazEkranu())))
    Zapisano(rodzic, dialogi, plik.Sciezka);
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
  const TWybranyPlik plik = PlikDoZapisu(rodzic, dialogi, z);
  if (plik.Sciezka.isEmpty())
    return;
  if (Zglos(rodzic, dialogi,
            zapisz(plik.Sciezka, plik.Filtr == 1 ? interpretacja::TKodowaniePliku::Cp1250
                                                 : interpretacja::TKodowaniePliku::Utf8)))
    Zapisano(rodzic, dialogi, plik.Sciezka);
}

} // namespace okna

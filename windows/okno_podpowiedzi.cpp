#include "okno_podpowiedzi.h"

#include "podpowiedzi.h"
#include "teksty_opisow.h"
#include "wyglad.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

namespace okna {

namespace {
constexpr int Margines = 3;
// The narrowest compact hint, and how much wider a long one grows at a time.
constexpr int SzerokoscZwarta = 300;
constexpr int KrokSzerokosci = 60;
} // namespace

TOknoPodpowiedzi::TOknoPodpowiedzi(QWidget* rodzic)
    : QLabel(rodzic, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                         Qt::WindowTransparentForInput) {
  setObjectName(QStringLiteral("OknoPodpowiedzi"));
  setPalette(QToolTip::palette());
  setAutoFillBackground(true);
  // The form font: a hint of the usual length stays small beside the symbol.
  setFont(podstawa::CzcionkaFormularza(8));
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setMargin(Margines);
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TOknoPodpowiedzi::Pokaz(const QString& tekst, int szerokosc, const QRect& wolne,
                             const std::vector<QRect>& omijane) {
  const QString wyswietlany = interpretacja::DoWyswietlenia(tekst);
  setText(wyswietlany);
  const QScreen* ekran = QGuiApplication::screenAt(wolne.center());
  if (!ekran)
    ekran = QGuiApplication::primaryScreen();
  const QRect naEkranie = ekran ? ekran->availableGeometry() : QRect(QPoint(0, 0), size());
  // On a small or magnified screen the text wraps within the screen's width
  // (the hint is a pixel wider than the text's room).
  szerokosc = std::min(szerokosc, naEkranie.width() - 1);
  const int ramka = 2 * (Margines + frameWidth());
  const auto rozmiar = [&](int w) {
    const QRect potrzebny = fontMetrics().boundingRect(QRect(0, 0, std::max(1, w - ramka), 100000),
                                                       Qt::TextWordWrap, wyswietlany);
    return QSize(potrzebny.width() + ramka + 1, potrzebny.height() + ramka);
  };
  // In a chart window the hint stays inside it, compact: as wide as
  // UlamekSzerokosci of the window, wider only while a long text would
  // otherwise reach past UlamekWysokosci of its height.
  const QWidget* okno = parentWidget() ? parentWidget()->window() : nullptr;
  const QRect wOknie =
      okno ? QRect(okno->mapToGlobal(QPoint(0, 0)), okno->size()).intersected(naEkranie) : QRect();
  QRect obszar = naEkranie;
  QSize s = rozmiar(szerokosc);
  if (wOknie.width() > 2 * ramka && wOknie.height() > 2 * ramka) {
    obszar = wOknie;
    const int najszersza = std::min(szerokosc, obszar.width() - 1);
    int w = std::min(najszersza, std::max(SzerokoscZwarta, obszar.width() * 2 / 5));
    s = rozmiar(w);
    while (s.height() > obszar.height() * 9 / 20 && w < najszersza) {
      w = std::min(najszersza, w + KrokSzerokosci);
      s = rozmiar(w);
    }
  }
  resize(s);
  QPoint miejsce = MiejscePodpowiedzi(wolne, size(), obszar, omijane);
  // Never over what the pointer shows: where the window has no room
  // beside it, the screen has.
  if (QRect(miejsce, size()).intersects(wolne) && obszar != naEkranie)
    miejsce = MiejscePodpowiedzi(wolne, size(), naEkranie, omijane);
  move(miejsce);
  show();
  raise();
}

void TOknoPodpowiedzi::Ukryj() {
  hide();
}

} // namespace okna

#include "okno_podpowiedzi.h"

#include "teksty_opisow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolTip>

namespace okna {

namespace {
constexpr int Margines = 3;
}

TOknoPodpowiedzi::TOknoPodpowiedzi(QWidget* rodzic)
    : QLabel(rodzic, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                         Qt::WindowTransparentForInput) {
  setObjectName(QStringLiteral("OknoPodpowiedzi"));
  setPalette(QToolTip::palette());
  setAutoFillBackground(true);
  setFont(QToolTip::font());
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setMargin(Margines);
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TOknoPodpowiedzi::Pokaz(const QString& tekst, int szerokosc, QPoint naEkranie) {
  const QString wyswietlany = interpretacja::DoWyswietlenia(tekst);
  setText(wyswietlany);
  const int ramka = 2 * (Margines + frameWidth());
  const QRect potrzebny = fontMetrics().boundingRect(
      QRect(0, 0, std::max(1, szerokosc - ramka), 100000), Qt::TextWordWrap, wyswietlany);
  resize(potrzebny.width() + ramka + 1, potrzebny.height() + ramka);
  // Kept on the screen: a hint near the right or bottom edge moves in.
  QPoint miejsce = naEkranie;
  if (const QScreen* ekran = QGuiApplication::screenAt(naEkranie)) {
    const QRect obszar = ekran->availableGeometry();
    miejsce.setX(std::max(obszar.left(), std::min(miejsce.x(), obszar.right() + 1 - width())));
    miejsce.setY(std::max(obszar.top(), std::min(miejsce.y(), obszar.bottom() + 1 - height())));
  }
  move(miejsce);
  show();
  raise();
}

void TOknoPodpowiedzi::Ukryj() {
  hide();
}

} // namespace okna

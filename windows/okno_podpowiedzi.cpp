#include "okno_podpowiedzi.h"

#include "podpowiedzi.h"
#include "teksty_opisow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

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

void TOknoPodpowiedzi::Pokaz(const QString& tekst, int szerokosc, const QRect& wolne,
                             const std::vector<QRect>& omijane) {
  const QString wyswietlany = interpretacja::DoWyswietlenia(tekst);
  setText(wyswietlany);
  const QScreen* ekran = QGuiApplication::screenAt(wolne.center());
  if (!ekran)
    ekran = QGuiApplication::primaryScreen();
  // On a small or magnified screen the text wraps within the screen's width
  // (the hint is a pixel wider than the text's room).
  if (ekran)
    szerokosc = std::min(szerokosc, ekran->availableGeometry().width() - 1);
  const int ramka = 2 * (Margines + frameWidth());
  const QRect potrzebny = fontMetrics().boundingRect(
      QRect(0, 0, std::max(1, szerokosc - ramka), 100000), Qt::TextWordWrap, wyswietlany);
  resize(potrzebny.width() + ramka + 1, potrzebny.height() + ramka);
  const QRect obszar = ekran ? ekran->availableGeometry() : QRect(QPoint(0, 0), size());
  move(MiejscePodpowiedzi(wolne, size(), obszar, omijane));
  show();
  raise();
}

void TOknoPodpowiedzi::Ukryj() {
  hide();
}

} // namespace okna

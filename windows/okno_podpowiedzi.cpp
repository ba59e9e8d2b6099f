#include "okno_podpowiedzi.h"

#include "teksty_opisow.h"

#include <QToolTip>

namespace okna {

namespace {
constexpr int Margines = 3;
}

TOknoPodpowiedzi::TOknoPodpowiedzi(QWidget* rodzic)
    : QLabel(rodzic, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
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
  move(naEkranie);
  show();
  raise();
}

void TOknoPodpowiedzi::Ukryj() {
  hide();
}

} // namespace okna

#include "polozenie.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace podstawa {

void WysrodkujNaEkranie(QWidget& okno) {
  if (const QScreen* ekran = okno.screen())
    okno.move(ekran->availableGeometry().center() - okno.rect().center());
}

QRect MiejsceOkna(QSize rozmiar, QSize najmniejszy, const QRect& obszar, const QMargins& ramka,
                  QPoint srodek) {
  const QSize miesci(obszar.width() - ramka.left() - ramka.right(),
                     obszar.height() - ramka.top() - ramka.bottom());
  QRect calosc(QPoint(0, 0), rozmiar.boundedTo(miesci).expandedTo(najmniejszy).grownBy(ramka));
  calosc.moveCenter(srodek);
  // Right and bottom edges in first, then the left and top ones: a frame
  // larger than the work area overhangs at the right and bottom only.
  calosc.moveLeft(
      std::max(obszar.left(), std::min(calosc.left(), obszar.right() + 1 - calosc.width())));
  calosc.moveTop(
      std::max(obszar.top(), std::min(calosc.top(), obszar.bottom() + 1 - calosc.height())));
  return calosc.marginsRemoved(ramka);
}

namespace {

// The frame the window manager put around a window when it was shown (Qt
// keeps it while the window is hidden); none (a zero top) before that.
QMargins RamkaOprawionego(const QWidget& w) {
  const QRect g = w.geometry(), f = w.frameGeometry();
  return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

} // namespace

// The window manager's frame around a window: its own once framed, else
// the parent's (a maximised parent may have lost its side and bottom edges,
// which the correction after showing makes good); without either, a title
// bar of the style's height.
QMargins RamkaOkna(const QWidget& okno) {
  if (const QMargins m = RamkaOprawionego(okno); m.top() > 0)
    return m;
  if (const QWidget* r = okno.parentWidget())
    if (const QMargins m = RamkaOprawionego(*r); m.top() > 0)
      return m;
  return {0, okno.style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0};
}

namespace {

void UmiescOkno(QWidget& okno, QSize rozmiar) {
  const QWidget* rodzic = okno.parentWidget();
  const QScreen* ekran = rodzic ? rodzic->screen() : okno.screen();
  if (!ekran)
    ekran = QGuiApplication::primaryScreen();
  const QRect obszar = ekran ? ekran->availableGeometry() : QRect(QPoint(0, 0), rozmiar);
  const QMargins ramka = RamkaOkna(okno);
  // A window whose smallest size exceeds a small or magnified screen may
  // be made as small as the screen: its contents scroll or close up.
  const QSize miesci = obszar.size().shrunkBy(ramka);
  if (okno.minimumWidth() > miesci.width() || okno.minimumHeight() > miesci.height())
    okno.setMinimumSize(okno.minimumSize().boundedTo(miesci));
  const QPoint srodek =
      rodzic && rodzic->isVisible() ? rodzic->frameGeometry().center() : obszar.center();
  const QRect miejsce = MiejsceOkna(rozmiar, okno.minimumSize(), obszar, ramka, srodek);
  okno.resize(miejsce.size());
  // A window's position is that of its frame.
  okno.move(miejsce.topLeft() - QPoint(ramka.left(), ramka.top()));
}

constexpr char NazwaPoprawki[] = "PoprawkaPoOprawieniu";

// The frame of a window is known only once the window manager has framed
// it, after the window is shown. At the first event that brings the frame
// (the showing itself when it was framed before, a move, the activation or
// the first painting; one per showing, so a window the user drags later
// stays where it is put), a frame leaving the work area has the window
// placed again with it, once the event is done.
class TPoprawkaPoOprawieniu : public QObject {
public:
  explicit TPoprawkaPoOprawieniu(QWidget& okno) : QObject(&okno), Okno_(okno) {
    setObjectName(QLatin1String(NazwaPoprawki));
    okno.installEventFilter(this);
  }
  QSize Rozmiar;
  // Placed before it is shown (often from its own showEvent, after the
  // Show event went by): the frame is still to come.
  void Czekaj() { Czeka_ = true; }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != &Okno_)
      return false;
    const auto t = e->type();
    if (t == QEvent::Show)
      Czeka_ = true;
    if (Czeka_ &&
        (t == QEvent::Show || t == QEvent::Move || t == QEvent::WindowActivate ||
         t == QEvent::Paint) &&
        RamkaOprawionego(Okno_).top() > 0) {
      Czeka_ = false;
      // Before the window appears when it can be; else after the event.
      if (t == QEvent::Show)
        Popraw();
      else
        QMetaObject::invokeMethod(this, &TPoprawkaPoOprawieniu::Popraw, Qt::QueuedConnection);
    }
    return false;
  }

private:
  void Popraw() {
    const QScreen* ekran = Okno_.screen();
    if (ekran && !ekran->availableGeometry().contains(Okno_.frameGeometry()))
      UmiescOkno(Okno_, Rozmiar);
  }

  QWidget& Okno_;
  bool Czeka_ = false;
};

} // namespace

void RozmiarIPolozenie(QWidget& okno, QSize rozmiar) {
  auto* poprawka = static_cast<TPoprawkaPoOprawieniu*>(
      okno.findChild<QObject*>(QLatin1String(NazwaPoprawki), Qt::FindDirectChildrenOnly));
  if (!poprawka)
    poprawka = new TPoprawkaPoOprawieniu(okno);
  poprawka->Rozmiar = rozmiar;
  if (RamkaOprawionego(okno).top() == 0)
    poprawka->Czekaj();
  UmiescOkno(okno, rozmiar);
}

} // namespace podstawa

#include "okna_samodzielne.h"

#include "polozenie.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace podstawa {

void NadWlascicielem(QWidget& okno) {
  // A dialog to the window system, whatever buttons its frame has: only then
  // does it learn the owner (WM_TRANSIENT_FOR on X11) and keep the window
  // above it. A plain window sinks below the maximised main window as soon
  // as its menu bar is clicked or a dialog of it opens.
  okno.setWindowFlags((okno.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
}

void UstawOknoSamodzielne(QWidget& okno) {
  okno.setWindowModality(Qt::NonModal);
  NadWlascicielem(okno);
  okno.setAttribute(Qt::WA_DeleteOnClose, true);
  okno.setAttribute(Qt::WA_QuitOnClose, false);
}

QPoint MiejsceObokInnych(QRect okno, const std::vector<QPoint>& zajete, const QRect& obszar,
                         int krok) {
  // A corner nearer than half a step to another's: the window would cover
  // it (frames put by the window manager may be a pixel or two off).
  const auto zajety = [&](QPoint p) {
    return std::any_of(zajete.begin(), zajete.end(), [&](QPoint z) {
      return std::abs(z.x() - p.x()) < krok / 2 && std::abs(z.y() - p.y()) < krok / 2;
    });
  };
  // A step may come back to a corner left behind (pushed back inside the
  // work area): twice as many steps as windows find a free one.
  for (std::size_t i = 0; i < 2 * zajete.size() + 1 && zajety(okno.topLeft()); ++i) {
    okno.translate(krok, krok);
    // Out at the bottom: along the top edge, one step to the right a time.
    if (!obszar.contains(okno.bottomRight()))
      okno.moveTopLeft(obszar.topLeft() + QPoint(krok * int(i + 1), 0));
    // Out at the right (about as wide as the work area): as far right as it
    // fits, else the window manager's placement would put it back.
    if (okno.right() > obszar.right())
      okno.moveLeft(std::max(obszar.left(), obszar.right() + 1 - okno.width()));
  }
  return okno.topLeft();
}

void TOknaSamodzielne::Dodaj(QWidget* okno) {
  UstawOknoSamodzielne(*okno);
  Okna_.emplace_back(okno);
  connect(okno, &QObject::destroyed, this,
          [this] { std::erase_if(Okna_, [](const QPointer<QWidget>& o) { return o.isNull(); }); });
}

void PokazSamodzielne(QWidget& okno) {
  std::vector<QPoint> zajete;
  const QWidget* wlasciciel = okno.parentWidget();
  if (wlasciciel)
    for (const QObject* d : wlasciciel->children())
      if (const auto* o = qobject_cast<const QWidget*>(d);
          o && o != &okno && o->isWindow() && o->isVisible())
        zajete.push_back(o->pos());
  const QScreen* ekran = okno.screen() ? okno.screen() : QGuiApplication::primaryScreen();
  std::optional<QPoint> miejsce;
  if (ekran) {
    // The owner's menu bar stays in sight: the menu works beside the windows.
    QRect obszar = ekran->availableGeometry();
    if (const auto* glowne = qobject_cast<const QMainWindow*>(wlasciciel);
        glowne && glowne->isVisible() && glowne->menuWidget())
      obszar.setTop(std::max(
          obszar.top(),
          glowne->menuWidget()->mapToGlobal(QPoint(0, glowne->menuWidget()->height())).y()));
    // The frame: the window manager's once known (its own or its owner's),
    // else a title bar; the whole frame has to fit.
    const QMargins m = RamkaOkna(okno);
    const int wysokosc = std::max(okno.minimumHeight(),
                                  std::min(okno.height(), obszar.height() - m.top() - m.bottom()));
    okno.resize(okno.width(), wysokosc);
    QRect ramka(okno.pos(), okno.size().grownBy(m));
    if (ramka.bottom() > obszar.bottom())
      ramka.moveBottom(obszar.bottom());
    if (ramka.top() < obszar.top())
      ramka.moveTop(obszar.top());
    miejsce = MiejsceObokInnych(ramka, zajete, obszar);
    okno.move(*miejsce);
  }
  okno.show();
  // Before a window is first shown some platforms take the position for
  // that of its inside, and the frame then sticks out and has the window
  // centred again: shown, the position is the frame's everywhere.
  if (miejsce && okno.pos() != *miejsce)
    okno.move(*miejsce);
  okno.raise();
  okno.activateWindow();
}

std::vector<QWidget*> TOknaSamodzielne::Okna() const {
  std::vector<QWidget*> w;
  for (const auto& o : Okna_)
    // A closed one waiting to be deleted is hidden: gone already.
    if (o && o->isVisible())
      w.push_back(o);
  return w;
}

bool TOknaSamodzielne::Zawiera(const QObject* okno) const {
  return std::any_of(Okna_.begin(), Okna_.end(),
                     [okno](const QPointer<QWidget>& o) { return o == okno; });
}

bool TOknaSamodzielne::ZamknijWszystkie() {
  std::vector<QPointer<QWidget>> okna = Okna_;
  for (auto it = okna.rbegin(); it != okna.rend(); ++it)
    if (*it && (*it)->isVisible() && !(*it)->close())
      return false;
  return true;
}

} // namespace podstawa

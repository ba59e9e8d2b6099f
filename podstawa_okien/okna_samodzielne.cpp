#include "okna_samodzielne.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace podstawa {

void UstawOknoSamodzielne(QWidget& okno) {
  okno.setWindowModality(Qt::NonModal);
  okno.setWindowFlag(Qt::Window, true);
  okno.setAttribute(Qt::WA_DeleteOnClose, true);
  okno.setAttribute(Qt::WA_QuitOnClose, false);
}

QPoint MiejsceObokInnych(QRect okno, const std::vector<QPoint>& zajete, const QRect& obszar,
                         int krok) {
  // As many steps as there are windows: each step leaves one corner behind.
  for (std::size_t i = 0; i < zajete.size(); ++i) {
    if (std::find(zajete.begin(), zajete.end(), okno.topLeft()) == zajete.end())
      break;
    okno.translate(krok, krok);
    // Out at the bottom: along the top edge, one step to the right a time.
    if (!obszar.contains(okno.bottomRight()))
      okno.moveTopLeft(obszar.topLeft() + QPoint(krok * int(i + 1), 0));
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
  if (ekran) {
    // The owner's menu bar stays in sight: the menu works beside the windows.
    QRect obszar = ekran->availableGeometry();
    if (const auto* glowne = qobject_cast<const QMainWindow*>(wlasciciel);
        glowne && glowne->isVisible() && glowne->menuWidget())
      obszar.setTop(std::max(
          obszar.top(),
          glowne->menuWidget()->mapToGlobal(QPoint(0, glowne->menuWidget()->height())).y()));
    // The frame: the window manager's once known, else a title bar.
    const int tytul = okno.geometry().top() > okno.frameGeometry().top()
                          ? okno.geometry().top() - okno.frameGeometry().top()
                          : okno.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int dol = std::max(0, okno.frameGeometry().bottom() - okno.geometry().bottom());
    const int wysokosc =
        std::max(okno.minimumHeight(), std::min(okno.height(), obszar.height() - tytul - dol));
    okno.resize(okno.width(), wysokosc);
    QRect ramka(okno.pos(), QSize(okno.frameGeometry().width(), wysokosc + tytul + dol));
    if (ramka.bottom() > obszar.bottom())
      ramka.moveBottom(obszar.bottom());
    if (ramka.top() < obszar.top())
      ramka.moveTop(obszar.top());
    okno.move(MiejsceObokInnych(ramka, zajete, obszar));
  }
  okno.show();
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

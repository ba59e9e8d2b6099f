#include "okna_samodzielne.h"

#include <QGuiApplication>
#include <QScreen>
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
    if (!obszar.contains(okno.bottomRight()))
      okno.moveTopLeft(obszar.topLeft());
  }
  return okno.topLeft();
}

void TOknaSamodzielne::Dodaj(QWidget* okno) {
  UstawOknoSamodzielne(*okno);
  Okna_.emplace_back(okno);
  connect(okno, &QObject::destroyed, this, [this] {
    std::erase_if(Okna_, [](const QPointer<QWidget>& o) { return o.isNull(); });
  });
}

void PokazSamodzielne(QWidget& okno) {
  std::vector<QPoint> zajete;
  if (const QWidget* wlasciciel = okno.parentWidget())
    for (const QObject* d : wlasciciel->children())
      if (const auto* o = qobject_cast<const QWidget*>(d);
          o && o != &okno && o->isWindow() && o->isVisible())
        zajete.push_back(o->pos());
  const QScreen* ekran = okno.screen() ? okno.screen() : QGuiApplication::primaryScreen();
  if (ekran)
    okno.move(MiejsceObokInnych(QRect(okno.pos(), okno.frameGeometry().size()), zajete,
                                ekran->availableGeometry()));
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

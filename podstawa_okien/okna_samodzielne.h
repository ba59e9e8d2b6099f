#pragma once
// Windows that stand beside one another (the chart, forecast and calendar
// windows): not modal, so the main menu and the other windows stay usable;
// each is gone when it closes, above the window that owns it (the main
// window), and placed so that a new one does not hide the one opened before.
// The program keeps the open ones in a TOknaSamodzielne: it computes them
// again after the settings change and closes them with the main window.
#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

namespace podstawa {

// A window of its own that the window manager keeps above its owner (the
// widget it was made with), with the frame's buttons it has: the window
// system takes it for a dialog of the owner.
void NadWlascicielem(QWidget& okno);
// The window made one of those: not modal, a window of its own above its
// owner, deleted when it closes, never the last window that ends the program.
void UstawOknoSamodzielne(QWidget& okno);
// Shows it (modeless), not over the corner of another window of its owner
// that is open, and below the owner's menu bar (made lower to fit there),
// raised and active.
void PokazSamodzielne(QWidget& okno);

// Where a new window goes when another stands at its place: moved down and
// right by `krok` until no open window's corner is within half a step, kept
// inside the work area (along its top edge once it would leave it at the
// bottom).
QPoint MiejsceObokInnych(QRect okno, const std::vector<QPoint>& zajete, const QRect& obszar,
                         int krok = 32);

// The stand-alone windows open now, in the order they were opened.
class TOknaSamodzielne : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;

  // The window set up as stand-alone, kept until it is destroyed.
  void Dodaj(QWidget* okno);
  // The open ones (not yet closed), in the order they were opened.
  std::vector<QWidget*> Okna() const;
  template <class T> std::vector<T*> Okna() const {
    std::vector<T*> w;
    for (QWidget* o : Okna())
      if (auto* t = qobject_cast<T*>(o))
        w.push_back(t);
    return w;
  }
  bool Zawiera(const QObject* okno) const;
  // Closes every one, the newest first; false when one refused to close
  // (something unsaved the user chose to keep): the rest stay open.
  bool ZamknijWszystkie();

private:
  std::vector<QPointer<QWidget>> Okna_;
};

} // namespace podstawa

#include "pomiar_startu.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace powloka {

namespace {

class TPierwszeMalowanie : public QObject {
public:
  TPierwszeMalowanie(QWidget* okno, std::function<void()> potem)
      : QObject(okno), Okno_(okno), Potem_(std::move(potem)) {
    // A window covered by its controls gets no paint of its own: the first
    // paint of anything in it counts.
    QCoreApplication::instance()->installEventFilter(this);
  }

  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (zdarzenie->type() == QEvent::Paint && !Zgloszone_ && obiekt->isWidgetType() &&
        static_cast<QWidget*>(obiekt)->window() == Okno_) {
      Zgloszone_ = true;
      QCoreApplication::instance()->removeEventFilter(this);
      // The window and its children are flushed to the screen before the
      // event loop takes the next event.
      QTimer::singleShot(0, this, [this] {
        Potem_();
        deleteLater();
      });
    }
    return false;
  }

private:
  QWidget* Okno_;
  std::function<void()> Potem_;
  bool Zgloszone_ = false;
};

} // namespace

void PoPierwszymMalowaniu(QWidget* okno, std::function<void()> potem) {
  new TPierwszeMalowanie(okno, std::move(potem));
}

void ZakonczPoPokazaniuMenu(QWidget* menu, const QElapsedTimer& odStartu, std::FILE* wyjscie) {
  PoPierwszymMalowaniu(menu, [odStartu, wyjscie] {
    std::fprintf(wyjscie, "%s %lld ms\n", WierszPomiaruStartu,
                 static_cast<long long>(odStartu.elapsed()));
    std::fflush(wyjscie);
    QCoreApplication::exit(0); // every event loop, the start menu's included
  });
}

} // namespace powloka

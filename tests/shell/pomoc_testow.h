#pragma once
// Driving modal windows from tests: act once a window of a type is on top.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace powloka::testy {

// Polls until a visible top-level window of type T that `warunek` accepts
// exists, then runs `akcja` on it (from the event loop, so it also works
// while a modal window runs its own loop).
template <typename T>
void GdyWidoczne(
    std::function<void(T*)> akcja, std::function<bool(T*)> warunek = [](T*) { return true; },
    int limitMs = 10000) {
  auto* zegar = new QTimer;
  auto proby = std::make_shared<int>(0);
  zegar->setInterval(10);
  QObject::connect(zegar, &QTimer::timeout, [=] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* okno = qobject_cast<T*>(w); okno && okno->isVisible() && warunek(okno)) {
        zegar->stop();
        zegar->deleteLater();
        akcja(okno);
        return;
      }
    if (++*proby * 10 > limitMs) {
      zegar->stop();
      zegar->deleteLater();
      ADD_FAILURE() << "the expected window did not show";
    }
  });
  zegar->start();
}

// Lets the event loop run for a while, modal windows included.
inline void Odczekaj(int ms) {
  QEventLoop petla;
  QTimer::singleShot(ms, &petla, &QEventLoop::quit);
  petla.exec();
}

} // namespace powloka::testy

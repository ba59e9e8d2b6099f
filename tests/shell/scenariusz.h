#pragma once
// A user's session written as a list of steps: each waits until its window
// (or condition) is there, then acts. One timer walks the list, so the steps
// go on while modal windows run their own loops; what a step clicks is
// clicked from the event loop, so a modal window it opens does not stop the
// walk.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace powloka::testy {

class TScenariusz {
public:
  // A step: once `gotowe` holds, `akcja` runs and the walk moves on.
  void Krok(std::string opis, std::function<bool()> gotowe, std::function<void()> akcja) {
    Kroki_.push_back({std::move(opis), std::move(gotowe), std::move(akcja)});
  }

  // A step on the visible top-level window of type T.
  template <typename T> void Gdy(std::string opis, std::function<void(T*)> akcja) {
    auto okno = std::make_shared<T*>(nullptr);
    Krok(
        std::move(opis),
        [okno] {
          *okno = Widoczne<T>();
          return *okno != nullptr;
        },
        [okno, akcja] { akcja(*okno); });
  }

  // Walks the steps; returns when all ran or one waited longer than
  // `limitMs`. A step that times out fails the test and every modal window
  // is closed, so the loops unwind.
  void Uruchom(int limitMs = 20000) {
    QTimer zegar;
    zegar.setInterval(20);
    QElapsedTimer odCzasu;
    odCzasu.start();
    bool koniec = false;
    QObject::connect(&zegar, &QTimer::timeout, [&] {
      if (Biezacy_ >= Kroki_.size()) {
        koniec = true;
        return;
      }
      TKrok& k = Kroki_[Biezacy_];
      if (k.Gotowe()) {
        Zrzut(k.Opis);
        ++Biezacy_;
        odCzasu.restart();
        k.Akcja();
        return;
      }
      if (odCzasu.elapsed() > limitMs) {
        ADD_FAILURE() << "step " << Biezacy_ + 1 << " did not become ready: " << k.Opis
                      << "\nvisible windows:" << OknaWidoczne();
        Biezacy_ = Kroki_.size();
        ZamknijModalne();
      }
    });
    zegar.start();
    (void)QTest::qWaitFor([&] { return koniec; }, 600000);
  }

  std::size_t Wykonane() const { return Biezacy_; }

  template <typename T> static T* Widoczne() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* okno = qobject_cast<T*>(w); okno && okno->isVisible())
        return okno;
    return nullptr;
  }

  // A click from the event loop: the modal window it opens runs there.
  static void Kliknij(QWidget* w, Qt::KeyboardModifiers klawisze = {}, QPoint gdzie = {}) {
    ASSERT_NE(w, nullptr);
    QTimer::singleShot(
        0, w, [w, klawisze, gdzie] { QTest::mouseClick(w, Qt::LeftButton, klawisze, gdzie); });
  }

  // Types text key by key into the focused widget (Polish letters included).
  static void Pisz(QWidget* w, const QString& tekst) {
    w->setFocus();
    for (const QChar z : tekst)
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(z), {});
  }
  static void PiszOdPoczatku(QLineEdit* pole, const QString& tekst) {
    pole->setFocus();
    pole->setCursorPosition(0);
    Pisz(pole, tekst);
  }

  // What is on the screen, for a failure message: class, caption and, for a
  // message box, its text.
  static std::string OknaWidoczne() {
    std::string opis;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) {
        opis += std::string("\n  ") + w->metaObject()->className() + " \"" +
                w->windowTitle().toStdString() + "\"";
        if (auto* m = qobject_cast<QMessageBox*>(w))
          opis += ": " + m->text().toStdString();
      }
    return opis;
  }

  static void ZamknijModalne() {
    for (int i = 0; i < 20 && QApplication::activeModalWidget(); ++i)
      QApplication::activeModalWidget()->close();
  }

private:
  // With KOSMOTYP_ZRZUTY naming a folder, the screen as each step finds it
  // is saved there (for looking at a run, and for the help's pictures).
  void Zrzut(const std::string& opis) const {
    const QString folder = qEnvironmentVariable("KOSMOTYP_ZRZUTY");
    if (folder.isEmpty() || !QGuiApplication::primaryScreen())
      return;
    QDir().mkpath(folder);
    QTest::qWait(200); // the window painted, as the user sees it
    const QString nazwa = QStringLiteral("%1-%2.png")
                              .arg(Biezacy_ + 1, 2, 10, QLatin1Char('0'))
                              .arg(QString::fromStdString(opis).replace(' ', '-'));
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(nazwa));
  }

  struct TKrok {
    std::string Opis;
    std::function<bool()> Gotowe;
    std::function<void()> Akcja;
  };
  std::vector<TKrok> Kroki_;
  std::size_t Biezacy_ = 0;
};

} // namespace powloka::testy

#pragma once
// A long transit search (up to a century, the Moon included) run off the
// window's thread: its progress in whole percents, a cancel that stops it at
// the next aspect of a natal point, and the events handed back on the owner's
// thread.
#include "zdarzenia_tranzytow.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

namespace tranzyty {

class TSzukanieWTle : public QObject {
  Q_OBJECT
public:
  explicit TSzukanieWTle(QObject* rodzic = nullptr);
  // Cancels a search still running and waits for it to stop.
  ~TSzukanieWTle() override;

  // Starts a search; one still running is cancelled first (its result is
  // never announced).
  void Rozpocznij(prognozy::TZapytanieTranzytow zapytanie, prognozy::TEfemerydaTranzytow efemeryda);
  void Anuluj();
  // A search has started and its result (or cancel) has not been announced yet.
  bool Trwa() const;
  // The events of the last finished search.
  const std::vector<prognozy::TZdarzenie>& Zdarzenia() const { return Zdarzenia_; }

signals:
  void Postep(int procent);
  void Gotowe();
  void Anulowane();

private:
  void Zatrzymaj();
  std::unique_ptr<QThread> Watek_;
  std::shared_ptr<std::atomic<bool>> Przerwij_;
  std::vector<prognozy::TZdarzenie> Zdarzenia_;
  int Numer_ = 0; // of the search whose result is awaited
  bool Trwa_ = false;
};

} // namespace tranzyty

#include "szukanie_w_tle.h"

#include <QMetaObject>
#include <QPointer>

namespace tranzyty {

TSzukanieWTle::TSzukanieWTle(QObject* rodzic) : QObject(rodzic) {}

TSzukanieWTle::~TSzukanieWTle() {
  Zatrzymaj();
}

void TSzukanieWTle::Zatrzymaj() {
  if (Przerwij_)
    Przerwij_->store(true);
  if (Watek_) {
    Watek_->wait();
    Watek_.reset();
  }
}

void TSzukanieWTle::Rozpocznij(prognozy::TZapytanieTranzytow zapytanie,
                               prognozy::TEfemerydaTranzytow efemeryda) {
  Zatrzymaj();
  const int numer = ++Numer_;
  auto przerwij = std::make_shared<std::atomic<bool>>(false);
  Przerwij_ = przerwij;
  Trwa_ = true;
  QPointer<TSzukanieWTle> ja(this);
  Watek_.reset(QThread::create([=, z = std::move(zapytanie), e = std::move(efemeryda)] {
    // The search reports often; the window hears of each new whole percent.
    int ostatni = -1;
    const auto postep = [&](double udzial) {
      if (przerwij->load())
        return false;
      const int procent = static_cast<int>(udzial * 100 + 0.5);
      if (procent == ostatni)
        return true;
      ostatni = procent;
      QMetaObject::invokeMethod(
          ja,
          [ja, numer, procent] {
            if (ja && ja->Numer_ == numer)
              emit ja->Postep(procent);
          },
          Qt::QueuedConnection);
      return true;
    };
    auto wynik =
        std::make_shared<std::vector<prognozy::TZdarzenie>>(prognozy::SzukajZdarzen(z, e, postep));
    const bool anulowane = przerwij->load();
    QMetaObject::invokeMethod(
        ja,
        [ja, numer, wynik, anulowane] {
          if (!ja || ja->Numer_ != numer)
            return;
          ja->Numer_ = numer + 1; // answered: nothing more from this search
          ja->Trwa_ = false;
          if (anulowane) {
            emit ja->Anulowane();
            return;
          }
          ja->Zdarzenia_ = std::move(*wynik);
          emit ja->Gotowe();
        },
        Qt::QueuedConnection);
  }));
  Watek_->start();
}

void TSzukanieWTle::Anuluj() {
  if (Przerwij_)
    Przerwij_->store(true);
}

bool TSzukanieWTle::Trwa() const {
  return Trwa_;
}

} // namespace tranzyty

#pragma once
// Tells whoever shows the card index that it changed: the store announces every
// successful write of persons, places, countries and offsets, and the lists
// read their rows again, wherever the change was made.
#include <QObject>

namespace kartoteka {

class TZmianyKartoteki : public QObject {
  Q_OBJECT
public:
  void Zglos() { emit Zmieniono(); }

signals:
  void Zmieniono();
};

} // namespace kartoteka

#pragma once
// A check any window test can run: every text of a window's labels, buttons,
// drop-down items and list or table cells fits the control that shows it, and
// no control is cut off by its parent or hidden under a neighbour.
#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace testy_okien {

struct TNiemieszczacySie {
  QString Kontrolka; // objectName, or the class name
  QString Tekst;
  int Potrzeba = 0; // pixels the text needs
  int Miejsce = 0;  // pixels it has
  QString Powod;
};

// Walks the window and all its children. The window should be laid out as
// it is shown (call it after filling its lists).
std::vector<TNiemieszczacySie> TekstyNieMieszczaceSie(const QWidget& okno);

// One line per fault, for a test's failure message.
std::string Opis(const std::vector<TNiemieszczacySie>& bledy);

} // namespace testy_okien

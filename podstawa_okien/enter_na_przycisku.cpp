#include "enter_na_przycisku.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace podstawa {

bool TEnterNaPrzycisku::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (zdarzenie->type() != QEvent::KeyPress)
    return QObject::eventFilter(obiekt, zdarzenie);
  const auto* k = static_cast<QKeyEvent*>(zdarzenie);
  if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
    return QObject::eventFilter(obiekt, zdarzenie);
  if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
    return QObject::eventFilter(obiekt, zdarzenie);
  auto* przycisk = qobject_cast<QPushButton*>(obiekt);
  // Key presses go to the widget with the focus: a button receiving one has it.
  if (!przycisk || !przycisk->isEnabled() || !przycisk->isVisible())
    return QObject::eventFilter(obiekt, zdarzenie);
  przycisk->click();
  return true;
}

void EnterNaPrzyciskach(QCoreApplication& aplikacja) {
  aplikacja.installEventFilter(new TEnterNaPrzycisku(&aplikacja));
}

} // namespace podstawa

#include "punkt_w_widoku.h"

#include <QScrollArea>

namespace testy_okien {

void PrzewinDoPunktu(QWidget& kontrolka, QPoint punkt) {
  constexpr int Margines = 8;
  for (QWidget* w = kontrolka.parentWidget(); w; w = w->parentWidget())
    if (auto* przewijanie = qobject_cast<QScrollArea*>(w); przewijanie && przewijanie->widget()) {
      const QPoint p = kontrolka.mapTo(przewijanie->widget(), punkt);
      przewijanie->ensureVisible(p.x(), p.y(), Margines, Margines);
    }
}

} // namespace testy_okien

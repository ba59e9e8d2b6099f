#pragma once
// A window larger than a small or magnified screen scrolls its design
// surface: before pointing at a place of a control, a test scrolls it into
// view as the user would.
#include <QPoint>

class QWidget;

namespace testy_okien {

// Scrolls every scrolling surface that holds `kontrolka` so that its point
// `punkt` (with a small margin around it) is in view.
void PrzewinDoPunktu(QWidget& kontrolka, QPoint punkt);

} // namespace testy_okien

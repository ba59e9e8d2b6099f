/*
 * Builds the plain controls of the forms: labels (optionally bold), sunken and plain frame lines
 * placed from the geometry, and a combo box whose drop-down widens to its longest entry. Podpisz
 * is called on a label that already exists, giving it its text, its size and the control its "&"
 * letter focuses.
 */
#include "kontrolki.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QLabel>
#include <QStyle>

#include <algorithm>

namespace podstawa {

QLabel* Etykieta(QWidget* rodzic, TGeometria geometria, std::string_view nazwa, bool pogrubiona) {
  auto* l = Utworz<QLabel>(rodzic, geometria, nazwa);
  if (pogrubiona) {
    // Only the weight changes on a copy of the label's own font, so the family and size it already
    // has stay.
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

void Podpisz(QLabel& etykieta, const QString& tekst, QWidget* kontrolka) {
  etykieta.setText(tekst);
  // Sized after the text is set: without it the label keeps its earlier width and may cut the new
  // text off.
  etykieta.adjustSize();
  etykieta.setBuddy(kontrolka);
}

QFrame* LiniaWklesla(QWidget* rodzic, TGeometria geometria, std::string_view nazwa) {
  auto* f = new QFrame(rodzic);
  f->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  Poloz(*f, geometria, nazwa);
  return f;
}

QFrame* Kreska(QWidget* rodzic, TGeometria geometria, std::string_view nazwa) {
  auto* f = new QFrame(rodzic);
  f->setFrameStyle(QFrame::Box | QFrame::Plain);
  Poloz(*f, geometria, nazwa);
  return f;
}

void ListaNaSzerokoscPozycji(QComboBox& lista) {
  const QFontMetrics miara = lista.fontMetrics();
  int najszersza = 0;
  for (int i = 0; i < lista.count(); ++i)
    najszersza = std::max(najszersza, miara.horizontalAdvance(lista.itemText(i)));
  QAbstractItemView* widok = lista.view();
  // The longest entry plus the view's frame, a small margin and a scroll bar; e.g. widest 200 px,
  // frame 1, scroll bar 16 gives 200 + 4 + 8 + 16 = 228. With no entries it is the margins alone.
  const int szerokosc = najszersza + 4 * widok->frameWidth() + 8 +
                        lista.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // Only a minimum, so the drop-down of a field already wider than its entries stays as wide as
  // the field.
  widok->setMinimumWidth(szerokosc);
  if (QCompleter* c = lista.completer())
    c->popup()->setMinimumWidth(szerokosc);
  lista.setToolTip(lista.currentText());
  // The hint follows each later choice; UniqueConnection keeps a second call after refilling from
  // adding a second connection.
  QObject::connect(&lista, &QComboBox::currentTextChanged, &lista, &QWidget::setToolTip,
                   Qt::UniqueConnection);
}

} // namespace podstawa

#include "kontrolki.h"

#include <QFrame>
#include <QLabel>

namespace podstawa {

QLabel* Etykieta(QWidget* rodzic, TGeometria geometria, std::string_view nazwa, bool pogrubiona) {
  auto* l = Utworz<QLabel>(rodzic, geometria, nazwa);
  if (pogrubiona) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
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

} // namespace podstawa

#include "geometria.h"

#include <QtGlobal>

#include <algorithm>
#include <string>

namespace podstawa {

QRect Miejsce(TGeometria geometria, std::string_view nazwa) {
  const auto m = std::find_if(geometria.begin(), geometria.end(),
                              [&](const TMiejsce& t) { return t.Nazwa == nazwa; });
  if (m == geometria.end())
    qFatal("Brak kontrolki %s w tabeli położeń okna", std::string(nazwa).c_str());
  return m->Prostokat;
}

void Poloz(QWidget& kontrolka, TGeometria geometria, std::string_view nazwa) {
  const QRect r = Miejsce(geometria, nazwa);
  kontrolka.setObjectName(QString::fromUtf8(nazwa.data(), qsizetype(nazwa.size())));
  if (r.size().isEmpty())
    kontrolka.move(r.topLeft());
  else
    kontrolka.setGeometry(r);
}

} // namespace podstawa

#include "wyglad_okien.h"

#include <QCoreApplication>
#include <QDialog>
#include <QScreen>

namespace powloka {

QFont CzcionkaFormularza(int punkty) {
  QFont czcionka(QStringLiteral("Tahoma"));
  czcionka.setPointSize(punkty);
  return czcionka;
}

void UstawDialog(QDialog& okno, const QString& tytul, int szerokosc, int wysokosc) {
  okno.setWindowTitle(tytul);
  okno.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  okno.setFont(CzcionkaFormularza());
  okno.setFixedSize(szerokosc, wysokosc);
  okno.setModal(true);
}

void WysrodkujNaEkranie(QWidget& okno) {
  if (const QScreen* ekran = okno.screen())
    okno.move(ekran->availableGeometry().center() - okno.rect().center());
}

QIcon IkonaProgramu() {
  // QIcon::addFile decodes every picture at once: decoded once for all the
  // windows, and freed with the application that its pixmaps belong to.
  static QIcon* ikona = nullptr;
  if (!ikona) {
    ikona = new QIcon;
    for (const int rozmiar : {16, 32, 48, 64, 128, 256})
      ikona->addFile(QStringLiteral(":/kosmotyp/ikona-%1.png").arg(rozmiar),
                     QSize(rozmiar, rozmiar));
    qAddPostRoutine([] {
      delete ikona;
      ikona = nullptr;
    });
  }
  return *ikona;
}

} // namespace powloka

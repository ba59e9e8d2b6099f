#include "wyglad.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPalette>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace podstawa {

QFont CzcionkaFormularza(int punkty) {
  QFont czcionka(QStringLiteral("Tahoma"));
  czcionka.setPointSize(punkty);
  return czcionka;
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

void UstawDialog(QDialog& okno, const QString& tytul, int szerokosc, int wysokosc) {
  okno.setWindowTitle(tytul);
  okno.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  okno.setFont(CzcionkaFormularza());
  okno.setFixedSize(szerokosc, wysokosc);
  okno.setModal(true);
}

void UstawFormeRozciagana(QDialog& forma, const QString& tytul) {
  forma.setWindowTitle(tytul);
  forma.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                       Qt::WindowCloseButtonHint);
  forma.setFont(CzcionkaFormularza());
  QPalette paleta = forma.palette();
  paleta.setColor(QPalette::Window, QColor(192, 192, 192));
  forma.setPalette(paleta);
  forma.setAutoFillBackground(true);
  forma.setModal(true);
}

QWidget* PowierzchniaFormy(QDialog& forma, QSize projekt) {
  auto* przewijanie = new QScrollArea(&forma);
  przewijanie->setObjectName(QStringLiteral("Przewijanie"));
  przewijanie->setFrameShape(QFrame::NoFrame);
  przewijanie->setBackgroundRole(QPalette::Window);
  auto* tlo = new QWidget;
  tlo->setObjectName(QStringLiteral("Tlo"));
  tlo->setFixedSize(projekt);
  przewijanie->setWidget(tlo);
  auto* uklad = new QVBoxLayout(&forma);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->addWidget(przewijanie);
  return tlo;
}

void PrzewijajDialog(QDialog& okno, QSize projekt) {
  std::vector<std::pair<QWidget*, bool>> kontrolki;
  for (QObject* o : okno.children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
      kontrolki.emplace_back(w, !w->isHidden());
  QWidget* tlo = PowierzchniaFormy(okno, projekt);
  // Moved in their order, so the tab order stays as it was made.
  for (const auto& [w, widoczna] : kontrolki) {
    w->setParent(tlo);
    w->setVisible(widoczna);
  }
}

} // namespace podstawa

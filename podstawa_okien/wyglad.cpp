/*
 * Sets up the look shared by the program's windows: the form font, the icon loaded once, and the
 * flags, font and modality of fixed dialogs and resizable forms. It also adds scroll areas that
 * keep every control reachable on a window smaller than its design. PowierzchniaFormy and
 * UkladPrzewijany each set a zero-margin QVBoxLayout on the form holding a QScrollArea named
 * "Przewijanie". A form can therefore take only one of them. PrzewijajDialog builds on
 * PowierzchniaFormy and moves controls that already exist onto its surface.
 */
#include "wyglad.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPalette>
#include <QScrollArea>
#include <QStyle>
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
  // Made on the first call only; a pointer rather than a static object, so the post routine can
  // delete it while the application still exists, and a later call makes it again.
  if (!ikona) {
    ikona = new QIcon;
    // Each picture is registered for its own size, so the icon picks the nearest one wherever it
    // is drawn.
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
  // setWindowFlags replaces every flag; with CustomizeWindowHint only the listed buttons appear,
  // so there is no minimise or maximise button. It hides a shown window, so it belongs before
  // show().
  okno.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  okno.setFont(CzcionkaFormularza());
  // Minimum and maximum both set to this size, so the user cannot resize the dialog.
  okno.setFixedSize(szerokosc, wysokosc);
  okno.setModal(true);
}

void UstawFormeRozciagana(QDialog& forma, const QString& tytul) {
  forma.setWindowTitle(tytul);
  // A Window rather than a Dialog, with the maximise button the fixed dialog lacks.
  forma.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                       Qt::WindowCloseButtonHint);
  forma.setFont(CzcionkaFormularza());
  QPalette paleta = forma.palette();
  paleta.setColor(QPalette::Window, QColor(192, 192, 192));
  forma.setPalette(paleta);
  // Without auto-filling, the form would not paint the silver set in its palette.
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
  // A fixed size keeps the controls at their design positions; a form smaller than it gets scroll
  // bars instead of squeezed controls.
  tlo->setFixedSize(projekt);
  przewijanie->setWidget(tlo);
  // Zero margins let the scroll area fill the whole form.
  auto* uklad = new QVBoxLayout(&forma);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->addWidget(przewijanie);
  return tlo;
}

QVBoxLayout* UkladPrzewijany(QDialog& forma) {
  auto* przewijanie = new QScrollArea(&forma);
  przewijanie->setObjectName(QStringLiteral("Przewijanie"));
  przewijanie->setFrameShape(QFrame::NoFrame);
  przewijanie->setBackgroundRole(QPalette::Window);
  przewijanie->setFocusPolicy(Qt::NoFocus);
  // The contents follow the viewport's size but not below their layout's minimum; below that the
  // area scrolls.
  przewijanie->setWidgetResizable(true);
  auto* tresc = new QWidget;
  tresc->setObjectName(QStringLiteral("Tresc"));
  przewijanie->setWidget(tresc);
  auto* zewnetrzny = new QVBoxLayout(&forma);
  zewnetrzny->setContentsMargins(0, 0, 0, 0);
  zewnetrzny->addWidget(przewijanie);
  // The margins a layout on the window itself would have had.
  const QStyle* s = forma.style();
  auto* uklad = new QVBoxLayout(tresc);
  uklad->setContentsMargins(s->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &forma),
                            s->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, &forma),
                            s->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &forma),
                            s->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, &forma));
  return uklad;
}

void PrzewijajDialog(QDialog& okno, QSize projekt) {
  std::vector<std::pair<QWidget*, bool>> kontrolki;
  // Collected before PowierzchniaFormy adds the scroll area, which must not be moved onto its own
  // surface; child windows stay where they are. !isHidden() rather than isVisible(), since before
  // the dialog is shown no control counts as visible.
  for (QObject* o : okno.children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
      kontrolki.emplace_back(w, !w->isHidden());
  QWidget* tlo = PowierzchniaFormy(okno, projekt);
  // The surface is not a stop of the tab key: the first control keeps the focus.
  okno.findChild<QScrollArea*>(QStringLiteral("Przewijanie"), Qt::FindDirectChildrenOnly)
      ->setFocusPolicy(Qt::NoFocus);
  // Moved in their order, so the tab order stays as it was made.
  for (const auto& [w, widoczna] : kontrolki) {
    w->setParent(tlo);
    // A widget given a new parent is hidden, so each control gets back the visibility it had.
    w->setVisible(widoczna);
  }
}

} // namespace podstawa

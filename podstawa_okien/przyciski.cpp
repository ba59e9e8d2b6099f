/*
 * Creates a dialog's OK/Anuluj buttons in three arrangements and single named buttons that Enter
 * never presses. The first arrangement places the buttons at given rectangles with OK as the
 * default. The second puts them in a QDialogButtonBox. The third is for editors, with no default
 * button. Para builds the shared placed pair and connects only Anuluj. The public functions then
 * add or take away the default and the accept connection.
 */
#include "przyciski.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStyle>

namespace podstawa {

namespace {

// Both buttons are children of the dialog and go with it; the names are the same in every
// arrangement, and OK is left unconnected for the caller to decide what it does.
TParaOkAnuluj Para(QDialog& okno, QRect ok, QRect anuluj, const QString& tekstOk,
                   const QString& tekstAnuluj) {
  TParaOkAnuluj para;
  para.Ok = new QPushButton(tekstOk, &okno);
  para.Ok->setObjectName(QStringLiteral("ButtonOK"));
  para.Ok->setGeometry(ok);
  para.Anuluj = new QPushButton(tekstAnuluj, &okno);
  para.Anuluj->setObjectName(QStringLiteral("ButtonAnuluj"));
  para.Anuluj->setGeometry(anuluj);
  QObject::connect(para.Anuluj, &QPushButton::clicked, &okno, &QDialog::reject);
  return para;
}

} // namespace

TParaOkAnuluj PrzyciskiOkAnuluj(QDialog& okno, QRect ok, QRect anuluj, const QString& tekstOk,
                                const QString& tekstAnuluj) {
  TParaOkAnuluj para = Para(okno, ok, anuluj, tekstOk, tekstAnuluj);
  // As the default, OK is what Enter presses while the focus is on a control that is not a button.
  para.Ok->setDefault(true);
  QObject::connect(para.Ok, &QPushButton::clicked, &okno, &QDialog::accept);
  // Enter on a focused button presses that button, as everywhere on the
  // desktop; elsewhere in the dialog it presses OK, the default button.
  para.Anuluj->setAutoDefault(true);
  return para;
}

TRzadOkAnuluj RzadOkAnuluj(QDialog& okno, const std::function<void()>& poOk) {
  TRzadOkAnuluj r;
  r.Rzad = new QDialogButtonBox(&okno);
  // The box emits accepted or rejected by the role of the button pressed and lays the buttons out
  // in the platform's order, so Anuluj may come first.
  r.Para.Ok = r.Rzad->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  r.Para.Ok->setObjectName(QStringLiteral("ButtonOK"));
  r.Para.Ok->setDefault(true);
  r.Para.Anuluj = r.Rzad->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
  r.Para.Anuluj->setObjectName(QStringLiteral("ButtonAnuluj"));
  // With poOk given, nothing closes the dialog by itself: poOk must call accept() to close it; the
  // dialog as context ends the connection when it is destroyed.
  if (poOk)
    QObject::connect(r.Rzad, &QDialogButtonBox::accepted, &okno, poOk);
  else
    QObject::connect(r.Rzad, &QDialogButtonBox::accepted, &okno, &QDialog::accept);
  QObject::connect(r.Rzad, &QDialogButtonBox::rejected, &okno, &QDialog::reject);
  return r;
}

TParaOkAnuluj PrzyciskiEdytora(QDialog& okno, QRect ok, QRect anuluj, const QString& tekstOk,
                               const QString& tekstAnuluj) {
  TParaOkAnuluj para = Para(okno, ok, anuluj, tekstOk, tekstAnuluj);
  // Neither button is auto-default, and OK is not made the default, so Enter in a field presses
  // neither of them.
  para.Ok->setAutoDefault(false);
  para.Anuluj->setAutoDefault(false);
  return para;
}

QPushButton* PrzyciskNiedomyslny(QWidget* rodzic, std::string_view nazwa, const QString& tekst) {
  auto* p = new QPushButton(tekst, rodzic);
  // Built from the pointer and the length, since a string_view need not end with a zero.
  p->setObjectName(QLatin1String(nazwa.data(), qsizetype(nazwa.size())));
  p->setAutoDefault(false);
  return p;
}

QPushButton* Przycisk(QWidget* rodzic, TGeometria geometria, std::string_view nazwa,
                      const QString& tekst) {
  auto* p = PrzyciskNiedomyslny(rodzic, nazwa, tekst);
  Poloz(*p, geometria, nazwa);
  return p;
}

QPushButton* PrzyciskNaTekst(QWidget* rodzic, std::string_view nazwa, const QString& tekst) {
  auto* p = PrzyciskNiedomyslny(rodzic, nazwa, tekst);
  const QStyle* styl = p->style();
  // The caption is copied before "&" is removed, since tekst is const; e.g. "&Zapisz" measuring 40
  // px with margin 6 and frame 2 gives 40 + 12 + 4 = 56. It is only a minimum, so a layout may
  // still widen the button.
  p->setMinimumWidth(p->fontMetrics().horizontalAdvance(QString(tekst).remove('&')) +
                     2 * styl->pixelMetric(QStyle::PM_ButtonMargin) +
                     2 * styl->pixelMetric(QStyle::PM_DefaultFrameWidth));
  return p;
}

} // namespace podstawa

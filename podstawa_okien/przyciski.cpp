#include "przyciski.h"

#include <QDialog>
#include <QPushButton>

namespace podstawa {

namespace {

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
  para.Ok->setDefault(true);
  QObject::connect(para.Ok, &QPushButton::clicked, &okno, &QDialog::accept);
  // Enter on a focused button presses that button, as everywhere on the
  // desktop; elsewhere in the dialog it presses OK, the default button.
  para.Anuluj->setAutoDefault(true);
  return para;
}

TParaOkAnuluj PrzyciskiEdytora(QDialog& okno, QRect ok, QRect anuluj, const QString& tekstOk,
                               const QString& tekstAnuluj) {
  TParaOkAnuluj para = Para(okno, ok, anuluj, tekstOk, tekstAnuluj);
  para.Ok->setAutoDefault(false);
  para.Anuluj->setAutoDefault(false);
  return para;
}

} // namespace podstawa

#include "przyciski.h"

#include <QDialog>
#include <QPushButton>

namespace podstawa {

TParaOkAnuluj PrzyciskiOkAnuluj(QDialog& okno, QRect ok, QRect anuluj, const QString& tekstOk,
                                const QString& tekstAnuluj) {
  TParaOkAnuluj para;
  para.Ok = new QPushButton(tekstOk, &okno);
  para.Ok->setObjectName(QStringLiteral("ButtonOK"));
  para.Ok->setGeometry(ok);
  para.Ok->setDefault(true);
  QObject::connect(para.Ok, &QPushButton::clicked, &okno, &QDialog::accept);

  para.Anuluj = new QPushButton(tekstAnuluj, &okno);
  para.Anuluj->setObjectName(QStringLiteral("ButtonAnuluj"));
  para.Anuluj->setGeometry(anuluj);
  // Enter on a focused button presses that button, as everywhere on the
  // desktop; elsewhere in the dialog it presses OK, the default button.
  para.Anuluj->setAutoDefault(true);
  QObject::connect(para.Anuluj, &QPushButton::clicked, &okno, &QDialog::reject);
  return para;
}

} // namespace podstawa

#pragma once
// The OK/Anuluj pair of a dialog: OK is the default button and accepts,
// Anuluj rejects (as Esc does); Enter on a focused button presses that button.
#include <QRect>
#include <QString>

class QDialog;
class QPushButton;

namespace podstawa {

struct TParaOkAnuluj {
  QPushButton* Ok = nullptr;
  QPushButton* Anuluj = nullptr;
};

// Named "ButtonOK" and "ButtonAnuluj", at the given places; the texts may
// carry an accelerator ("&Anuluj").
TParaOkAnuluj PrzyciskiOkAnuluj(QDialog& okno, QRect ok, QRect anuluj,
                                const QString& tekstOk = QStringLiteral("OK"),
                                const QString& tekstAnuluj = QStringLiteral("Anuluj"));

} // namespace podstawa

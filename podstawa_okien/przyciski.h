#pragma once
// The OK/Anuluj pair of a dialog: OK is the default button and accepts,
// Anuluj rejects (as Esc does); Enter on a focused button presses that button.
#include "geometria.h"

#include <QRect>
#include <QString>

#include <functional>
#include <string_view>

class QDialog;
class QDialogButtonBox;
class QPushButton;
class QWidget;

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
// The pair in a button box, for a dialog laid out by layouts (the caller adds
// Rzad to its layout): the same names and default; OK runs poOk (the dialog's
// accept() when none is given), Anuluj rejects.
struct TRzadOkAnuluj {
  QDialogButtonBox* Rzad = nullptr;
  TParaOkAnuluj Para;
};
TRzadOkAnuluj RzadOkAnuluj(QDialog& okno, const std::function<void()>& poOk = {});
// The pair of an editor that checks what was typed before it closes: OK
// neither closes by itself (the caller connects its check) nor is the default,
// Enter in the fields moves on; Anuluj rejects.
TParaOkAnuluj PrzyciskiEdytora(QDialog& okno, QRect ok, QRect anuluj,
                               const QString& tekstOk = QStringLiteral("OK"),
                               const QString& tekstAnuluj = QStringLiteral("&Anuluj"));
// The one kind of a window's own button: named, with its caption, and never
// pressed by Enter in another control (it is not the dialog's auto-default).
QPushButton* PrzyciskNiedomyslny(QWidget* rodzic, std::string_view nazwa, const QString& tekst);
// Such a button at its place in the window's geometry.
QPushButton* Przycisk(QWidget* rodzic, TGeometria geometria, std::string_view nazwa,
                      const QString& tekst);
// A button of a window laid out by layouts: named, never the default on
// Enter, and at least as wide as its caption (the accelerator's "&" left out)
// with the style's margins, which the style's own size leaves out.
QPushButton* PrzyciskNaTekst(QWidget* rodzic, std::string_view nazwa, const QString& tekst);

} // namespace podstawa

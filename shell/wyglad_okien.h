#pragma once
// What the shell's windows share: the dialog frame, the form font, the
// window icon and the placement.
#include <QFont>
#include <QIcon>
#include <QString>

class QDialog;
class QWidget;

namespace powloka {

// Tahoma (or its stand-in) at the given size in points.
QFont CzcionkaFormularza(int punkty = 8);
// A fixed-size dialog with the given caption and client area, modal.
void UstawDialog(QDialog& okno, const QString& tytul, int szerokosc, int wysokosc);
void WysrodkujNaEkranie(QWidget& okno);
// The program's icon in every size made at build time.
QIcon IkonaProgramu();

} // namespace powloka

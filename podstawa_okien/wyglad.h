#pragma once
// The look every window of the program shares: the form font, the window
// icon, the frame of a fixed dialog and of a resizable form.
#include <QFont>
#include <QIcon>
#include <QSize>
#include <QString>

class QDialog;
class QVBoxLayout;
class QWidget;

namespace podstawa {

// Tahoma (the bundled font of its metrics) at the given size in points.
QFont CzcionkaFormularza(int punkty = 8);
// The program's icon in every size made at build time (the pictures are
// built into the desktop program; elsewhere the icon is empty).
QIcon IkonaProgramu();

// A fixed-size modal dialog: the caption, Tahoma 8 pt, the given client
// area, a title bar with only the system menu and the close button.
void UstawDialog(QDialog& okno, const QString& tytul, int szerokosc, int wysokosc);
// A resizable modal form: silver, Tahoma 8 pt, a title bar with the system
// menu, maximise and close.
void UstawFormeRozciagana(QDialog& forma, const QString& tytul);
// The surface the controls of such a form stand on at their design
// positions: it scrolls when the window is made smaller than the design.
QWidget* PowierzchniaFormy(QDialog& forma, QSize projekt);
// A fixed dialog taller or wider than a small or magnified screen: the
// controls already made on it move onto such a surface of the design size.
// Shown with RozmiarIPolozenie(okno, projekt) it looks as before on a screen
// that holds it, and fits and scrolls on a smaller one.
void PrzewijajDialog(QDialog& okno, QSize projekt);
// The main layout of a form laid out by layouts, with the window's margins:
// it fills the form and scrolls when the form is made smaller than the
// layout's minimum (a small or magnified screen).
QVBoxLayout* UkladPrzewijany(QDialog& forma);

} // namespace podstawa

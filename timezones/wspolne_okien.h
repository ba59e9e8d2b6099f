#pragma once
// What both time-zone dialogs share: their font, frame and placement, and how
// a window shows a failure of the libraries below it.
#include "wynik.h"

#include <QString>

class QDialog;
class QWidget;

namespace strefy {

inline const QString TytulKomunikatu = QStringLiteral("Kosmotyp");

// Tahoma 8 pt, a fixed client area, a title bar with only the system menu.
void UstawOknoDialogu(QDialog& okno, const QString& tytul, int szerokosc, int wysokosc);
void WysrodkujNaEkranie(QWidget& okno);
// A plain message box over the given window.
void PokazKomunikatOkna(QWidget* rodzic, const QString& tekst);

// A failure's text as a window shows it: a "Podaj …" about a value typed into
// a date, time or offset edit gets the dialog's own " lub wciśnij Esc".
QString TekstBleduOkna(const kosmotyp::TBlad& blad);
// Shows the failure over the window; a cancelled question shows nothing.
// True when a message was shown.
bool PokazBladOkna(QWidget* rodzic, const kosmotyp::TBlad& blad);

} // namespace strefy

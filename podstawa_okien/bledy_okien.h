#pragma once
// How a window shows a failure of the libraries below it (the one result
// shape: a typed kind and a Polish sentence): one text, one display, and
// nothing at all when the user cancelled.
#include "dialogi.h"
#include "wynik.h"

#include <QString>

class QWidget;

namespace podstawa {

// The one text of a failure, in a window, a message box or on the terminal:
// the library's sentence (a plain one when it has none). A "Podaj …" about a
// value typed into an edit the user may leave with Esc (wpisanyWPole, decided
// by the window that knows its fields) gets the dialog's own " lub wciśnij
// Esc".
QString TekstBleduOkna(const kosmotyp::TBlad& blad, bool wpisanyWPole = false);

// Shows the failure over the window through the dialogs' message; a cancel
// shows nothing. True when a message was shown.
bool PokazBlad(QWidget* rodzic, const TDialogi& dialogi, const kosmotyp::TBlad& blad);
// The same with the plain message box.
bool PokazBlad(QWidget* rodzic, const kosmotyp::TBlad& blad);
// A result checked: true when it succeeded; its failure shown otherwise (a
// cancel silently).
bool Zglos(QWidget* rodzic, const TDialogi& dialogi, const kosmotyp::TStatus& s);

} // namespace podstawa

#pragma once
// Qt's own texts in Polish: the file, print and preview dialogs and the
// standard buttons speak English unless Qt's translations are loaded (Debian
// installs them with qt6-translations-l10n).
#include "wynik.h"

#include <QString>
#include <QTranslator>

#include <memory>

class QCoreApplication;

namespace powloka {

// Reads the Polish translations of Qt from Qt's translations folder, or from
// `folder` when given.
kosmotyp::TWynik<std::unique_ptr<QTranslator>> WczytajTlumaczeniaQt(const QString& folder = {});

// Installs them into the application, which keeps them; returns the file read.
// The texts the Polish file lacks (the print dialog's pages, double-sided
// printing and "Advanced" tab, the printer's password question, the file
// kinds of the file dialog) are installed as well, whether the file is found
// or not.
kosmotyp::TWynik<QString> ZaladujTlumaczeniaQt(QCoreApplication& aplikacja,
                                               const QString& folder = {});

// The program speaks Polish whatever LANG says: dates, month and day names
// (the date pop-up's calendar) and numbers in the Polish locale, and Qt's own
// texts as above. Called once the application exists, before any window.
kosmotyp::TWynik<QString> UstawJezykPolski(QCoreApplication& aplikacja);

} // namespace powloka

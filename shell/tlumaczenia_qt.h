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
kosmotyp::TWynik<QString> ZaladujTlumaczeniaQt(QCoreApplication& aplikacja,
                                               const QString& folder = {});

} // namespace powloka

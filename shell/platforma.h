#pragma once
// Whether Qt can start on the platform asked for, judged before the
// application object exists: Qt itself stops the process (status 134) with
// an English line when the platform's plugin is missing or its display
// cannot be reached. The program says why in Polish and ends with status 1.
#include <QString>
#include <QStringList>

#include <optional>

namespace powloka {

// What the start-up knows of the platform: the command line's "-platform",
// "-platformpluginpath" and "-display" (empty when not given), the
// environment read by the caller.
struct TWyborPlatformy {
  QString Platforma;          // "-platform", else QT_QPA_PLATFORM; empty: Qt's default
  QStringList FolderyWtyczek; // folders holding "platforms/" and the platform folders themselves
  QString Ekran;              // "-display", else DISPLAY (for xcb)
};

// The choice as Qt would make it from the command line and the environment.
TWyborPlatformy WyborPlatformy(const QString& platformaZWiersza, const QString& wtyczkiZWiersza,
                               const QString& ekranZWiersza);

// The Polish sentence when Qt could not start on it; none when it can (or
// when this cannot be told from here: Qt then decides).
std::optional<QString> BladPlatformy(const TWyborPlatformy& wybor);

// From here until the application object exists, a fatal message of Qt is
// said as a Polish sentence on standard error and the program ends with
// status 1 instead of aborting; Qt's English warnings meanwhile go unsaid.
void PrzechwycBledyStartuQt();
// The application exists: Qt's messages go their usual way again.
void ZakonczPrzechwytywanieStartuQt();

} // namespace powloka

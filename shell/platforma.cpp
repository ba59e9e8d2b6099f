/*
 * Judges, before the application object exists, whether Qt can start on the platform asked for.
 * WyborPlatformy gathers the platform name, the plugin folders and the X display from the command
 * line, then the environment. BladPlatformy lists the platform plugins in those folders, walks the
 * requested names in order and, for xcb, probes the display's socket, returning a Polish sentence
 * when the start would fail. PrzechwycBledyStartuQt and ZakonczPrzechwytywanieStartuQt are meant
 * to bracket the creation of the application object, so that a fatal Qt message in between becomes
 * a Polish line and exit status 1.
 */
#include "platforma.h"

#include <QDir>
#include <QLibraryInfo>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace powloka {

namespace {

// Qt 6 on Linux starts on xcb unless told otherwise.
constexpr char PlatformaDomyslna[] = "xcb";

QString PoradaEkranu() {
  return QStringLiteral("Uruchom program w sesji graficznej albo pod wirtualnym ekranem, na "
                        "przykład: xvfb-run -a kosmotyp. Wykresy bez ekranu oblicza program "
                        "wiersza poleceń: kosmotyp-oblicz --help");
}

// The platform plugins found: "xcb", "offscreen", ...
QStringList DostepnePlatformy(const QStringList& foldery) {
  QStringList nazwy;
  for (const QString& folder : foldery)
    for (const QString& plik :
         QDir(folder).entryList({QStringLiteral("libq*.so")}, QDir::Files | QDir::Readable)) {
      // The file name minus "libq" (4 characters) and ".so" (3): "libqxcb.so" gives "xcb".
      const QString nazwa = plik.mid(4, plik.size() - 4 - 3);
      if (!nazwy.contains(nazwa))
        nazwy << nazwa;
    }
  nazwy.sort();
  return nazwy;
}

// A local X display (":0", ":1.0", "unix:0") answers on its socket; none
// when the display is remote or of a form not judged here.
std::optional<bool> EkranXOdpowiada(const QString& ekran) {
  QString numer;
  if (ekran.startsWith(QLatin1Char(':')))
    numer = ekran.mid(1);
  else if (ekran.startsWith(QLatin1String("unix:")))
    numer = ekran.mid(5);
  else
    return std::nullopt;
  // The screen number after the dot does not choose the socket: ":1.0" and ":1" both give "1".
  numer = numer.section(QLatin1Char('.'), 0, 0);
  bool liczba = false;
  numer.toUInt(&liczba);
  if (!liczba)
    return std::nullopt;
  const QByteArray sciezka = "/tmp/.X11-unix/X" + numer.toLatin1();
  // The server listens on the file and on the abstract name of the same text.
  for (const bool abstrakcyjne : {false, true}) {
    const int gniazdo = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (gniazdo < 0)
      return std::nullopt;
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    // The abstract name starts with a zero byte in sun_path, so the text is copied one place
    // further on.
    const std::size_t przesuniecie = abstrakcyjne ? 1 : 0;
    std::memcpy(adres.sun_path + przesuniecie, sciezka.constData(),
                std::min<std::size_t>(sciezka.size(), sizeof adres.sun_path - 1 - przesuniecie));
    const auto dlugosc =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + przesuniecie + sciezka.size());
    const bool polaczono =
        ::connect(gniazdo, reinterpret_cast<const sockaddr*>(&adres), dlugosc) == 0;
    ::close(gniazdo);
    if (polaczono)
      return true;
  }
  // Both the file and the abstract name refused a connection, so no local server listens.
  return false;
}

void BledyStartu(QtMsgType rodzaj, const QMessageLogContext&, const QString& tekst) {
  // Other messages are dropped, which is how Qt's English warnings go unsaid during start-up.
  if (rodzaj != QtFatalMsg)
    return;
  const QString zdanie =
      tekst.contains(QLatin1String("display"), Qt::CaseInsensitive)
          ? QStringLiteral("Kosmotyp nie może się połączyć z ekranem. ") + PoradaEkranu()
          : QStringLiteral("Biblioteka Qt nie może uruchomić programu na tej platformie "
                           "graficznej. ") +
                PoradaEkranu();
  std::fprintf(stderr, "%s\n", zdanie.toLocal8Bit().constData());
  // Ends at once with status 1, without atexit handlers or destructors, instead of Qt's abort.
  std::_Exit(1);
}

} // namespace

TWyborPlatformy WyborPlatformy(const QString& platformaZWiersza, const QString& wtyczkiZWiersza,
                               const QString& ekranZWiersza) {
  TWyborPlatformy w;
  w.Platforma =
      platformaZWiersza.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platformaZWiersza;
  // Searched in this order: the command line's folder, QT_QPA_PLATFORM_PLUGIN_PATH, each
  // QT_PLUGIN_PATH entry's "platforms", then Qt's own plugin folder.
  if (!wtyczkiZWiersza.isEmpty())
    w.FolderyWtyczek << wtyczkiZWiersza;
  const QString zmienna = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
  if (!zmienna.isEmpty())
    w.FolderyWtyczek << zmienna;
  for (const QString& folder :
       qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
    w.FolderyWtyczek << QDir(folder).filePath(QStringLiteral("platforms"));
  w.FolderyWtyczek
      << QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).filePath(QStringLiteral("platforms"));
  w.Ekran = ekranZWiersza.isEmpty() ? qEnvironmentVariable("DISPLAY") : ekranZWiersza;
  return w;
}

std::optional<QString> BladPlatformy(const TWyborPlatformy& wybor) {
  const QStringList dostepne = DostepnePlatformy(wybor.FolderyWtyczek);
  // "xcb;offscreen": the first that loads; "vnc:size=800x600": the name before the colon.
  QStringList zadane;
  // "vnc:size=800x600;offscreen" gives "vnc" and "offscreen"; names not found are passed over.
  for (const QString& p : wybor.Platforma.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    zadane << p.section(QLatin1Char(':'), 0, 0).trimmed();
  if (zadane.isEmpty())
    zadane << QString::fromLatin1(PlatformaDomyslna);
  for (const QString& p : zadane) {
    if (!dostepne.contains(p))
      continue;
    // Only xcb needs a display check here; any other found plugin is left to Qt.
    if (p != QLatin1String("xcb"))
      return std::nullopt;
    if (wybor.Ekran.isEmpty())
      return QStringLiteral("Kosmotyp to program okienkowy, a nie podano ekranu (zmienna "
                            "DISPLAY jest pusta). ") +
             PoradaEkranu();
    // A remote or unparsed display (no answer from the probe) is let through as well as one that
    // answers.
    if (EkranXOdpowiada(wybor.Ekran) != false)
      return std::nullopt;
    return QStringLiteral("Kosmotyp nie może się połączyć z ekranem „%1”: żaden serwer X "
                          "nie odpowiada pod tą nazwą. ")
               .arg(wybor.Ekran) +
           PoradaEkranu();
  }
  // Nothing asked for can load. (Nothing found at all: Qt's folders are
  // elsewhere than thought; Qt decides.)
  if (dostepne.isEmpty())
    return std::nullopt;
  // The message repeats the request as given, options included, or "xcb" when nothing was asked
  // for.
  return QStringLiteral("Biblioteka Qt nie ma platformy graficznej „%1”; dostępne są: %2. ")
             .arg(wybor.Platforma.isEmpty() ? QString::fromLatin1(PlatformaDomyslna)
                                            : wybor.Platforma,
                  dostepne.join(QStringLiteral(", "))) +
         PoradaEkranu();
}

void PrzechwycBledyStartuQt() {
  qInstallMessageHandler(BledyStartu);
}

void ZakonczPrzechwytywanieStartuQt() {
  qInstallMessageHandler(nullptr);
}

} // namespace powloka

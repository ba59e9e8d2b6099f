#include "tlumaczenia_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

#include <cstring>

namespace powloka {

namespace {

struct TTlumaczenie {
  const char* Kontekst;
  const char* Zrodlo;
  const char* Polski;
};

// Texts of Qt 6.4 that its Polish file leaves in English.
constexpr TTlumaczenie Uzupelnienia[] = {
    {"QPrintSettingsOutput", "Pages", "Strony"},
    {"QPrintSettingsOutput", "Double Sided Printing", "Druk dwustronny"},
    {"QPrintSettingsOutput", "Off", "Wyłączony"},
    {"QPrintSettingsOutput", "Long side binding", "Zszycie wzdłuż dłuższej krawędzi"},
    {"QPrintSettingsOutput", "Short side binding", "Zszycie wzdłuż krótszej krawędzi"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated "
     "by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Podaj strony albo zakresy oddzielone przecinkami; zakres to dwie liczby połączone "
     "łącznikiem. Na przykład 3,5-7,9 drukuje strony 3, 5, 6, 7 i 9."},
    {"QPrintPropertiesWidget", "Advanced", "Zaawansowane"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "Niektóre opcje wykluczają się wzajemnie. Popraw je."},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", "Sprzeczne opcje zaawansowane"},
    {"QPrintPropertiesDialog", "Page Setup Conflicts", "Sprzeczne ustawienia strony"},
    {"QPrintPropertiesDialog",
     "There are conflicts in some advanced options. Do you want to fix them?",
     "Niektóre opcje zaawansowane wykluczają się wzajemnie. Czy chcesz je poprawić?"},
    {"QPrintPropertiesDialog",
     "There are conflicts in page setup options. Do you want to fix them?",
     "Ustawienia strony wykluczają się wzajemnie. Czy chcesz je poprawić?"},
    {"QPrintDialog", "Duplex Settings Conflicts", "Sprzeczne ustawienia druku dwustronnego"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
     "Ustawienia druku dwustronnego wykluczają się wzajemnie. Czy chcesz je poprawić?"},
    {"QPrintDialog", "Invalid Pages Definition", "Błędnie podane strony"},
    {"QPrintDialog",
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to "
     "define ranges and make sure ranges do not intersect with each other.",
     "„%1” nie jest poprawnym zapisem stron. Oddzielaj strony i zakresy przecinkiem, zakres "
     "zapisuj z łącznikiem „-”, a zakresy nie mogą na siebie zachodzić."},
    {"QCupsPrinterSupport", "Authentication Needed", "Wymagane uwierzytelnienie"},
    {"QCupsPrinterSupport", "Authentication needed to use %1.",
     "Drukarka %1 wymaga uwierzytelnienia."},
    {"QCupsPrinterSupport", "Authentication needed to use %1 on %2.",
     "Drukarka %1 na komputerze %2 wymaga uwierzytelnienia."},
    {"QCupsPrinterSupport", "Username:", "Nazwa użytkownika:"},
    {"QCupsPrinterSupport", "Password:", "Hasło:"},
    {"Print Device Input Slot", "Automatic", "Automatycznie"},
    {"Print Device Output Bin", "Automatic", "Automatycznie"},
    {"QAbstractFileIconProvider", "File", "Plik"},
    {"QAbstractFileIconProvider", "Folder", "Katalog"},
    {"QAbstractFileIconProvider", "File Folder", "Katalog"},
    {"QAbstractFileIconProvider", "Drive", "Napęd"},
    {"QAbstractFileIconProvider", "Shortcut", "Dowiązanie"},
    {"QAbstractFileIconProvider", "Alias", "Dowiązanie"},
    {"QAbstractFileIconProvider", "Unknown", "Nieznany"},
};

class TUzupelnienieTlumaczen : public QTranslator {
public:
  using QTranslator::QTranslator;
  QString translate(const char* kontekst, const char* zrodlo, const char* = nullptr,
                    int = -1) const override {
    if (kontekst == nullptr || zrodlo == nullptr)
      return {};
    for (const TTlumaczenie& t : Uzupelnienia)
      if (std::strcmp(t.Kontekst, kontekst) == 0 && std::strcmp(t.Zrodlo, zrodlo) == 0)
        return QString::fromUtf8(t.Polski);
    return {};
  }
  bool isEmpty() const override { return false; }
};

} // namespace

kosmotyp::TWynik<std::unique_ptr<QTranslator>> WczytajTlumaczeniaQt(const QString& folder) {
  const QString gdzie =
      folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
  const QString plik = QDir(gdzie).filePath(QStringLiteral("qtbase_pl.qm"));
  auto tlumacz = std::make_unique<QTranslator>();
  if (!tlumacz->load(plik))
    return kosmotyp::Blad(kosmotyp::TRodzajBledu::NieZnaleziono,
                          QStringLiteral("Nie wczytano polskich tłumaczeń Qt „%1”: okna wyboru "
                                         "pliku i drukowania będą po angielsku. Zainstaluj pakiet "
                                         "qt6-translations-l10n.")
                              .arg(QDir::toNativeSeparators(plik))
                              .toStdString());
  return tlumacz;
}

kosmotyp::TWynik<QString> ZaladujTlumaczeniaQt(QCoreApplication& aplikacja, const QString& folder) {
  // Asked after Qt's file (the newest translator is asked first): it answers
  // only what the file leaves in English.
  if (aplikacja.findChild<TUzupelnienieTlumaczen*>() == nullptr)
    QCoreApplication::installTranslator(new TUzupelnienieTlumaczen(&aplikacja));
  auto tlumacz = WczytajTlumaczeniaQt(folder);
  if (!tlumacz)
    return tlumacz.Blad();
  QTranslator* zainstalowany = tlumacz->release();
  zainstalowany->setParent(&aplikacja);
  QCoreApplication::installTranslator(zainstalowany);
  return zainstalowany->filePath();
}

kosmotyp::TWynik<QString> UstawJezykPolski(QCoreApplication& aplikacja) {
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  return ZaladujTlumaczeniaQt(aplikacja);
}

} // namespace powloka

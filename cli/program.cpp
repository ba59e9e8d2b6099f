#include "program.h"

#include "folder_uruchomieniowy.h"
#include "opcje_wykresu.h"
#include "polecenia.h"
#include "program_lekki.h"
#include "stan_wektorowy.h"
#include "strumienie_programu.h"

#include <QGuiApplication>

#include <iostream>
#include <memory>
#include <optional>

namespace wiersz_polecen {

namespace {

// Qt's own diagnostics are English and meant for developers; every failure the
// user must know of comes back as a Polish message of the subcommand.
void BezKomunikatowQt(QtMsgType, const QMessageLogContext&, const QString&) {}

bool CzyOpcjaWykresu(const std::string& argument) {
  for (const TOpcjaWykresu* o : OpcjeWykresu())
    if (argument == o->Opcja.Nazwa ||
        (argument.starts_with(o->Opcja.Nazwa) && argument.size() > o->Opcja.Nazwa.size() &&
         argument[o->Opcja.Nazwa.size()] == '='))
      return true;
  return false;
}

std::unique_ptr<QCoreApplication> UtworzAplikacje(TRodzajAplikacji rodzaj, char* nazwa) {
  if (rodzaj == TRodzajAplikacji::Brak)
    return nullptr;
  // The offscreen platform needs no display. Qt sees no argument of ours, so
  // none of them is taken as a Qt option; argc and argv must outlive it.
  if (qgetenv("QT_QPA_PLATFORM").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argcQt = 1;
  static char* argvQt[] = {nazwa, nullptr};
  std::unique_ptr<QCoreApplication> aplikacja;
  if (rodzaj == TRodzajAplikacji::Graficzna)
    aplikacja = std::make_unique<QGuiApplication>(argcQt, argvQt);
  else
    aplikacja = std::make_unique<QCoreApplication>(argcQt, argvQt);
  obliczenia::WyczyscStanWektorowy();
  return aplikacja;
}

} // namespace

TRodzajAplikacji PotrzebnaAplikacja(const std::vector<std::string>& argumenty) {
  if (argumenty.empty())
    return TRodzajAplikacji::Brak;
  const std::string& polecenie = argumenty[0];
  if (polecenie == "dane" || polecenie == "opisy")
    return TRodzajAplikacji::Podstawowa;
  const bool wykres = polecenie == "urodz" || polecenie == "porown";
  if (!wykres && polecenie != "wsadowo" && polecenie != "tranzyty" && polecenie != "solariusz" &&
      polecenie != "lunariusz" && polecenie != "progresje" && polecenie != "efemeryda")
    return TRodzajAplikacji::Brak;
  // A value that looks like an option ("--nazwa --pdf") also counts: harmless.
  const bool prognoza = polecenie == "solariusz" || polecenie == "lunariusz" ||
                        polecenie == "progresje" || polecenie == "efemeryda";
  // A forecast's report and its reading's report are printed.
  const auto pdf = [](const std::string& a) {
    return a == "--pdf" || a.starts_with("--pdf=") || a == "--interpretacja-pdf" ||
           a.starts_with("--interpretacja-pdf=");
  };
  for (std::size_t i = 1; i < argumenty.size(); ++i)
    if ((wykres && CzyOpcjaWykresu(argumenty[i])) || (prognoza && pdf(argumenty[i])))
      return TRodzajAplikacji::Graficzna;
  // The data folder's settings, gazetteer and texts: the store's SQL driver.
  for (std::size_t i = 1; i < argumenty.size(); ++i)
    if (CzyOpcjaMagazynu(argumenty[i]))
      return TRodzajAplikacji::Podstawowa;
  return TRodzajAplikacji::Brak;
}

int UruchomProgram(int argc, char** argv) {
  return UruchomZeStrumieniami(argc, argv,
                               [](const std::vector<std::string>& argumenty, char* nazwaProgramu) {
                                 qInstallMessageHandler(BezKomunikatowQt);
                                 // The drawings need a GUI application for their fonts, the data
                                 // store an application for its SQL driver; the computation needs
                                 // none. Qt's runtime folder goes when the application has gone.
                                 const auto rodzaj = PotrzebnaAplikacja(argumenty);
                                 std::optional<TFolderUruchomieniowy> folder;
                                 if (rodzaj != TRodzajAplikacji::Brak)
                                   folder.emplace();
                                 const auto aplikacja = UtworzAplikacje(rodzaj, nazwaProgramu);
                                 return Uruchom(argumenty, std::cin, std::cout, std::cerr);
                               });
}

} // namespace wiersz_polecen

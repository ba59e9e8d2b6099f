#pragma once
// The whole desktop program: every window created once, in a fixed order,
// the menus wired to them, and the start menu brought up whenever the main
// window becomes active.
#include "dialogi.h"
#include "ksiazki_pomocy.h"
#include "magazyn.h"
#include "stan_menu_startowego.h"
#include "wykres_urodz.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace podstawa {
class TOknaSamodzielne;
}
namespace efemeryda {
class TFormEfemeryda;
}
namespace tranzyty {
class TOknaTranzytow;
}

namespace okna {
class TOknoWykresu;
class TFormWykresPorown;
class TFormWykresUrodz;
} // namespace okna
namespace powroty {
class TFormPowrot;
} // namespace powroty
namespace progresje {
class TFormProgresje;
} // namespace progresje
namespace kartoteka {
class TFormMiejsca;
class TFormMiejscaZagr;
class TFormUstawieniaObliczen;
class TFormMiejsce;
class TFormMiejsceZagr;
class TFormOsoba;
class TFormOsoby;
class TFormOsobyPorown;
class TFormOsobyUrodz;
class TFormPanstwo;
} // namespace kartoteka
namespace strefy {
class TFormPodwojnaGodzina;
class TFormPrzesGMT;
class TFormWyborStrefy;
} // namespace strefy
namespace wydruki {
class TForm1;
class TForm2;
class TFormUstawDruk;
struct TSilnikWydrukow;
} // namespace wydruki

class QWidget;

namespace powloka {

class TFormLegenda;
class TFormMenu;
class TFormOknoGlowne;
class TFormOProgramie;
class TFormPomoc;

struct TUstawieniaProgramu {
  QString KatalogDanych;     // absolute
  QString FolderProgramu;    // where the help books are looked for first
  QString FolderKopiiPomocy; // writable: working copies of the help books
  // The questions and files of the backup, its restoring and the offer of a
  // backup before an older database is brought up to date.
  podstawa::TDialogi Dialogi = podstawa::DialogiStandardowe();
};

class TProgram : public QObject {
  Q_OBJECT
public:
  explicit TProgram(TUstawieniaProgramu ustawienia);
  ~TProgram() override;

  // Opens the data store (a database of an older version after the offer
  // of a backup); the windows that need it are created after.
  kosmotyp::TStatus Otworz();
  // Shows the main window maximised; its activation brings the start menu.
  void Pokaz();

  // What the person lists hand on: each chart in a new window beside the
  // others, closing the start menu as it shows; `idOsob` names the persons
  // in the card index (the window follows their edits).
  void PokazWykresUrodz(const wykres::TDaneKosmotypuUrodz& dane,
                        const std::vector<std::int32_t>& idOsob = {});
  // 0 solar return, 1 lunar return, 2 progressions: of today, for the person.
  void PokazPrognoze(int okno, const wykres::TDaneKosmotypuUrodz& osoba,
                     const std::vector<std::int32_t>& idOsob = {});
  void PokazWykresPorown(const wykres::TDaneKosmotypuUrodz& a, const wykres::TDaneKosmotypuUrodz& b,
                         const std::vector<std::int32_t>& idOsob = {});

  // A new chart window, not yet shown: owned by the main window, computed
  // under the store's settings, offering them on a right click, kept among
  // the open windows (recomputed with the settings, closed with the program).
  okna::TFormWykresUrodz* NoweOknoUrodz();
  okna::TFormWykresPorown* NoweOknoPorown();
  powroty::TFormPowrot* NoweOknoPowrotu(bool lunariusz);
  progresje::TFormProgresje* NoweOknoProgresji();
  // The ephemeris window, not yet shown, kept among the open ones.
  efemeryda::TFormEfemeryda* NoweOknoEfemerydy();

  // Opens a help book in the view its menu item asks for, at the given page.
  kosmotyp::TStatus OtworzPomoc(TKsiazka ksiazka,
                                const QString& strona = QStringLiteral("index.html"));
  // F1: the book "Pomoc" at the page about the window `okno` belongs to,
  // usable beside that window even when it is modal.
  void PomocDoOkna(QWidget* okno);
  // A help book at a page, usable beside the modal window open at the time
  // (lent to it until it closes): what F1 and a link between books open.
  kosmotyp::TStatus OtworzPomocObokOkna(TKsiazka ksiazka, const QString& strona);

  TFormOknoGlowne* OknoGlowne() const { return OknoGlowne_.get(); }
  TFormMenu* Menu() const { return Menu_; }
  TFormLegenda* Legenda() const { return Legenda_; }
  TFormOProgramie* OProgramie() const { return OProgramie_; }
  TFormPomoc* Pomoc(TKsiazka ksiazka) const {
    return Pomoc_[static_cast<std::size_t>(ksiazka)].get();
  }
  kartoteka::TMagazyn* Magazyn() const { return Magazyn_.get(); }
  // The natal (comparison) chart window opened last that is still open.
  okna::TFormWykresUrodz* WykresUrodz() const;
  okna::TFormWykresPorown* WykresPorown() const;
  tranzyty::TOknaTranzytow* OknaTranzytow() const { return OknaTranzytow_; }
  wydruki::TFormUstawDruk* UstawDruk() const { return UstawDruk_; }
  kartoteka::TFormUstawieniaObliczen* UstawieniaObliczen() const { return UstawieniaObliczen_; }
  // "Ustawienia obliczeń" from the main menu, or over the chart window `nad`
  // that offered them; after OK the open charts are computed again under them.
  void OtworzUstawieniaObliczen(QWidget* nad = nullptr);
  // Every chart window that is open, computed and drawn again in place; one
  // that cannot be computed under the new settings says why and closes.
  void PrzeliczOtwarteWykresy();
  kartoteka::TFormOsoby* Osoby() const { return Osoby_; }
  kartoteka::TFormOsobyUrodz* OsobyUrodz() const { return OsobyUrodz_; }
  kartoteka::TFormOsobyPorown* OsobyPorown() const { return OsobyPorown_; }
  kartoteka::TFormMiejsca* Miejsca() const { return Miejsca_; }
  kartoteka::TFormMiejscaZagr* MiejscaZagr() const { return MiejscaZagr_; }
  // The chart windows open now, in the order they opened.
  std::vector<okna::TOknoWykresu*> OknaWykresow() const;
  // Every window that stands beside the others (charts and calendars).
  const podstawa::TOknaSamodzielne& OknaSamodzielne() const { return *Samodzielne_; }

protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
  void UtworzOkna();
  void PolaczMenu();
  // "Przywróć z kopii…": the card index replaced, its windows follow.
  void PrzywrocZKopii();
  void PoAktywacjiOknaGlownego();
  // A work window opened from the main menu or the start menu: modal, but
  // the legend beside the charts.
  void OtworzOknoRobocze(QWidget* okno);
  // A chart, a calendar or the legend is open.
  bool OtwarteOknaRobocze() const;
  // A new stand-alone window kept among the open ones.
  void DodajOkno(QWidget& okno);
  template <class T> T* NoweOknoWykresu(T* okno);
  struct TUslugiWykresow;

  TUstawieniaProgramu Ustawienia_;
  std::unique_ptr<kartoteka::TMagazyn> Magazyn_;
  // The report engine's state for the run: projects, connections, print kind.
  std::unique_ptr<wydruki::TSilnikWydrukow> Silnik_;
  TStanMenuStartowego StanMenu_;
  // The window that was active before the one active now.
  QPointer<QWidget> OstatnieAktywne_;
  // The modal window the help windows were lent to (see OtworzPomocObokOkna).
  QPointer<QWidget> PomocUOkna_;
  // The store outlives the windows that read it (members die in reverse order).
  std::unique_ptr<TFormOknoGlowne> OknoGlowne_;
  // Owned by the main window (as their parent).
  TFormMenu* Menu_ = nullptr;
  TFormLegenda* Legenda_ = nullptr;
  TFormOProgramie* OProgramie_ = nullptr;
  tranzyty::TOknaTranzytow* OknaTranzytow_ = nullptr;
  // The chart and calendar windows open (a child of the program: it sees
  // them go as the main window takes them with it).
  podstawa::TOknaSamodzielne* Samodzielne_ = nullptr;
  std::unique_ptr<TUslugiWykresow> Uslugi_;
  // The person lists that open the three forecast windows.
  std::array<kartoteka::TFormOsobyUrodz*, 3> OsobyPrognoz_{};
  wydruki::TFormUstawDruk* UstawDruk_ = nullptr;
  kartoteka::TFormUstawieniaObliczen* UstawieniaObliczen_ = nullptr;
  wydruki::TForm1* WyborWykresuUrodz_ = nullptr;
  wydruki::TForm2* WyborWykresuPorown_ = nullptr;
  kartoteka::TFormMiejsca* Miejsca_ = nullptr;
  kartoteka::TFormOsoby* Osoby_ = nullptr;
  kartoteka::TFormMiejsce* Miejsce_ = nullptr;
  kartoteka::TFormOsoba* Osoba_ = nullptr;
  kartoteka::TFormMiejscaZagr* MiejscaZagr_ = nullptr;
  kartoteka::TFormMiejsceZagr* MiejsceZagr_ = nullptr;
  kartoteka::TFormPanstwo* Panstwo_ = nullptr;
  strefy::TFormWyborStrefy* WyborStrefy_ = nullptr;
  strefy::TFormPrzesGMT* PrzesGMT_ = nullptr;
  strefy::TFormPodwojnaGodzina* PodwojnaGodzina_ = nullptr;
  kartoteka::TFormOsobyUrodz* OsobyUrodz_ = nullptr;
  kartoteka::TFormOsobyPorown* OsobyPorown_ = nullptr;
  // Top-level windows of their own.
  std::array<std::unique_ptr<TFormPomoc>, 3> Pomoc_;
  bool MenuZaplanowane_ = false;
};

} // namespace powloka

#pragma once
// When the main window becomes active, should the start menu come up?
// It does at start-up, whenever a work window closes back to the main window
// and whenever the user returns from another program; it does not when the
// user has just closed the start menu itself ("Zamknij", Esc or the title
// bar), since that would bring it straight back, nor when the user clicks
// the main window from a help window.
namespace powloka {

class TStanMenuStartowego {
public:
  // The user closed the start menu.
  void MenuZamknietePrzezUzytkownika() { PominNastepnaAktywacje_ = true; }
  // A chart window closed the start menu as it opened: when the chart
  // window closes the menu comes back.
  void MenuZamknietePrzezOknoWykresu() { PominNastepnaAktywacje_ = false; }
  // A work window opened from the main menu: closing it brings the menu.
  void OknoRoboczeOtwarte() { PominNastepnaAktywacje_ = false; }
  // The user came to the main window from a help window: the menu would
  // cover the main window the user wants beside the help.
  void PowrotZOknaPomocy() { PominNastepnaAktywacje_ = true; }
  // The user switched to another program.
  void AplikacjaNieaktywna() { PominNastepnaAktywacje_ = false; }

  // The main window became active; true when the start menu should show.
  bool PrzyAktywacjiOknaGlownego() {
    const bool pokaz = !PominNastepnaAktywacje_;
    PominNastepnaAktywacje_ = false;
    return pokaz;
  }

private:
  bool PominNastepnaAktywacje_ = false;
};

} // namespace powloka

#pragma once
// How the program reaches the transit windows: from the menu "Kosmotyp" a
// person is picked from the card index, then "Kosmotyp tranzytowy" opens on
// this computer's "now" over her birth place, or "Kalendarz tranzytów" on
// the next twelve months, each in a window of its own beside the others.
// The local times follow the zone rules of the birth place; the settings of
// the data folder decide orbs, houses and ΔT.
#include "magazyn.h"
#include "silnik_wydrukow.h"
#include "uslugi_okien.h"

#include <functional>

#include <QObject>

class QWidget;

namespace kartoteka {
class TFormOsoba;
class TFormOsobyUrodz;
} // namespace kartoteka

namespace tranzyty {

class TFormKalendarzTranzytow;
class TFormWykresTranzytowy;

class TOknaTranzytow : public QObject {
  Q_OBJECT
public:
  TOknaTranzytow(kartoteka::TMagazyn& magazyn, kartoteka::TFormOsoba& edytor,
                 wydruki::TSilnikWydrukow& silnik, okna::TDrukWykresow druk, QWidget* rodzic);

  // The person list; the window opens for the person chosen.
  void WybierzDlaWykresu();
  void WybierzDlaKalendarza();

  kartoteka::TFormOsobyUrodz* OsobyWykresu() const { return OsobyWykresu_; }
  kartoteka::TFormOsobyUrodz* OsobyKalendarza() const { return OsobyKalendarza_; }
  // A new window of each kind, not yet shown, owned by the windows' owner
  // and handed to NoweOkno first.
  TFormWykresTranzytowy* NowyWykres();
  TFormKalendarzTranzytow* NowyKalendarz();

  // Called before a transit window opens (the program closes its start menu).
  std::function<void()> PrzedOtwarciem;
  // Each new window as it is made (the program keeps it among the open ones).
  std::function<void(QWidget&)> NoweOkno;

private:
  kartoteka::TMagazyn& Magazyn_;
  wydruki::TSilnikWydrukow& Silnik_;
  okna::TDrukWykresow Druk_;
  QWidget* Wlasciciel_;
  kartoteka::TFormOsobyUrodz* OsobyWykresu_;
  kartoteka::TFormOsobyUrodz* OsobyKalendarza_;
};

} // namespace tranzyty

#pragma once
// The chart windows' printing and drawing choice wired to the report engine
// and the two "Wybierz wykres" dialogs; all three must outlive the windows.
#include "silnik_wydrukow.h"
#include "uslugi_okien.h"

namespace wydruki {
class TForm1;
class TForm2;
} // namespace wydruki

namespace powloka {

okna::TDrukWykresow DrukRaportami(wydruki::TSilnikWydrukow& silnik, wydruki::TForm1& wyborUrodz,
                                  wydruki::TForm2& wyborPorown);

} // namespace powloka

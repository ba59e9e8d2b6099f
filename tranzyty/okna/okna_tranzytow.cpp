/*
 * Opens transit windows from two person pickers, one for the transit chart and one for the
 * calendar. When a person is chosen, the picker's PokazWykres callback looks up the zone of her
 * place and the data folder's settings. It then calls PrzedOtwarciem, makes a new window through
 * NowyWykres or NowyKalendarz, links it to the card index and shows it. Each new window is handed
 * to NoweOkno before it is shown.
 */
#include "okna_tranzytow.h"

#include "bledy_okien.h"
#include "czas_lokalny.h"
#include "form_osoby.h"
#include "miejsca.h"
#include "okno_kalendarza.h"
#include "okno_wykresu_tranzytowego.h"
#include "straz_kartoteki.h"
#include "ustawienia.h"

namespace tranzyty {

namespace {

// What each window is opened with: the birth data, its place zone and the calculation settings.
struct TOsobaTranzytow {
  wykres::TDaneKosmotypuUrodz Dane;
  TStrefaMiejsca Strefa;
  wykres::TUstawieniaObliczen Ustawienia;
};

// The chosen person's place zone and the data folder's settings; a store
// that cannot be read keeps the birth's offset and the standard settings.
TOsobaTranzytow Osoba(const kartoteka::TMagazyn& mag, const kartoteka::TListaOsob& lista,
                      const wykres::TDaneKosmotypuUrodz& dane) {
  // Starts from the birth's fixed offset and the default settings. Each is replaced only when its
  // lookup succeeds.
  TOsobaTranzytow o{dane, StrefaMiejsca(nullptr, dane.PrzesGMT), wykres::UstawieniaDomyslne()};
  // The place is taken from the picker's current row. Both the lookup result and the place it
  // holds must be present.
  if (const auto wiersz = lista.Biezaca())
    if (const auto miejsce = kartoteka::ZnajdzMiejsce(mag, wiersz->Osoba.IdMiejsca);
        miejsce && *miejsce)
      o.Strefa = StrefaMiejsca(&**miejsce, dane.PrzesGMT);
  // When the settings cannot be read, the defaults stay.
  if (const auto u = kartoteka::CzytajUstawienia(mag))
    o.Ustawienia = u->Ustawienia;
  return o;
}

// The person chosen on the list, as the card index holds her.
std::vector<kartoteka::TOsobaWykresu> OsobyKartoteki(const kartoteka::TListaWykresu& lista,
                                                     const wykres::TDaneKosmotypuUrodz& dane) {
  // The first computed person id, or 0 when there is none.
  const auto& id = lista.IdObliczanych();
  return {{id.empty() ? 0 : id.front(), dane}};
}

} // namespace

TOknaTranzytow::TOknaTranzytow(kartoteka::TMagazyn& magazyn, kartoteka::TFormOsoba& edytor,
                               wydruki::TSilnikWydrukow& silnik, okna::TDrukWykresow druk,
                               QWidget* rodzic)
    : QObject(rodzic), Magazyn_(magazyn), Silnik_(silnik), Druk_(std::move(druk)),
      Wlasciciel_(rodzic) {
  // Both pickers get rodzic as their Qt parent and live as long as it does.
  OsobyWykresu_ = new kartoteka::TFormOsobyUrodz(magazyn, edytor, rodzic);
  OsobyWykresu_->setObjectName(QStringLiteral("FormOsobyTranzyty"));
  OsobyWykresu_->setWindowTitle(QStringLiteral("Kosmotyp tranzytowy"));
  OsobyKalendarza_ = new kartoteka::TFormOsobyUrodz(magazyn, edytor, rodzic);
  OsobyKalendarza_->setObjectName(QStringLiteral("FormOsobyKalendarz"));
  OsobyKalendarza_->setWindowTitle(QString::fromUtf8("Kalendarz tranzytów"));

  // The callback reads the picker's current row, so it must run while that row is still the chosen
  // person.
  OsobyWykresu_->PokazWykres = [this](const wykres::TDaneKosmotypuUrodz& d) {
    const TOsobaTranzytow o = Osoba(Magazyn_, *OsobyWykresu_, d);
    if (PrzedOtwarciem)
      PrzedOtwarciem();
    TFormWykresTranzytowy* w = NowyWykres();
    w->SledzKartoteke(Magazyn_, OsobyKartoteki(*OsobyWykresu_, d));
    w->PokazWykres(TranzytyNadMiejscemUrodzenia(o.Dane, o.Strefa, o.Ustawienia));
  };
  OsobyKalendarza_->PokazWykres = [this](const wykres::TDaneKosmotypuUrodz& d) {
    const TOsobaTranzytow o = Osoba(Magazyn_, *OsobyKalendarza_, d);
    if (PrzedOtwarciem)
      PrzedOtwarciem();
    TFormKalendarzTranzytow* k = NowyKalendarz();
    // The card-index guard is made with new on the window and is not kept here.
    new okna::TStrazKartoteki(*k, Magazyn_, OsobyKartoteki(*OsobyKalendarza_, d), {});
    k->Pokaz({o.Dane, o.Strefa, o.Ustawienia});
  };
}

TFormWykresTranzytowy* TOknaTranzytow::NowyWykres() {
  // Each window is parented to the owner widget, not to this object.
  auto* w = new TFormWykresTranzytowy(Magazyn_, Druk_, okna::DialogiStandardowe(), Wlasciciel_);
  if (NoweOkno)
    NoweOkno(*w);
  return w;
}

TFormKalendarzTranzytow* TOknaTranzytow::NowyKalendarz() {
  TUslugiKalendarza uslugi;
  uslugi.Dialogi = podstawa::DialogiStandardowe();
  uslugi.Silnik = &Silnik_;
  uslugi.Magazyn = &Magazyn_;
  auto* k = new TFormKalendarzTranzytow(uslugi, Wlasciciel_);
  if (NoweOkno)
    NoweOkno(*k);
  return k;
}

void TOknaTranzytow::WybierzDlaWykresu() {
  // Modal; the window itself opens from the PokazWykres callback when a person is chosen.
  OsobyWykresu_->exec();
}

void TOknaTranzytow::WybierzDlaKalendarza() {
  OsobyKalendarza_->exec();
}

} // namespace tranzyty

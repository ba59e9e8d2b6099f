#include "okna_tranzytow.h"

#include "bledy_okien.h"
#include "czas_lokalny.h"
#include "form_osoby.h"
#include "miejsca.h"
#include "okno_kalendarza.h"
#include "okno_wykresu_tranzytowego.h"
#include "ustawienia.h"

namespace tranzyty::okna {

namespace {

struct TOsobaTranzytow {
  wykres::TDaneKosmotypuUrodz Dane;
  TStrefaMiejsca Strefa;
  wykres::TUstawieniaObliczen Ustawienia;
};

// The chosen person's place zone and the data folder's settings; a store
// that cannot be read keeps the birth's offset and the standard settings.
TOsobaTranzytow Osoba(const kartoteka::TMagazyn& mag, const kartoteka::okna::TListaOsob& lista,
                      const wykres::TDaneKosmotypuUrodz& dane) {
  TOsobaTranzytow o{dane, StrefaMiejsca(nullptr, dane.PrzesGMT), wykres::UstawieniaDomyslne()};
  if (const auto wiersz = lista.Biezaca())
    if (const auto miejsce = kartoteka::ZnajdzMiejsce(mag, wiersz->Osoba.IdMiejsca);
        miejsce && *miejsce)
      o.Strefa = StrefaMiejsca(&**miejsce, dane.PrzesGMT);
  if (const auto u = kartoteka::CzytajUstawienia(mag))
    o.Ustawienia = u->Ustawienia;
  return o;
}

} // namespace

TOknaTranzytow::TOknaTranzytow(kartoteka::TMagazyn& magazyn, kartoteka::okna::TFormOsoba& edytor,
                               wydruki::TSilnikWydrukow& silnik, ::okna::TDrukWykresow druk,
                               QWidget* rodzic)
    : QObject(rodzic), Magazyn_(magazyn) {
  OsobyWykresu_ = new kartoteka::okna::TFormOsobyUrodz(magazyn, edytor, rodzic);
  OsobyWykresu_->setObjectName(QStringLiteral("FormOsobyTranzyty"));
  OsobyWykresu_->setWindowTitle(QStringLiteral("Kosmotyp tranzytowy"));
  OsobyKalendarza_ = new kartoteka::okna::TFormOsobyUrodz(magazyn, edytor, rodzic);
  OsobyKalendarza_->setObjectName(QStringLiteral("FormOsobyKalendarz"));
  OsobyKalendarza_->setWindowTitle(QString::fromUtf8("Kalendarz tranzytów"));
  Wykres_ =
      new TFormWykresTranzytowy(&magazyn, std::move(druk), ::okna::DialogiStandardowe(), rodzic);
  TUslugiKalendarza uslugi;
  uslugi.Dialogi = podstawa::DialogiStandardowe();
  uslugi.Silnik = &silnik;
  uslugi.Magazyn = &magazyn;
  Kalendarz_ = new TFormKalendarzTranzytow(uslugi, rodzic);

  OsobyWykresu_->PokazWykres = [this](const wykres::TDaneKosmotypuUrodz& d) {
    const TOsobaTranzytow o = Osoba(Magazyn_, *OsobyWykresu_, d);
    if (PrzedOtwarciem)
      PrzedOtwarciem();
    Wykres_->PokazWykres(TranzytyNadMiejscemUrodzenia(o.Dane, o.Strefa, o.Ustawienia));
  };
  OsobyKalendarza_->PokazWykres = [this](const wykres::TDaneKosmotypuUrodz& d) {
    const TOsobaTranzytow o = Osoba(Magazyn_, *OsobyKalendarza_, d);
    if (PrzedOtwarciem)
      PrzedOtwarciem();
    Kalendarz_->Pokaz({o.Dane, o.Strefa, o.Ustawienia});
  };
}

void TOknaTranzytow::WybierzDlaWykresu() {
  OsobyWykresu_->exec();
}

void TOknaTranzytow::WybierzDlaKalendarza() {
  OsobyKalendarza_->exec();
}

} // namespace tranzyty::okna

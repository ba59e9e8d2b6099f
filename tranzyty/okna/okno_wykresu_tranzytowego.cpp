/*
 * Shows a natal chart set against the sky at one moment over a chosen place, with steps through
 * time, a typed moment and a place picker. Moment_ (MJD UT), Dane_ (person, zone, place,
 * settings), Chwila_ and Wykres_ are the shared state. The constructor builds the controls;
 * Przygotuj fills the places and stores the data. Every change of moment, place or settings then
 * runs Przelicz, which rebuilds Chwila_ and Wykres_, redraws the visible drawings and refreshes
 * the labels. When Przelicz fails after a step or a new place, the previous moment or data is put
 * back and Przelicz runs again, so the window keeps showing the last good chart. Printing, saving
 * and interpretation all read Wykres_ and TekstChwili.
 */
#include "okno_wykresu_tranzytowego.h"

#include "bledy_okien.h"
#include "chwila_tranzytu.h"
#include "czytanie_interpretacji.h"
#include "kontrolki.h"
#include "miejsca.h"
#include "naglowek_wykresu.h"
#include "obraz_wykresu.h"
#include "okno_wykresu_porown.h"
#include "opisy_tranzytu.h"
#include "plik_interpretacji.h"
#include "podpowiedzi_tranzytu.h"
#include "przyciski.h"
#include "rozklady.h"
#include "rysunki_wykresu.h"
#include "strefy_czas.h"
#include "teksty_opisow.h"
#include "ustawienia.h"
#include "wiersze_kalendarza.h"
#include "wspolne_okien_wykresu.h"

#include "czas.h"
#include "zakres_dokladnosci.h"

#include <QComboBox>
#include <QCompleter>
#include <QDateTimeEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace tranzyty {

namespace {

using okna::TObrazWykresu;

// The window's description, handed to TOknoPrognozy; its drawing table fixes how many entries
// Rysunki_ gets in the constructor.
const okna::TOpisOknaWykresu Opis{QStringLiteral("FormWykresTranzytowy"),
                                  QStringLiteral("Kosmotyp tranzytowy"),
                                  {740, 600},
                                  {1400, 1050},
                                  {913, 720},
                                  {1300, 950},
                                  QStringLiteral("BMP (*.bmp)"),
                                  QStringLiteral("kosmotyp tranzytowy"),
                                  grafika::TablicaRysunkowTranzytu(),
                                  3,
                                  &okna::TDrukWykresow::WybierzWykresPorown};

// Etykieta, Przycisk, Utworz and DodajObraz look up controls here by name, so each name must match
// the one those calls use exactly.
constexpr podstawa::TMiejsce Geometria[] = {
    {"LabelNazwa", {8, 0, 0, 0}},
    {"LabelDataCzas", {8, 16, 0, 0}},
    {"LabelMiejsce", {320, 16, 0, 0}},
    {"LabelUwaga", {320, 0, 0, 0}},
    {"LabelTranzyty", {8, 40, 0, 0}},
    {"LabelChwila", {80, 40, 0, 0}},
    {"LabelMiejsceTranzytu", {320, 40, 0, 0}},
    {"ButtonRokWstecz", {8, 64, 64, 25}},
    {"ButtonMiesiacWstecz", {76, 64, 72, 25}},
    {"ButtonDzienWstecz", {152, 64, 64, 25}},
    {"ButtonTeraz", {220, 64, 64, 25}},
    {"ButtonDzienNaprzod", {288, 64, 64, 25}},
    {"ButtonMiesiacNaprzod", {356, 64, 72, 25}},
    {"ButtonRokNaprzod", {432, 64, 64, 25}},
    {"EditChwila", {504, 64, 130, 25}},
    {"ButtonPokaz", {640, 64, 64, 25}},
    {"ComboMiejsce", {712, 64, 196, 25}},
    {"Bevel2", {10, 96, 0, 0}},           // as wide as the design surface, less a margin
    {"LabelSiatkaKolumny", {0, 0, 0, 0}}, // placed over the grid by UstawObrazy
    {"LabelSiatkaWiersze", {0, 0, 0, 0}},
    {"ShapeSiatki1", {0, 0, 0, 0}},
    {"ShapeSiatki2", {0, 0, 0, 0}},
    {"ImageWykresKolowy", {408, 104, 0, 0}},
    {"ImageTabelaAspektow", {8, 160, 0, 0}},
    {"ImageTabelaAspektowSuma", {340, 486, 0, 0}},
    {"ImageTabelaAspektowUrodz", {0, 0, 0, 0}}, // printed only
};
// Passed to DodajPrzyciski at the end of the constructor.
const okna::TPrzyciskiOknaWykresu Przyciski{{464, 612}, {640, 612}, {792, 686, 75, 25}};

// The image controls of slots 1..4: the wheel, the cross grid and the aspect
// count are shown, the natal grid only printed (as slots 5..12,
// ObrazyPorownDoDruku).
constexpr std::string_view ObrazySlotow[okna::PierwszySlotDoDruku - 1] = {
    "ImageWykresKolowy", "ImageTabelaAspektow", "ImageTabelaAspektowUrodz",
    "ImageTabelaAspektowSuma"};
// Przelicz inserts only these slots' drawings, and the constructor hides every other slot below
// PierwszySlotDoDruku; here that is only slot 3.
constexpr int SlotyWidoczne[] = {1, 2, 4};
constexpr int SlotSiatkiUrodz = 3; // offered for saving, though not shown

// One step button. Krok and Ile go to Krok(); when Ile is 0 the button calls Teraz instead, so its
// Krok value is never used.
struct TKrokPrzycisku {
  const char* Nazwa;
  const char* Tekst;
  prognozy::TKrokTranzytu Krok;
  int Ile; // 0: "Teraz"
};
// The order is kept: entry i becomes PrzyciskiKrokow[i], and backward steps come before "Teraz"
// and the forward ones.
const TKrokPrzycisku Kroki[7] = {
    {"ButtonRokWstecz", "− rok", prognozy::TKrokTranzytu::Rok, -1},
    {"ButtonMiesiacWstecz", "− miesiąc", prognozy::TKrokTranzytu::Miesiac, -1},
    {"ButtonDzienWstecz", "− dzień", prognozy::TKrokTranzytu::Dzien, -1},
    {"ButtonTeraz", "Teraz", prognozy::TKrokTranzytu::Dzien, 0},
    {"ButtonDzienNaprzod", "+ dzień", prognozy::TKrokTranzytu::Dzien, 1},
    {"ButtonMiesiacNaprzod", "+ miesiąc", prognozy::TKrokTranzytu::Miesiac, 1},
    {"ButtonRokNaprzod", "+ rok", prognozy::TKrokTranzytu::Rok, 1},
};

// Local time to minute precision, with the seconds dropped. This is the precision of the
// "dd.MM.yyyy HH:mm" field, so comparisons against it only see a change of minute.
QDateTime ChwilaQt(obliczenia::TDataCzas lokalnie) {
  const auto d = obliczenia::RozkodujDate(lokalnie);
  const auto c = obliczenia::RozkodujCzas(lokalnie);
  return QDateTime(QDate(d.Rok, d.Miesiac, d.Dzien), QTime(c.Godzina, c.Minuta));
}

} // namespace

// The base class gets the shared description and geometry; the extra argument is left empty ({})
// for this window.
TFormWykresTranzytowy::TFormWykresTranzytowy(const kartoteka::TMagazyn& magazyn,
                                             okna::TDrukWykresow druk,
                                             okna::TDialogiWykresu dialogi, QWidget* rodzic)
    : TOknoPrognozy(Opis, Geometria, magazyn, {}, std::move(druk), std::move(dialogi), rodzic) {
  using podstawa::Etykieta;
  QWidget* tlo = Tlo();
  LabelTranzyty = Etykieta(tlo, Geometria, "LabelTranzyty", true);
  LabelTranzyty->setText(QStringLiteral("Tranzyty:"));
  LabelTranzyty->adjustSize();
  LabelChwila = Etykieta(tlo, Geometria, "LabelChwila", true);
  LabelMiejsceTranzytu = Etykieta(tlo, Geometria, "LabelMiejsceTranzytu");
  for (std::size_t i = 0; i < std::size(Kroki); ++i) {
    const TKrokPrzycisku& k = Kroki[i];
    QPushButton* b = podstawa::Przycisk(tlo, Geometria, k.Nazwa, QString::fromUtf8(k.Tekst));
    PrzyciskiKrokow[i] = b;
    // k is captured by value, so each button keeps its own step after the loop's variable is gone.
    connect(b, &QPushButton::clicked, this, [this, k] {
      if (k.Ile == 0)
        Teraz();
      else
        Krok(k.Krok, k.Ile);
    });
  }
  EditChwila = podstawa::Utworz<QDateTimeEdit>(tlo, Geometria, "EditChwila");
  EditChwila->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
  // The field cannot go outside the ephemeris years.
  EditChwila->setDateRange(QDate(obliczenia::RokEfemerydyOd, 1, 1),
                           QDate(obliczenia::RokEfemerydyDo, 12, 31));
  ButtonPokaz = podstawa::Przycisk(tlo, Geometria, "ButtonPokaz", QString::fromUtf8("Pokaż"));
  connect(ButtonPokaz, &QPushButton::clicked, this, [this] { PokazChwile(); });
  // Enter and leaving the field show the moment typed, as "Pokaż" does.
  connect(EditChwila, &QDateTimeEdit::editingFinished, this, [this] {
    // Only a moment that differs from the one shown triggers a recompute, so leaving the field
    // unchanged does nothing. Przelicz writes the same value back into the field, and that keeps
    // the two in step.
    if (EditChwila->dateTime() != ChwilaQt(CzasLokalny(Dane_.Strefa, Moment_).Czas))
      PokazChwile();
  });
  ComboMiejsce = podstawa::Utworz<QComboBox>(tlo, Geometria, "ComboMiejsce");
  ComboMiejsce->setEditable(true);
  ComboMiejsce->setInsertPolicy(QComboBox::NoInsert);
  ComboMiejsce->setToolTip(QString::fromUtf8("Miejsce, nad którym liczone są tranzyty"));
  // Typed text matches a place anywhere in its name, not only at its start.
  ComboMiejsce->completer()->setFilterMode(Qt::MatchContains);
  ComboMiejsce->completer()->setCompletionMode(QCompleter::PopupCompletion);
  connect(ComboMiejsce, &QComboBox::activated, this, [this](int i) { WybierzMiejsce(i); });
  // Free text typed into the combo goes to MiejsceWpisane; a pick from the list goes to
  // WybierzMiejsce.
  connect(ComboMiejsce->lineEdit(), &QLineEdit::editingFinished, this,
          [this] { MiejsceWpisane(); });
  // Sized before any slot is drawn, so Rysunki_[n - 1] exists for the screen slots and the print
  // slots alike.
  Rysunki_.resize(Opis_.Rysunki.size());
  // Slots 1 to PierwszySlotDoDruku - 1 get controls named by ObrazySlotow[n - 1]. Those not in
  // SlotyWidoczne still exist, so they can be drawn for a file.
  for (int n = 1; n < okna::PierwszySlotDoDruku; ++n) {
    TObrazWykresu* o = DodajObraz(n, Geometria, ObrazySlotow[n - 1]);
    if (std::find(std::begin(SlotyWidoczne), std::end(SlotyWidoczne), n) == std::end(SlotyWidoczne))
      o->hide();
  }
  DodajObrazyDoDruku(okna::PierwszySlotDoDruku, okna::ObrazyPorownDoDruku);
  // Lowered in its siblings' stacking order.
  ObrazSlotu(1)->lower();
  ImageWykresKolowy = ObrazSlotu(1);
  ImageTabelaAspektow = ObrazSlotu(2);
  // Called after the slot images exist, because it places the grid labels and shapes over them.
  UstawObrazy();
  DodajPrzyciski(Przyciski);
  // Mouse movement over the wheel goes to ImageWykresKolowyMouseMove.
  Podpowiadaj(ImageWykresKolowy, &TFormWykresTranzytowy::ImageWykresKolowyMouseMove);
}

// Date, time and GMT offset of the moment in the zone's local time. ZnakCzasuZUrodzenia is
// appended only when the offset did not come from the zone's rules (ZReguly false).
QString TFormWykresTranzytowy::TekstChwili() const {
  const TCzasLokalny c = CzasLokalny(Dane_.Strefa, Moment_);
  return QStringLiteral("%1  %2  (GMT %3%4)")
      .arg(TekstDaty(c.Czas), TekstGodziny(c.Czas),
           QString::fromStdString(strefy::TekstPrzesuniecia(c.Przes)),
           c.ZReguly ? QString() : ZnakCzasuZUrodzenia);
}

// If the settings can't be read, the error is returned and Dane_ stays as it was. On success only
// the calculation settings are replaced before the recompute.
kosmotyp::TStatus TFormWykresTranzytowy::PrzeliczZUstawieniami() {
  auto ustawienia = kartoteka::CzytajUstawienia(Magazyn_);
  if (!ustawienia)
    return ustawienia.Blad();
  Dane_.Ustawienia = ustawienia->Ustawienia;
  return Przelicz();
}

// Chwila_ is built first because ObliczWykresTranzytowy takes it. On success the screen drawings
// are made in mode 0 and only the visible slots are inserted.
kosmotyp::TStatus TFormWykresTranzytowy::Przelicz() {
  Chwila_ = DaneChwiliMiejsca(Dane_.Strefa, Moment_, Dane_.Dlug, Dane_.Szer, Dane_.Miejsce);
  const auto w = prognozy::ObliczWykresTranzytowy(Dane_.Urodzenie, Chwila_, Dane_.Ustawienia);
  if (!w)
    return w.Blad();
  Wykres_ = *w;
  RysujWykresy(0);
  for (int n : SlotyWidoczne)
    WstawObraz(ObrazSlotu(n), Rysunki_[std::size_t(n - 1)]);
  LabelChwila->setText(TekstChwili());
  LabelChwila->setToolTip(
      CzasLokalny(Dane_.Strefa, Moment_).ZReguly ? QString() : ObjasnienieCzasuZUrodzenia());
  LabelChwila->adjustSize();
  // Setting the field to the moment shown lets the editingFinished check see no change.
  EditChwila->setDateTime(ChwilaQt(CzasLokalny(Dane_.Strefa, Moment_).Czas));
  // Over the grid: the natal points in the rows, the transiting planets in the columns.
  Role_ = {okna::RolaUrodzenia, QStringLiteral("tranzyt"),
           QString::fromStdString(Dane_.Urodzenie.Nazwa).trimmed(),
           QStringLiteral("Tranzyty ") + TekstChwili()};
  PodpiszSiatke(true);
  // Resetting the last hovered symbol makes the next hover over the wheel rebuild its tip for the
  // new chart.
  OstatniSymbol_ = 0;
  return {};
}

// The place list is filled first, and if that fails Dane_ and Moment_ are left untouched. The
// person header needs Wykres_.Wykres1, so it is set only after a successful Przelicz.
kosmotyp::TStatus TFormWykresTranzytowy::Przygotuj(const TDaneTranzytu& dane, double mjdUT) {
  if (auto s = WypelnijMiejsca(*ComboMiejsce, dane.Urodzenie); !s)
    return s;
  Dane_ = dane;
  Moment_ = mjdUT;
  if (auto s = Przelicz(); !s)
    return s;
  okna::UstawNaglowekOsoby(Osoba_, interpretacja::NaglowekOsoby(Dane_.Urodzenie, Wykres_.Wykres1));
  LabelMiejsceTranzytu->setText(QString::fromUtf8("nad: ") + interpretacja::TekstMiejsca(Chwila_));
  LabelMiejsceTranzytu->adjustSize();
  PoObliczeniu();
  return {};
}

// Item data 0 means the birth place. A failed lookup shows its error; an empty result returns
// silently and keeps the current place.
void TFormWykresTranzytowy::WybierzMiejsce(int indeks) {
  const int id = ComboMiejsce->itemData(indeks).toInt();
  const TDaneTranzytu poprzednie = Dane_;
  if (id == 0) {
    NadMiejscemUrodzenia(Dane_);
  } else {
    const auto m = kartoteka::ZnajdzMiejsce(Magazyn_, id);
    if (!m) {
      podstawa::PokazBlad(this, Dialogi_, m.Blad());
      return;
    }
    if (!*m)
      return;
    NadMiejscem(Dane_, **m, ComboMiejsce->itemText(indeks).toStdString());
  }
  // On failure the previous data is restored and recomputed, so the drawings, label and field show
  // the old place again before the error appears.
  if (const auto s = Przelicz(); !s) {
    Dane_ = poprzednie;
    (void)Przelicz();
    podstawa::PokazBlad(this, Dialogi_, s.Blad());
    return;
  }
  LabelMiejsceTranzytu->setText(QString::fromUtf8("nad: ") + interpretacja::TekstMiejsca(Chwila_));
  LabelMiejsceTranzytu->adjustSize();
}

// Nothing happens when the text still equals the selected item's text. Otherwise
// PozycjaMiejscaZTekstu resolves the text against all item texts, and a negative result means no
// match.
void TFormWykresTranzytowy::MiejsceWpisane() {
  const QString tekst = ComboMiejsce->currentText();
  const QString wybrane = ComboMiejsce->itemText(ComboMiejsce->currentIndex());
  if (tekst == wybrane)
    return;
  QStringList pozycje;
  for (int i = 0; i < ComboMiejsce->count(); ++i)
    pozycje << ComboMiejsce->itemText(i);
  const int indeks = PozycjaMiejscaZTekstu(pozycje, tekst);
  if (indeks >= 0) {
    ComboMiejsce->setCurrentIndex(indeks);
    WybierzMiejsce(indeks);
    return;
  }
  // The place stays what it was, and the field says so before the message does.
  ComboMiejsce->setEditText(wybrane);
  // Blank text only restores the field; any other unknown text also gets a message built from the
  // list of places.
  if (!tekst.trimmed().isEmpty())
    podstawa::PokazBlad(this, Dialogi_,
                        kosmotyp::Blad(kosmotyp::TRodzajBledu::BledneDane,
                                       TekstNieznanegoMiejsca(pozycje, tekst).toStdString(),
                                       "ComboMiejsce"));
}

// The injected clock, when set, takes the place of the system's MJD.
void TFormWykresTranzytowy::PokazWykres(const TDaneTranzytu& dane) {
  Otworz(Przygotuj(dane, ZegarTeraz ? ZegarTeraz() : MjdTeraz()));
}

// PrzesunMoment steps in the zone's local calendar. A failed recompute puts the previous moment
// back and redraws it before showing the error.
void TFormWykresTranzytowy::Krok(prognozy::TKrokTranzytu krok, int ile) {
  const double poprzedni = Moment_;
  Moment_ = PrzesunMoment(Dane_.Strefa, Moment_, krok, ile);
  if (const auto s = Przelicz(); !s) {
    Moment_ = poprzedni;
    (void)Przelicz();
    podstawa::PokazBlad(this, Dialogi_, s.Blad());
  }
}

// There is no rollback here: if Przelicz fails, Moment_ is already "now" and only the error is
// shown.
void TFormWykresTranzytowy::Teraz() {
  Moment_ = ZegarTeraz ? ZegarTeraz() : MjdTeraz();
  if (const auto s = Przelicz(); !s)
    podstawa::PokazBlad(this, Dialogi_, s.Blad());
}

// The typed local time is first turned into UT with the current offset (in minutes). Then the
// offset valid at that result is checked. For example, with the current offset 60 and a typed
// summer date whose offset is 120, the first MJD is local − 1 h, and the correction of (60 −
// 120)/1440 day moves it to local − 2 h.
void TFormWykresTranzytowy::PokazChwile() {
  const QDateTime t = EditChwila->dateTime();
  const TCzasLokalny obecny = CzasLokalny(Dane_.Strefa, Moment_);
  // The typed local time at the offset the rules give it.
  double mjd =
      obliczenia::ObliczMJD(t.date().day(), t.date().month(), t.date().year(),
                            t.time().hour() + t.time().minute() / 60.0 - obecny.Przes / 60.0);
  const std::int32_t przes = CzasLokalny(Dane_.Strefa, mjd).Przes;
  if (przes != obecny.Przes)
    mjd += (obecny.Przes - przes) / 1440.0;
  Moment_ = mjd;
  if (const auto s = Przelicz(); !s)
    podstawa::PokazBlad(this, Dialogi_, s.Blad());
}

// In mode 1 (print) all drawings come from RysunkiPorown, each sized to its slot. In both modes
// slots 1, 2 and 4 are then drawn again for the screen.
void TFormWykresTranzytowy::RysujWykresy(int tryb) {
  UstawPaleteTrybu(Stan_.Paleta, tryb);
  const auto& a = Wykres_.Wykres1;
  const auto& b = Wykres_.Wykres2;
  // The print holds all twelve drawings; the screen only the three it shows.
  if (tryb == 1) {
    const auto wszystkie = grafika::RysunkiPorown(Stan_, a, b, Wykres_.AspektyPorown);
    for (std::size_t i = 0; i < Rysunki_.size() && i < wszystkie.size(); ++i) {
      Rysunki_[i] = wszystkie[i];
      Rysunki_[i].Piksele = ObrazSlotu(int(i) + 1)->size();
    }
  }
  // Replaces a slot's whole entry: its title from the description, the picture, the canvas and the
  // slot's pixel size.
  const auto rysunek = [this](int n, QPicture obraz, QSize plotno) {
    Rysunki_[std::size_t(n - 1)] = {QString::fromLatin1(Opis_.Rysunki[std::size_t(n - 1)].Nazwa),
                                    std::move(obraz),
                                    plotno,
                                    ObrazSlotu(n)->size(),
                                    {}};
  };
  // The aspect grid and the sum are drawn on a canvas twice the control's size; the wheel is drawn
  // on its fixed RozmiarKola square.
  const QSize podwojny2 = ObrazSlotu(2)->size() * 2, podwojny4 = ObrazSlotu(4)->size() * 2;
  rysunek(1,
          grafika::RysujKoloPorown(Stan_, a, b, Wykres_.AspektyPorown, ProstokatySymboli_,
                                   ProstokatyKropek_),
          QSize(grafika::RozmiarKola, grafika::RozmiarKola));
  rysunek(2,
          grafika::RysujTabeleAspektowPorown(Stan_, Wykres_.AspektyPorown, podwojny2.width(),
                                             podwojny2.height(), Siatka_.UlamekKolumny,
                                             Siatka_.UlamekWiersza),
          podwojny2);
  rysunek(4,
          grafika::RysujSumeAspektow(Stan_.Paleta, Wykres_.AspektyPorown, podwojny4.width(),
                                     podwojny4.height()),
          podwojny4);
}

// The natal grid of slot 3 is drawn only when it is chosen. Its column and row fractions go to
// locals, so Siatka_, which the shown cross grid is drawn with, stays unchanged.
int TFormWykresTranzytowy::WybierzRysunek() {
  const int n = TOknoWykresu::WybierzRysunek();
  if (n == SlotSiatkiUrodz) {
    // The natal-aspect grid is not shown: drawn now, in the screen's colours,
    // for the file.
    UstawPaleteTrybu(Stan_.Paleta, 0);
    TObrazWykresu* obraz = ObrazSlotu(n);
    const QSize plotno = obraz->size() * 2;
    long double kolumna = 0, wiersz = 0;
    Rysunki_[std::size_t(n - 1)].Obraz = grafika::RysujTabeleAspektowUrodz(
        Stan_, Wykres_.Wykres1, Wykres_.Wykres2, plotno.width(), plotno.height(), kolumna, wiersz);
    Rysunki_[std::size_t(n - 1)].Plotno = plotno;
    WstawObraz(obraz, Rysunki_[std::size_t(n - 1)]);
  }
  return n;
}

// The person's name, "tranzyty" and the local date of the moment.
QString TFormWykresTranzytowy::NazwaPliku() const {
  const TCzasLokalny c = CzasLokalny(Dane_.Strefa, Moment_);
  return QStringLiteral("%1 tranzyty %2").arg(NazwaOsoby(), TekstDaty(c.Czas));
}

// Drawing n looks up title n - 1; QList::value gives an empty title when n is out of range.
QString TFormWykresTranzytowy::TytulRysunku(int n) const {
  return QString::fromUtf8("%1 – kosmotyp tranzytowy: %2, %3")
      .arg(grafika::TytulyRysunkow(Opis_.Rysunki, Opis_.RysunkiDoWyboru).value(n - 1), NazwaOsoby(),
           TekstChwili());
}

// Without a print function there is nothing to do, and success is returned.
kosmotyp::TStatus TFormWykresTranzytowy::DrukujRysunki() {
  if (!Druk_.DrukujWykresPorown)
    return {};
  return Druk_.DrukujWykresPorown(
      this,
      okna::NaglowkiDrukuPorown(
          okna::NaglowekZEtykiet(Osoba_),
          {QStringLiteral("Tranzyty"), TekstChwili(), LabelMiejsceTranzytu->text()}),
      RysunkiDoDruku());
}

// A failed reading of the interpretation is passed on. Otherwise the record gets the person,
// place, moment and the house and aspect texts.
kosmotyp::TWynik<okna::TInterpretacjaOkna> TFormWykresTranzytowy::InterpretacjaOkna() const {
  const auto i = InterpretacjaTranzytu(Magazyn_, Wykres_);
  if (!i)
    return i.Blad();
  wydruki::TDaneWydrukInterpret dane;
  dane.Nazwa = NazwaOsoby();
  dane.Miejsce = Osoba_.Miejsce->text();
  dane.DataCzas = QString::fromUtf8("Tranzyty: ") + TekstChwili();
  dane.OpisPlanet = i->Domy;
  dane.OpisAspektow = i->Aspekty;
  return okna::InterpretacjaZRekordu(
      std::move(dane), QString::fromUtf8("Tranzyty – %1, %2").arg(NazwaOsoby(), TekstChwili()),
      Druk_.DrukujInterpretacje);
}

// The hover tip uses the symbol and dot rectangles that the last wheel drawing filled, and
// OstatniSymbol_.
void TFormWykresTranzytowy::ImageWykresKolowyMouseMove(QPoint punkt) {
  ZastosujPodpowiedz(PodpowiedzKolaTranzytu(OstatniSymbol_, ProstokatyKropek_, ProstokatySymboli_,
                                            ObrazSlotu(1)->size(), punkt, &Magazyn_, Wykres_),
                     *ObrazSlotu(1));
}

// The grid's tip is worked out from Siatka_ and the shown grid's size.
okna::TPodpowiedz TFormWykresTranzytowy::PodpowiedzSiatki(QPoint punkt) {
  return PodpowiedzSiatkiTranzytu(Siatka_, ImageTabelaAspektow->size(), punkt, &Magazyn_, Wykres_);
}

} // namespace tranzyty

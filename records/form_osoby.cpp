/*
 * Builds the person lists on a shared grid of persons: the card index with export, and two chart
 * pickers that hand the chosen person, or an ordered pair, to a chart callback. TListaOsob
 * supplies Enter handling in the grid and a fresh read of a person from the store. TListaWykresu
 * adds the menu, the instruction, the computing and cancel buttons and their layout, and each
 * computing route calls the virtual ObliczKosmotyp. A chart is handed on only after every chosen
 * person has been reread and the dialog accepted, with their ids recorded in IdObliczanych_ before
 * the callback runs.
 */
#include "form_osoby.h"

#include "dane_urodz.h"
#include "eksport_okna.h"
#include "form_osoba.h"
#include "okna_wynik.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kartoteka {

namespace {

// True only for a key press of Return or of the keypad's Enter; key releases and other keys return
// false.
bool CzyEnter(QEvent* zdarzenie) {
  if (zdarzenie->type() != QEvent::KeyPress)
    return false;
  const int k = static_cast<QKeyEvent*>(zdarzenie)->key();
  return k == Qt::Key_Return || k == Qt::Key_Enter;
}

} // namespace

TListaOsob::TListaOsob(TMagazyn& magazyn, TFormOsoba& edytor, QWidget* rodzic)
    : TOknoListy(magazyn, edytor, new TModelOsob(magazyn), Szerokosci(KolumnyOsob()), rodzic) {
  ModelOsob = static_cast<TModelOsob*>(&Panel->Model());
  Panel->Siatka->installEventFilter(this);
}

// There are three outcomes. A failed read shows the store's error. A read that finds no row says
// the person was deleted and reloads the list so the stale row goes. Otherwise the row comes back
// as it is now in the store, which may differ from what the grid shows.
std::optional<TWierszOsoby> TListaOsob::OsobaWBazie(std::int32_t idOsoby) {
  auto w = ZnajdzWierszOsoby(Magazyn, idOsoby);
  if (!Udane(w)) {
    Komunikaty.Pokaz(this, TekstBledu(w));
    return std::nullopt;
  }
  if (!Wartosc(w)) {
    Komunikaty.Pokaz(this, "Tej osoby nie ma już w kartotece: została usunięta.");
    Odswiez();
    return std::nullopt;
  }
  return *Wartosc(w);
}

bool TListaOsob::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  // Enter is consumed even in the card index, where ObliczKosmotyp keeps the empty base body and
  // so does nothing; all other events go to the base filter.
  if (obiekt == Panel->Siatka && CzyEnter(zdarzenie)) {
    ObliczKosmotyp();
    return true;
  }
  return TOknoListy::eventFilter(obiekt, zdarzenie);
}

std::optional<TWierszOsoby> TListaOsob::Biezaca() const {
  // The grid's index is mapped to a model row first; a negative row, as when nothing is current,
  // gives no person.
  const int wiersz = Panel->WierszModelu(Panel->Siatka->currentIndex());
  return wiersz < 0 ? std::nullopt : ModelOsob->Osoba(wiersz);
}

TFormOsoby::TFormOsoby(TMagazyn& magazyn, TFormOsoba& edytor, QWidget* rodzic)
    : TListaOsob(magazyn, edytor, rodzic) {
  setObjectName("FormOsoby");
  UstawOknoListy(*this, "Osoby");
  Panel->Siatka->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ButtonEksport = Przycisk("ButtonEksport", "&Eksport…");
  connect(ButtonEksport, &QPushButton::clicked, this, &TFormOsoby::Eksportuj);
  UlozProsto({693, 470}, ButtonEksport);
}

std::vector<std::int32_t> TFormOsoby::OsobyDoEksportu() const {
  std::vector<std::int32_t> id = Panel->ZaznaczoneId();
  // One selected row counts as none, so a lone current row still exports everything: selecting 1
  // person gives {}, selecting 3 gives those 3 ids.
  return id.size() > 1 ? id : std::vector<std::int32_t>{};
}

void TFormOsoby::Eksportuj() {
  EksportujKartoteke(this, DialogiEksportu, Magazyn, OsobyDoEksportu());
}

TListaWykresu::TListaWykresu(TMagazyn& magazyn, TFormOsoba& edytor, const QString& instrukcja,
                             const char* nazwaOblicz, const QString& tekstOblicz, QWidget* rodzic)
    : TListaOsob(magazyn, edytor, rodzic) {
  MainMenu = MenuEdycji("&Osoby", MenuOsoby);
  // Both the action and the button call through a lambda, so the override of the virtual
  // ObliczKosmotyp runs at click time rather than the empty base body.
  ActionOblicz = MainMenu->addAction("Oblicz &kosmotyp", this, [this] { ObliczKosmotyp(); });
  LabelInstrukcja = new QLabel(instrukcja, this);
  LabelInstrukcja->setObjectName("LabelInstrukcja");
  ButtonOblicz = Przycisk(nazwaOblicz, tekstOblicz);
  ButtonOblicz->setDefault(true);
  ButtonAnuluj = Przycisk("ButtonAnuluj", "Anuluj");
  connect(ButtonOblicz, &QPushButton::clicked, this, [this] { ObliczKosmotyp(); });
  connect(ButtonAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

QVBoxLayout* TListaWykresu::Uloz(int wPrawymMarginesie) {
  auto* uklad = new QVBoxLayout(this);
  uklad->setMenuBar(MainMenu);
  const QMargins m = uklad->contentsMargins();
  // The outer right margin shrinks by wPrawymMarginesie and the instruction and button rows take
  // it back as their own right margin, so only the grid gets wider: with a right margin of 11 and
  // 2 passed, those rows still end 11 from the edge and the grid ends 9 from it.
  uklad->setContentsMargins(m.left(), m.top(), m.right() - wPrawymMarginesie, m.bottom());
  const QMargins boki(0, 0, wPrawymMarginesie, 0);
  auto* instrukcja = new QHBoxLayout;
  instrukcja->setContentsMargins(boki);
  instrukcja->addWidget(LabelInstrukcja);
  uklad->addLayout(instrukcja);
  // The grid centred when the window is wider than the grid may be.
  auto* siatka = new QHBoxLayout;
  siatka->addStretch(0);
  siatka->addWidget(Panel, 1);
  siatka->addStretch(0);
  uklad->addLayout(siatka, 1);
  QHBoxLayout* przyciski = RzadPrzyciskow({ButtonOblicz, ButtonAnuluj});
  przyciski->setContentsMargins(boki);
  uklad->addLayout(przyciski);
  return uklad;
}

void TListaWykresu::UstawObliczane(const QString& co) {
  LabelInstrukcja->setText(
      QStringLiteral("Wybierz osobę, dla której chcesz obliczyć %1 i kliknij przycisk 'OK' lub z "
                     "górnego menu \nwybierz opcję 'Oblicz %1' lub naciśnij Enter.")
          .arg(co));
  // The & puts the menu mnemonic on the first letter of co.
  ActionOblicz->setText(QStringLiteral("Oblicz &") + co);
}

TFormOsobyUrodz::TFormOsobyUrodz(TMagazyn& magazyn, TFormOsoba& edytor, QWidget* rodzic)
    : TListaWykresu(magazyn, edytor, {}, "ButtonOK", "OK", rodzic) {
  UstawObliczane(QStringLiteral("kosmotyp"));
  setObjectName("FormOsobyUrodz");
  UstawOknoListy(*this, "Kosmotyp urodzeniowy");
  ButtonOK = ButtonOblicz;
  // The grid is 700×400 on a large screen however large the window is made,
  // reaching into the window's right margin; on a small screen it takes the
  // loss.
  Panel->setMaximumSize(700, 400 + Panel->EditFiltr->sizeHint().height() + 4);
  // The trailing stretch takes the height that the capped panel leaves unused.
  Uloz(2)->addStretch(0);
  setMaximumSize(1720, 1540);
  UstawProjekt({720, 540});
}

void TFormOsobyUrodz::ObliczKosmotyp() {
  // An empty list has no one to compute a chart for.
  const auto id = Panel->Biezacy();
  if (!id)
    return;
  const auto osoba = OsobaWBazie(*id);
  if (!osoba)
    return;
  // The dialog is accepted only after the person was reread; IdObliczanych_ already holds the id
  // when PokazWykres runs, and with no PokazWykres wired the list just closes.
  accept();
  IdObliczanych_ = {*id};
  if (PokazWykres)
    PokazWykres(WypelnijDaneUrodz(*osoba));
}

void TFormOsobyUrodz::showEvent(QShowEvent* zdarzenie) {
  TListaOsob::showEvent(zdarzenie);
  if (DodajPrzyOtwarciu) {
    DodajPrzyOtwarciu = false;
    // A zero timer defers Add to the event loop, after the list is on screen; the flag is cleared
    // first so later showings do not add again.
    QTimer::singleShot(0, this, &TOknoListy::Dodaj);
  }
}

TFormOsobyPorown::TFormOsobyPorown(TMagazyn& magazyn, TFormOsoba& edytor, QWidget* rodzic)
    : TListaWykresu(
          magazyn, edytor,
          "Aby wykonać kosmotyp porównawczy, należy zaznaczyć na liście dwie osoby.\n"
          "Pozycję na liście zaznacza się przez kliknięcie myszą, trzymając jednocześnie "
          "wciśnięty klawisz Ctrl.\n"
          "Następnie należy kliknąć przycisk 'Kosmotyp porównawczy' lub z górnego menu wybrać "
          "opcję 'Oblicz kosmotyp' lub nacisnąć Enter.\n\n"
          "Kosmotyp pierwszej wybranej osoby będzie znajdował się \"w środku\" wykresu.",
          "ButtonPorownawczy", "Kosmotyp &porównawczy", rodzic) {
  setObjectName("FormOsobyPorown");
  UstawOknoListy(*this, "Kosmotyp porównawczy");
  ButtonPorownawczy = ButtonOblicz;
  LabelInstrukcja->setWordWrap(true);
  ButtonPorownawczy->setMinimumWidth(
      ButtonPorownawczy->fontMetrics().horizontalAdvance(ButtonPorownawczy->text()) + 24);
  Panel->Siatka->setSelectionMode(QAbstractItemView::ExtendedSelection);
  connect(Panel->Siatka->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TFormOsobyPorown::ZmienionoZaznaczenie);
  Uloz();
  setMaximumSize(720, 540);
  UstawProjekt({720, 540});
}

void TFormOsobyPorown::showEvent(QShowEvent* zdarzenie) {
  TListaOsob::showEvent(zdarzenie);
  // Each showing starts with no pair chosen and no rows selected.
  Wybor = {};
  Panel->Siatka->clearSelection();
}

// Mouse and keyboard alike (clicks, Shift+arrows, Ctrl+Space): the order in
// which the rows became selected decides who is drawn inside.
void TFormOsobyPorown::ZmienionoZaznaczenie() {
  // clearSelection below emits selectionChanged again; this guard keeps that signal from being
  // counted as the user's choice.
  if (Czyszczenie)
    return;
  // When the pair bookkeeping returns true, the whole selection is dropped and the user is asked
  // to select two persons.
  if (PoZmianieZaznaczenia(Wybor, Panel->ZaznaczoneId(), Panel->Biezacy())) {
    Czyszczenie = true;
    Panel->Siatka->clearSelection();
    Czyszczenie = false;
    Komunikaty.Pokaz(this, "Należy zaznaczyć na liście dwie osoby.");
  }
}

void TFormOsobyPorown::ObliczKosmotyp() {
  // A list read again meanwhile lost its selection without a signal.
  PoZmianieZaznaczenia(Wybor, Panel->ZaznaczoneId(), Panel->Biezacy());
  // first is the person drawn inside the chart, second the other one.
  const auto para = ParaOsob(Wybor);
  if (!para) {
    Komunikaty.Pokaz(this,
                     "Aby wykonać kosmotyp porównawczy, należy zaznaczyć na liście dwie "
                     "osoby. Pozycję na liście zaznacza się przez kliknięcie myszą, trzymając "
                     "jednocześnie wciśnięty klawisz Ctrl.");
    return;
  }
  // Both persons are reread before accepting, so one deleted meanwhile stops the computation with
  // the dialog still open.
  const auto osoba1 = OsobaWBazie(para->first);
  if (!osoba1)
    return;
  const auto osoba2 = OsobaWBazie(para->second);
  if (!osoba2)
    return;
  accept();
  IdObliczanych_ = {para->first, para->second};
  if (PokazWykresPorown)
    PokazWykresPorown(WypelnijDaneUrodz(*osoba1), WypelnijDaneUrodz(*osoba2));
}

} // namespace kartoteka

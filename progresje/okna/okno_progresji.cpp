/*
 * Builds the progressions window on top of TOknoZadania. The constructor places the date, motion,
 * axes, ages and orb controls by name from Geometria, adds the wheel and grid images and the list,
 * and sends every control change to ZmianaWyboru. Przygotuj computes a request with its texts and,
 * only on success, stores the request, the result, the list model and the point texts before
 * showing them. UstawKontrolki and ZadanieZKontrolek move values between the stored request and
 * the controls in both directions. The drawing, printing, reading and hover methods all read the
 * stored Progresje_ and Zadanie_.
 */
#include "okno_progresji.h"

#include "bledy_okien.h"
#include "czas.h"
#include "czytanie_progresji.h"
#include "kontrolki.h"
#include "listy_z_rysunkow.h"
#include "obraz_wykresu.h"
#include "plik_interpretacji.h"
#include "progresje_z_opisami.h"
#include "trafienia.h"
#include "zakres_dokladnosci.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTableView>

#include <memory>

namespace progresje {
namespace {

const okna::TOpisOknaWykresu Opis{QStringLiteral("FormProgresje"),
                                  QStringLiteral("Progresje"),
                                  {600, 420},
                                  {1300, 950},
                                  {1000, 730},
                                  {1300, 950},
                                  QStringLiteral("Pliki BMP (*.bmp)"),
                                  QStringLiteral("progresje"),
                                  grafika::TablicaRysunkowProgresji(),
                                  2, // of the comparison window's choice: the wheel, the grid
                                  &okna::TDrukWykresow::WybierzWykresPorown};

// The positions are keyed by object name, and Etykieta, Utworz and DodajObraz are given the same
// strings; a renamed control needs its entry renamed here too. The labels carry zero width and
// height.
constexpr podstawa::TMiejsce Geometria[] = {
    {"LabelNaDzien", {18, 74, 0, 0}},
    {"DateEditNaDzien", {80, 70, 96, 22}},
    {"LabelRuch", {190, 74, 0, 0}},
    {"ComboBoxRuch", {230, 70, 200, 22}},
    {"LabelWiek", {446, 74, 0, 0}},
    {"SpinEditWiekOd", {520, 70, 50, 22}},
    {"SpinEditWiekDo", {576, 70, 50, 22}},
    {"LabelOrb", {642, 74, 0, 0}},
    {"SpinEditOrb", {712, 70, 60, 22}},
    {"LabelOsie", {786, 74, 0, 0}},
    {"ComboBoxOsie", {820, 70, 170, 22}},
    {"LabelOpisOsi", {18, 93, 0, 0}}, // under the controls, over the wheel
    {"ImageWykresKolowy", {8, 108, 0, 0}},
    // The grid under its labels (see TOknoPrognozy), the list below it.
    {"ImageTabelaAspektow", {460, 156, 0, 0}},
    {"LabelLista", {460, 394, 0, 0}},
    {"TableViewLista", {460, 412, 530, 272}},
};
const okna::TPrzyciskiOknaWykresu Przyciski{{8, 560}, {182, 560}, {915, 694, 75, 25}};

constexpr int KsiezycOsobyB = 14; // person 2's Moon in the comparison wheel's numbering

} // namespace

TFormProgresje::TFormProgresje(const kartoteka::TMagazyn& magazyn,
                               interpretacja::TZrodloOpisow opisy, okna::TDrukWykresow druk,
                               okna::TDialogiWykresu dialogi, QWidget* rodzic)
    : TOknoZadania(Opis, magazyn, std::move(opisy), std::move(druk), std::move(dialogi), rodzic) {
  using podstawa::Etykieta;
  using podstawa::Utworz;
  QWidget* tlo = Tlo();
  using podstawa::Podpisz;
  LabelNaDzien = Etykieta(tlo, Geometria, "LabelNaDzien");
  DateEditNaDzien = Utworz<QDateEdit>(tlo, Geometria, "DateEditNaDzien");
  DateEditNaDzien->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  // The date edit is limited to the ephemeris years, in line with ObliczProgresje's bound at
  // RokEfemerydyDo.
  DateEditNaDzien->setDateRange(QDate(obliczenia::RokEfemerydyOd, 1, 1),
                                QDate(obliczenia::RokEfemerydyDo, 12, 31));
  Podpisz(*LabelNaDzien, QStringLiteral("Na &dzień:"), DateEditNaDzien);
  LabelRuch = Etykieta(tlo, Geometria, "LabelRuch");
  ComboBoxRuch = Utworz<QComboBox>(tlo, Geometria, "ComboBoxRuch");
  // The item order matters: UstawKontrolki and ZadanieZKontrolek map index 0 to a progression and
  // index 1 to a direction.
  ComboBoxRuch->addItems(
      {QStringLiteral("progresje wtórne"), QStringLiteral("dyrekcje łukiem słonecznym")});
  Podpisz(*LabelRuch, QStringLiteral("&Ruch:"), ComboBoxRuch);
  LabelOsie = Etykieta(tlo, Geometria, "LabelOsie");
  ComboBoxOsie = Utworz<QComboBox>(tlo, Geometria, "ComboBoxOsie");
  // Each axes item carries its enum value as data. UstawKontrolki finds it with findData and
  // ZadanieZKontrolek casts it back, so the display order is independent of the enum.
  for (prognozy::TOsieProgresji o :
       {prognozy::TOsieProgresji::LukSloneczny, prognozy::TOsieProgresji::Naibod,
        prognozy::TOsieProgresji::Rektascensja})
    ComboBoxOsie->addItem(QString::fromUtf8(prognozy::NazwaOsi(o).data(),
                                            static_cast<qsizetype>(prognozy::NazwaOsi(o).size())),
                          static_cast<int>(o));
  Podpisz(*LabelOsie, QStringLiteral("Os&ie:"), ComboBoxOsie);
  LabelOpisOsi = Etykieta(tlo, Geometria, "LabelOpisOsi");
  LabelWiek = Etykieta(tlo, Geometria, "LabelWiek");
  SpinEditWiekOd = Utworz<QSpinBox>(tlo, Geometria, "SpinEditWiekOd");
  SpinEditWiekDo = Utworz<QSpinBox>(tlo, Geometria, "SpinEditWiekDo");
  // Both ends allow 0..120, the range ObliczProgresje accepts; a start not below the end is left
  // for its check to reject.
  for (QSpinBox* s : {SpinEditWiekOd, SpinEditWiekDo})
    s->setRange(0, 120);
  Podpisz(*LabelWiek, QStringLiteral("&Lata życia:"), SpinEditWiekOd);
  LabelOrb = Etykieta(tlo, Geometria, "LabelOrb");
  SpinEditOrb = Utworz<QDoubleSpinBox>(tlo, Geometria, "SpinEditOrb");
  SpinEditOrb->setRange(0.1, 3.0);
  SpinEditOrb->setSingleStep(0.5);
  SpinEditOrb->setDecimals(1);
  SpinEditOrb->setSuffix(QStringLiteral("°"));
  Podpisz(*LabelOrb, QStringLiteral("&Orb:"), SpinEditOrb);
  ImageWykresKolowy = DodajObraz(1, Geometria, "ImageWykresKolowy");
  ImageTabelaAspektow = DodajObraz(2, Geometria, "ImageTabelaAspektow");
  UstawObrazy();
  LabelLista = Etykieta(tlo, Geometria, "LabelLista", true);
  TableViewLista = Utworz<QTableView>(tlo, Geometria, "TableViewLista");
  // The window is the model's parent under Qt ownership, so Model_ lives as long as the window.
  Model_ = new TModelProgresji(this);
  TableViewLista->setModel(Model_);
  TableViewLista->setSelectionBehavior(QAbstractItemView::SelectRows);
  TableViewLista->setSelectionMode(QAbstractItemView::SingleSelection);
  TableViewLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TableViewLista->verticalHeader()->hide();
  TableViewLista->verticalHeader()->setDefaultSectionSize(18);
  TableViewLista->horizontalHeader()->setStretchLastSection(true);
  Podpisz(*LabelLista, QStringLiteral("Dokładne aspekty i wejścia progresywnego Księżyca:"),
          TableViewLista);

  connect(DateEditNaDzien, &QDateEdit::dateChanged, this, &TFormProgresje::ZmianaWyboru);
  connect(ComboBoxRuch, &QComboBox::currentIndexChanged, this, &TFormProgresje::ZmianaWyboru);
  connect(ComboBoxOsie, &QComboBox::currentIndexChanged, this, &TFormProgresje::ZmianaWyboru);
  connect(SpinEditWiekOd, &QSpinBox::valueChanged, this, &TFormProgresje::ZmianaWyboru);
  connect(SpinEditWiekDo, &QSpinBox::valueChanged, this, &TFormProgresje::ZmianaWyboru);
  connect(SpinEditOrb, &QDoubleSpinBox::valueChanged, this, &TFormProgresje::ZmianaWyboru);

  DodajPrzyciski(Przyciski);
  Podpowiadaj(ImageWykresKolowy, &TFormProgresje::ImageWykresKolowyMouseMove);
}

kosmotyp::TStatus TFormProgresje::Przygotuj(const TZadanieProgresji& zadanie) {
  auto p = ProgresjeZOpisami(zadanie, Magazyn_);
  // On failure this returns before any member changes, leaving the previous request, result, list
  // and texts in place.
  if (!p)
    return p.Blad();
  Zadanie_ = zadanie;
  Progresje_ = std::move(p->Progresje);
  // Ustaw takes its vectors by value: the rows are copied from Progresje_, which keeps its own,
  // and the row texts are moved in.
  Model_->Ustaw(Progresje_.Wiersze, std::move(p->OpisyListy));
  TableViewLista->resizeColumnsToContents();
  // The view may not be laid out yet; showEvent scrolls again once it is.
  PrzewinListe();
  OpisyPunktow_ = std::move(p->Opisy);
  PokazObliczone(Progresje_.Naglowek, Progresje_.Uwaga, true);
  return {};
}

// Age in tropical years at the chosen day's noon, counted from the birth MJD; e.g. NaDzien exactly
// ten times RokZwrotnikowy days after birth gives 10.0.
double TFormProgresje::Wiek() const {
  return (Zadanie_.NaDzien - prognozy::MjdUrodzenia(Zadanie_.Osoba)) / prognozy::RokZwrotnikowy;
}

// Skipped on an empty list, where WierszWieku would return -1. Otherwise the first row at or after
// the chosen age is brought to the top.
void TFormProgresje::PrzewinListe() {
  if (Model_->rowCount() > 0)
    TableViewLista->scrollTo(Model_->index(Model_->WierszWieku(Wiek()), 0),
                             QAbstractItemView::PositionAtTop);
}

void TFormProgresje::showEvent(QShowEvent* e) {
  TOknoWykresu::showEvent(e);
  // Laid out only now: the list can scroll to its row.
  PrzewinListe();
}

void TFormProgresje::UstawKontrolki() {
  BezZmian([this] {
    // NaDzien is local noon in UT, so adding the offset back returns the local date. E.g. przesGMT
    // 600 puts NaDzien at 02:00 UT, and adding 600/1440 of a day gives noon of the same local day.
    const obliczenia::TDataUT d =
        obliczenia::DataZMJD(Zadanie_.NaDzien + Zadanie_.Osoba.PrzesGMT / 1440.0);
    DateEditNaDzien->setDate(QDate(d.Rok, d.Miesiac, d.Dzien));
    ComboBoxRuch->setCurrentIndex(Zadanie_.Rodzaj == prognozy::TRodzajRuchu::Progresja ? 0 : 1);
    ComboBoxOsie->setCurrentIndex(ComboBoxOsie->findData(static_cast<int>(Zadanie_.Osie)));
    // A direction moves the angles with every point by the solar arc.
    ComboBoxOsie->setEnabled(Zadanie_.Rodzaj == prognozy::TRodzajRuchu::Progresja);
    LabelOpisOsi->setText(OpisOsiProgresji(Zadanie_.Rodzaj, Zadanie_.Osie));
    // The label's geometry has zero size and its text changes with the method, so it is resized to
    // fit after each change.
    LabelOpisOsi->adjustSize();
    // The stored ages may be fractional; the spin boxes show them truncated to whole years.
    SpinEditWiekOd->setValue(static_cast<int>(Zadanie_.WiekOd));
    SpinEditWiekDo->setValue(static_cast<int>(Zadanie_.WiekDo));
    SpinEditOrb->setValue(Zadanie_.Orb);
  });
}

// The offset is read from z.Osoba, so z must already hold the person. The date becomes local noon,
// as in ZadanieNaDzien.
bool TFormProgresje::ZadanieZKontrolek(TZadanieProgresji& z) const {
  const QDate d = DateEditNaDzien->date();
  z.NaDzien = PoludnieDnia({d.year(), d.month(), d.day()}, z.Osoba.PrzesGMT);
  z.Rodzaj = ComboBoxRuch->currentIndex() == 0 ? prognozy::TRodzajRuchu::Progresja
                                               : prognozy::TRodzajRuchu::Dyrekcja;
  z.Osie = static_cast<prognozy::TOsieProgresji>(ComboBoxOsie->currentData().toInt());
  z.WiekOd = SpinEditWiekOd->value();
  z.WiekDo = SpinEditWiekDo->value();
  z.Orb = SpinEditOrb->value();
  return true;
}

void TFormProgresje::RysujWykresy(int tryb) {
  const bool progresja = Zadanie_.Rodzaj == prognozy::TRodzajRuchu::Progresja;
  // The request's local date, as the date edit shows it, formatted dd.mm.yyyy for the caption.
  const obliczenia::TDataUT d =
      obliczenia::DataZMJD(Zadanie_.NaDzien + Zadanie_.Osoba.PrzesGMT / 1440.0);
  const QString naDzien = QString::asprintf(" na %.2d.%.2d.%.4d", d.Dzien, d.Miesiac, d.Rok);
  // The palette is set in StanPorown_ before drawing, because the drawing is given StanPorown_.
  UstawPaleteTrybu(StanPorown_.Paleta, tryb);
  grafika::TRysunkiWykresuProgresji w =
      grafika::RysujWykresProgresji(StanPorown_, Progresje_.Wykres.Porown);
  Rysunki_ = std::move(w.Rysunki);
  PoRysowaniuPorown(
      Progresje_.Wykres.Porown, w.Porown,
      {QStringLiteral("urodzenie"),
       progresja ? QStringLiteral("progresja") : QStringLiteral("dyrekcja"),
       QString::fromStdString(Zadanie_.Osoba.Nazwa).trimmed(),
       (progresja ? QStringLiteral("progresje wtórne") : QStringLiteral("dyrekcje")) + naDzien});
}

kosmotyp::TStatus TFormProgresje::DrukujRysunki() {
  const interpretacja::TNaglowekOsoby urodz =
      interpretacja::NaglowekOsoby(Zadanie_.Osoba, Progresje_.Wykres.Porown.Wykres1);
  const QString rodzaj = Zadanie_.Rodzaj == prognozy::TRodzajRuchu::Progresja
                             ? QStringLiteral("wykres progresywny")
                             : QStringLiteral("dyrekcje łukiem słonecznym");
  // The person's name heads the natal chart's captions already: beside the
  // date and the kind it would push the kind past the header's cut.
  wykres::TDaneKosmotypuUrodz bezNazwy = Zadanie_.Osoba;
  bezNazwy.Nazwa.clear();
  // The moving chart's header is built from three parts: the title from the date with the kind in
  // brackets, the date line of the moving chart's data, and the place as the window's person field
  // currently shows it.
  const interpretacja::TNaglowekOsoby ruch{
      .Nazwa =
          TytulProgresji(bezNazwy, Zadanie_.NaDzien, Zadanie_.Osoba.PrzesGMT) + " (" + rodzaj + ")",
      .DataCzas = interpretacja::NaglowekOsoby(Progresje_.Wykres.DaneRuchu,
                                               Progresje_.Wykres.Porown.Wykres2)
                      .DataCzas,
      .Miejsce = Osoba_.Miejsce->text()};
  return DrukujPorown(urodz, ruch);
}

kosmotyp::TWynik<okna::TInterpretacjaOkna> TFormProgresje::InterpretacjaOkna() const {
  // The reading comes from the last successful result. Nazwa is copied into tytul before d is
  // moved away.
  wydruki::TDaneWydrukInterpret d = CzytanieProgresji(Progresje_, OpisyPunktow_);
  const QString tytul = d.Nazwa;
  return okna::InterpretacjaZRekordu(std::move(d), tytul, Druk_.DrukujListeProgresji);
}

QString TFormProgresje::DopisekKomorki(int punkt1, int punkt2, int rodzaj) const {
  // punkt2 is passed as the moving point and punkt1 as the natal one. An empty string comes back
  // when the list's span holds no such exact aspect.
  const auto i = NajblizszeDokladne(Progresje_, Zadanie_.Rodzaj, punkt2, punkt1, rodzaj, Wiek());
  if (!i)
    return {};
  const TWierszProgresji& w = Progresje_.Wiersze[*i];
  // Past or future is judged against the chosen date's age; e.g. an event exact at 29.5 with
  // Wiek() 30 reads "był".
  return QStringLiteral("aspekt %1 dokładny %2 (wiek %3)")
      .arg(Progresje_.Zdarzenia[*i].Wiek < Wiek() ? QStringLiteral("był")
                                                  : QStringLiteral("będzie"),
           w.Data, w.Wiek);
}

// For point KsiezycOsobyB the lambda returns the progressed Moon's text from OpisPunktow_; for
// every other point it returns an empty string.
void TFormProgresje::ImageWykresKolowyMouseMove(QPoint punkt) {
  // The progressed Moon's glyph has texts of its own.
  ZastosujPodpowiedz(
      okna::PodpowiedzKolaPrognozy(
          OstatniSymbol_, TrafieniaPorown_.Kropki, TrafieniaPorown_.Symbole,
          ImageWykresKolowy->size(), punkt, Progresje_.Wykres.Porown, Role_, Opisy_,
          [this](int p) { return p == KsiezycOsobyB ? OpisyPunktow_.Ksiezyc : QString(); }),
      *ImageWykresKolowy);
}

} // namespace progresje

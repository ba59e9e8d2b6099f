/*
 * Window of the transit calendar. Pokaz prepares the person line, the filter's points and a
 * one-year period, and starts a search. Szukaj checks the period and starts the background search,
 * with progress and an abort button. When it finishes, PoWyszukaniu fills the table model, and
 * Filtruj applies the filters and redraws the timeline. Od_ and Do_ hold the searched span in MJD,
 * and Widok_ holds the part of it the timeline shows; zooming and panning stay inside that span.
 * Printing and PDF output build a TWydrukKalendarza from the visible rows.
 */
#include "okno_kalendarza.h"

#include "bledy_okien.h"
#include "chwila_tranzytu.h"
#include "czas.h"
#include "efemeryda_silnika.h"
#include "okna_samodzielne.h"
#include "polozenie.h"
#include "przyciski.h"
#include "szukanie_tranzytow.h"
#include "ustawienia.h"
#include "wyglad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tranzyty {

namespace {

// The window's sizes (pixels): the design it opens at and the smallest.
constexpr QSize RozmiarOtwarcia{980, 680};
constexpr QSize NajmniejszyRozmiar{720, 480};
// The list's starting share of the splitter; the timeline gets the rest of the opening height, 680
// − 260 = 420.
constexpr int WysokoscListy = 260;
// Zooming in multiplies the scale by 1.5; zooming out divides it by 1.5.
constexpr double KrokPowiekszenia = 1.5;
constexpr double KrokPrzesuniecia = 0.25; // of the view's length

obliczenia::TDataKalendarzowa Data(const QDate& d) {
  return {d.year(), d.month(), d.day()};
}

// The time of day is dropped; only the calendar date is kept.
QDate DataQt(double mjd) {
  const auto d = obliczenia::DataZMJD(mjd);
  return QDate(d.Rok, d.Miesiac, d.Dzien);
}

// Each column as wide as its widest text: the cells' as the view measures
// them, the header's caption with the margin a cell's text has on either
// side (or the header's own, if larger).
void DopasujKolumny(QTableView& lista) {
  // Cells are fitted first; the loop then widens any column whose caption is wider than its cells.
  lista.resizeColumnsToContents();
  QHeaderView& naglowek = *lista.horizontalHeader();
  const QStyle& styl = *naglowek.style();
  // The margin is the larger of the header's own margin and the cell's focus margin plus one.
  const int margines =
      std::max(styl.pixelMetric(QStyle::PM_HeaderMargin, nullptr, &naglowek),
               styl.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &lista) + 1);
  for (int k = 0; k < lista.model()->columnCount(); ++k) {
    const QString tekst = lista.model()->headerData(k, Qt::Horizontal).toString();
    const int potrzeba = naglowek.fontMetrics().horizontalAdvance(tekst) + 2 * margines;
    if (naglowek.sectionSize(k) < potrzeba)
      naglowek.resizeSection(k, potrzeba);
  }
}

} // namespace

TPoleOsi::TPoleOsi(QWidget* rodzic) : QWidget(rodzic) {
  setObjectName(QStringLiteral("Os"));
  setMouseTracking(true);
}

// The picture is drawn once per layout and only painted in paintEvent. The fixed size lets the
// scroll area scroll it vertically. The 40-pixel floor keeps an empty timeline visible as a strip.
void TPoleOsi::Ustaw(TUkladOsi uklad) {
  Uklad_ = std::move(uklad);
  Obraz_ = RysujOs(Uklad_);
  setFixedSize(Uklad_.Szerokosc, std::max(Uklad_.Wysokosc, 40));
  update();
}

// No bar under the point, or no text callback, gives an empty text.
QString TPoleOsi::TekstWPunkcie(QPoint p) const {
  const int i = PasekWPunkcie(Uklad_, p);
  if (i < 0 || !TekstPaska)
    return {};
  return TekstPaska(Uklad_.Paski[static_cast<std::size_t>(i)]);
}

void TPoleOsi::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.drawPicture(0, 0, Obraz_);
}

// Mouse tracking, set in the constructor, makes this run without a button pressed. An empty text
// hides the tooltip.
void TPoleOsi::mouseMoveEvent(QMouseEvent* e) {
  const QString tekst = TekstWPunkcie(e->position().toPoint());
  if (tekst.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(e->globalPosition().toPoint(), kartoteka::PodpowiedzHtml(tekst), this);
}

void TPoleOsi::wheelEvent(QWheelEvent* e) {
  if (!(e->modifiers() & Qt::ControlModifier)) {
    e->ignore(); // the scroll area scrolls the bars
    return;
  }
  // One wheel notch is 120 units, so one notch is one zoom step. Smaller deltas divide to 0 steps,
  // which gives a factor of 1.5^0 = 1.
  emit Kolko(e->angleDelta().y() / 120, static_cast<int>(e->position().x()));
  e->accept();
}

TFormKalendarzTranzytow::TFormKalendarzTranzytow(TUslugiKalendarza uslugi, QWidget* rodzic)
    : QDialog(rodzic), Uslugi_(std::move(uslugi)) {
  setObjectName(QStringLiteral("FormKalendarzTranzytow"));
  podstawa::UstawFormeRozciagana(*this, QString::fromUtf8("Kalendarz tranzytów"));
  setMinimumSize(NajmniejszyRozmiar);
  resize(RozmiarOtwarcia);

  QVBoxLayout* uklad = podstawa::UkladPrzewijany(*this);
  LabelOsoba = new QLabel(this);
  LabelOsoba->setObjectName(QStringLiteral("LabelOsoba"));
  LabelOsoba->setFont(podstawa::CzcionkaFormularza(10));
  LabelOsoba->setTextFormat(Qt::PlainText);
  uklad->addWidget(LabelOsoba);

  auto* okres = new QHBoxLayout;
  okres->addWidget(new QLabel(QStringLiteral("Od:"), this));
  EditOd = new QDateEdit(this);
  EditOd->setObjectName(QStringLiteral("EditOd"));
  EditDo = new QDateEdit(this);
  EditDo->setObjectName(QStringLiteral("EditDo"));
  for (QDateEdit* e : {EditOd, EditDo}) {
    e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    e->setCalendarPopup(true);
    // Both fields are limited to the years 1800–2200.
    e->setDateRange(QDate(1800, 1, 1), QDate(2200, 12, 31));
  }
  okres->addWidget(EditOd);
  okres->addWidget(new QLabel(QStringLiteral("Do:"), this));
  okres->addWidget(EditDo);
  CheckKsiezyc = new QCheckBox(QString::fromUtf8("Z Księżycem"), this);
  CheckKsiezyc->setObjectName(QStringLiteral("CheckKsiezyc"));
  okres->addWidget(CheckKsiezyc);
  ButtonSzukaj = podstawa::PrzyciskNiedomyslny(this, "ButtonSzukaj", QStringLiteral("&Szukaj"));
  okres->addWidget(ButtonSzukaj);
  PasekPostepu = new QProgressBar(this);
  PasekPostepu->setObjectName(QStringLiteral("PasekPostepu"));
  PasekPostepu->setRange(0, 100);
  PasekPostepu->setValue(0); // "0%" before the first search, not an empty bar
  okres->addWidget(PasekPostepu, 1);
  ButtonPrzerwij =
      podstawa::PrzyciskNiedomyslny(this, "ButtonPrzerwij", QStringLiteral("&Przerwij"));
  okres->addWidget(ButtonPrzerwij);
  uklad->addLayout(okres);

  LabelStan = new QLabel(this);
  LabelStan->setObjectName(QStringLiteral("LabelStan"));
  uklad->addWidget(LabelStan);
  LabelUwagi = new QLabel(this);
  LabelUwagi->setObjectName(QStringLiteral("LabelUwagi"));
  LabelUwagi->setWordWrap(true);
  uklad->addWidget(LabelUwagi);

  auto* filtry = new QHBoxLayout;
  filtry->addWidget(new QLabel(QStringLiteral("Planeta:"), this));
  ComboPlaneta = new QComboBox(this);
  ComboPlaneta->setObjectName(QStringLiteral("ComboPlaneta"));
  // Item data 0 means no planet filter; 1–10 are the planets by NazwaPunktu.
  ComboPlaneta->addItem(QStringLiteral("wszystkie"), 0);
  for (int p = 1; p <= 10; ++p)
    ComboPlaneta->addItem(NazwaPunktu(p), p);
  filtry->addWidget(ComboPlaneta);
  filtry->addWidget(new QLabel(QStringLiteral("Punkt urodzeniowy:"), this));
  ComboPunkt = new QComboBox(this);
  ComboPunkt->setObjectName(QStringLiteral("ComboPunkt"));
  filtry->addWidget(ComboPunkt);
  CheckGlowne = new QCheckBox(QString::fromUtf8("Tylko aspekty główne"), this);
  CheckGlowne->setObjectName(QStringLiteral("CheckGlowne"));
  // The search covers every kind the settings show (all sixteen by default);
  // the list opens on the five major ones and shows the rest on request.
  CheckGlowne->setChecked(true);
  filtry->addWidget(CheckGlowne);
  filtry->addStretch(1);
  uklad->addLayout(filtry);

  auto* podzial = new QSplitter(Qt::Vertical, this);
  Model = new TModelKalendarza(this);
  Lista = new QTableView(podzial);
  Lista->setObjectName(QStringLiteral("Lista"));
  Lista->setModel(Model);
  Lista->setSelectionBehavior(QAbstractItemView::SelectRows);
  Lista->setSelectionMode(QAbstractItemView::SingleSelection);
  Lista->verticalHeader()->hide();
  // Rows are the font's height plus 6 pixels.
  Lista->verticalHeader()->setDefaultSectionSize(Lista->fontMetrics().height() + 6);
  Lista->horizontalHeader()->setStretchLastSection(true);
  Lista->setMinimumHeight(120);

  auto* dol = new QWidget(podzial);
  auto* ukladOsi = new QVBoxLayout(dol);
  ukladOsi->setContentsMargins(0, 0, 0, 0);
  auto* przyciskiOsi = new QHBoxLayout;
  przyciskiOsi->addWidget(new QLabel(QString::fromUtf8("Oś czasu:"), dol));
  ButtonWstecz =
      podstawa::PrzyciskNiedomyslny(dol, "ButtonWstecz", QString::fromUtf8("◀ &Wcześniej"));
  ButtonNaprzod =
      podstawa::PrzyciskNiedomyslny(dol, "ButtonNaprzod", QString::fromUtf8("Pó&źniej ▶"));
  ButtonPrzybliz =
      podstawa::PrzyciskNiedomyslny(dol, "ButtonPrzybliz", QString::fromUtf8("P&rzybliż"));
  ButtonOddal = podstawa::PrzyciskNiedomyslny(dol, "ButtonOddal", QStringLiteral("&Oddal"));
  for (QPushButton* b : {ButtonWstecz, ButtonNaprzod, ButtonPrzybliz, ButtonOddal})
    przyciskiOsi->addWidget(b);
  przyciskiOsi->addStretch(1);
  ukladOsi->addLayout(przyciskiOsi);
  PrzewijanieOsi = new QScrollArea(dol);
  PrzewijanieOsi->setObjectName(QStringLiteral("PrzewijanieOsi"));
  // The horizontal bar is off because OdswiezOs fits the timeline to the viewport's width.
  PrzewijanieOsi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PrzewijanieOsi->setBackgroundRole(QPalette::Base);
  Os = new TPoleOsi;
  PrzewijanieOsi->setWidget(Os);
  ukladOsi->addWidget(PrzewijanieOsi, 1);
  podzial->addWidget(Lista);
  podzial->addWidget(dol);
  podzial->setSizes({WysokoscListy, RozmiarOtwarcia.height() - WysokoscListy});
  uklad->addWidget(podzial, 1);

  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch(1);
  ButtonDrukuj = podstawa::PrzyciskNiedomyslny(this, "ButtonDrukuj", QStringLiteral("&Drukuj"));
  ButtonPdf = podstawa::PrzyciskNiedomyslny(this, "ButtonPdf", QStringLiteral("&Zapisz PDF"));
  ButtonZamknij = podstawa::PrzyciskNiedomyslny(this, "ButtonZamknij", QStringLiteral("Zamknij"));
  for (QPushButton* b : {ButtonDrukuj, ButtonPdf, ButtonZamknij})
    przyciski->addWidget(b);
  uklad->addLayout(przyciski);

  Wyszukiwanie = new TSzukanieWTle(this);
  connect(Wyszukiwanie, &TSzukanieWTle::Postep, PasekPostepu, &QProgressBar::setValue);
  connect(Wyszukiwanie, &TSzukanieWTle::Gotowe, this, [this] { PoWyszukaniu(); });
  // An aborted search clears the list and the timeline and enables Szukaj again.
  connect(Wyszukiwanie, &TSzukanieWTle::Anulowane, this, [this] {
    PasekPostepu->setValue(0);
    ButtonPrzerwij->setEnabled(false);
    ButtonSzukaj->setEnabled(true);
    LabelStan->setText(QString::fromUtf8("Wyszukiwanie przerwane: lista jest pusta."));
    Model->UstawWiersze({});
    OdswiezOs();
  });
  connect(ButtonSzukaj, &QPushButton::clicked, this, [this] { Szukaj(); });
  connect(ButtonPrzerwij, &QPushButton::clicked, this, [this] { Przerwij(); });
  connect(ButtonDrukuj, &QPushButton::clicked, this, [this] { Drukuj(); });
  connect(ButtonPdf, &QPushButton::clicked, this, [this] { ZapiszPdf(); });
  connect(ButtonZamknij, &QPushButton::clicked, this, &QDialog::reject);
  connect(ButtonPrzybliz, &QPushButton::clicked, this, [this] { Przybliz(KrokPowiekszenia); });
  connect(ButtonOddal, &QPushButton::clicked, this, [this] { Przybliz(1 / KrokPowiekszenia); });
  connect(ButtonWstecz, &QPushButton::clicked, this, [this] { PrzesunOs(-KrokPrzesuniecia); });
  connect(ButtonNaprzod, &QPushButton::clicked, this, [this] { PrzesunOs(KrokPrzesuniecia); });
  // The mouse x becomes a moment. The label column is taken off, and the rest is divided by the
  // view width to give u. At x = SzerokoscEtykietOsi + Szerokosc/2, u = 0.5, the middle of the
  // view. The zoom is then centred on that moment.
  connect(Os, &TPoleOsi::Kolko, this, [this](int kroki, int x) {
    const double u = double(x - SzerokoscEtykietOsi) / std::max(1, Widok_.Szerokosc);
    Przybliz(std::pow(KrokPowiekszenia, kroki), Widok_.Od + u * (Widok_.Do - Widok_.Od));
  });
  for (QComboBox* c : {ComboPlaneta, ComboPunkt})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { Filtruj(); });
  connect(CheckGlowne, &QCheckBox::toggled, this, [this] { Filtruj(); });
  Model->UstawMagazyn(Uslugi_.Magazyn);
  // The bar's tooltip describes its first event; a bar without one has no tooltip.
  Os->TekstPaska = [this](const TPasekOsi& p) {
    return p.Pierwszy ? PodpowiedzZdarzenia(Uslugi_.Magazyn, *p.Pierwszy) : QString();
  };
  // Przerwij is enabled only while a search runs.
  ButtonPrzerwij->setEnabled(false);
}

TFormKalendarzTranzytow::~TFormKalendarzTranzytow() = default;

// A clock in the services replaces the computer's clock when one is given.
double TFormKalendarzTranzytow::Teraz() const {
  return Uslugi_.Teraz ? Uslugi_.Teraz() : MjdTeraz();
}

// The blocker stops currentIndexChanged from calling Filtruj during the rebuild. Points 1–11 are
// always offered. Point 13 and the chart's MC are offered only when the birth time is known.
void TFormKalendarzTranzytow::UstawPunktyFiltra() {
  const QSignalBlocker blokada(ComboPunkt);
  ComboPunkt->clear();
  ComboPunkt->addItem(QStringLiteral("wszystkie"), 0);
  for (int p = 1; p <= 11; ++p)
    ComboPunkt->addItem(NazwaPunktu(p), p);
  if (!Dane_.Urodzenie.CzasNieznany)
    for (int p : {13, prognozy::PunktMCWykresu})
      ComboPunkt->addItem(NazwaPunktu(p), p);
}

void TFormKalendarzTranzytow::Przygotuj(const TDaneKalendarza& dane) {
  Dane_ = dane;
  const auto& u = dane.Urodzenie;
  const auto data = obliczenia::RozkodujDate(u.DataCzas);
  const auto czas = obliczenia::RozkodujCzas(u.DataCzas);
  // The label shows the name, the birth date, the time only when known, and the place when given.
  QString opis = QString::fromStdString(u.Nazwa) + QString::fromUtf8(", ur. %1.%2.%3")
                                                       .arg(data.Dzien, 2, 10, QChar('0'))
                                                       .arg(data.Miesiac, 2, 10, QChar('0'))
                                                       .arg(data.Rok);
  if (!u.CzasNieznany)
    opis +=
        QString(" %1:%2").arg(czas.Godzina, 2, 10, QChar('0')).arg(czas.Minuta, 2, 10, QChar('0'));
  if (!u.Miejsce.empty())
    opis += ", " + QString::fromStdString(u.Miejsce);
  LabelOsoba->setText(opis);
  UstawPunktyFiltra();
  // The default period runs from today to the day before the same date next year, for example
  // 17.05.2027 to 16.05.2028. The search then starts at once.
  const QDate dzis = DataQt(Teraz());
  EditOd->setDate(dzis);
  EditDo->setDate(dzis.addYears(1).addDays(-1));
  Szukaj();
}

void TFormKalendarzTranzytow::Pokaz(const TDaneKalendarza& dane) {
  Przygotuj(dane);
  podstawa::RozmiarIPolozenie(*this, RozmiarOtwarcia);
  podstawa::PokazSamodzielne(*this);
}

// Re-reads the settings from the store and searches again. A read failure returns the error
// without searching. Without a store, the current settings are kept.
kosmotyp::TStatus TFormKalendarzTranzytow::PrzeliczZUstawieniami() {
  if (Uslugi_.Magazyn) {
    const auto ustawienia = kartoteka::CzytajUstawienia(*Uslugi_.Magazyn);
    if (!ustawienia)
      return ustawienia.Blad();
    Dane_.Ustawienia = ustawienia->Ustawienia;
  }
  Szukaj();
  return {};
}

void TFormKalendarzTranzytow::Szukaj() {
  const auto od = Data(EditOd->date()), doDnia = Data(EditDo->date());
  // An invalid period shows the error and focuses the field that the error names.
  if (const auto s = prognozy::SprawdzOkresTranzytow(od, doDnia); !s) {
    podstawa::PokazBlad(this, Uslugi_.Dialogi, s.Blad());
    (s.Blad().Pole == "Od" ? EditOd : EditDo)->setFocus();
    return;
  }
  Od_ = prognozy::MjdPoczatkuDnia(od);
  // The end is the start of the day after Do, so the last day is included; a one-day period spans
  // 1.0.
  Do_ = prognozy::MjdPoczatkuDnia(doDnia) + 1.0;
  std::vector<int> planety = prognozy::PlanetyTranzytowDomyslne;
  if (CheckKsiezyc->isChecked())
    planety.insert(planety.begin() + 1, 2);
  const auto w =
      prognozy::WyszukiwanieWykresu(Dane_.Urodzenie, Dane_.Ustawienia, Od_, Do_, planety);
  if (!w) {
    podstawa::PokazBlad(this, Uslugi_.Dialogi, w.Blad());
    return;
  }
  // What the search left out is shown under the period; the label is hidden when there is nothing
  // to say.
  Pominiete_ = QString::fromStdString(w->Pominiete);
  LabelUwagi->setText(Pominiete_);
  LabelUwagi->setVisible(!Pominiete_.isEmpty());
  // The view is reset to the whole period. Its width of 800 holds only until OdswiezOs measures
  // the viewport.
  Widok_ = {Od_, Do_, Teraz(), 800};
  PasekPostepu->setValue(0);
  ButtonSzukaj->setEnabled(false);
  ButtonPrzerwij->setEnabled(true);
  LabelStan->setText(QString::fromUtf8("Szukam zdarzeń okresu…"));
  // The ephemeris follows the settings' CzasDynamiczny.
  Wyszukiwanie->Rozpocznij(w->Zapytanie,
                           prognozy::EfemerydaSilnika(Dane_.Ustawienia.CzasDynamiczny));
}

void TFormKalendarzTranzytow::Przerwij() {
  Wyszukiwanie->Anuluj();
}

void TFormKalendarzTranzytow::PoWyszukaniu() {
  PasekPostepu->setValue(100);
  ButtonSzukaj->setEnabled(true);
  ButtonPrzerwij->setEnabled(false);
  // The found events become rows in the local time of Dane_.Strefa.
  Model->UstawWiersze(WierszeKalendarza(Wyszukiwanie->Zdarzenia(), Dane_.Strefa));
  // Columns are fitted to all rows before the filter narrows them.
  DopasujKolumny(*Lista);
  Filtruj();
}

void TFormKalendarzTranzytow::Filtruj() {
  TFiltrKalendarza f;
  f.Planeta = ComboPlaneta->currentData().toInt();
  f.Punkt = ComboPunkt->currentData().toInt();
  f.TylkoGlowne = CheckGlowne->isChecked();
  Model->UstawFiltr(f);
  // Shows the number of visible rows next to the number of all rows in the period.
  QString stan = QString::fromUtf8("Zdarzeń: %1 (wszystkich w okresie: %2). Czas lokalny "
                                   "miejsca urodzenia.")
                     .arg(Model->rowCount())
                     .arg(Model->Wszystkie().size());
  if (JestCzasZUrodzenia(Model->Widoczne()))
    stan += '\n' + ObjasnienieCzasuZUrodzenia();
  LabelStan->setText(stan);
  OdswiezOs();
}

void TFormKalendarzTranzytow::OdswiezOs() {
  // The width is the viewport's minus the label column and 4 pixels, but never under 200.
  Widok_.Szerokosc = std::max(200, PrzewijanieOsi->viewport()->width() - SzerokoscEtykietOsi - 4);
  Os->Ustaw(UkladOsi(Model->Widoczne(), Widok_));
  // Printing and PDF output are possible only with visible rows.
  const bool jest = Model->rowCount() > 0;
  ButtonDrukuj->setEnabled(jest);
  ButtonPdf->setEnabled(jest);
}

void TFormKalendarzTranzytow::Przybliz(double czynnik, std::optional<double> wokol) {
  // Before the first valid search Od_ and Do_ span nothing, so there is nothing to zoom.
  if (Do_ <= Od_)
    return;
  // Without a mouse moment, the zoom centres on the view's midpoint. Powieksz keeps the view
  // within Od_..Do_.
  Widok_ = Powieksz(Widok_, wokol.value_or((Widok_.Od + Widok_.Do) / 2), czynnik, Od_, Do_);
  OdswiezOs();
}

void TFormKalendarzTranzytow::PrzesunOs(double ulamek) {
  if (Do_ <= Od_)
    return;
  // The shift is a fraction of the current view's length, a quarter per click.
  Widok_ = Przesun(Widok_, ulamek * (Widok_.Do - Widok_.Od), Od_, Do_);
  OdswiezOs();
}

TWydrukKalendarza TFormKalendarzTranzytow::DaneWydruku() const {
  TWydrukKalendarza d;
  d.Nazwa = QString::fromStdString(Dane_.Urodzenie.Nazwa);
  d.Okres = QString::fromUtf8("Okres: %1 – %2; czas lokalny miejsca urodzenia")
                .arg(EditOd->date().toString(QStringLiteral("dd.MM.yyyy")),
                     EditDo->date().toString(QStringLiteral("dd.MM.yyyy")));
  QStringList uwagi;
  // The window's sentence, its full stop left out: the notes follow it after "; ".
  if (!Pominiete_.isEmpty())
    uwagi << (Pominiete_.endsWith(QLatin1Char('.')) ? Pominiete_.chopped(1) : Pominiete_);
  // Index 0 is "wszystkie", which is no filter, so it is not noted.
  if (ComboPlaneta->currentIndex() > 0)
    uwagi << QString::fromUtf8("planeta: %1").arg(ComboPlaneta->currentText());
  if (ComboPunkt->currentIndex() > 0)
    uwagi << QString::fromUtf8("punkt: %1").arg(ComboPunkt->currentText());
  if (CheckGlowne->isChecked())
    uwagi << QString::fromUtf8("tylko aspekty główne");
  d.Uwagi = uwagi.join(QStringLiteral("; "));
  d.Wiersze = Model->Widoczne();
  // The printed timeline spans the whole period, not the zoomed view. Its width is set when the
  // report runs.
  d.Os = {Od_, Do_, Teraz()};
  // Descriptions are added only when there is a store. A read error leaves them empty and the
  // print goes on.
  if (Uslugi_.Magazyn)
    if (const auto opisy = OpisyListy(*Uslugi_.Magazyn, d.Wiersze))
      d.Opisy = *opisy;
  return d;
}

void TFormKalendarzTranzytow::Drukuj() {
  // Without an engine there is no printing.
  if (!Uslugi_.Silnik)
    return;
  podstawa::Zglos(this, Uslugi_.Dialogi, DrukujKalendarz(*Uslugi_.Silnik, DaneWydruku()));
}

void TFormKalendarzTranzytow::ZapiszPdf() {
  podstawa::TZapytaniePliku z;
  z.Tytul = QString::fromUtf8("Zapisz kalendarz tranzytów");
  z.Filtry = {QStringLiteral("Pliki PDF (*.pdf)")};
  z.Rozszerzenia = {QStringLiteral("pdf")};
  z.Nazwa = QString::fromUtf8("Kalendarz tranzytów %1")
                .arg(QString::fromStdString(Dane_.Urodzenie.Nazwa))
                .trimmed();
  const auto plik = podstawa::PlikDoZapisu(this, Uslugi_.Dialogi, z);
  // An empty path means the save dialog was cancelled.
  if (plik.Sciezka.isEmpty())
    return;
  // A separate engine writes the PDF. It uses the printing engine's project folder when there is
  // one, or the default folder.
  wydruki::TSilnikWydrukow silnik;
  silnik.KatalogProjektow =
      Uslugi_.Silnik ? Uslugi_.Silnik->KatalogProjektow : wydruki::KatalogProjektowDomyslny();
  silnik.Wyjscie = wydruki::WyjscieDoPdf(plik.Sciezka);
  // The file is reported as saved only when Zglos returns true for the report's status.
  if (podstawa::Zglos(this, Uslugi_.Dialogi, DrukujKalendarz(silnik, DaneWydruku())))
    podstawa::Zapisano(this, Uslugi_.Dialogi, plik.Sciezka);
}

void TFormKalendarzTranzytow::reject() {
  // A running search is cancelled when the window closes.
  Wyszukiwanie->Anuluj();
  QDialog::reject();
}

void TFormKalendarzTranzytow::showEvent(QShowEvent* e) {
  // At each opening, not when the window comes back from being minimised
  // nor when it was placed before it showed.
  if (!e->spontaneous() && !testAttribute(Qt::WA_Moved))
    podstawa::RozmiarIPolozenie(*this, RozmiarOtwarcia);
  QDialog::showEvent(e);
}

void TFormKalendarzTranzytow::resizeEvent(QResizeEvent* e) {
  // The base class handles the event first; the timeline is then relaid to the new width, but only
  // once a period is set.
  QDialog::resizeEvent(e);
  if (Do_ > Od_)
    OdswiezOs();
}

} // namespace tranzyty

/*
 * The ephemeris window shows one month at a time, chosen by previous/next buttons or the month and
 * year controls. Every change runs through UstawMiesiac, which recomputes that month, syncs the
 * controls, enables the buttons at the year limits and hands fresh pictures to the drawing pane.
 * The local-time box passes the place, or nothing for UT, into the notes, the pictures and the
 * printout. A guard flag stops the controls' own change signals from re-entering UstawMiesiac
 * while it sets them.
 */
#include "okno_efemerydy.h"

#include "bledy_okien.h"
#include "druk_efemerydy.h"
#include "okna_samodzielne.h"
#include "plotno.h"
#include "polozenie.h"
#include "przyciski.h"
#include "wyglad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace efemeryda {

namespace {

constexpr QSize RozmiarOtwarcia(1000, 700);
constexpr QSize NajmniejszyRozmiar(640, 460);
// The page's proportions: the table 200 mm wide, the events 73 mm, 4 mm apart.
constexpr double CzescTabeli = 200.0 / 277.0;
constexpr double CzescOdstepu = 4.0 / 277.0;

// The combo's index is the month minus one.
const char* const NazwyMiesiecy[] = {"styczeń",  "luty",        "marzec",   "kwiecień",
                                     "maj",      "czerwiec",    "lipiec",   "sierpień",
                                     "wrzesień", "październik", "listopad", "grudzień"};

} // namespace

TPoleMiesiaca::TPoleMiesiaca(QWidget* rodzic) : QWidget(rodzic) {
  setObjectName(QStringLiteral("PoleMiesiaca"));
  // A white fill matches paper behind the pictures.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

void TPoleMiesiaca::Ustaw(TRysunkiMiesiaca rysunki) {
  Rysunki_ = std::move(rysunki);
  update();
}

void TPoleMiesiaca::paintEvent(QPaintEvent*) {
  const QRect tabela = Rysunki_.Tabela.boundingRect();
  const QRect zdarzenia = Rysunki_.Zdarzenia.boundingRect();
  // Nothing is drawn until a month has been set or while a picture has no width.
  if (Rysunki_.Tabela.isNull() || tabela.width() <= 0 || zdarzenia.width() <= 0)
    return;
  // Both at one scale, the table's width a fixed share of the whole.
  const double szerokosc = tabela.width() / CzescTabeli;
  const double wysokosc = std::max(tabela.height(), zdarzenia.height());
  const double skala = std::min((width() - 8) / szerokosc, (height() - 8) / wysokosc);
  QPainter malarz(this);
  malarz.setRenderHint(QPainter::Antialiasing);
  malarz.setRenderHint(QPainter::TextAntialiasing);
  const QPointF poczatek(4, 4);
  grafika::OdtworzObraz(malarz, Rysunki_.Tabela, tabela.size(),
                        QRectF(poczatek, QSizeF(tabela.width() * skala, tabela.height() * skala)));
  // The events start after the scaled table plus the 4 mm gap, e.g. (1512 + 30.2) × skala from the
  // left border.
  const double x = poczatek.x() + (tabela.width() + CzescOdstepu * szerokosc) * skala;
  grafika::OdtworzObraz(malarz, Rysunki_.Zdarzenia, zdarzenia.size(),
                        QRectF(QPointF(x, poczatek.y()),
                               QSizeF(zdarzenia.width() * skala, zdarzenia.height() * skala)));
}

TFormEfemeryda::TFormEfemeryda(TUslugiEfemerydy uslugi, QWidget* rodzic)
    : QDialog(rodzic), Uslugi_(std::move(uslugi)) {
  // With no place given, Warsaw is used, so MiejsceCzasu can dereference Miejsce.
  if (!Uslugi_.Miejsce)
    Uslugi_.Miejsce = Warszawa();
  setObjectName(QStringLiteral("FormEfemeryda"));
  podstawa::UstawFormeRozciagana(*this, QStringLiteral("Efemeryda"));
  setMinimumSize(NajmniejszyRozmiar);
  resize(RozmiarOtwarcia);
  QVBoxLayout* uklad = podstawa::UkladPrzewijany(*this);

  auto* wybor = new QHBoxLayout;
  ButtonPoprzedni =
      podstawa::PrzyciskNaTekst(this, "ButtonPoprzedni", QString::fromUtf8("◀ &Poprzedni"));
  ComboMiesiac = new QComboBox(this);
  ComboMiesiac->setObjectName(QStringLiteral("ComboMiesiac"));
  for (const char* nazwa : NazwyMiesiecy)
    ComboMiesiac->addItem(QString::fromUtf8(nazwa));
  EditRok = new QSpinBox(this);
  EditRok->setObjectName(QStringLiteral("EditRok"));
  EditRok->setRange(PierwszyRokEfemerydy, OstatniRokEfemerydy);
  ButtonNastepny =
      podstawa::PrzyciskNaTekst(this, "ButtonNastepny", QString::fromUtf8("&Następny ▶"));
  auto* etykieta = new QLabel(QString::fromUtf8("&Miesiąc:"), this);
  etykieta->setBuddy(ComboMiesiac);
  wybor->addWidget(ButtonPoprzedni);
  wybor->addSpacing(12);
  wybor->addWidget(etykieta);
  wybor->addWidget(ComboMiesiac);
  wybor->addWidget(EditRok);
  wybor->addSpacing(12);
  wybor->addWidget(ButtonNastepny);
  wybor->addStretch();
  CheckCzasLokalny =
      new QCheckBox(QString::fromUtf8("Czas &lokalny: %1").arg(Uslugi_.Miejsce->Nazwa), this);
  CheckCzasLokalny->setObjectName(QStringLiteral("CheckCzasLokalny"));
  CheckCzasLokalny->setToolTip(
      QString::fromUtf8("Chwile zdarzeń w czasie lokalnym (strefa i czas letni według reguł "
                        "miejsca); bez zaznaczenia w UT"));
  // Local time is on at opening.
  CheckCzasLokalny->setChecked(true);
  wybor->addWidget(CheckCzasLokalny);
  uklad->addLayout(wybor);

  LabelUwagi = new QLabel(this);
  LabelUwagi->setObjectName(QStringLiteral("LabelUwagi"));
  LabelUwagi->setWordWrap(true);
  uklad->addWidget(LabelUwagi);
  PoleMiesiaca = new TPoleMiesiaca(this);
  uklad->addWidget(PoleMiesiaca, 1);

  auto* przyciski = new QHBoxLayout;
  ButtonDrukuj = podstawa::PrzyciskNaTekst(this, "ButtonDrukuj", QStringLiteral("&Drukuj"));
  ButtonZamknij = podstawa::PrzyciskNaTekst(this, "ButtonZamknij", QStringLiteral("&Zamknij"));
  przyciski->addStretch();
  przyciski->addWidget(ButtonDrukuj);
  przyciski->addWidget(ButtonZamknij);
  uklad->addLayout(przyciski);

  connect(ButtonPoprzedni, &QPushButton::clicked, this, [this] {
    const TMiesiac m = Miesiac();
    UstawMiesiac(m.Miesiac == 1 ? TMiesiac{m.Rok - 1, 12} : TMiesiac{m.Rok, m.Miesiac - 1});
  });
  connect(ButtonNastepny, &QPushButton::clicked, this,
          [this] { UstawMiesiac(NastepnyMiesiac(Miesiac())); });
  connect(ComboMiesiac, &QComboBox::currentIndexChanged, this, [this] { ZKontrolek(); });
  connect(EditRok, &QSpinBox::valueChanged, this, [this] { ZKontrolek(); });
  // Toggling redraws the same month with or without the place.
  connect(CheckCzasLokalny, &QCheckBox::toggled, this, [this] { UstawMiesiac(Miesiac()); });
  connect(ButtonDrukuj, &QPushButton::clicked, this, [this] { Drukuj(); });
  connect(ButtonZamknij, &QPushButton::clicked, this, &QDialog::close);
  podstawa::UstawOknoSamodzielne(*this);
  // Fills the window before it is first shown.
  UstawMiesiac({2000, 1});
}

// A settings error is shown, but the window still opens with the settings it had.
void TFormEfemeryda::Pokaz(TMiesiac miesiac) {
  if (const auto s = PrzeliczZUstawieniami(); !s)
    podstawa::PokazBlad(this, Uslugi_.Dialogi, s.Blad());
  UstawMiesiac(miesiac);
  podstawa::RozmiarIPolozenie(*this, RozmiarOtwarcia);
  podstawa::PokazSamodzielne(*this);
}

kosmotyp::TStatus TFormEfemeryda::PrzeliczZUstawieniami() {
  if (Uslugi_.Ustawienia) {
    const auto u = Uslugi_.Ustawienia();
    if (!u)
      return u.Blad();
    Ustawienia_ = *u;
  }
  // A month already shown is recomputed with the new settings.
  if (!Efemeryda_.Miesiace.empty())
    UstawMiesiac(Miesiac());
  return {};
}

void TFormEfemeryda::UstawMiesiac(TMiesiac miesiac) {
  auto e = EfemerydaMiesiecy({miesiac, miesiac}, Ustawienia_);
  // On failure the last shown month and its pictures stay as they were.
  if (!e) {
    // Only a month outside the ephemeris' years: the controls never offer one.
    podstawa::PokazBlad(this, Uslugi_.Dialogi, e.Blad());
    return;
  }
  Efemeryda_ = std::move(*e);
  // setCurrentIndex and setValue each fire a signal that calls ZKontrolek. Without the flag,
  // changing the month would call UstawMiesiac with the new month and the old year.
  Ustawiam_ = true;
  ComboMiesiac->setCurrentIndex(miesiac.Miesiac - 1);
  EditRok->setValue(miesiac.Rok);
  Ustawiam_ = false;
  // Stepping is disabled at January of the first year and December of the last.
  ButtonPoprzedni->setEnabled(TMiesiac{PierwszyRokEfemerydy, 1} < miesiac);
  ButtonNastepny->setEnabled(miesiac < TMiesiac{OstatniRokEfemerydy, 12});
  setWindowTitle(TytulMiesiaca(miesiac));
  LabelUwagi->setText(UwagiEfemerydy(Ustawienia_, MiejsceCzasu()));
  PoleMiesiaca->Ustaw(
      RysujMiesiac(Efemeryda_.Miesiace.front(), Efemeryda_.Kolumny, MiejsceCzasu()));
}

const TMiejsceCzasu* TFormEfemeryda::MiejsceCzasu() const {
  // Returns nullptr for UT.
  return CheckCzasLokalny->isChecked() ? &*Uslugi_.Miejsce : nullptr;
}

void TFormEfemeryda::ZKontrolek() {
  if (!Ustawiam_)
    UstawMiesiac({EditRok->value(), ComboMiesiac->currentIndex() + 1});
}

// Without a print engine the button does nothing. Otherwise printing runs through DrukujNad and
// its outcome is reported by Zglos.
void TFormEfemeryda::Drukuj() {
  if (!Uslugi_.Silnik)
    return;
  podstawa::Zglos(this, Uslugi_.Dialogi, wydruki::DrukujNad(*Uslugi_.Silnik, this, [this] {
                    return DrukujEfemeryde(*Uslugi_.Silnik, Efemeryda_, MiejsceCzasu());
                  }));
}

} // namespace efemeryda

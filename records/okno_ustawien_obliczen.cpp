/*
 * Builds the calculation settings dialog at fixed positions, moves a TFormularzUstawien into and
 * out of its controls, and stores it on OK. Pokaz calls Wczytaj, which reads the store and fills
 * the controls through UstawFormularz, then runs the dialog modally. OK commits an open cell
 * editor, converts the form with UstawieniaZFormularza, and on a form error shows the message and
 * puts the focus on that field through PokazPole; on success it saves and closes. The constructor,
 * Formularz and UstawFormularz share the table's layout: column 0 holds the kind, column 1 + z the
 * orb set z.
 */
#include "okno_ustawien_obliczen.h"

#include "bledy_okien.h"
#include "geometria.h"
#include "kontrolki.h"
#include "polozenie.h"
#include "przyciski.h"
#include "ustawienia.h"
#include "wyglad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

#include <algorithm>
#include <array>

namespace kartoteka {

namespace {

// The dialog's size in pixels, given to UstawDialog, PrzewijajDialog and RozmiarIPolozenie.
constexpr int Szerokosc = 520, Wysokosc = 660;
// x, y, width and height of each control, looked up by object name in Etykieta, Utworz and
// Przycisk; the labels are listed with zero width and height.
constexpr podstawa::TMiejsce Geometria[] = {
    {"LabelSystemDomow", {16, 16, 0, 0}},
    {"ComboSystemDomow", {120, 12, 200, 22}},
    {"LabelWezel", {332, 16, 0, 0}},
    {"ComboWezel", {404, 12, 100, 22}},
    {"CheckCzasDynamiczny", {16, 44, 488, 20}},
    {"LabelOpisCzasu", {34, 64, 0, 0}},
    {"LabelOrby", {16, 92, 0, 0}},
    {"TabelaOrbow", {16, 110, 488, 332}},
    {"LabelDodatki", {16, 454, 0, 0}},
    {"LabelOstrzezenia", {16, 582, 488, 32}},
    {"ButtonDomyslne", {16, 622, 130, 25}},
};
// OK and Cancel at the bottom right, 6 px apart, level with ButtonDomyslne.
constexpr QRect MiejsceOK{348, 622, 75, 25}, MiejsceAnuluj{429, 622, 75, 25};
// The added orbs: four columns of four, a caption and its field in each cell.
constexpr QPoint PoczatekDodatkow{16, 474};
// Four columns of added orbs, 26 px per row, over 488 px, the table's width.
constexpr int KolumnyDodatkow = 4, SzerokoscDodatkow = 488, WysokoscDodatku = 26;
constexpr int OdstepEdycji = 4;
constexpr QSize RozmiarEdycji{40, 22};
constexpr int SzerokoscNazwyAspektu = 176, SzerokoscOrbu = 100, WysokoscWiersza = 18;

// Orb set z sits in column 1 + z.
enum TKolumna { KolumnaRodzaju = 0 }; // then 1 + TZestawOrbow

// The new item is owned by the table once setItem takes it.
QTableWidgetItem* Komorka(const QString& tekst, Qt::ItemFlags flagi) {
  auto* k = new QTableWidgetItem(tekst);
  k->setFlags(flagi);
  return k;
}

} // namespace

TFormUstawieniaObliczen::TFormUstawieniaObliczen(TMagazyn& magazyn, podstawa::TDialogi dialogi,
                                                 QWidget* rodzic)
    : QDialog(rodzic), Magazyn_(magazyn), Dialogi_(std::move(dialogi)) {
  setObjectName("FormUstawieniaObliczen");
  podstawa::UstawDialog(*this, QStringLiteral("Ustawienia obliczeń"), Szerokosc, Wysokosc);

  LabelSystemDomow = podstawa::Etykieta(this, Geometria, "LabelSystemDomow");
  LabelSystemDomow->setText(QStringLiteral("&System domów:"));
  ComboSystemDomow = podstawa::Utworz<QComboBox>(this, Geometria, "ComboSystemDomow");
  ComboSystemDomow->addItems(SystemyDomowFormularza());
  LabelSystemDomow->setBuddy(ComboSystemDomow);
  LabelWezel = podstawa::Etykieta(this, Geometria, "LabelWezel");
  LabelWezel->setText(QStringLiteral("&Węzeł:"));
  ComboWezel = podstawa::Utworz<QComboBox>(this, Geometria, "ComboWezel");
  ComboWezel->addItems({QStringLiteral("średni"), QStringLiteral("prawdziwy")});
  ComboWezel->setToolTip(QStringLiteral("Węzeł księżycowy: średni albo prawdziwy (oskulacyjny)"));
  LabelWezel->setBuddy(ComboWezel);

  CheckCzasDynamiczny = podstawa::Utworz<QCheckBox>(this, Geometria, "CheckCzasDynamiczny");
  CheckCzasDynamiczny->setText(QStringLiteral("&Czas dynamiczny (ΔT)"));
  LabelOpisCzasu = podstawa::Etykieta(this, Geometria, "LabelOpisCzasu");
  LabelOpisCzasu->setText(QStringLiteral("Niebo pozorne: planety w czasie ziemskim (UT + ΔT), "
                                         "domy i węzeł z nutacją."));

  LabelOrby = podstawa::Etykieta(this, Geometria, "LabelOrby");
  LabelOrby->setText(QStringLiteral("&Orby aspektów w stopniach (pokazywane są zaznaczone):"));
  TabelaOrbow = podstawa::Utworz<QTableWidget>(this, Geometria, "TabelaOrbow");
  TabelaOrbow->setRowCount(LiczbaWierszyOrbow);
  TabelaOrbow->setColumnCount(1 + wykres::LiczbaZestawowOrbow);
  TabelaOrbow->setHorizontalHeaderLabels({QStringLiteral("Aspekt"), QStringLiteral("Urodzeniowy"),
                                          QStringLiteral("Porównawczy"),
                                          QStringLiteral("Tranzyty")});
  TabelaOrbow->verticalHeader()->hide();
  TabelaOrbow->verticalHeader()->setDefaultSectionSize(WysokoscWiersza);
  TabelaOrbow->setColumnWidth(KolumnaRodzaju, SzerokoscNazwyAspektu);
  for (int z = 0; z < wykres::LiczbaZestawowOrbow; ++z)
    TabelaOrbow->setColumnWidth(1 + z, SzerokoscOrbu);
  TabelaOrbow->setSelectionMode(QAbstractItemView::SingleSelection);
  // Any key or click starts editing an editable cell.
  TabelaOrbow->setEditTriggers(QAbstractItemView::AllEditTriggers);
  LabelOrby->setBuddy(TabelaOrbow);
  const Qt::ItemFlags edytowalna = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
  // The parallels row gets no tick box, so Formularz reads ticks only from the rows before
  // LiczbaRodzajowKatowych.
  for (int k = 0; k < LiczbaWierszyOrbow; ++k) {
    const bool paralela = k == WierszParaleli;
    TabelaOrbow->setItem(
        k, KolumnaRodzaju,
        Komorka(NazwaWierszaOrbow(k),
                paralela ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
    for (int z = 0; z < wykres::LiczbaZestawowOrbow; ++z) {
      // The parallels have a natal orb only.
      const bool jest = !paralela || z == static_cast<int>(TZestawOrbow::Urodz);
      // An orb a row does not have gets no flags: it cannot be selected or edited.
      QTableWidgetItem* orb = Komorka(QString(), jest ? edytowalna : Qt::NoItemFlags);
      orb->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      TabelaOrbow->setItem(k, 1 + z, orb);
    }
  }

  LabelDodatki = podstawa::Etykieta(this, Geometria, "LabelDodatki");
  LabelDodatki->setText(QStringLiteral("Orb dodany &punktowi (do każdego jego aspektu):"));
  // Each column as wide as its longest caption ("Węzeł południowy:"), the
  // fields right after it, the space left spread between the columns.
  std::array<int, KolumnyDodatkow> szerokoscNazw{};
  // Point p's caption goes to column (p - 1) % 4: points 1, 5, 9 and 13 share column 0, and each
  // column takes its widest caption.
  for (int p = 1; p <= LiczbaPunktowDodatku; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    LabelDodatek[i] = new QLabel(NazwaPunktuDodatku(p) + QLatin1Char(':'), this);
    LabelDodatek[i]->setObjectName(QStringLiteral("LabelDodatek%1").arg(p));
    LabelDodatek[i]->adjustSize();
    auto& s = szerokoscNazw[static_cast<std::size_t>((p - 1) % KolumnyDodatkow)];
    s = std::max(s, LabelDodatek[i]->width());
  }
  // Each column takes its caption, a 4 px gap and a 40 px edit; the rest is split over the three
  // gaps, never below 4 px. Captions of 80, 70, 60 and 50 occupy 436, leaving (488 - 436) / 3 = 17
  // per gap; wider captions that overflow 488 give 4.
  int zajete = 0;
  for (const int s : szerokoscNazw)
    zajete += s + OdstepEdycji + RozmiarEdycji.width();
  const int odstepKolumn =
      std::max(OdstepEdycji, (SzerokoscDodatkow - zajete) / (KolumnyDodatkow - 1));
  // Column 0 starts at 0 and each next one after the previous caption, gap, edit and column gap:
  // with the example above, 0, 141, 272 and 393, the last ending at 487.
  std::array<int, KolumnyDodatkow> lewa{};
  for (std::size_t k = 1; k < lewa.size(); ++k)
    lewa[k] =
        lewa[k - 1] + szerokoscNazw[k - 1] + OdstepEdycji + RozmiarEdycji.width() + odstepKolumn;
  for (int p = 1; p <= LiczbaPunktowDodatku; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    const auto k = static_cast<std::size_t>((p - 1) % KolumnyDodatkow);
    // Row (p - 1) / 4, 26 px apart; the caption sits 4 px below the top of its edit.
    const QPoint rog =
        PoczatekDodatkow + QPoint(lewa[k], WysokoscDodatku * ((p - 1) / KolumnyDodatkow));
    LabelDodatek[i]->move(rog + QPoint(0, 4));
    EditDodatek[i] = new QLineEdit(this);
    EditDodatek[i]->setObjectName(QStringLiteral("EditDodatek%1").arg(p));
    EditDodatek[i]->setGeometry(
        QRect(rog + QPoint(szerokoscNazw[k] + OdstepEdycji, 0), RozmiarEdycji));
    EditDodatek[i]->setAlignment(Qt::AlignRight);
    // An added orb takes at most 5 characters.
    EditDodatek[i]->setMaxLength(5);
    LabelDodatek[i]->setBuddy(EditDodatek[i]);
  }
  // Alt+P on the section's caption goes to point 1's edit.
  LabelDodatki->setBuddy(EditDodatek[0]);

  LabelOstrzezenia = podstawa::Utworz<QLabel>(this, Geometria, "LabelOstrzezenia");
  LabelOstrzezenia->setWordWrap(true);
  LabelOstrzezenia->setStyleSheet(QStringLiteral("color: #a00000"));
  ButtonDomyslne =
      podstawa::Przycisk(this, Geometria, "ButtonDomyslne", QStringLiteral("P&rzywróć domyślne"));
  const podstawa::TParaOkAnuluj para = podstawa::PrzyciskiOkAnuluj(*this, MiejsceOK, MiejsceAnuluj);
  ButtonOK = para.Ok;
  ButtonAnuluj = para.Anuluj;
  // OK checks before it closes: the pair's own accept is replaced.
  disconnect(ButtonOK, nullptr, this, nullptr);
  connect(ButtonOK, &QPushButton::clicked, this, &TFormUstawieniaObliczen::NacisnietoOK);
  connect(ButtonDomyslne, &QPushButton::clicked, this, &TFormUstawieniaObliczen::PrzywrocDomyslne);
  podstawa::PrzewijajDialog(*this, QSize(Szerokosc, Wysokosc));
}

bool TFormUstawieniaObliczen::Wczytaj() {
  // On a store failure the message appears over the parent, since the dialog is not shown yet, and
  // Pokaz does not open it.
  const auto odczyt = CzytajUstawienia(Magazyn_);
  if (!odczyt) {
    podstawa::PokazBlad(parentWidget(), Dialogi_, odczyt.Blad());
    return false;
  }
  UstawFormularz(FormularzZUstawien(odczyt->Ustawienia));
  // The warnings are joined with spaces; an empty list clears the label.
  LabelOstrzezenia->setText(odczyt->Ostrzezenia.join(QLatin1Char(' ')));
  return true;
}

bool TFormUstawieniaObliczen::Pokaz() {
  if (!Wczytaj())
    return false;
  // The first orb of the first row is current, while the focus starts on the house system.
  TabelaOrbow->setCurrentCell(0, 1);
  ComboSystemDomow->setFocus(Qt::OtherFocusReason);
  return exec() == QDialog::Accepted;
}

void TFormUstawieniaObliczen::showEvent(QShowEvent* zdarzenie) {
  // Only a show the program asks for resizes and places the window; a spontaneous Show from the
  // window system leaves both as they are.
  if (!zdarzenie->spontaneous())
    podstawa::RozmiarIPolozenie(*this, QSize(Szerokosc, Wysokosc));
  QDialog::showEvent(zdarzenie);
}

// Orb texts are read from every cell, including the cells that have no flags; Orby is indexed by
// set, then by row.
TFormularzUstawien TFormUstawieniaObliczen::Formularz() const {
  TFormularzUstawien f;
  f.SystemDomow = ComboSystemDomow->currentIndex();
  for (int k = 0; k < LiczbaWierszyOrbow; ++k) {
    if (k < wykres::LiczbaRodzajowKatowych)
      f.Pokazany[static_cast<std::size_t>(k)] =
          TabelaOrbow->item(k, KolumnaRodzaju)->checkState() == Qt::Checked;
    for (int z = 0; z < wykres::LiczbaZestawowOrbow; ++z)
      f.Orby[static_cast<std::size_t>(z)][static_cast<std::size_t>(k)] =
          TabelaOrbow->item(k, 1 + z)->text();
  }
  // Point i + 1's added orb is at index i.
  for (std::size_t i = 0; i < f.Dodatki.size(); ++i)
    f.Dodatki[i] = EditDodatek[i]->text();
  f.CzasDynamiczny = CheckCzasDynamiczny->isChecked();
  f.Wezel = ComboWezel->currentIndex();
  return f;
}

// The mirror of Formularz: the same rows, columns and indexes, written instead of read.
void TFormUstawieniaObliczen::UstawFormularz(const TFormularzUstawien& f) {
  ComboSystemDomow->setCurrentIndex(f.SystemDomow);
  for (int k = 0; k < LiczbaWierszyOrbow; ++k) {
    if (k < wykres::LiczbaRodzajowKatowych)
      TabelaOrbow->item(k, KolumnaRodzaju)
          ->setCheckState(f.Pokazany[static_cast<std::size_t>(k)] ? Qt::Checked : Qt::Unchecked);
    for (int z = 0; z < wykres::LiczbaZestawowOrbow; ++z)
      TabelaOrbow->item(k, 1 + z)->setText(
          f.Orby[static_cast<std::size_t>(z)][static_cast<std::size_t>(k)]);
  }
  for (std::size_t i = 0; i < f.Dodatki.size(); ++i)
    EditDodatek[i]->setText(f.Dodatki[i]);
  CheckCzasDynamiczny->setChecked(f.CzasDynamiczny);
  ComboWezel->setCurrentIndex(f.Wezel);
}

// Only the controls change; the store keeps its settings until OK.
void TFormUstawieniaObliczen::PrzywrocDomyslne() {
  UstawFormularz(FormularzZUstawien(wykres::UstawieniaDomyslne()));
}

// For an added orb, Wiersz is the point's number, so point 1 is at index 0; otherwise Wiersz is
// the table row and Zestaw gives column 1 + Zestaw, where the editor opens at once.
void TFormUstawieniaObliczen::PokazPole(const TPoleFormularza& pole) {
  if (pole.Dodatek) {
    QLineEdit* e = EditDodatek[static_cast<std::size_t>(pole.Wiersz - 1)];
    e->setFocus(Qt::OtherFocusReason);
    e->selectAll();
    return;
  }
  TabelaOrbow->setFocus(Qt::OtherFocusReason);
  TabelaOrbow->setCurrentCell(pole.Wiersz, 1 + static_cast<int>(pole.Zestaw));
  TabelaOrbow->editItem(TabelaOrbow->currentItem());
}

void TFormUstawieniaObliczen::NacisnietoOK() {
  // A cell still being edited gives its text to the table first.
  // (leaving the current cell commits its editor).
  const QModelIndex biezaca = TabelaOrbow->currentIndex();
  // Set back at once, so the current cell stays where the user left it.
  TabelaOrbow->setCurrentIndex(QModelIndex());
  TabelaOrbow->setCurrentIndex(biezaca);
  const TOdczytFormularza odczyt = UstawieniaZFormularza(Formularz());
  // On a form error the message shows only when Komunikat is set, the field gets the focus and the
  // dialog stays open.
  if (!odczyt.Ustawienia) {
    if (Dialogi_.Komunikat)
      Dialogi_.Komunikat(this, odczyt.Blad.Komunikat);
    PokazPole(odczyt.Blad.Pole);
    return;
  }
  // When Zglos returns false, the dialog stays open with the form as entered.
  if (!podstawa::Zglos(this, Dialogi_, ZapiszUstawienia(Magazyn_, *odczyt.Ustawienia)))
    return;
  accept();
}

} // namespace kartoteka

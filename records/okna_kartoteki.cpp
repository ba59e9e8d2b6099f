/*
 * Holds the pieces the card index windows share: the delete questions, the default message
 * functions, a tracker of user edits, Enter as Tab in dialogs, and the list panel with its grid.
 * TZmianyUzytkownika filters its window's events, hooks the editing signals of every child on the
 * first Show and clears its flag on each Show, and MoznaPorzucic reads that flag. TPanelListy owns
 * its model and either narrows it through a QSortFilterProxyModel or, for a model that narrows
 * itself, calls Zawez and restores the selection and current row by identifier. The filter box
 * reaches Filtruj through a single-shot timer, and WierszZrodla and IndeksWidoku translate rows
 * between view and model in both cases.
 */
#include "okna_kartoteki.h"

#include "dialogi.h"
#include "wyglad.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace kartoteka {

QString PytanieUsunieciaOsoby(const QString& nazwisko, const QString& imie) {
  // Surname and first name are joined and trimmed again, so an empty first name leaves no trailing
  // space: ("Kowalski ", "") gives „Kowalski”.
  return QStringLiteral("Czy na pewno usunąć osobę „%1”?")
      .arg((nazwisko.trimmed() + QLatin1Char(' ') + imie.trimmed()).trimmed());
}

QString PytanieUsunieciaMiejsca(const QString& nazwa) {
  return QStringLiteral("Czy na pewno usunąć miejscowość „%1”?").arg(nazwa.trimmed());
}

// A test can build its own TKomunikaty instead of these window-based functions.
TKomunikaty KomunikatyOkienkowe() {
  return {podstawa::PokazKomunikat, podstawa::DialogiStandardowe().Zapytaj};
}

// The tracker is a child of the window, so it is deleted with it, and it filters the window's own
// events to catch each Show.
TZmianyUzytkownika::TZmianyUzytkownika(QWidget& okno) : QObject(&okno), Okno_(okno) {
  okno.installEventFilter(this);
}

// Connected at the first showing, when every field of the window exists.
void TZmianyUzytkownika::Podlacz() {
  // Set before connecting, so later Show events skip this and each signal is connected once.
  Podlaczone_ = true;
  // Only user-driven signals are used: textEdited, activated and clicked are not emitted by
  // setText, setCurrentIndex or setChecked, so values the program fills in leave the flag clear.
  const auto zmiana = [this] { Zmienione_ = true; };
  for (QLineEdit* e : Okno_.findChildren<QLineEdit*>())
    connect(e, &QLineEdit::textEdited, this, zmiana);
  for (QComboBox* l : Okno_.findChildren<QComboBox*>())
    connect(l, &QComboBox::activated, this, zmiana);
  for (QAbstractButton* b : Okno_.findChildren<QAbstractButton*>())
    if (b->isCheckable())
      connect(b, &QAbstractButton::clicked, this, zmiana);
  // In item views a finished cell edit is seen through the delegate's commitData; a view without a
  // delegate is skipped.
  for (QAbstractItemView* t : Okno_.findChildren<QAbstractItemView*>())
    if (t->itemDelegate())
      connect(t->itemDelegate(), &QAbstractItemDelegate::commitData, this, zmiana);
}

bool TZmianyUzytkownika::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  // Every Show clears the flag, so what the program filled in before showing never counts as a
  // change.
  if (obiekt == &Okno_ && zdarzenie->type() == QEvent::Show) {
    if (!Podlaczone_)
      Podlacz();
    Zmienione_ = false;
  }
  // The event always goes on to the window; the filter never consumes it.
  return QObject::eventFilter(obiekt, zdarzenie);
}

bool MoznaPorzucic(QWidget& okno, const TZmianyUzytkownika& zmiany, const TKomunikaty& komunikaty) {
  // With no change, or with no confirm function set, the window may close without asking.
  if (!zmiany.Zmienione() || !komunikaty.Potwierdz)
    return true;
  return komunikaty.Potwierdz(&okno, PytaniePorzucenia);
}

TEnterJakTab::TEnterJakTab(QDialog& okno) : QObject(&okno), Okno(okno) {}

// Must run after the dialog's controls exist; a control added later gets no filter. Buttons are
// left out so Enter on a focused button still presses it.
void TEnterJakTab::Zainstaluj() {
  for (QWidget* w : Okno.findChildren<QWidget*>())
    if (w->focusPolicy() != Qt::NoFocus && !qobject_cast<QAbstractButton*>(w))
      w->installEventFilter(this);
}

bool TEnterJakTab::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  const auto typ = zdarzenie->type();
  // Only press, release and ShortcutOverride of Return or Enter are handled; every other event
  // passes untouched.
  if (typ != QEvent::KeyPress && typ != QEvent::KeyRelease && typ != QEvent::ShortcutOverride)
    return false;
  const auto* k = static_cast<QKeyEvent*>(zdarzenie);
  if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
    return false;
  // While a combo box's list is open, Enter goes to the combo box itself.
  if (auto* lista = qobject_cast<QComboBox*>(obiekt); lista && lista->view()->isVisible())
    return false; // Enter picks the item in the open drop-down
  // On the press: a message box that this move brings up and the same key
  // closes leaves only the release behind, which must not move on again.
  if (typ == QEvent::KeyPress && !k->isAutoRepeat()) {
    // If the focus is outside the dialog, the key is swallowed and the focus stays where it is.
    QWidget* w = QApplication::focusWidget();
    if (!w || !Okno.isAncestorOf(w))
      return true;
    // Walks the focus chain from the focused widget to the next one that is visible, enabled,
    // takes Tab focus and lies inside the dialog; if none qualifies, the walk ends back at w and
    // the focus stays.
    QWidget* n = w->nextInFocusChain();
    while (n != w && !(n->isVisible() && n->isEnabled() && (n->focusPolicy() & Qt::TabFocus) &&
                       Okno.isAncestorOf(n)))
      n = n->nextInFocusChain();
    n->setFocus(Qt::TabFocusReason);
  }
  // Release, ShortcutOverride and auto-repeated presses are also consumed without moving, so
  // neither the default button's shortcut nor the control sees Enter.
  return true;
}

// Whole rows, one at a time, read-only; Tab leaves the grid rather than moving between cells.
TSiatka::TSiatka(QWidget* rodzic) : QTableView(rodzic) {
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setWordWrap(false);
  verticalHeader()->hide();
  // Rows are the font's height plus 4 px.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setHighlightSections(false);
}

void TSiatka::keyboardSearch(const QString& szukane) {
  // Qt's search looks in the current column; the names are in the first.
  const QModelIndex biezacy = currentIndex();
  // Only the current index moves, with NoUpdate, so the selection is kept while Qt's search then
  // starts in column 0.
  if (biezacy.isValid() && biezacy.column() != 0)
    selectionModel()->setCurrentIndex(biezacy.siblingAtColumn(0), QItemSelectionModel::NoUpdate);
  QTableView::keyboardSearch(szukane);
}

void TSiatka::resizeEvent(QResizeEvent* zdarzenie) {
  QTableView::resizeEvent(zdarzenie);
  DopasujOstatniaKolumne();
}

void TSiatka::DopasujOstatniaKolumne() {
  QHeaderView& naglowek = *horizontalHeader();
  // With no model or no columns there is nothing to fit.
  const int ostatnia = model() ? model()->columnCount() - 1 : -1;
  if (ostatnia < 0)
    return;
  // What remains for the last column is the viewport width minus the visible columns before it: a
  // 400 px viewport with columns of 150 and 120 leaves 130.
  int pozostale = viewport()->width();
  for (int k = 0; k < ostatnia; ++k)
    if (!isColumnHidden(k))
      pozostale -= naglowek.sectionSize(k);
  // The caption with a cell's margin on either side, as the cells have it.
  const int margines = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  // The need is the larger of the widest cell (sizeHintForColumn) and the caption width plus twice
  // the larger margin: a 60 px caption with a 4 px margin needs 68, but cells of 90 raise it to
  // 90.
  const int potrzeba =
      std::max(sizeHintForColumn(ostatnia),
               naglowek.fontMetrics().horizontalAdvance(
                   model()->headerData(ostatnia, Qt::Horizontal).toString()) +
                   2 * std::max(margines,
                                style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &naglowek)));
  // With 130 left and 90 needed the column stretches; with 80 left it is fixed at 90 and the grid
  // scrolls sideways.
  const bool rozciagaj = pozostale >= potrzeba;
  if (naglowek.stretchLastSection() != rozciagaj)
    naglowek.setStretchLastSection(rozciagaj);
  if (!rozciagaj)
    naglowek.resizeSection(ostatnia, potrzeba);
}

// The panel reparents the model, so it is deleted with the panel; the grid shows the proxy or the
// model itself.
TPanelListy::TPanelListy(TModelWierszy* model, QWidget* rodzic) : QWidget(rodzic), Wiersze(model) {
  model->setParent(this);
  QAbstractItemModel* widoku = model;
  // A model that narrows itself is shown directly and Filtr stays null; otherwise the proxy
  // matches column 0, ignoring case.
  if (!model->ZawezaSam()) {
    Filtr = new QSortFilterProxyModel(this);
    Filtr->setSourceModel(model);
    Filtr->setFilterKeyColumn(0);
    Filtr->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // With dynamic filtering off, the proxy re-filters only when Filtruj sets the string, not when
    // the source data changes.
    Filtr->setDynamicSortFilter(false);
    widoku = Filtr;
  }
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(4);
  auto* wiersz = new QHBoxLayout;
  // The & and the buddy make Alt+S put the focus in the filter box.
  auto* etykieta = new QLabel("&Szukaj:", this);
  EditFiltr = new QLineEdit(this);
  EditFiltr->setObjectName("EditFiltr");
  EditFiltr->setClearButtonEnabled(true);
  EditFiltr->setToolTip("Wpisz część nazwy, aby zawęzić listę.");
  etykieta->setBuddy(EditFiltr);
  wiersz->addWidget(etykieta);
  wiersz->addWidget(EditFiltr, 1);
  uklad->addLayout(wiersz);

  Siatka = new TSiatka(this);
  Siatka->setObjectName("DBGrid1");
  Siatka->setModel(widoku);
  uklad->addWidget(Siatka, 1);

  // A short pause before filtering, so that typing a name stays fluent.
  Zwloka = new QTimer(this);
  Zwloka->setObjectName("ZwlokaFiltru");
  Zwloka->setSingleShot(true);
  // Each textChanged restarts the timer, so the filter runs 150 ms after the last keystroke: "Kow"
  // typed quickly filters once.
  Zwloka->setInterval(150);
  connect(Zwloka, &QTimer::timeout, this, [this] { Filtruj(EditFiltr->text()); });
  // textChanged also fires on setText and on the clear button, so those filter too.
  connect(EditFiltr, &QLineEdit::textChanged, Zwloka, qOverload<>(&QTimer::start));
}

// Entry i sets column i; a zero or negative width leaves that column as it is.
// DopasujOstatniaKolumne may later turn the stretch off again.
void TPanelListy::UstawSzerokosci(const std::vector<int>& szerokosci) {
  for (std::size_t i = 0; i < szerokosci.size(); ++i)
    if (szerokosci[i] > 0)
      Siatka->horizontalHeader()->resizeSection(static_cast<int>(i), szerokosci[i]);
  Siatka->horizontalHeader()->setStretchLastSection(true);
}

// An invalid view index gives -1; otherwise the row goes through the proxy when there is one.
int TPanelListy::WierszZrodla(const QModelIndex& indeksWidoku) const {
  if (!indeksWidoku.isValid())
    return -1;
  return Filtr ? Filtr->mapToSource(indeksWidoku).row() : indeksWidoku.row();
}

// The index is in column 0; it is invalid when the row does not exist or the proxy filters it out.
QModelIndex TPanelListy::IndeksWidoku(int wierszZrodla) const {
  const QModelIndex i = Wiersze->index(wierszZrodla, 0);
  return Filtr ? Filtr->mapFromSource(i) : i;
}

// Stops a pending timer, so a call made directly is not repeated when the timer fires.
void TPanelListy::Filtruj(const QString& wpisany) {
  Zwloka->stop();
  // A name typed with a combining accent ("o" + U+0301) finds the stored "ó".
  const QString tekst = wpisany.normalized(QString::NormalizationForm_C);
  // The current record is remembered before narrowing, so it can be made current again afterwards.
  const auto id = Biezacy();
  if (Filtr) {
    // The trimmed text is matched as a plain substring; an empty string lists every row.
    Filtr->setFilterFixedString(tekst.trimmed());
  } else {
    // Read again, the model forgets the selection: the rows still listed keep it.
    const std::vector<std::int32_t> zaznaczone = ZaznaczoneId();
    // A failed read is reported only when BladOdczytu is set; the restore below still runs on
    // whatever rows the model holds.
    if (auto s = Wiersze->Zawez(tekst); !s && BladOdczytu)
      BladOdczytu(s.Blad());
    QItemSelection wybor;
    // Each remembered id is looked up again; an id no longer listed gives -1 and an invalid index
    // and is skipped. A selection spans column 0 to the last column.
    for (std::int32_t z : zaznaczone)
      if (const QModelIndex i = IndeksWidoku(Wiersze->Wiersz(z)); i.isValid())
        wybor.select(i, i.siblingAtColumn(Wiersze->columnCount() - 1));
    if (!wybor.isEmpty())
      Siatka->selectionModel()->select(wybor, QItemSelectionModel::Select);
    // The remembered row becomes current with NoUpdate, so the restored selection is not replaced.
    if (id && Wiersze->Wiersz(*id) >= 0) {
      const QModelIndex i = IndeksWidoku(Wiersze->Wiersz(*id));
      Siatka->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
      Siatka->scrollTo(i);
    }
  }
  // With the proxy, UstawBiezacy returns without change when the remembered row is now filtered
  // out.
  if (id && Filtr)
    UstawBiezacy(*id);
  // When no row is current, the first one becomes current; an empty list keeps none.
  if (!Siatka->currentIndex().isValid() && Siatka->model()->rowCount() > 0)
    Siatka->setCurrentIndex(Siatka->model()->index(0, 0));
  // The rows shown changed, so the last column's needed width may have changed too.
  Siatka->DopasujOstatniaKolumne();
}

// No current index gives nullopt; otherwise the model's id of that row.
std::optional<std::int32_t> TPanelListy::Biezacy() const {
  const int wiersz = WierszZrodla(Siatka->currentIndex());
  if (wiersz < 0)
    return std::nullopt;
  return Wiersze->Id(wiersz);
}

void TPanelListy::UstawBiezacy(std::int32_t id) {
  const int wiersz = Wiersze->Wiersz(id);
  if (wiersz < 0)
    return;
  const QModelIndex i = IndeksWidoku(wiersz);
  if (!i.isValid())
    return;
  Siatka->setCurrentIndex(i);
  Siatka->scrollTo(i);
}

// selectedRows lists rows whose every column is selected; the model rows are sorted ascending, so
// ZaznaczoneId follows model order.
std::vector<int> TPanelListy::ZaznaczoneWiersze() const {
  std::vector<int> wynik;
  for (const QModelIndex& i : Siatka->selectionModel()->selectedRows())
    wynik.push_back(WierszZrodla(i));
  std::sort(wynik.begin(), wynik.end());
  return wynik;
}

std::vector<std::int32_t> TPanelListy::ZaznaczoneId() const {
  std::vector<std::int32_t> wynik;
  for (int wiersz : ZaznaczoneWiersze())
    wynik.push_back(Wiersze->Id(wiersz));
  return wynik;
}

// The public name of WierszZrodla: -1 for an invalid index.
int TPanelListy::WierszModelu(const QModelIndex& indeksWidoku) const {
  return WierszZrodla(indeksWidoku);
}

void UstawOknoListy(QDialog& okno, const QString& tytul) {
  okno.setWindowTitle(tytul);
  okno.setFont(podstawa::CzcionkaFormularza());
}

} // namespace kartoteka

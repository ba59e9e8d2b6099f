/*
 * Implements one help book's window: a TPrzegladarkaPomocy page view beside a tab panel of
 * contents, index and full-text search. The window is built empty. Przygotuj, reached from Otworz
 * and DaneKsiazki, creates the QHelpEngine on a working copy of the book once it succeeds. Only
 * then does it put the engine's contents and index widgets into the tabs and schedule indexing.
 * The browser holds a reference to Silnik_, so it reads pages from the engine as soon as one
 * exists. A search becomes a queue of queries, run one after another until one finds something.
 * The previous and next buttons follow the reading order collected from the contents.
 */
#include "okno_pomocy.h"

#include "bledy_okien.h"
#include "komunikat_bledu.h"
#include "polozenie.h"
#include "przyciski.h"
#include "wyglad.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

namespace powloka {

// Silnik_ refers to the window's own pointer, which stays null until the book is prepared.
// loadResource therefore checks it on every call.
TPrzegladarkaPomocy::TPrzegladarkaPomocy(QHelpEngine*& silnik, QWidget* rodzic)
    : QTextBrowser(rodzic), OtworzNaPulpicie(&QDesktopServices::openUrl), Silnik_(silnik) {
  // Left to itself the browser would hand qthelp:// addresses to the
  // desktop, which cannot open them.
  setOpenLinks(false);
  // Links fall into three groups. A qthelp link whose host differs from the current page's host
  // belongs to another book: it is read here through InnaKsiazka when that is set, and otherwise
  // handed on by signal. Links that OdnosnikWKsiazce accepts open here. Everything else goes to
  // the desktop, and a failure is reported.
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& adres) {
    // The link is resolved against the current page before the host is compared, so a relative
    // href such as "rozdzial.html" keeps the current book's host.
    const QUrl cel = source().resolved(adres);
    if (cel.scheme() == QLatin1String("qthelp") && cel.host() != source().host()) {
      // setSource then goes through loadResource, which finds that this engine lacks the file and
      // falls back to InnaKsiazka.
      if (InnaKsiazka)
        setSource(cel);
      else
        emit OdnosnikDoInnejKsiazki(cel);
    } else if (OdnosnikWKsiazce(adres))
      // Resolved here: a relative address would be kept as it is (the page
      // shown and the history then lose their book).
      setSource(cel);
    else if (!OtworzNaPulpicie(adres))
      NieOtwarto(adres);
  });
}

void TPrzegladarkaPomocy::NieOtwarto(const QUrl& adres) {
  // The reader can still paste the address where a browser is at hand.
  const QString tekst = adres.toString();
  // The address is copied before the message appears, so it is already in the clipboard while the
  // reader sees the message.
  QGuiApplication::clipboard()->setText(tekst);
  QMessageBox::information(
      this, TytulKomunikatow,
      QStringLiteral("Na tym komputerze nie znaleziono przeglądarki, która otworzyłaby ten adres. "
                     "Skopiowano go do schowka:\n\n%1")
          .arg(tekst));
  // The message's closing may hand the focus to another window: the reader
  // is back at the page the link was on.
  window()->raise();
  window()->activateWindow();
}

QVariant TPrzegladarkaPomocy::loadResource(int rodzaj, const QUrl& adres) {
  // Only qthelp addresses are read from the engine. Other schemes, and every address before the
  // engine exists, go to QTextBrowser's own loading.
  if (Silnik_ && adres.scheme() == QLatin1String("qthelp")) {
    QByteArray dane = Silnik_->fileData(adres);
    // An empty answer means this book has no such file. The address is then tried through
    // InnaKsiazka, so another book's pages, pictures and stylesheet load here too.
    if (dane.isEmpty() && InnaKsiazka)
      dane = InnaKsiazka(adres);
    return dane;
  }
  return QTextBrowser::loadResource(rodzaj, adres);
}

TFormPomoc::TFormPomoc(TKsiazka ksiazka, QString zrodlo, QString kopia, QWidget* rodzic)
    : QMainWindow(rodzic), Opis_(OpisKsiazki(ksiazka)), Zrodlo_(std::move(zrodlo)),
      Kopia_(std::move(kopia)) {
  // The book's name is part of the object name, so the windows of different books have different
  // names.
  setObjectName(QStringLiteral("FormPomoc_") + Opis_.Nazwa);
  setWindowTitle(Opis_.Tytul);
  setWindowIcon(podstawa::IkonaProgramu());
  setFont(podstawa::CzcionkaFormularza(9));
  resize(980, 700);
  // Esc closes the book as it closes every other window of the program.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);

  auto* podzial = new QSplitter(this);
  PanelNawigacji = new QTabWidget(podzial);
  PanelNawigacji->setObjectName(QStringLiteral("PanelNawigacji"));
  auto* strona = new QWidget(podzial);
  auto* ukladStrony = new QVBoxLayout(strona);
  ukladStrony->setContentsMargins(0, 0, 0, 0);
  auto* przyciski = new QHBoxLayout;
  // Each button made here is appended to the row above the page, in call order.
  const auto przycisk = [&](const char* nazwa, const QString& tekst) {
    QPushButton* p = podstawa::PrzyciskNaTekst(this, nazwa, tekst);
    przyciski->addWidget(p);
    return p;
  };
  ButtonWstecz = przycisk("ButtonWstecz", QStringLiteral("◀ &Wstecz"));
  przyciski->addStretch(1);
  ButtonPoprzednia = przycisk("ButtonPoprzednia", QStringLiteral("&Poprzednia strona"));
  ButtonNastepna = przycisk("ButtonNastepna", QStringLiteral("&Następna strona"));
  ukladStrony->addLayout(przyciski);
  // Silnik_ is passed by reference, so the browser sees the engine that Przygotuj assigns later.
  Przegladarka = new TPrzegladarkaPomocy(Silnik_, strona);
  Przegladarka->setObjectName(QStringLiteral("Przegladarka"));
  QFont tekst = Przegladarka->font();
  tekst.setPointSize(10);
  Przegladarka->setFont(tekst);
  ukladStrony->addWidget(Przegladarka, 1);
  podzial->addWidget(PanelNawigacji);
  podzial->addWidget(strona);
  // Extra width on resize goes to the page. 300 + 680 splits the initial 980-pixel width.
  podzial->setStretchFactor(1, 1);
  podzial->setSizes({300, 680});
  setCentralWidget(podzial);

  // A tab with a caption over a line to type in; what the tab shows below
  // goes into the layout returned.
  const auto zakladka = [](const QString& podpis, const char* nazwaPola, QLineEdit*& pole) {
    auto* uklad = new QVBoxLayout(new QWidget);
    uklad->addWidget(new QLabel(podpis));
    pole = new QLineEdit;
    pole->setObjectName(QLatin1String(nazwaPola));
    uklad->addWidget(pole);
    return uklad;
  };
  // Index: a filter line above the keyword list (the list comes with the engine).
  QVBoxLayout* ukladIndeksu =
      zakladka(QStringLiteral("Szukaj w indeksie:"), "PoleIndeksu", PoleIndeksu);

  // Full-text search.
  QVBoxLayout* ukladSzukania =
      zakladka(QStringLiteral("Szukaj słów w tekście:"), "PoleSzukaj", PoleSzukaj);
  ButtonSzukaj = new QPushButton(QStringLiteral("Szukaj"));
  ButtonSzukaj->setObjectName(QStringLiteral("ButtonSzukaj"));
  ukladSzukania->addWidget(ButtonSzukaj);
  ListaWynikow = new QListWidget;
  ListaWynikow->setObjectName(QStringLiteral("ListaWynikow"));
  ListaWynikow->setWordWrap(true);
  ukladSzukania->addWidget(ListaWynikow, 1);

  // Tab 0 is a placeholder until Przygotuj swaps in the engine's contents widget. The index and
  // search tabs sit at positions 1 and 2, and Przygotuj and Szukaj address them by those numbers.
  PanelNawigacji->addTab(new QWidget, QStringLiteral("Spis treści"));
  PanelNawigacji->addTab(ukladIndeksu->parentWidget(), QStringLiteral("Indeks"));
  PanelNawigacji->addTab(ukladSzukania->parentWidget(), QStringLiteral("Wyszukiwanie"));

  // The button stays off until the browser reports that there is history to go back to.
  ButtonWstecz->setEnabled(false);
  connect(ButtonWstecz, &QPushButton::clicked, Przegladarka, &QTextBrowser::backward);
  connect(Przegladarka, &QTextBrowser::backwardAvailable, ButtonWstecz, &QWidget::setEnabled);
  connect(ButtonPoprzednia, &QPushButton::clicked, this, &TFormPomoc::PoprzedniaStrona);
  connect(ButtonNastepna, &QPushButton::clicked, this, &TFormPomoc::NastepnaStrona);
  // The page being left is still the browser's source() while this signal
  // runs: the buttons follow the address it carries.
  connect(Przegladarka, &QTextBrowser::sourceChanged, this, &TFormPomoc::OdswiezPrzyciski);
  connect(ButtonSzukaj, &QPushButton::clicked, this, [this] { Szukaj(PoleSzukaj->text()); });
  connect(PoleSzukaj, &QLineEdit::returnPressed, this, [this] { Szukaj(PoleSzukaj->text()); });
  // A result item carries its page under Qt::UserRole. The message items ("Nic nie znaleziono.",
  // "Przygotowuję…") carry none, so toUrl yields an invalid URL and PokazStrone ignores it.
  connect(ListaWynikow, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* w) { PokazStrone(w->data(Qt::UserRole).toUrl()); });
  connect(ListaWynikow, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* w) { PokazStrone(w->data(Qt::UserRole).toUrl()); });
  connect(Przegladarka, &TPrzegladarkaPomocy::OdnosnikDoInnejKsiazki, this,
          [this](const QUrl& adres) {
            // When StronaInnejKsiazki yields no page for the address, the click does nothing.
            if (const auto s = StronaInnejKsiazki(adres, Opis_.Ksiazka))
              emit OtworzInnaKsiazke(s->Ksiazka, s->Strona);
          });
}

kosmotyp::TStatus TFormPomoc::Przygotuj() {
  // Once the engine exists this returns at once, so every caller may call it freely.
  if (Silnik_)
    return {};
  if (Zrodlo_.isEmpty())
    return kosmotyp::Blad(kosmotyp::TRodzajBledu::NieZnaleziono,
                          QStringLiteral("Nie znaleziono pliku pomocy „%1.qhc”. Zbuduj program "
                                         "ponownie albo zainstaluj go razem z pomocą.")
                              .arg(Opis_.Nazwa)
                              .toStdString());
  // The engine opens the working copy in Kopia_, not the compiled book itself. Being writable
  // (next line) lets it keep its search index there.
  auto kolekcja = PrzygotujKopieKsiazki(Opis_, Zrodlo_, Kopia_);
  if (!kolekcja)
    return kolekcja.Blad();
  auto* silnik = new QHelpEngine(*kolekcja, this);
  silnik->setReadOnly(false);
  // A collection with no registered documentation is a failure too. The engine is deleted and
  // Silnik_ stays null, so the next call starts over.
  if (!silnik->setupData() || silnik->registeredDocumentations().isEmpty()) {
    const QString powod = silnik->error();
    delete silnik;
    return kosmotyp::Blad(kosmotyp::TRodzajBledu::BladPliku,
                          QStringLiteral("Nie można otworzyć pomocy „%1”%2.")
                              .arg(Opis_.Nazwa, powod.isEmpty() ? QString() : " (" + powod + ")")
                              .toStdString());
  }
  Silnik_ = silnik;
  // The first registered namespace is the host of every address that Otworz builds.
  Przestrzen_ = silnik->registeredDocumentations().first();

  QHelpContentWidget* spis = silnik->contentWidget();
  spis->setObjectName(QStringLiteral("SpisTresci"));
  // removeTab does not delete the page, so the placeholder is deleted by hand.
  QWidget* stara = PanelNawigacji->widget(0);
  PanelNawigacji->removeTab(0);
  delete stara;
  PanelNawigacji->insertTab(0, spis, QStringLiteral("Spis treści"));
  connect(spis, &QHelpContentWidget::linkActivated, this, &TFormPomoc::PokazStrone);
  // One click on a title opens its page, as a reader expects of a contents list.
  connect(spis, &QTreeView::clicked, this, [this, spis](const QModelIndex& i) {
    if (const QHelpContentItem* p = Silnik_->contentModel()->contentItemAt(i))
      PokazStrone(p->url());
    spis->setFocus();
  });
  // The contents arrive later than setupData. Until they do, Kolejnosc_ is empty and both page
  // buttons stay disabled. The walk is depth-first: a chapter's page comes before its sections,
  // and the next chapter follows them. The buttons are then refreshed for the page already shown.
  connect(silnik->contentModel(), &QHelpContentModel::contentsCreated, this, [this, spis] {
    spis->expandToDepth(0);
    Kolejnosc_.clear();
    QHelpContentModel* model = Silnik_->contentModel();
    // A std::function is used because a lambda cannot call itself by name.
    const std::function<void(const QModelIndex&)> dodaj = [&](const QModelIndex& rodzic) {
      for (int w = 0; w < model->rowCount(rodzic); ++w) {
        const QModelIndex i = model->index(w, 0, rodzic);
        if (const QHelpContentItem* p = model->contentItemAt(i))
          Kolejnosc_ << p->url();
        dodaj(i);
      }
    };
    dodaj(QModelIndex());
    OdswiezPrzyciski(Strona());
  });

  QHelpIndexWidget* indeks = silnik->indexWidget();
  indeks->setObjectName(QStringLiteral("Indeks"));
  // The engine's keyword list goes under the filter line in tab 1's layout.
  PanelNawigacji->widget(1)->layout()->addWidget(indeks);
  connect(PoleIndeksu, &QLineEdit::textChanged, indeks,
          [indeks](const QString& t) { indeks->filterIndices(t); });
  connect(PoleIndeksu, &QLineEdit::returnPressed, indeks, &QHelpIndexWidget::activateCurrentItem);
  connect(indeks, &QHelpIndexWidget::documentActivated, this,
          [this](const QHelpLink& dokument, const QString&) { PokazStrone(dokument.url); });
  connect(indeks, &QHelpIndexWidget::documentsActivated, this,
          [this](const QList<QHelpLink>& dokumenty, const QString&) {
            if (!dokumenty.isEmpty())
              PokazStrone(dokumenty.first().url);
          });

  QHelpSearchEngine* wyszukiwarka = silnik->searchEngine();
  // Queries asked for before indexing finishes wait in Zapytania_, and the first of them runs
  // here.
  connect(wyszukiwarka, &QHelpSearchEngine::indexingFinished, this, [this] {
    IndeksGotowy_ = true;
    SzukajDalej();
  });
  connect(wyszukiwarka, &QHelpSearchEngine::searchingFinished, this, &TFormPomoc::PokazWyniki);
  // Indexing is scheduled after its signals are connected, so the end of indexing cannot be
  // missed.
  wyszukiwarka->scheduleIndexDocumentation();
  return {};
}

kosmotyp::TStatus TFormPomoc::Otworz(const QString& strona) {
  if (auto s = Przygotuj(); !s) {
    // The message goes over the parent window because this one may not be visible yet.
    QMessageBox::warning(parentWidget(), TytulKomunikatow, podstawa::TekstBleduOkna(s.Blad()));
    return s;
  }
  PanelNawigacji->setCurrentIndex(0);
  PokazStrone(QUrl(QStringLiteral("qthelp://%1/doc/%2").arg(Przestrzen_, strona)));
  // The window is placed only before it is shown. A window already open stays where the reader put
  // it.
  if (!isVisible())
    if (const QScreen* ekran = screen())
      setGeometry(MiejsceOknaPomocy(geometry(), ekran->availableGeometry()));
  show();
  raise();
  activateWindow();
  return {};
}

QByteArray TFormPomoc::DaneKsiazki(const QUrl& adres) {
  // A book that cannot be prepared yields an empty array, the same as a missing file.
  if (!Przygotuj())
    return {};
  return Silnik_->fileData(adres);
}

void TFormPomoc::PokazStrone(const QUrl& adres) {
  // An invalid address leaves the shown page unchanged. Such addresses come from message items,
  // and from a neighbour that OdswiezPrzyciski would also treat as absent.
  if (adres.isValid())
    Przegladarka->setSource(adres);
}

void TFormPomoc::PoprzedniaStrona() {
  PokazStrone(SasiedniaStrona(Kolejnosc_, Strona(), -1));
}

void TFormPomoc::NastepnaStrona() {
  PokazStrone(SasiedniaStrona(Kolejnosc_, Strona(), 1));
}

void TFormPomoc::OdswiezPrzyciski(const QUrl& strona) {
  // Each button is enabled only when SasiedniaStrona gives a valid neighbour for that page.
  ButtonPoprzednia->setEnabled(SasiedniaStrona(Kolejnosc_, strona, -1).isValid());
  ButtonNastepna->setEnabled(SasiedniaStrona(Kolejnosc_, strona, 1).isValid());
  // The contents show where the reader is, its chapter unfolded.
  if (!Silnik_)
    return;
  QHelpContentWidget* spis = Silnik_->contentWidget();
  // The fragment is dropped, so a link to an anchor inside a page still finds that page's contents
  // entry.
  if (const QModelIndex i = spis->indexOf(strona.adjusted(QUrl::RemoveFragment)); i.isValid()) {
    spis->setCurrentIndex(i);
    spis->scrollTo(i);
  }
}

void TFormPomoc::Szukaj(const QString& tekst) {
  // Blank text, or a book not yet prepared, starts nothing.
  if (!Silnik_ || tekst.trimmed().isEmpty())
    return;
  // The panel is shown and switched to the search tab, so a search started from outside is
  // visible.
  PanelNawigacji->setVisible(true);
  PanelNawigacji->setCurrentIndex(2);
  // When the call comes from outside, the field is updated to the searched text.
  if (PoleSzukaj->text() != tekst)
    PoleSzukaj->setText(tekst);
  ListaWynikow->clear();
  Zapytania_ = ZapytaniaWyszukiwania(tekst);
  // When no query can be made from the text, the result is reported at once, with a count of 0.
  if (Zapytania_.isEmpty()) {
    ListaWynikow->addItem(QStringLiteral("Nic nie znaleziono."));
    emit WynikiWyszukiwania(0);
  } else if (IndeksGotowy_)
    SzukajDalej();
  else
    ListaWynikow->addItem(QStringLiteral("Przygotowuję indeks wyszukiwania…"));
}

void TFormPomoc::SzukajDalej() {
  if (!Zapytania_.isEmpty())
    Silnik_->searchEngine()->search(Zapytania_.takeFirst());
}

void TFormPomoc::PokazWyniki(int liczba) {
  // For example, with queries [A, B]: A finds 0, so B runs. If B also finds 0, the queue is empty,
  // the list says nothing was found, and 0 is emitted. Any "Przygotowuję…" item stays until this
  // final answer clears the list.
  if (liczba == 0 && !Zapytania_.isEmpty()) {
    SzukajDalej();
    return;
  }
  ListaWynikow->clear();
  const auto wyniki = Silnik_->searchEngine()->searchResults(0, liczba);
  for (const QHelpSearchResult& w : wyniki) {
    auto* pozycja = new QListWidgetItem(w.title(), ListaWynikow);
    pozycja->setData(Qt::UserRole, w.url());
    pozycja->setToolTip(w.snippet());
  }
  if (wyniki.isEmpty())
    ListaWynikow->addItem(QStringLiteral("Nic nie znaleziono."));
  // The count emitted is the number of result items actually listed.
  emit WynikiWyszukiwania(static_cast<int>(wyniki.size()));
}

} // namespace powloka

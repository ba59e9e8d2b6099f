#include "okno_czytania.h"

#include "okna_samodzielne.h"
#include "polozenie.h"
#include "przyciski.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace okna {

namespace {

constexpr int NajmniejszyRozmiar = 7;
constexpr int NajwiekszyRozmiar = 28;
constexpr QSize RozmiarOkna(720, 660);

} // namespace

TFormCzytaj::TFormCzytaj(QWidget* rodzic) : QDialog(rodzic) {
  setObjectName(QStringLiteral("FormCzytaj"));
  // A window of its own, not modal: the reader keeps the chart in view; both
  // stay above the main window when its menu is used.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  podstawa::NadWlascicielem(*this);
  setModal(false);

  auto* uklad = new QVBoxLayout(this);
  auto* gora = new QHBoxLayout;
  const auto przycisk = [this](const char* nazwa, const QString& tekst, const QString& podpowiedz) {
    QPushButton* p = podstawa::PrzyciskNaTekst(this, nazwa, tekst);
    p->setToolTip(podpowiedz);
    return p;
  };
  auto* etykieta = new QLabel(QStringLiteral("&Szukaj:"), this);
  PoleSzukaj = new QLineEdit(this);
  PoleSzukaj->setObjectName(QStringLiteral("PoleSzukaj"));
  PoleSzukaj->setClearButtonEnabled(true);
  etykieta->setBuddy(PoleSzukaj);
  ButtonSzukaj = przycisk("ButtonSzukaj", QStringLiteral("Szukaj &dalej"),
                          QStringLiteral("Następne miejsce z szukanym tekstem (F3)"));
  ButtonWieksze = przycisk("ButtonWieksze", QStringLiteral("&Większe litery"),
                           QStringLiteral("Powiększa tekst (Ctrl +)"));
  ButtonMniejsze = przycisk("ButtonMniejsze", QStringLiteral("&Mniejsze litery"),
                            QStringLiteral("Pomniejsza tekst (Ctrl -)"));
  ButtonKopiuj = przycisk("ButtonKopiuj", QStringLiteral("&Kopiuj"),
                          QStringLiteral("Kopiuje zaznaczony tekst, a bez zaznaczenia całą "
                                         "interpretację (Ctrl+C)"));
  gora->addWidget(etykieta);
  gora->addWidget(PoleSzukaj, 1);
  gora->addWidget(ButtonSzukaj);
  gora->addSpacing(12);
  gora->addWidget(ButtonWieksze);
  gora->addWidget(ButtonMniejsze);
  gora->addWidget(ButtonKopiuj);
  uklad->addLayout(gora);

  Tekst = new QTextBrowser(this);
  Tekst->setObjectName(QStringLiteral("Tekst"));
  Tekst->setOpenLinks(false);
  uklad->addWidget(Tekst, 1);

  auto* dol = new QHBoxLayout;
  LabelWynik = new QLabel(this);
  LabelWynik->setObjectName(QStringLiteral("LabelWynik"));
  ButtonZamknij = przycisk("ButtonZamknij", QStringLiteral("Zamknij"), {});
  dol->addWidget(LabelWynik, 1);
  dol->addWidget(ButtonZamknij);
  uklad->addLayout(dol);

  connect(ButtonSzukaj, &QPushButton::clicked, this, &TFormCzytaj::SzukajDalej);
  connect(PoleSzukaj, &QLineEdit::returnPressed, this, &TFormCzytaj::SzukajDalej);
  connect(PoleSzukaj, &QLineEdit::textChanged, LabelWynik, &QLabel::clear);
  connect(ButtonWieksze, &QPushButton::clicked, this, &TFormCzytaj::Wieksze);
  connect(ButtonMniejsze, &QPushButton::clicked, this, &TFormCzytaj::Mniejsze);
  connect(ButtonKopiuj, &QPushButton::clicked, this, &TFormCzytaj::Kopiuj);
  connect(ButtonZamknij, &QPushButton::clicked, this, &QDialog::close);
  connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
    PoleSzukaj->setFocus();
    PoleSzukaj->selectAll();
  });
  connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this,
          &TFormCzytaj::SzukajDalej);
  connect(new QShortcut(QKeySequence::ZoomIn, this), &QShortcut::activated, this,
          &TFormCzytaj::Wieksze);
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), this), &QShortcut::activated, this,
          &TFormCzytaj::Wieksze);
  connect(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, this,
          &TFormCzytaj::Mniejsze);
  UstawRozmiar(Punkty_);
}

void TFormCzytaj::Pokaz(const QString& tytul, const std::vector<interpretacja::TAkapit>& akapity) {
  setWindowTitle(tytul);
  Tekst->clear();
  QTextCursor kursor(Tekst->document());
  QTextBlockFormat akapit;
  akapit.setBottomMargin(6);
  QTextBlockFormat naglowek = akapit;
  naglowek.setTopMargin(10);
  QTextCharFormat zwykly;
  QTextCharFormat gruby;
  gruby.setFontWeight(QFont::Bold);
  bool pierwszy = true;
  for (const interpretacja::TAkapit& a : akapity) {
    if (!pierwszy)
      kursor.insertBlock();
    kursor.setBlockFormat(a.Naglowek && !pierwszy ? naglowek : akapit);
    kursor.setBlockCharFormat(a.Naglowek ? gruby : zwykly);
    kursor.insertText(a.Tekst, a.Naglowek ? gruby : zwykly);
    pierwszy = false;
  }
  Tekst->moveCursor(QTextCursor::Start);
  LabelWynik->clear();
  if (!isVisible())
    podstawa::RozmiarIPolozenie(*this, RozmiarOkna);
  show();
  raise();
  activateWindow();
}

void TFormCzytaj::UstawRozmiar(int punkty) {
  Punkty_ = std::clamp(punkty, NajmniejszyRozmiar, NajwiekszyRozmiar);
  QFont f = Tekst->document()->defaultFont();
  f.setPointSize(Punkty_);
  Tekst->document()->setDefaultFont(f);
  ButtonWieksze->setEnabled(Punkty_ < NajwiekszyRozmiar);
  ButtonMniejsze->setEnabled(Punkty_ > NajmniejszyRozmiar);
}

void TFormCzytaj::Wieksze() {
  UstawRozmiar(Punkty_ + 1);
}

void TFormCzytaj::Mniejsze() {
  UstawRozmiar(Punkty_ - 1);
}

void TFormCzytaj::Kopiuj() {
  if (Tekst->textCursor().hasSelection())
    Tekst->copy();
  else
    QApplication::clipboard()->setText(Tekst->toPlainText());
}

bool TFormCzytaj::SzukajDalej() {
  const QString szukany = PoleSzukaj->text();
  if (szukany.isEmpty()) {
    PoleSzukaj->setFocus();
    return false;
  }
  bool jest = Tekst->find(szukany);
  if (!jest) {
    const QTextCursor stary = Tekst->textCursor();
    Tekst->moveCursor(QTextCursor::Start);
    jest = Tekst->find(szukany);
    if (!jest)
      Tekst->setTextCursor(stary);
  }
  LabelWynik->setText(jest ? QString() : QStringLiteral("Nie znaleziono „%1”.").arg(szukany));
  return jest;
}

} // namespace okna

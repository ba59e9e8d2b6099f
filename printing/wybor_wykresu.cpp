#include "wybor_wykresu.h"

#include "rysunki_wykresu.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wydruki {

namespace {

// The dialog's common body: a bold question, the radio buttons (the first
// selected), "Zapisz" and "Anuluj".
std::vector<QRadioButton*> ZbudujWybor(QDialog* okno, const QString& pytanie,
                                       const QStringList& pozycje) {
  okno->setWindowTitle(QStringLiteral("Wybierz wykres"));
  QFont czcionka(QStringLiteral("Noto Sans"));
  czcionka.setPointSize(8);
  okno->setFont(czcionka);
  auto* uklad = new QVBoxLayout(okno);
  auto* etykieta = new QLabel(pytanie, okno);
  etykieta->setObjectName(QStringLiteral("Label1"));
  QFont gruba = czcionka;
  gruba.setBold(true);
  etykieta->setFont(gruba);
  uklad->addWidget(etykieta);
  std::vector<QRadioButton*> przyciski;
  for (int i = 0; i < pozycje.size(); ++i) {
    auto* p = new QRadioButton(pozycje[i], okno);
    p->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
    p->setChecked(i == 0);
    uklad->addWidget(p);
    przyciski.push_back(p);
  }
  uklad->addStretch();
  auto* dol = new QHBoxLayout;
  auto* zapisz = new QPushButton(QStringLiteral("Zapisz"), okno);
  zapisz->setObjectName(QStringLiteral("ButtonZapisz"));
  zapisz->setDefault(true);
  auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), okno);
  anuluj->setObjectName(QStringLiteral("ButtonAnuluj"));
  dol->addStretch();
  dol->addWidget(zapisz);
  dol->addWidget(anuluj);
  uklad->addLayout(dol);
  QObject::connect(anuluj, &QPushButton::clicked, okno, &QDialog::reject);
  return przyciski;
}

int Zaznaczony(const std::vector<QRadioButton*>& przyciski) {
  for (std::size_t i = 0; i < przyciski.size(); ++i)
    if (przyciski[i]->isChecked())
      return int(i + 1);
  return 0;
}

} // namespace

const QStringList& NazwyRysunkowUrodz() {
  static const QStringList nazwy = grafika::TytulyRysunkow(grafika::TablicaRysunkowUrodz(), 6);
  return nazwy;
}

const QStringList& NazwyRysunkowPorown() {
  static const QStringList nazwy = grafika::TytulyRysunkow(grafika::TablicaRysunkowPorown(), 3);
  return nazwy;
}

TForm1::TForm1(QWidget* rodzic) : QDialog(rodzic) {
  setObjectName(QStringLiteral("Form1"));
  Przyciski_ = ZbudujWybor(this, QStringLiteral("Wybierz, który wykres chcesz zapisać:"),
                           NazwyRysunkowUrodz());
  setFixedSize(231, 231);
  connect(findChild<QPushButton*>(QStringLiteral("ButtonZapisz")), &QPushButton::clicked, this,
          &TForm1::Zapisz);
}

void TForm1::Zapisz() {
  Wybor_ = Zaznaczony(Przyciski_);
  accept();
}

TForm2::TForm2(QWidget* rodzic) : QDialog(rodzic) {
  setObjectName(QStringLiteral("Form2"));
  Przyciski_ = ZbudujWybor(this, QStringLiteral("Wybierz wykres, który chcesz zapisać:"),
                           NazwyRysunkowPorown());
  setMinimumSize(290, 215);
  resize(290, 215);
  connect(findChild<QPushButton*>(QStringLiteral("ButtonZapisz")), &QPushButton::clicked, this,
          &TForm2::Zapisz);
}

void TForm2::Zapisz() {
  Wybor_ = Zaznaczony(Przyciski_);
  accept();
}

} // namespace wydruki

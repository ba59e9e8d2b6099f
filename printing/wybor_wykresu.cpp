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

TWyborRysunku::TWyborRysunku(QWidget* rodzic, const QString& nazwaObiektu, const QString& pytanie,
                             const QStringList& rysunki)
    : QDialog(rodzic) {
  setObjectName(nazwaObiektu);
  setWindowTitle(QStringLiteral("Wybierz wykres"));
  QFont czcionka(QStringLiteral("Noto Sans"));
  czcionka.setPointSize(8);
  setFont(czcionka);
  auto* uklad = new QVBoxLayout(this);
  auto* etykieta = new QLabel(pytanie, this);
  etykieta->setObjectName(QStringLiteral("Label1"));
  QFont gruba = czcionka;
  gruba.setBold(true);
  etykieta->setFont(gruba);
  uklad->addWidget(etykieta);
  for (int i = 0; i < rysunki.size(); ++i) {
    auto* p = new QRadioButton(rysunki[i], this);
    p->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
    p->setChecked(i == 0);
    uklad->addWidget(p);
    Przyciski_.push_back(p);
  }
  uklad->addStretch();
  auto* dol = new QHBoxLayout;
  auto* zapisz = new QPushButton(QStringLiteral("Zapisz"), this);
  zapisz->setObjectName(QStringLiteral("ButtonZapisz"));
  zapisz->setDefault(true);
  auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
  anuluj->setObjectName(QStringLiteral("ButtonAnuluj"));
  dol->addStretch();
  dol->addWidget(zapisz);
  dol->addWidget(anuluj);
  uklad->addLayout(dol);
  connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
  connect(zapisz, &QPushButton::clicked, this, &TWyborRysunku::Zapisz);
}

void TWyborRysunku::Zapisz() {
  Wybor_ = Zaznaczony(Przyciski_);
  accept();
}

TForm1::TForm1(QWidget* rodzic)
    : TWyborRysunku(rodzic, QStringLiteral("Form1"),
                    QStringLiteral("Wybierz, który wykres chcesz zapisać:"), NazwyRysunkowUrodz()) {
  setFixedSize(231, 231);
}

TForm2::TForm2(QWidget* rodzic)
    : TWyborRysunku(rodzic, QStringLiteral("Form2"),
                    QStringLiteral("Wybierz wykres, który chcesz zapisać:"),
                    NazwyRysunkowPorown()) {
  setMinimumSize(290, 215);
  resize(290, 215);
}

} // namespace wydruki

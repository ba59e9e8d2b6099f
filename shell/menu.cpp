#include "menu.h"

#include "polozenie.h"
#include "wyglad.h"

#include <QLabel>
#include <QPushButton>

namespace powloka {

TFormMenu::TFormMenu(QWidget* rodzic) : QDialog(rodzic) {
  setObjectName(QStringLiteral("FormMenu"));
  podstawa::UstawDialog(*this, QStringLiteral("Menu"), 594, 212);

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Label1->setText(
      QStringLiteral("Jeśli chcesz obliczyć kosmotyp urodzeniowy, z górnego menu wybierz opcję "
                     "'Kosmotyp', a następnie 'Urodzeniowy'.\n\n"
                     "Jeśli chcesz obliczyć kosmotyp porównawczy, z górnego menu wybierz opcję "
                     "'Kosmotyp', a następnie 'Porównawczy'."));
  Label1->setGeometry(16, 10, 562, 78);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto przycisk = [this](const char* nazwa, const QString& tekst, QRect miejsce) {
    auto* b = new QPushButton(tekst, this);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setGeometry(miejsce);
    b->setAutoDefault(false);
    return b;
  };
  ButtonNowaOsoba =
      przycisk("ButtonNowaOsoba", QStringLiteral("Oblicz kosmotyp urodzeniowy dla nowej osoby"),
               QRect(16, 92, 360, 26));
  ButtonWpisanaOsoba = przycisk(
      "ButtonWpisanaOsoba", QStringLiteral("Oblicz kosmotyp dla osoby wpisanej już w programie"),
      QRect(16, 122, 360, 26));
  ButtonPorownawczy = przycisk("ButtonPorownawczy", QStringLiteral("Oblicz kosmotyp porównawczy"),
                               QRect(16, 152, 360, 26));
  // The transit windows beside them, in the column the other buttons leave free.
  ButtonTranzytowy =
      przycisk("ButtonTranzytowy", QStringLiteral("Kosmotyp tranzytowy"), QRect(388, 92, 190, 26));
  ButtonKalendarzTranzytow = przycisk(
      "ButtonKalendarzTranzytow", QStringLiteral("Kalendarz tranzytów"), QRect(388, 122, 190, 26));
  ButtonZamknij = przycisk("ButtonZamknij", QStringLiteral("Zamknij"), QRect(488, 176, 90, 26));
  ButtonNowaOsoba->setDefault(true);

  connect(ButtonNowaOsoba, &QPushButton::clicked, this, &TFormMenu::NowaOsoba);
  connect(ButtonWpisanaOsoba, &QPushButton::clicked, this, &TFormMenu::WpisanaOsoba);
  connect(ButtonPorownawczy, &QPushButton::clicked, this, &TFormMenu::Porownawczy);
  connect(ButtonTranzytowy, &QPushButton::clicked, this, &TFormMenu::Tranzytowy);
  connect(ButtonKalendarzTranzytow, &QPushButton::clicked, this, &TFormMenu::KalendarzTranzytow);
  connect(ButtonZamknij, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormMenu::ZamknijDlaOknaWykresu() {
  if (!isVisible())
    return;
  ZamykaOknoWykresu_ = true;
  reject();
}

void TFormMenu::showEvent(QShowEvent* zdarzenie) {
  ZamykaOknoWykresu_ = false;
  if (Polozenie_)
    move(*Polozenie_);
  else
    podstawa::WysrodkujNaEkranie(*this);
  QDialog::showEvent(zdarzenie);
}

void TFormMenu::hideEvent(QHideEvent* zdarzenie) {
  Polozenie_ = pos();
  QDialog::hideEvent(zdarzenie);
}

void TFormMenu::done(int wynik) {
  const bool przezUzytkownika = !ZamykaOknoWykresu_;
  ZamykaOknoWykresu_ = false;
  QDialog::done(wynik);
  emit Zamkniete(przezUzytkownika);
}

} // namespace powloka

#include "menu.h"

#include "geometria.h"
#include "polozenie.h"
#include "przyciski.h"
#include "wyglad.h"

#include <QLabel>
#include <QPushButton>

namespace powloka {

namespace {
constexpr int Szerokosc = 594, Wysokosc = 212;
// The transit windows' buttons stand beside the others, in the column they leave free.
constexpr podstawa::TMiejsce Geometria[] = {
    {"Label1", {16, 10, 562, 78}},
    {"ButtonNowaOsoba", {16, 92, 360, 26}},
    {"ButtonWpisanaOsoba", {16, 122, 360, 26}},
    {"ButtonPorownawczy", {16, 152, 360, 26}},
    {"ButtonTranzytowy", {388, 92, 190, 26}},
    {"ButtonKalendarzTranzytow", {388, 122, 190, 26}},
    {"ButtonZamknij", {488, 176, 90, 26}},
};
} // namespace

TFormMenu::TFormMenu(QWidget* rodzic) : QDialog(rodzic) {
  setObjectName(QStringLiteral("FormMenu"));
  podstawa::UstawDialog(*this, QStringLiteral("Menu"), Szerokosc, Wysokosc);

  Label1 = podstawa::Utworz<QLabel>(this, Geometria, "Label1");
  Label1->setWordWrap(true);
  Label1->setText(
      QStringLiteral("Jeśli chcesz obliczyć kosmotyp urodzeniowy, z górnego menu wybierz opcję "
                     "'Kosmotyp', a następnie 'Urodzeniowy'.\n\n"
                     "Jeśli chcesz obliczyć kosmotyp porównawczy, z górnego menu wybierz opcję "
                     "'Kosmotyp', a następnie 'Porównawczy'."));
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto przycisk = [this](std::string_view nazwa, const QString& tekst) {
    return podstawa::Przycisk(this, Geometria, nazwa, tekst);
  };
  ButtonNowaOsoba =
      przycisk("ButtonNowaOsoba", QStringLiteral("Oblicz kosmotyp urodzeniowy dla nowej osoby"));
  ButtonWpisanaOsoba = przycisk(
      "ButtonWpisanaOsoba", QStringLiteral("Oblicz kosmotyp dla osoby wpisanej już w programie"));
  ButtonPorownawczy = przycisk("ButtonPorownawczy", QStringLiteral("Oblicz kosmotyp porównawczy"));
  ButtonTranzytowy = przycisk("ButtonTranzytowy", QStringLiteral("Kosmotyp tranzytowy"));
  ButtonKalendarzTranzytow =
      przycisk("ButtonKalendarzTranzytow", QStringLiteral("Kalendarz tranzytów"));
  ButtonZamknij = przycisk("ButtonZamknij", QStringLiteral("Zamknij"));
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

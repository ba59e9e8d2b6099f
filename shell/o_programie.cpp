#include "o_programie.h"

#include "polozenie.h"
#include "wyglad.h"

#include <QLabel>
#include <QPushButton>

// The project's page, set by the packager (CMake cache variable of the same
// name); without one the window names no address.
#ifndef KOSMOTYP_ADRES_PROJEKTU
#define KOSMOTYP_ADRES_PROJEKTU ""
#endif

namespace powloka {

namespace {
constexpr int Ramka = 5; // the form's inner border
}

TFormOProgramie::TFormOProgramie(QWidget* rodzic) : QDialog(rodzic) {
  setObjectName(QStringLiteral("FormOProgramie"));
  podstawa::UstawDialog(*this, QStringLiteral("O programie"), 429, 333);
  setWindowIcon(podstawa::IkonaProgramu());
  const int szer = width() - 2 * Ramka;

  auto* ikona = new QLabel(this);
  ikona->setObjectName(QStringLiteral("ImageIkona"));
  ikona->setPixmap(podstawa::IkonaProgramu().pixmap(64, 64));
  ikona->setGeometry(Ramka + 12, Ramka + 14, 64, 64);

  LabelTytul = new QLabel(QStringLiteral("KOSMOTYP"), this);
  LabelTytul->setObjectName(QStringLiteral("LabelTytul"));
  QFont duza = podstawa::CzcionkaFormularza(26);
  duza.setBold(true);
  LabelTytul->setFont(duza);
  LabelTytul->setAlignment(Qt::AlignCenter);
  LabelTytul->setGeometry(Ramka, Ramka + 16, szer, 44);

  LabelWersja = new QLabel(QStringLiteral("wersja x.x"), this);
  LabelWersja->setObjectName(QStringLiteral("LabelWersja"));
  LabelWersja->setFont(podstawa::CzcionkaFormularza(10));
  LabelWersja->setAlignment(Qt::AlignCenter);
  LabelWersja->setGeometry(Ramka, Ramka + 62, szer, 20);

  LabelKontakt = new QLabel(this);
  LabelKontakt->setObjectName(QStringLiteral("LabelKontakt"));
  LabelKontakt->setWordWrap(true);
  LabelKontakt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LabelKontakt->setTextFormat(Qt::RichText);
  LabelKontakt->setOpenExternalLinks(true);
  const QString strona = QStringLiteral(KOSMOTYP_ADRES_PROJEKTU);
  const QString wierszStrony = strona.isEmpty()
                                   ? QString()
                                   : QStringLiteral("Strona projektu: <a href=\"%1\">%1</a><br>")
                                         .arg(strona.toHtmlEscaped());
  LabelKontakt->setText(
      QStringLiteral("<p>Program astrologiczny: kosmotyp urodzeniowy i porównawczy,<br>"
                     "kartoteka osób i miejscowości, wydruki i interpretacje.</p>"
                     "<p><b>Projekt Kosmotyp</b><br>%1"
                     "Licencja programu: GNU GPL w wersji 3 lub (do wyboru)<br>"
                     "dowolnej późniejszej (GPL-3.0-or-later)</p>"
                     "<p>Dane miejscowości: GeoNames (www.geonames.org),<br>licencja CC BY 4.0, "
                     "zmodyfikowane.<br>Czcionka symboli „Redudorevi”: z czcionek Noto,<br>"
                     "licencja SIL Open Font License 1.1.</p>")
          .arg(wierszStrony));
  LabelKontakt->setGeometry(Ramka + 10, Ramka + 96, szer - 20, 180);

  ButtonZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
  ButtonZamknij->setObjectName(QStringLiteral("ButtonZamknij"));
  ButtonZamknij->setGeometry((width() - 90) / 2, height() - Ramka - 36, 90, 26);
  ButtonZamknij->setDefault(true);
  connect(ButtonZamknij, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormOProgramie::showEvent(QShowEvent* zdarzenie) {
  LabelWersja->setText(WersjaProgramu);
  podstawa::WysrodkujNaEkranie(*this);
  QDialog::showEvent(zdarzenie);
}

} // namespace powloka

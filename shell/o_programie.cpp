/*
 * Builds the "O programie" dialog: a fixed-size window whose child widgets are created against the
 * Geometria table. It holds the program icon, a bold title, a version line, a rich-text block of
 * project, licence and data credits, and a close button. The constructor writes a placeholder into
 * the version label. showEvent replaces it with WersjaProgramu and centres the dialog each time it
 * is shown.
 */
#include "o_programie.h"

#include "geometria.h"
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
// Every rectangle below is measured from the dialog's top-left corner. Wnetrze = 429 - 2 * 5 = 419
// is the width that the centred labels span.
constexpr int Szerokosc = 429, Wysokosc = 333;
constexpr int Ramka = 5; // the form's inner border
constexpr int Wnetrze = Szerokosc - 2 * Ramka;
// Each entry pairs an object name with a rectangle (x, y, width, height), and Utworz is given this
// table together with the same name. The close button is centred: x = (429 - 90) / 2 = 169. Its
// top is y = 333 - 5 - 36 = 292, which leaves 10 pixels between its 26-pixel height and the inner
// border.
constexpr podstawa::TMiejsce Geometria[] = {
    {"ImageIkona", {Ramka + 12, Ramka + 14, 64, 64}},
    {"LabelTytul", {Ramka, Ramka + 16, Wnetrze, 44}},
    {"LabelWersja", {Ramka, Ramka + 62, Wnetrze, 20}},
    {"LabelKontakt", {Ramka + 10, Ramka + 96, Wnetrze - 20, 180}},
    {"ButtonZamknij", {(Szerokosc - 90) / 2, Wysokosc - Ramka - 36, 90, 26}},
};
} // namespace

TFormOProgramie::TFormOProgramie(QWidget* rodzic) : QDialog(rodzic) {
  setObjectName(QStringLiteral("FormOProgramie"));
  podstawa::UstawDialog(*this, QStringLiteral("O programie"), Szerokosc, Wysokosc);
  setWindowIcon(podstawa::IkonaProgramu());

  auto* ikona = podstawa::Utworz<QLabel>(this, Geometria, "ImageIkona");
  // The icon is rendered at 64×64, the same size as its rectangle in Geometria.
  ikona->setPixmap(podstawa::IkonaProgramu().pixmap(64, 64));

  LabelTytul = podstawa::Utworz<QLabel>(this, Geometria, "LabelTytul");
  LabelTytul->setText(QStringLiteral("KOSMOTYP"));
  QFont duza = podstawa::CzcionkaFormularza(26);
  duza.setBold(true);
  LabelTytul->setFont(duza);
  LabelTytul->setAlignment(Qt::AlignCenter);

  LabelWersja = podstawa::Utworz<QLabel>(this, Geometria, "LabelWersja");
  LabelWersja->setText(QStringLiteral("wersja x.x"));
  LabelWersja->setFont(podstawa::CzcionkaFormularza(10));
  LabelWersja->setAlignment(Qt::AlignCenter);

  LabelKontakt = podstawa::Utworz<QLabel>(this, Geometria, "LabelKontakt");
  LabelKontakt->setWordWrap(true);
  LabelKontakt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LabelKontakt->setTextFormat(Qt::RichText);
  // A click on the page link is handed to the desktop, not kept inside the dialog.
  LabelKontakt->setOpenExternalLinks(true);
  // An empty address leaves out the whole "Strona projektu" line, its line break included.
  // Otherwise the address is HTML-escaped before it fills both the href and the visible text, so
  // an ampersand or a quote stays part of the address in the markup.
  const QString strona = QStringLiteral(KOSMOTYP_ADRES_PROJEKTU);
  const QString wierszStrony = strona.isEmpty()
                                   ? QString()
                                   : QStringLiteral("Strona projektu: <a href=\"%1\">%1</a><br>")
                                         .arg(strona.toHtmlEscaped());
  // %1 receives either that line or nothing, so the rest of the block is the same either way.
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

  ButtonZamknij = podstawa::Utworz<QPushButton>(this, Geometria, "ButtonZamknij");
  ButtonZamknij->setText(QStringLiteral("Zamknij"));
  // As the default button, Enter triggers it, and a click accepts (closes) the dialog.
  ButtonZamknij->setDefault(true);
  connect(ButtonZamknij, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormOProgramie::showEvent(QShowEvent* zdarzenie) {
  // Centring runs before the base showEvent, so the window appears already in place.
  LabelWersja->setText(WersjaProgramu);
  podstawa::WysrodkujNaEkranie(*this);
  QDialog::showEvent(zdarzenie);
}

} // namespace powloka

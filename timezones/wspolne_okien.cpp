#include "wspolne_okien.h"

#include <QDialog>
#include <QMessageBox>
#include <QScreen>

namespace strefy {

void UstawOknoDialogu(QDialog& okno, const QString& tytul, int szerokosc, int wysokosc) {
  okno.setWindowTitle(tytul);
  okno.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  QFont czcionka(QStringLiteral("Tahoma"));
  czcionka.setPointSize(8);
  okno.setFont(czcionka);
  okno.setFixedSize(szerokosc, wysokosc);
  okno.setModal(true);
}

void WysrodkujNaEkranie(QWidget& okno) {
  if (const QScreen* ekran = okno.screen())
    okno.move(ekran->availableGeometry().center() - okno.rect().center());
}

void PokazKomunikatOkna(QWidget* rodzic, const QString& tekst) {
  QMessageBox::information(rodzic, TytulKomunikatu, tekst);
}

QString TekstBleduOkna(const kosmotyp::TBlad& blad) {
  QString tekst = QString::fromStdString(blad.Komunikat);
  const bool polePrzepisywane =
      blad.Pole == "Data" || blad.Pole == "Czas" || blad.Pole == "Przesuniecie";
  if (blad.Rodzaj == kosmotyp::TRodzajBledu::BledneDane && polePrzepisywane &&
      tekst.startsWith(QStringLiteral("Podaj ")) && tekst.endsWith(QLatin1Char('.')))
    tekst.insert(tekst.size() - 1, QStringLiteral(" lub wciśnij Esc"));
  return tekst;
}

bool PokazBladOkna(QWidget* rodzic, const kosmotyp::TBlad& blad) {
  if (blad.Rodzaj == kosmotyp::TRodzajBledu::Anulowano)
    return false;
  PokazKomunikatOkna(rodzic, TekstBleduOkna(blad));
  return true;
}

} // namespace strefy

#include "uslugi_okien.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace okna {

TDialogiWykresu DialogiStandardowe() {
  TDialogiWykresu d;
  d.PlikDoZapisu = [](QWidget* rodzic, const TZapytaniePliku& z) {
    QFileDialog dialog(rodzic, z.Tytul);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(z.Filtry);
    // The window asks about an existing file itself (TDialogiWykresu::Zapytaj).
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setDefaultSuffix(z.Rozszerzenia.value(0));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filtr) {
      dialog.setDefaultSuffix(z.Rozszerzenia.value(int(z.Filtry.indexOf(filtr))));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
      return TWybranyPlik{};
    return TWybranyPlik{dialog.selectedFiles().constFirst(),
                        int(std::max<qsizetype>(0, z.Filtry.indexOf(dialog.selectedNameFilter())))};
  };
  d.Komunikat = [](QWidget* rodzic, const QString& komunikat) {
    QMessageBox::information(rodzic, QStringLiteral("Kosmotyp"), komunikat);
  };
  d.Zapytaj = [](QWidget* rodzic, const QString& pytanie) {
    QMessageBox m(QMessageBox::Question, QStringLiteral("Kosmotyp"), pytanie, QMessageBox::NoButton,
                  rodzic);
    QPushButton* tak = m.addButton(QStringLiteral("&Tak"), QMessageBox::YesRole);
    m.setDefaultButton(m.addButton(QStringLiteral("&Nie"), QMessageBox::NoRole));
    m.exec();
    return m.clickedButton() == tak;
  };
  d.Powiadom = [](QWidget* rodzic, const QString& informacja) {
    QMessageBox::information(rodzic, QStringLiteral("Kosmotyp"), informacja);
  };
  return d;
}

} // namespace okna

#include "uslugi_okien.h"

#include <QFileDialog>
#include <QMessageBox>

namespace okna {

TDialogiWykresu DialogiStandardowe() {
  TDialogiWykresu d;
  d.PlikDoZapisu = [](QWidget* rodzic, const TZapytaniePliku& z) {
    QFileDialog dialog(rodzic, z.Tytul);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(z.Filtry);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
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
  return d;
}

} // namespace okna

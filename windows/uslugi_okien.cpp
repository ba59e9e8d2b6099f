#include "uslugi_okien.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace okna {

QString NazwaPlikuZ(const QString& nazwa) {
  QString wynik = nazwa;
  for (QChar& z : wynik)
    if (z.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(z))
      z = QLatin1Char(' ');
  wynik = wynik.simplified();
  // A leading dot would hide the file.
  while (wynik.startsWith(QLatin1Char('.')))
    wynik.remove(0, 1);
  wynik = wynik.trimmed();
  return wynik.isEmpty() ? QStringLiteral("kosmotyp") : wynik;
}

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
    const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    dialog.setDirectory(QDir(dokumenty).exists() ? dokumenty : QDir::homePath());
    // Without its extension: the default suffix of the filter chosen completes it.
    if (!z.Nazwa.isEmpty())
      dialog.selectFile(z.Nazwa);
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

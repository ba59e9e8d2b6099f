#include "dialogi.h"

#include "pliki_programu.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace podstawa {

void PokazKomunikat(QWidget* rodzic, const QString& tekst) {
  QMessageBox::information(rodzic, TytulKomunikatow, tekst);
}

QString TekstZastapic(const QString& sciezka) {
  return QStringLiteral("Plik „%1” już istnieje. Czy zastąpić go nowym?")
      .arg(QDir::toNativeSeparators(sciezka));
}

QString TekstZapisano(const QString& sciezka) {
  return QStringLiteral("Zapisano plik „%1”.").arg(QDir::toNativeSeparators(sciezka));
}

namespace {
// Why the file may not be written (a database, its journal or a lock file of
// a data folder, also through a link); empty when it may.
QString OdmowaZapisu(const QString& sciezka) {
  const auto s = pliki_programu::SprawdzCelZapisu(
      QFile::encodeName(sciezka).toStdString(),
      QStringLiteral("Plik „%1”").arg(QDir::toNativeSeparators(sciezka)).toStdString());
  return s ? QString() : QString::fromStdString(s.Blad().Komunikat);
}
} // namespace

TWybranyPlik PlikDoZapisu(QWidget* rodzic, const TDialogi& dialogi, const TZapytaniePliku& z) {
  const TWybranyPlik plik = dialogi.PlikDoZapisu(rodzic, z);
  if (plik.Sciezka.isEmpty())
    return plik;
  // Refused before the question: "Tak" must never be the way to lose the card index.
  if (const QString odmowa = OdmowaZapisu(plik.Sciezka); !odmowa.isEmpty()) {
    if (dialogi.Komunikat)
      dialogi.Komunikat(rodzic, odmowa);
    return {};
  }
  if (!QFileInfo::exists(plik.Sciezka) || !dialogi.Zapytaj)
    return plik;
  if (dialogi.Zapytaj(rodzic, TekstZastapic(plik.Sciezka)))
    return plik;
  return {};
}

void Zapisano(QWidget* rodzic, const TDialogi& dialogi, const QString& sciezka) {
  if (dialogi.Powiadom)
    dialogi.Powiadom(rodzic, TekstZapisano(sciezka));
}

TDialogi DialogiStandardowe() {
  TDialogi d;
  d.PlikDoZapisu = [](QWidget* rodzic, const TZapytaniePliku& z) {
    QFileDialog dialog(rodzic, z.Tytul);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(z.Filtry);
    // The window asks about an existing file itself (TDialogi::Zapytaj).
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
  d.Komunikat = PokazKomunikat;
  d.Zapytaj = [](QWidget* rodzic, const QString& pytanie) {
    QMessageBox m(QMessageBox::Question, TytulKomunikatow, pytanie, QMessageBox::NoButton, rodzic);
    QPushButton* tak = m.addButton(QStringLiteral("&Tak"), QMessageBox::YesRole);
    m.setDefaultButton(m.addButton(QStringLiteral("&Nie"), QMessageBox::NoRole));
    m.exec();
    return m.clickedButton() == tak;
  };
  d.Powiadom = PokazKomunikat;
  return d;
}

QString NazwaPlikuZ(const QString& nazwa) {
  QString wynik = nazwa;
  for (QChar& z : wynik)
    if (z.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(z))
      z = QLatin1Char(' ');
  wynik = wynik.simplified();
  while (wynik.startsWith(QLatin1Char('.')))
    wynik = wynik.mid(1).trimmed();
  return wynik.isEmpty() ? QStringLiteral("kosmotyp") : wynik;
}

} // namespace podstawa

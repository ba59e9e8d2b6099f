#include "okna_wydruku.h"

#include "dialogi.h"
#include "pliki_programu.h"
#include "przyciski.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <memory>

namespace wydruki {

TPytaniaWydruku PytaniaStandardowe() {
  TPytaniaWydruku p;
  p.Zapytaj = [](QWidget* rodzic, const QString& pytanie) {
    QMessageBox m(QMessageBox::Question, QStringLiteral("Wydruk"), pytanie, QMessageBox::NoButton,
                  rodzic);
    QPushButton* tak = m.addButton(QStringLiteral("&Tak"), QMessageBox::YesRole);
    m.setDefaultButton(m.addButton(QStringLiteral("&Nie"), QMessageBox::NoRole));
    m.exec();
    return m.clickedButton() == tak;
  };
  p.Powiadom = [](QWidget* rodzic, const QString& informacja) {
    QMessageBox::information(rodzic, QStringLiteral("Wydruk"), informacja);
  };
  return p;
}

TFormUstawieniaWydruku::TFormUstawieniaWydruku(QWidget* rodzic, TPytaniaWydruku pytania)
    : QDialog(rodzic), Pytania_(std::move(pytania)) {
  setObjectName(QStringLiteral("FormUstawieniaWydruku"));
  // Not "Ustawienia wydruku": that is the colour or black-and-white choice of the main menu.
  setWindowTitle(QStringLiteral("Cel wydruku"));
  auto* uklad = new QVBoxLayout(this);
  auto* ramka = new QGroupBox(QStringLiteral("Drukuj na"), this);
  auto* ukladRamki = new QVBoxLayout(ramka);
  Drukarka_ = new QRadioButton(QStringLiteral("drukarce"), ramka);
  Drukarka_->setObjectName(QStringLiteral("RadioDrukarka"));
  Podglad_ = new QRadioButton(QStringLiteral("ekranie (podgląd wydruku)"), ramka);
  Podglad_->setObjectName(QStringLiteral("RadioPodglad"));
  Pdf_ = new QRadioButton(QStringLiteral("pliku PDF:"), ramka);
  Pdf_->setObjectName(QStringLiteral("RadioPlik"));
  ukladRamki->addWidget(Drukarka_);
  ukladRamki->addWidget(Podglad_);
  ukladRamki->addWidget(Pdf_);
  auto* wierszPliku = new QHBoxLayout;
  Plik_ = new QLineEdit(ramka);
  Plik_->setObjectName(QStringLiteral("EditPlik"));
  Plik_->setMinimumWidth(260);
  auto* wybierz = new QPushButton(QStringLiteral("Wybierz…"), ramka);
  wybierz->setObjectName(QStringLiteral("ButtonWybierzPlik"));
  wierszPliku->addSpacing(20);
  wierszPliku->addWidget(Plik_);
  wierszPliku->addWidget(wybierz);
  ukladRamki->addLayout(wierszPliku);
  uklad->addWidget(ramka);
  uklad->addWidget(podstawa::RzadOkAnuluj(*this).Rzad);
  connect(wybierz, &QPushButton::clicked, this, &TFormUstawieniaWydruku::Wybierz);
  connect(Plik_, &QLineEdit::textEdited, this, [this] { Pdf_->setChecked(true); });
  Podglad_->setChecked(true);
}

TRodzajCelu TFormUstawieniaWydruku::Cel() const {
  if (Drukarka_->isChecked())
    return TRodzajCelu::Drukarka;
  if (Pdf_->isChecked())
    return TRodzajCelu::PlikPdf;
  return TRodzajCelu::Podglad;
}

QString TFormUstawieniaWydruku::PlikPdf() const {
  return Plik_->text().trimmed();
}

QString ProponowanyPlikPdf(const QString& wpisany, const QString& tytul, const QString& folder) {
  if (!wpisany.trimmed().isEmpty())
    return wpisany.trimmed();
  return QDir(folder).filePath(podstawa::NazwaPlikuZ(tytul) + QStringLiteral(".pdf"));
}

void TFormUstawieniaWydruku::Wybierz() {
  QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!QDir(dokumenty).exists())
    dokumenty = QDir::homePath();
  // The question about an existing file comes once, when the dialog is accepted.
  const QString plik = QFileDialog::getSaveFileName(
      this, QStringLiteral("Zapisz wydruk jako"), ProponowanyPlikPdf(PlikPdf(), Tytul_, dokumenty),
      QStringLiteral("Pliki PDF (*.pdf)"), nullptr, QFileDialog::DontConfirmOverwrite);
  if (plik.isEmpty())
    return;
  Plik_->setText(plik.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)
                     ? plik
                     : plik + QStringLiteral(".pdf"));
  Pdf_->setChecked(true);
}

void TFormUstawieniaWydruku::accept() {
  if (Cel() == TRodzajCelu::PlikPdf && PlikPdf().isEmpty()) {
    QMessageBox::warning(this, windowTitle(), QStringLiteral("Podaj nazwę pliku PDF."));
    Plik_->setFocus();
    return;
  }
  if (Cel() == TRodzajCelu::PlikPdf) {
    // Never a database or a lock file of a data folder, whatever the answer below would be.
    if (const auto s = pliki_programu::SprawdzCelZapisu(
            QFile::encodeName(PlikPdf()).toStdString(),
            QStringLiteral("Plik „%1”").arg(QDir::toNativeSeparators(PlikPdf())).toStdString());
        !s) {
      QMessageBox::warning(this, windowTitle(), QString::fromStdString(s.Blad().Komunikat));
      Plik_->setFocus();
      Plik_->selectAll();
      return;
    }
  }
  // A remembered file name must not silently replace what another print wrote there.
  if (Cel() == TRodzajCelu::PlikPdf && QFileInfo::exists(PlikPdf()) && Pytania_.Zapytaj &&
      !Pytania_.Zapytaj(this, QStringLiteral("Plik „%1” już istnieje. Czy zastąpić go nowym "
                                             "wydrukiem?")
                                  .arg(QDir::toNativeSeparators(PlikPdf())))) {
    Plik_->setFocus();
    Plik_->selectAll();
    return;
  }
  QDialog::accept();
}

TFormStatusWydruku::TFormStatusWydruku(QWidget* rodzic) : QDialog(rodzic) {
  setObjectName(QStringLiteral("FormStatusWydruku"));
  setWindowTitle(QStringLiteral("Wydruk"));
  auto* uklad = new QVBoxLayout(this);
  Strona_ = new QLabel(this);
  Strona_->setObjectName(QStringLiteral("LabelStrona"));
  Strona_->setMinimumWidth(180);
  Strona_->setAlignment(Qt::AlignCenter);
  uklad->addWidget(Strona_);
  PokazStrone(1);
}

void TFormStatusWydruku::PokazStrone(int strona) {
  QString tekst = QStringLiteral("Strona: %p");
  Strona_->setText(tekst.replace(QLatin1String("%p"), QString::number(strona)));
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

namespace {

kosmotyp::TStatus Anulowano() {
  return kosmotyp::Blad(kosmotyp::TRodzajBledu::Anulowano, "Wydruk anulowano.");
}

kosmotyp::TStatus NaDrukarke(const TDokumentWydruku& d, QWidget* rodzic) {
  QPrinter drukarka(QPrinter::HighResolution);
  drukarka.setFullPage(true);
  drukarka.setDocName(TytulDokumentu(d));
  QPrintDialog dialog(&drukarka, rodzic);
  if (dialog.exec() != QDialog::Accepted)
    return Anulowano();
  TFormStatusWydruku status(rodzic);
  status.show();
  const auto strony = RysujDokument(d, drukarka, [&](int s) { status.PokazStrone(s); });
  if (!strony)
    return strony.Blad();
  return {};
}

kosmotyp::TStatus NaPodglad(const TDokumentWydruku& d, QWidget* rodzic) {
  QPrinter drukarka(QPrinter::HighResolution);
  drukarka.setFullPage(true);
  drukarka.setDocName(TytulDokumentu(d));
  QPrintPreviewDialog podglad(&drukarka, rodzic);
  podglad.setObjectName(QStringLiteral("FormPodgladWydruku"));
  podglad.setWindowTitle(QStringLiteral("Podgląd wydruku"));
  std::optional<kosmotyp::TBlad> blad;
  QObject::connect(&podglad, &QPrintPreviewDialog::paintRequested, &podglad, [&](QPrinter* p) {
    const auto strony = RysujDokument(d, *p);
    if (!strony)
      blad = strony.Blad();
  });
  if (auto* widok = podglad.findChild<QPrintPreviewWidget*>())
    widok->setZoomFactor(1.0);
  podglad.setWindowState(Qt::WindowMaximized);
  podglad.exec();
  if (blad)
    return *blad;
  return {};
}

} // namespace

namespace {

// The setup dialog of the run. Its parent may go first (and take the dialog
// with it) or the engine may: either way it is deleted once.
struct TOknoUstawien {
  QPointer<TFormUstawieniaWydruku> Okno;
  TOknoUstawien() = default;
  TOknoUstawien(const TOknoUstawien&) = delete;
  TOknoUstawien& operator=(const TOknoUstawien&) = delete;
  ~TOknoUstawien() { delete Okno.data(); }
};

} // namespace

void UstawOknaWydruku(TSilnikWydrukow& silnik, QWidget* rodzic, TPytaniaWydruku pytania) {
  // One setup dialog for the run: it keeps the last destination and file.
  auto ustawienia = std::make_shared<TOknoUstawien>();
  QPointer<QWidget> wlasciciel(rodzic);
  TSilnikWydrukow* s = &silnik;
  silnik.Wyjscie = [ustawienia, wlasciciel, s,
                    pytania](const TDokumentWydruku& d) -> kosmotyp::TStatus {
    // Over the window that asked, so the window manager keeps it in front.
    QWidget* rodzic = qobject_cast<QWidget*>(s->OknoWydruku.data());
    if (!rodzic)
      rodzic = wlasciciel.data();
    if (!ustawienia->Okno)
      ustawienia->Okno = new TFormUstawieniaWydruku(wlasciciel.data(), pytania);
    TFormUstawieniaWydruku& okno = *ustawienia->Okno;
    // Borrowed by the asking window for this print, then given back, so the
    // dialog (and the choice it keeps) outlives that window.
    if (rodzic != okno.parentWidget())
      okno.setParent(rodzic, okno.windowFlags());
    okno.UstawTytul(TytulDokumentu(d));
    const int odpowiedz = okno.exec();
    if (okno.parentWidget() != wlasciciel.data())
      okno.setParent(wlasciciel.data(), okno.windowFlags());
    if (odpowiedz != QDialog::Accepted)
      return Anulowano();
    switch (okno.Cel()) {
    case TRodzajCelu::Drukarka:
      return NaDrukarke(d, rodzic);
    case TRodzajCelu::Podglad:
      return NaPodglad(d, rodzic);
    case TRodzajCelu::PlikPdf:
      break;
    }
    const QString plik = okno.PlikPdf();
    kosmotyp::TStatus wynik;
    {
      TFormStatusWydruku status(rodzic);
      status.show();
      wynik = WyjscieDoPdf(plik, [&](int strona) { status.PokazStrone(strona); })(d);
    }
    if (wynik && pytania.Powiadom)
      pytania.Powiadom(rodzic,
                       QStringLiteral("Wydruk zapisano w pliku „%1”.")
                           .arg(QDir::toNativeSeparators(QFileInfo(plik).absoluteFilePath())));
    return wynik;
  };
}

} // namespace wydruki

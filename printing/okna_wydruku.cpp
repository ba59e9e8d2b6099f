#include "okna_wydruku.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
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
#include <QVBoxLayout>

#include <memory>

namespace wydruki {

TFormUstawieniaWydruku::TFormUstawieniaWydruku(QWidget* rodzic) : QDialog(rodzic) {
  setObjectName(QStringLiteral("FormUstawieniaWydruku"));
  setWindowTitle(QStringLiteral("Ustawienia wydruku"));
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
  auto* przyciski = new QDialogButtonBox(this);
  auto* ok = przyciski->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("ButtonOK"));
  ok->setDefault(true);
  przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("ButtonAnuluj"));
  uklad->addWidget(przyciski);
  connect(przyciski, &QDialogButtonBox::accepted, this, &TFormUstawieniaWydruku::accept);
  connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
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

void TFormUstawieniaWydruku::UstawCel(TRodzajCelu cel, const QString& plikPdf) {
  Drukarka_->setChecked(cel == TRodzajCelu::Drukarka);
  Podglad_->setChecked(cel == TRodzajCelu::Podglad);
  Pdf_->setChecked(cel == TRodzajCelu::PlikPdf);
  if (!plikPdf.isEmpty())
    Plik_->setText(plikPdf);
}

void TFormUstawieniaWydruku::Wybierz() {
  const QString plik = QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz wydruk jako"),
                                                    PlikPdf(), QStringLiteral("Pliki PDF (*.pdf)"));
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

void UstawOknaWydruku(TSilnikWydrukow& silnik, QWidget* rodzic) {
  // One setup dialog for the run: it keeps the last destination and file.
  auto ustawienia = std::make_shared<TOknoUstawien>();
  QPointer<QWidget> wlasciciel(rodzic);
  silnik.Wyjscie = [ustawienia, wlasciciel](const TDokumentWydruku& d) -> kosmotyp::TStatus {
    QWidget* rodzic = wlasciciel.data();
    if (!ustawienia->Okno)
      ustawienia->Okno = new TFormUstawieniaWydruku(rodzic);
    TFormUstawieniaWydruku& okno = *ustawienia->Okno;
    if (okno.exec() != QDialog::Accepted)
      return Anulowano();
    switch (okno.Cel()) {
    case TRodzajCelu::Drukarka:
      return NaDrukarke(d, rodzic);
    case TRodzajCelu::Podglad:
      return NaPodglad(d, rodzic);
    case TRodzajCelu::PlikPdf:
      break;
    }
    TFormStatusWydruku status(rodzic);
    status.show();
    return WyjscieDoPdf(okno.PlikPdf(), [&](int s) { status.PokazStrone(s); })(d);
  };
}

void PokazBladWydruku(QWidget* rodzic, const kosmotyp::TStatus& status) {
  if (status || status.Blad().Rodzaj == kosmotyp::TRodzajBledu::Anulowano)
    return;
  QMessageBox::warning(rodzic, QStringLiteral("Wydruk"),
                       QString::fromStdString(status.Blad().Komunikat));
}

} // namespace wydruki

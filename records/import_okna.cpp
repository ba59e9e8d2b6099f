/*
 * Shows the import preview and runs the whole import. TOknoImportu shows the counts above a table
 * with one row per record, and enables OK only when nothing is refused and someone would be added.
 * ImportujKartoteke asks for a file through TPytaniaImportu, reads it, builds the preview and
 * shows the dialog. On acceptance it hands the same records to ZapiszImport, which judges them
 * again before writing. Each error goes through podstawa::Zglos and stops the run, and
 * PytaniaImportuStandardowe supplies the file dialog and the modal exec used by default.
 */
#include "import_okna.h"

#include "bledy_okien.h"
#include "polozenie.h"
#include "przyciski.h"
#include "wyglad.h"

#include <QColor>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace kartoteka {

namespace {

// The preview's design size; the table takes what the screen leaves.
constexpr QSize RozmiarPodgladu(1000, 560);
// The reasons (the last column) take what is left and wrap: a refusal must be
// read whole.
constexpr int SzerokosciKolumn[TOknoImportu::LiczbaKolumn] = {50, 150, 260, 220, 0};

QString TekstLiczb(const TPodgladImportu& p) {
  QString t = QStringLiteral("Rekordów w pliku: %1. Nowe osoby: %2, imiennicy (dopisani): %3, "
                             "takie same jak istniejące (pominięte): %4, z błędami: %5.")
                  .arg(p.Pozycje.size())
                  .arg(p.Nowe)
                  .arg(p.Imiennicy)
                  .arg(p.TakieSame)
                  .arg(p.Bledy);
  // The places line appears only when the import adds a place or a country.
  if (p.NoweMiejsca > 0 || p.NowePanstwa > 0)
    t += QStringLiteral("\nNowe miejscowości: %1, nowe państwa: %2.")
             .arg(p.NoweMiejsca)
             .arg(p.NowePanstwa);
  // Exactly one closing line is added: the refusal, nothing to add, or what OK would add. These
  // match the conditions under which OK is enabled.
  if (!p.MoznaZapisac())
    t += QStringLiteral("\nRekordy z błędami trzeba najpierw poprawić w pliku: import zapisuje "
                        "wszystko albo nic.");
  else if (p.DoDodania() == 0)
    t += QStringLiteral("\nNie ma czego dopisać: wszystkie osoby są już w kartotece.");
  else
    t += QStringLiteral("\nOK dopisuje %1 do kartoteki, Anuluj niczego nie zmienia.")
             .arg(LiczbaOsob(p.DoDodania()));
  return t;
}

} // namespace

TOknoImportu::TOknoImportu(const QString& plik, const TPodgladImportu& podglad, QWidget* rodzic)
    : QDialog(rodzic) {
  setObjectName(QStringLiteral("FormImport"));
  podstawa::UstawFormeRozciagana(*this, QStringLiteral("Import kartoteki — ") +
                                            QDir::toNativeSeparators(plik));
  QVBoxLayout* uklad = podstawa::UkladPrzewijany(*this);
  LabelPodsumowanie = new QLabel(TekstLiczb(podglad), this);
  LabelPodsumowanie->setObjectName(QStringLiteral("LabelPodsumowanie"));
  LabelPodsumowanie->setWordWrap(true);
  uklad->addWidget(LabelPodsumowanie);

  // One row per record, in preview order.
  Tabela = new QTableWidget(static_cast<int>(podglad.Pozycje.size()), LiczbaKolumn, this);
  Tabela->setObjectName(QStringLiteral("TabelaImportu"));
  Tabela->setHorizontalHeaderLabels({QStringLiteral("Wiersz"), QStringLiteral("Stan"),
                                     QStringLiteral("Osoba"), QStringLiteral("Miejscowość"),
                                     QStringLiteral("Uwagi")});
  Tabela->verticalHeader()->hide();
  Tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
  Tabela->setWordWrap(true);
  // Rows as tall as their wrapped texts, again whenever a column's width changes.
  connect(Tabela->horizontalHeader(), &QHeaderView::sectionResized, Tabela,
          [this] { Tabela->resizeRowsToContents(); });
  for (int k = 0; k < LiczbaKolumn; ++k)
    if (SzerokosciKolumn[k] > 0)
      Tabela->setColumnWidth(k, SzerokosciKolumn[k]);
  Tabela->horizontalHeader()->setStretchLastSection(true);
  for (std::size_t n = 0; n < podglad.Pozycje.size(); ++n) {
    const TPozycjaImportu& poz = podglad.Pozycje[n];
    // A refused record without a surname gets an empty person cell.
    const bool odczytana = !OpisRekordu(poz).isEmpty();
    const QString osoba = odczytana ? OpisOsoby(poz.Rekord.Osoba) : QString();
    const QString miejsce = MiejsceRekordu(poz);
    const QString teksty[LiczbaKolumn] = {QString::number(poz.Rekord.Wiersz), NazwaStanu(poz.Stan),
                                          osoba, miejsce, poz.Uwagi};
    for (int k = 0; k < LiczbaKolumn; ++k) {
      auto* komorka = new QTableWidgetItem(teksty[k]);
      komorka->setToolTip(teksty[k]);
      if (k == KolWiersz)
        komorka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // Refused rows are dark red and skipped rows use the disabled text colour; new and namesake
      // rows keep the default.
      if (poz.Stan == TStanImportu::Blad)
        komorka->setForeground(QColor(0xB0, 0x00, 0x00));
      else if (poz.Stan == TStanImportu::TakaSama)
        komorka->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
      Tabela->setItem(static_cast<int>(n), k, komorka);
    }
  }
  uklad->addWidget(Tabela, 1);

  const podstawa::TRzadOkAnuluj rzad = podstawa::RzadOkAnuluj(*this);
  ButtonOK = rzad.Para.Ok;
  ButtonAnuluj = rzad.Para.Anuluj;
  // Same condition as the last line of TekstLiczb, so the text and the button agree.
  ButtonOK->setEnabled(podglad.MoznaZapisac() && podglad.DoDodania() > 0);
  // With OK disabled, Enter goes to Anuluj.
  if (!ButtonOK->isEnabled())
    ButtonAnuluj->setDefault(true);
  uklad->addWidget(rzad.Rzad);
}

void TOknoImportu::showEvent(QShowEvent* zdarzenie) {
  // Size and position are set before the base show runs.
  podstawa::RozmiarIPolozenie(*this, RozmiarPodgladu);
  QDialog::showEvent(zdarzenie);
  // Once laid out: the last column's width is known only then.
  QTimer::singleShot(0, Tabela, [t = Tabela] { t->resizeRowsToContents(); });
}

podstawa::TZapytaniePliku ZapytanieImportu() {
  return {QStringLiteral("Import kartoteki osób"),
          {QStringLiteral("Format wymiany i CSV (*.aaf *.csv)"),
           QStringLiteral("Format wymiany danych urodzenia (*.aaf)"),
           QStringLiteral("Arkusz CSV, UTF-8 (*.csv)"), QStringLiteral("Wszystkie pliki (*)")},
          {},
          {}};
}

TPytaniaImportu PytaniaImportuStandardowe() {
  TPytaniaImportu p;
  // The dialog opens in the user's documents folder; the filters are joined with ";;", the
  // separator QFileDialog expects.
  p.PlikDoOdczytu = [](QWidget* rodzic, const podstawa::TZapytaniePliku& z) {
    return QFileDialog::getOpenFileName(
        rodzic, z.Tytul, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        z.Filtry.join(QStringLiteral(";;")));
  };
  // Only an accepted dialog lets the import continue.
  p.Podglad = [](TOknoImportu& okno) { return okno.exec() == QDialog::Accepted; };
  return p;
}

bool ImportujKartoteke(QWidget* rodzic, const podstawa::TDialogi& dialogi, TMagazyn& mag,
                       const TPytaniaImportu& pytania) {
  const QString plik = pytania.PlikDoOdczytu(rodzic, ZapytanieImportu());
  // An empty path means the question was cancelled.
  if (plik.isEmpty())
    return false;
  const auto rekordy = CzytajPlikImportu(plik);
  // Zglos gets an empty status on success; a false answer ends the run.
  if (!podstawa::Zglos(rodzic, dialogi, rekordy ? TStatus{} : TStatus{rekordy.Blad()}))
    return false;
  const auto podglad = PodgladImportu(mag, *rekordy);
  if (!podstawa::Zglos(rodzic, dialogi, podglad ? TStatus{} : TStatus{podglad.Blad()}))
    return false;
  TOknoImportu okno(plik, *podglad, rodzic);
  if (!pytania.Podglad(okno))
    return false;
  // The records, not the preview, are passed, so the write rests on the store as it is at that
  // moment.
  const auto wynik = ZapiszImport(mag, *rekordy);
  if (!podstawa::Zglos(rodzic, dialogi, wynik ? TStatus{} : TStatus{wynik.Blad()}))
    return false;
  // The summary is shown only when a Powiadom callback is given.
  if (dialogi.Powiadom)
    dialogi.Powiadom(rodzic, TekstPodsumowania(*wynik));
  // True only when persons were added; a write that only appended offsets or skipped everyone
  // gives false.
  return wynik->Dodane > 0;
}

} // namespace kartoteka

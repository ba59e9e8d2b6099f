#pragma once
// "Import…" of the "Kartoteki" menu: the file asked for, its records judged
// (PodgladImportu) and shown in a preview; OK imports them all or nothing
// (ZapiszImport), Anuluj writes nothing.
#include "dialogi.h"
#include "import_kartoteki.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace kartoteka {

// The preview: one row per record (line, status, person, place, notes), the
// counts above, OK only when no record is refused.
class TOknoImportu : public QDialog {
  Q_OBJECT
public:
  TOknoImportu(const QString& plik, const TPodgladImportu& podglad, QWidget* rodzic = nullptr);

  QLabel* LabelPodsumowanie;
  QTableWidget* Tabela;
  QPushButton* ButtonOK;
  QPushButton* ButtonAnuluj;

  // The columns of the table.
  enum TKolumna { KolWiersz, KolStan, KolOsoba, KolMiejsce, KolUwagi, LiczbaKolumn };

protected:
  void showEvent(QShowEvent* zdarzenie) override;
};

// The filters of the open dialog: both formats, then each.
podstawa::TZapytaniePliku ZapytanieImportu();

// How the import asks: the file to read (empty: cancelled), and the preview
// shown (true: OK). The defaults are the file dialog and the modal preview.
struct TPytaniaImportu {
  std::function<QString(QWidget* rodzic, const podstawa::TZapytaniePliku& z)> PlikDoOdczytu;
  std::function<bool(TOknoImportu& okno)> Podglad;
};
TPytaniaImportu PytaniaImportuStandardowe();

// The whole "Import…": true when persons were imported (the summary then
// said through the dialogs' note, a failure through their message).
bool ImportujKartoteke(QWidget* rodzic, const podstawa::TDialogi& dialogi, TMagazyn& mag,
                       const TPytaniaImportu& pytania = PytaniaImportuStandardowe());

} // namespace kartoteka

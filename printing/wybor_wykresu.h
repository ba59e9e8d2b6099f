#pragma once
// "Wybierz wykres": which drawing of a chart window to save as an image.
// Each dialog lives for the run and keeps its choice between uses.
#include <QDialog>
#include <QStringList>

#include <vector>

class QRadioButton;

namespace wydruki {

// The drawings as the dialogs name them, in the order of their numbers.
const QStringList& NazwyRysunkowUrodz();
const QStringList& NazwyRysunkowPorown();

// The dialog's body: a bold question, the drawings as radio buttons (the
// first selected), "Zapisz" and "Anuluj".
class TWyborRysunku : public QDialog {
  Q_OBJECT
public:
  // The drawing picked at the last "Zapisz", 0 when no button was selected.
  int getWybor() const { return Wybor_; }

protected:
  TWyborRysunku(QWidget* rodzic, const QString& nazwaObiektu, const QString& pytanie,
                const QStringList& rysunki);

private:
  void Zapisz();
  std::vector<QRadioButton*> Przyciski_;
  int Wybor_ = 1;
};

// The natal chart: 1 wheel, 2 aspect table, 3 house table, 4 planet table,
// 5 planets in houses, 6 planets in signs.
class TForm1 : public TWyborRysunku {
  Q_OBJECT
public:
  explicit TForm1(QWidget* rodzic = nullptr);
};

// The comparison chart: 1 wheel, 2 cross-aspect table, 3 natal-aspects table.
class TForm2 : public TWyborRysunku {
  Q_OBJECT
public:
  explicit TForm2(QWidget* rodzic = nullptr);
};

} // namespace wydruki

#pragma once
// The start menu "Menu": two paragraphs of guidance and four buttons.
#include <QDialog>

#include <optional>

class QLabel;
class QPushButton;

namespace powloka {

class TFormMenu : public QDialog {
  Q_OBJECT
public:
  explicit TFormMenu(QWidget* rodzic = nullptr);

  // Closes the menu on behalf of a chart window that is opening.
  void ZamknijDlaOknaWykresu();

  QLabel* Label1;
  QPushButton* ButtonNowaOsoba;
  QPushButton* ButtonWpisanaOsoba;
  QPushButton* ButtonPorownawczy;
  QPushButton* ButtonTranzytowy;
  QPushButton* ButtonKalendarzTranzytow;
  QPushButton* ButtonZamknij;

signals:
  void NowaOsoba();
  void WpisanaOsoba();
  void Porownawczy();
  void Tranzytowy();
  void KalendarzTranzytow();
  // The menu closed: by the user ("Zamknij", Esc, the title bar) or not.
  void Zamkniete(bool przezUzytkownika);

protected:
  void showEvent(QShowEvent* zdarzenie) override;
  void hideEvent(QHideEvent* zdarzenie) override;
  void done(int wynik) override;

private:
  bool ZamykaOknoWykresu_ = false;
  // Where the menu stood when it was last shown: it comes back there.
  std::optional<QPoint> Polozenie_;
};

} // namespace powloka

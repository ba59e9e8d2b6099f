// "Ustawienia obliczeń" driven as a user would: the stored settings shown,
// a system picked and orbs typed with keys, OK storing them, a wrong orb
// named with the focus on its field, the defaults restored, Anuluj and a
// damaged row.
#include "katalog_testowy.h"
#include "okno_ustawien_obliczen.h"
#include "ustawienia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace kartoteka {
namespace {

using wykres::TUstawieniaObliczen;
using wykres::UstawieniaDomyslne;

class OknoUstawien : public testy::TKatalogTestowy {
protected:
  void SetUp() override {
    Mag = testy::Otworz(Katalog());
    ASSERT_TRUE(Mag);
    podstawa::TDialogi d;
    d.Komunikat = [this](QWidget*, const QString& t) { Komunikaty << t; };
    Okno = std::make_unique<TFormUstawieniaObliczen>(*Mag, d);
  }
  // As Pokaz does it, without the modal loop.
  void Otworz() {
    ASSERT_TRUE(Okno->Wczytaj());
    Okno->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Okno.get()));
  }
  TUstawieniaObliczen Zapisane() const { return CzytajUstawienia(*Mag)->Ustawienia; }
  // Types into a cell as a user does: the cell made current, F2 to edit it,
  // the old text replaced key by key, Enter.
  void Wpisz(int wiersz, int kolumna, const QString& tekst) {
    QTableWidget* t = Okno->TabelaOrbow;
    t->setFocus();
    t->setCurrentCell(wiersz, kolumna);
    QTest::keyClick(t, Qt::Key_F2);
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(e, nullptr);
    e->selectAll();
    for (const QChar c : tekst)
      QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), {});
    QTest::keyClick(e, Qt::Key_Return);
  }

  std::unique_ptr<TMagazyn> Mag;
  std::unique_ptr<TFormUstawieniaObliczen> Okno;
  QStringList Komunikaty;
};

TEST_F(OknoUstawien, PokazujeZapisaneIZapisujeZmianyPoOK) {
  TUstawieniaObliczen zapisane = UstawieniaDomyslne();
  zapisane.SystemDomow = 'K';
  zapisane.OrbyPorown[9] = 3.5;
  zapisane.Wlaczony[1] = false;
  ASSERT_TRUE(ZapiszUstawienia(*Mag, zapisane));
  Otworz();
  EXPECT_EQ(Okno->windowTitle(), QStringLiteral("Ustawienia obliczeń"));
  EXPECT_EQ(Okno->ComboSystemDomow->currentText(), QStringLiteral("Koch"));
  EXPECT_EQ(Okno->TabelaOrbow->item(9, 2)->text(), QStringLiteral("3,5"));
  EXPECT_EQ(Okno->TabelaOrbow->item(1, 0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(Okno->TabelaOrbow->item(0, 0)->text(), QStringLiteral("Koniunkcja (0°)"));
  EXPECT_TRUE(Okno->CheckCzasDynamiczny->isChecked());
  EXPECT_EQ(Okno->ComboWezel->currentText(), QStringLiteral("średni"));
  EXPECT_TRUE(Okno->LabelOstrzezenia->text().isEmpty());

  // Whole signs picked with the keyboard, the Sun's orb added, the trine's
  // natal orb typed, the vigintile shown again, ΔT off, the true node.
  Okno->ComboSystemDomow->setFocus();
  QTest::keyClick(Okno->ComboSystemDomow, Qt::Key_End);
  EXPECT_EQ(Okno->ComboSystemDomow->currentText(), QStringLiteral("Całe znaki"));
  Okno->EditDodatek[0]->setFocus();
  Okno->EditDodatek[0]->selectAll();
  QTest::keyClicks(Okno->EditDodatek[0], QStringLiteral("2,5"));
  Wpisz(11, 1, QStringLiteral("8,5"));
  const QTableWidgetItem* wigintyl = Okno->TabelaOrbow->item(1, 0);
  QTest::mouseClick(Okno->TabelaOrbow->viewport(), Qt::LeftButton, {},
                    Okno->TabelaOrbow->visualItemRect(wigintyl).topLeft() + QPoint(9, 9));
  QTest::mouseClick(Okno->CheckCzasDynamiczny, Qt::LeftButton, {}, QPoint(6, 10));
  Okno->ComboWezel->setFocus();
  QTest::keyClick(Okno->ComboWezel, Qt::Key_Down);
  EXPECT_EQ(Okno->ComboWezel->currentText(), QStringLiteral("prawdziwy"));
  QTest::mouseClick(Okno->ButtonOK, Qt::LeftButton);
  EXPECT_TRUE(Komunikaty.isEmpty()) << Komunikaty.join('\n').toStdString();
  EXPECT_EQ(Okno->result(), QDialog::Accepted);
  TUstawieniaObliczen oczekiwane = zapisane;
  oczekiwane.SystemDomow = 'W';
  oczekiwane.DodatekPunktu[1] = 2.5;
  oczekiwane.OrbyUrodz[11] = 8.5;
  oczekiwane.Wlaczony[1] = true;
  oczekiwane.CzasDynamiczny = false;
  oczekiwane.WezelPrawdziwy = true;
  EXPECT_EQ(Zapisane(), oczekiwane);
}

TEST_F(OknoUstawien, ZlyOrbNazwanyZFokusemINicNieZapisane) {
  Otworz();
  Wpisz(15, 3, QStringLiteral("16"));
  QTest::mouseClick(Okno->ButtonOK, Qt::LeftButton);
  ASSERT_EQ(Komunikaty.size(), 1);
  EXPECT_EQ(Komunikaty[0],
            QStringLiteral("Orb aspektu „opozycja” (tranzyty): wpisz liczbę stopni od 0 do 15 z "
                           "co najwyżej jedną cyfrą po przecinku (jest „16”)."));
  EXPECT_TRUE(Okno->isVisible());
  EXPECT_EQ(Okno->TabelaOrbow->currentRow(), 15);
  EXPECT_EQ(Okno->TabelaOrbow->currentColumn(), 3);
  EXPECT_EQ(Zapisane(), UstawieniaDomyslne());

  Komunikaty.clear();
  Okno->PrzywrocDomyslne();
  Okno->EditDodatek[1]->setText(QStringLiteral("abc"));
  QTest::mouseClick(Okno->ButtonOK, Qt::LeftButton);
  ASSERT_EQ(Komunikaty.size(), 1);
  EXPECT_TRUE(Komunikaty[0].startsWith(QStringLiteral("Orb dodany punktowi „Księżyc”")));
  EXPECT_EQ(QApplication::focusWidget(), Okno->EditDodatek[1]);
  EXPECT_EQ(Zapisane(), UstawieniaDomyslne());
}

TEST_F(OknoUstawien, PrzywrocDomyslneIAnuluj) {
  TUstawieniaObliczen zapisane = UstawieniaDomyslne();
  zapisane.SystemDomow = 'R';
  zapisane.OrbyUrodz[0] = 1.0;
  ASSERT_TRUE(ZapiszUstawienia(*Mag, zapisane));
  Otworz();
  // Anuluj leaves the store as it was, whatever was typed.
  Okno->ComboSystemDomow->setCurrentIndex(0);
  QTest::mouseClick(Okno->ButtonAnuluj, Qt::LeftButton);
  EXPECT_EQ(Okno->result(), QDialog::Rejected);
  EXPECT_EQ(Zapisane(), zapisane);
  // "Przywróć domyślne" then OK: today's settings again.
  Otworz();
  EXPECT_EQ(Okno->ComboSystemDomow->currentText(), QStringLiteral("Regiomontanus"));
  QTest::mouseClick(Okno->ButtonDomyslne, Qt::LeftButton);
  EXPECT_EQ(Okno->Formularz(), FormularzZUstawien(UstawieniaDomyslne()));
  QTest::mouseClick(Okno->ButtonOK, Qt::LeftButton);
  EXPECT_EQ(Zapisane(), UstawieniaDomyslne());
}

TEST_F(OknoUstawien, UszkodzonyWierszNazwanyPodTabela) {
  TUstawieniaObliczen zapisane = UstawieniaDomyslne();
  zapisane.SystemDomow = 'C';
  ASSERT_TRUE(ZapiszUstawienia(*Mag, zapisane));
  QSqlQuery q(Mag->Baza());
  ASSERT_TRUE(q.exec("UPDATE Ustawienia SET Wartosc = 'x' WHERE Klucz = 'OrbyUrodz.9'"));
  Otworz();
  EXPECT_EQ(Okno->ComboSystemDomow->currentText(), QStringLiteral("Campanus"));
  EXPECT_EQ(Okno->TabelaOrbow->item(9, 1)->text(), QStringLiteral("7,0")); // the default
  EXPECT_TRUE(Okno->LabelOstrzezenia->text().contains(QStringLiteral("OrbyUrodz.9")))
      << Okno->LabelOstrzezenia->text().toStdString();
}

} // namespace
} // namespace kartoteka

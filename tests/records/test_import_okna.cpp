// "Import…" with its preview driven by Qt Test offscreen: the rows the
// preview lists, OK importing, Anuluj and a refused record writing nothing.
#include "import_okna.h"
#include "katalog_testowy.h"
#include "miejsca.h"
#include "osoby.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace kartoteka {
namespace {

class ImportOkna : public testy::TKatalogTestowy {
protected:
  void SetUp() override {
    Mag = testy::Otworz(Katalog());
    ASSERT_TRUE(Mag);
    const auto krakow =
        ZapiszMiejsce(*Mag, {0, QString::fromUtf8("Kraków"), -1196, 3004, RodzajPolski, {}, {}});
    ASSERT_TRUE(krakow);
    ASSERT_TRUE(ZapiszOsobe(*Mag, {0, "Nowak", "Jan", {1975, 1, 2}, std::nullopt, 60, *krakow}));
  }

  QString Plik(const QByteArray& tresc, const char* nazwa = "osoby.aaf") {
    const QString sciezka = Tmp.filePath(nazwa);
    QFile f(sciezka);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tresc);
    return sciezka;
  }

  podstawa::TDialogi Dialogi() {
    podstawa::TDialogi d;
    d.Komunikat = [this](QWidget*, const QString& t) { Komunikaty << t; };
    d.Powiadom = [this](QWidget*, const QString& t) { Powiadomienia << t; };
    return d;
  }

  // The import of `plik`, its preview shown modally and `przycisk` of it
  // clicked by the user once the preview is up; what the preview showed is
  // kept in Stany (the status column) and Ok (OK enabled).
  bool Importuj(const QString& plik, QPushButton* TOknoImportu::*przycisk) {
    TPytaniaImportu p;
    p.PlikDoOdczytu = [plik](QWidget*, const podstawa::TZapytaniePliku&) { return plik; };
    p.Podglad = [&](TOknoImportu& okno) {
      QTimer::singleShot(0, &okno, [&] {
        for (int w = 0; w < okno.Tabela->rowCount(); ++w)
          Stany << okno.Tabela->item(w, TOknoImportu::KolWiersz)->text() + u' ' +
                       okno.Tabela->item(w, TOknoImportu::KolStan)->text();
        Ok = okno.ButtonOK->isEnabled();
        Podsumowanie = okno.LabelPodsumowanie->text();
        QTest::mouseClick(okno.*przycisk, Qt::LeftButton);
        if (okno.isVisible()) // a disabled OK does nothing: the user cancels
          okno.reject();
      });
      return okno.exec() == QDialog::Accepted;
    };
    return ImportujKartoteke(nullptr, Dialogi(), *Mag, p);
  }

  std::size_t Osob() {
    const auto l = ListaOsob(*Mag);
    return l ? l->size() : 0;
  }

  std::unique_ptr<TMagazyn> Mag;
  QStringList Komunikaty, Powiadomienia, Stany;
  bool Ok = false;
  QString Podsumowanie;
};

const QByteArray Trzy = "#A93:Nowak,Jan,*,2.1.1975,*,Krak\xC3\xB3w,Polska\r\n"
                        "#B93:*,50n04,19e56,1he00,0\r\n"
                        "#A93:Nowak,Jan,*,3.3.1983,08:00,Krak\xC3\xB3w,Polska\r\n"
                        "#B93:*,50n04,19e56,1he00,0\r\n"
                        "#A93:\xC5\xBB\x61k,Ewa,*,17.5.1990,14:30,Krak\xC3\xB3w,Polska\r\n"
                        "#B93:*,50n04,19e56,2he00,0\r\n";

TEST_F(ImportOkna, PodgladIOkImportuje) {
  EXPECT_TRUE(Importuj(Plik(Trzy), &TOknoImportu::ButtonOK));
  EXPECT_EQ(Stany.join('|'), QString::fromUtf8("1 taka sama jak istniejąca|3 imiennik|5 nowa"));
  EXPECT_TRUE(Ok);
  EXPECT_TRUE(Podsumowanie.contains(QString::fromUtf8("OK dopisuje 2 osoby do kartoteki")))
      << Podsumowanie.toStdString();
  EXPECT_EQ(Osob(), 3u);
  ASSERT_EQ(Powiadomienia.size(), 1);
  EXPECT_TRUE(Powiadomienia[0].startsWith(QString::fromUtf8("Dodano do kartoteki 2 osoby, "
                                                            "pominięto 1")));
  EXPECT_TRUE(Komunikaty.isEmpty());
}

TEST_F(ImportOkna, AnulujIBladNicNieZapisuja) {
  EXPECT_FALSE(Importuj(Plik(Trzy), &TOknoImportu::ButtonAnuluj));
  EXPECT_EQ(Osob(), 1u);
  EXPECT_TRUE(Powiadomienia.isEmpty());

  // A refused record: OK is off, the row says why, nothing is written.
  Stany.clear();
  const QString zly = Plik(Trzy + "#A93:Kot,Ala,*,31.2.1990,10:00,Krak\xC3\xB3w,Polska\r\n"
                                  "#B93:*,50n04,19e56,1he00,0\r\n",
                           "zly.aaf");
  EXPECT_FALSE(Importuj(zly, &TOknoImportu::ButtonOK));
  EXPECT_FALSE(Ok);
  EXPECT_EQ(Stany.last(), QString::fromUtf8("7 błąd"));
  EXPECT_TRUE(Podsumowanie.contains(QString::fromUtf8("z błędami: 1")));
  EXPECT_EQ(Osob(), 1u);

  // A file that cannot be read is said in a message.
  EXPECT_FALSE(Importuj(Tmp.filePath("nie-ma.aaf"), &TOknoImportu::ButtonOK));
  ASSERT_EQ(Komunikaty.size(), 1);
  EXPECT_TRUE(Komunikaty[0].contains("nie-ma.aaf")) << Komunikaty[0].toStdString();
}

} // namespace
} // namespace kartoteka

// "Eksport…" of the card index under scripted dialogs: the format from the
// name or the filter, the data folder's files refused with a message.
#include "eksport_okna.h"
#include "katalog_testowy.h"
#include "miejsca.h"
#include "osoby.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kartoteka {
namespace {

// Mag is opened before each test body, in the fixture's own temporary folder. Wybrany is the
// scripted answer of the save dialog.
class EksportOkna : public testy::TKatalogTestowy {
protected:
  std::unique_ptr<TMagazyn> Mag = testy::Otworz(Katalog());
  podstawa::TWybranyPlik Wybrany;
  QStringList Komunikaty, Powiadomienia;

  podstawa::TDialogi Dialogi() {
    podstawa::TDialogi d;
    // The query is ignored; the dialog answers with Wybrany as it is at the moment of the call.
    d.PlikDoZapisu = [this](QWidget*, const podstawa::TZapytaniePliku&) { return Wybrany; };
    d.Komunikat = [this](QWidget*, const QString& t) { Komunikaty << t; };
    d.Powiadom = [this](QWidget*, const QString& t) { Powiadomienia << t; };
    return d;
  }
  // An unreadable or missing file gives an empty array.
  QByteArray Tresc(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(EksportOkna, FormatZRozszerzeniaAlboFiltra) {
  const auto krakow = ZapiszMiejsce(
      *Mag, {0, QString::fromUtf8("Kraków"), -1196, 3004, RodzajPolski, std::nullopt});
  ASSERT_TRUE(krakow);
  ASSERT_TRUE(ZapiszOsobe(*Mag, {0, "Nowak", "Jan", {1975, 1, 2}, std::nullopt, 60, *krakow}));

  Wybrany = {Tmp.filePath("osoby.csv"), 0}; // the name wins over the filter
  EXPECT_TRUE(EksportujKartoteke(nullptr, Dialogi(), *Mag));
  EXPECT_TRUE(Tresc(Tmp.filePath("osoby.csv")).startsWith("imie,nazwisko,"));
  // With a .txt extension, filter 0 gives the exchange format, as the expected text below shows.
  Wybrany = {Tmp.filePath("osoby.txt"), 0};
  EXPECT_TRUE(EksportujKartoteke(nullptr, Dialogi(), *Mag));
  EXPECT_EQ(Tresc(Tmp.filePath("osoby.txt")), QString::fromUtf8("#A93:Nowak,Jan,*,2.1.1975,*,"
                                                                "Kraków,Polska\r\n"
                                                                "#B93:*,50n04,19e56,1he00,0\r\n")
                                                  .toUtf8());
  // Filter 1 chooses CSV for an extension that does not settle the format.
  Wybrany = {Tmp.filePath("osoby.dat"), 1};
  EXPECT_TRUE(EksportujKartoteke(nullptr, Dialogi(), *Mag));
  EXPECT_TRUE(Tresc(Tmp.filePath("osoby.dat")).startsWith("imie,nazwisko,"));
  // Each successful export sends one notice and no message, so three exports give three notices.
  EXPECT_EQ(Powiadomienia.size(), 3);
  EXPECT_TRUE(Komunikaty.isEmpty()) << Komunikaty.join('\n').toStdString();
}

TEST_F(EksportOkna, PlikBazyOdmowionyAnulowanieBezSkutkow) {
  const QByteArray baza = Tresc(Mag->Plik);
  // Choosing the store's own database file is refused with a message, and the file keeps every
  // byte.
  Wybrany = {Mag->Plik, 1};
  EXPECT_FALSE(EksportujKartoteke(nullptr, Dialogi(), *Mag));
  ASSERT_EQ(Komunikaty.size(), 1);
  EXPECT_TRUE(Komunikaty[0].contains(QString::fromUtf8("zniszczyłby kartotekę")))
      << Komunikaty[0].toStdString();
  EXPECT_EQ(Tresc(Mag->Plik), baza);
  // An empty choice works as a cancel: the export fails with no new message and no notice.
  Wybrany = {};
  EXPECT_FALSE(EksportujKartoteke(nullptr, Dialogi(), *Mag));
  EXPECT_EQ(Komunikaty.size(), 1);
  EXPECT_TRUE(Powiadomienia.isEmpty());
}

} // namespace
} // namespace kartoteka

// Crash safety of the description texts: a child process replaces all six
// tables again and again, each time with texts marked by their version, and is
// killed with SIGKILL at a random moment; the tables must then hold one whole
// version, the one recorded as stored, and never a mixture.
#include "aktualizacja_opisow.h"
#include "dziecko_testu.h"
#include "katalog_testowy.h"
#include "magazyn.h"
#include "opisy_zrodlo.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kartoteka {
namespace {

constexpr char OpcjaDziecka[] = "--dziecko-wymieniajace";

TOpcjeMagazynu BezOpisow() {
  TOpcjeMagazynu opcje;
  opcje.Zasiej = false;
  opcje.Opisy = false;
  return opcje;
}

// The child: version i of the texts is the delivered set with " [i]" after every text.
int WymieniajDoSmierci(const QString& katalog) {
  auto w = OtworzMagazyn(katalog, BezOpisow());
  if (!w.Ok() || !DostarczoneOpisy().Ok())
    return 3;
  QSqlDatabase db = (*w)->Baza();
  const TZbiorOpisow& dostarczone = DostarczoneOpisy().Wartosc();
  for (int i = 1; i < 1000000; ++i) {
    TZbiorOpisow z = dostarczone;
    const QString znak = QString(" [%1]").arg(i);
    for (TTabelaOpisow& t : z.Tabele)
      for (TRekordOpisu& r : t.Rekordy)
        r.Tekst += znak;
    z.Skrot = QByteArray::number(i);
    auto s = UzgodnijOpisy(db, z);
    if (!s || !*s)
      return 5;
  }
  return 0;
}

class TrwaloscOpisow : public testy::TKatalogTestowy {};

TEST_F(TrwaloscOpisow, PrzerwanaWymianaZostawiaJednaCalaWersje) {
  std::mt19937 los(std::random_device{}());
  for (int proba = 0; proba < 3; ++proba) {
    // A fresh directory each time: the child starts from empty tables.
    const QString katalog = Katalog() + QString::number(proba);
    testy::TDziecko dziecko("test_trwalosc_opisow", {OpcjaDziecka, katalog.toStdString()});
    ASSERT_GE(dziecko.Pid(), 0);
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution(300, 1500)(los)));
    const int status = dziecko.Zabij();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    auto w = OtworzMagazyn(katalog, BezOpisow());
    ASSERT_TRUE(w.Ok()) << w.Blad().Komunikat;
    QSqlDatabase db = (*w)->Baza();
    const auto wersja = WersjaOpisowWBazie(db);
    ASSERT_TRUE(wersja.Ok());
    // Before the first committed replacement the tables stay as the child found them: empty.
    const QString znak =
        wersja->isEmpty() ? QString() : QString(" [%1]").arg(QString::fromLatin1(*wersja));
    for (const TTabelaOpisowDef& def : TabeleOpisow) {
      QSqlQuery q(db);
      ASSERT_TRUE(q.exec(QString("SELECT Opis FROM %1").arg(def.Nazwa)));
      int wierszy = 0, obcych = 0;
      while (q.next()) {
        ++wierszy;
        if (znak.isEmpty() || !q.value(0).toString().endsWith(znak))
          ++obcych;
      }
      EXPECT_EQ(obcych, 0) << def.Nazwa << " wersja " << wersja->toStdString();
      if (!znak.isEmpty()) {
        EXPECT_GT(wierszy, 0) << def.Nazwa;
      }
    }
    std::printf("próba %d: zachowana wersja „%s”\n", proba + 1, wersja->constData());
  }
}

} // namespace
} // namespace kartoteka

int main(int argc, char** argv) {
  QCoreApplication aplikacja(argc, argv);
  if (argc == 3 && std::string(argv[1]) == kartoteka::OpcjaDziecka)
    return kartoteka::WymieniajDoSmierci(QString::fromLocal8Bit(argv[2]));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

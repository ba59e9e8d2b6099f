/*
 * A test fixture for the window tests. SetUp opens a new store in the test's temporary folder and
 * saves places and a country into it. Osoba saves persons straight into the store. Zbieraj and
 * Dialogi build callback sets that write down every message and question, and answer from fields a
 * test sets beforehand. Wybierz and Zdarzenia run the Qt event loop so that the windows react
 * before the checks.
 */
#pragma once
// A small card index for the window tests: two Polish places, a foreign place
// with its offsets and zone, and one without offsets; messages are collected.
#include "katalog_testowy.h"
#include "miejsca.h"
#include "okna_kartoteki.h"
#include "osoby.h"
#include "panstwa.h"
#include "przesuniecia.h"
#include "strefy_czas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace kartoteka::testy {

class TOknaTestowe : public TKatalogTestowy {
protected:
  void SetUp() override {
    Mag = Otworz(Katalog());
    // A fatal failure in SetUp stops gtest from running the test body, so no test runs against a
    // null Mag.
    ASSERT_TRUE(Mag);
    Krakow = Id(ZapiszMiejsce(*Mag, {0, "Kraków", -1197, 3004, RodzajPolski, {}, {}}));
    Lodz = Id(ZapiszMiejsce(*Mag, {0, "Łódź", -1168, 3085, RodzajPolski, {}, {}}));
    Niemcy = Id(DodajPanstwo(*Mag, "Niemcy"));
    TEdycjaPrzesuniec e;
    e.Biezace = {60, 120};
    Berlin = Id(ZapiszMiejsceZPrzesunieciami(
        *Mag, {0, "Berlin", -804, 3151, RodzajZagraniczny, Niemcy, "Europe/Berlin"}, e));
    // Pustkowo is foreign like Berlin, but it has no zone and no offsets.
    Pustkowo = Id(ZapiszMiejsce(*Mag, {0, "Pustkowo", -800, 3000, RodzajZagraniczny, Niemcy, {}}));
  }

  // ASSERT cannot be used in a function that returns a value, so a failed save only adds a
  // non-fatal failure and gives id 0.
  static std::int32_t Id(const TWynik<std::int32_t>& w) {
    EXPECT_TRUE(w.Ok()) << (w.Ok() ? "" : w.Blad().Komunikat);
    return w.Ok() ? *w : 0;
  }

  // A person written straight into the store: her id.
  std::int32_t Osoba(const QString& nazwisko, const QString& imie, std::int32_t miejsce,
                     obliczenia::TDataKalendarzowa data,
                     std::optional<obliczenia::TCzasZegarowy> czas, std::optional<int> przes) {
    TOsoba o;
    o.Nazwisko = nazwisko;
    o.Imie = imie;
    o.IdMiejsca = miejsce;
    o.Data = data;
    o.Czas = czas;
    o.PrzesGMT = przes;
    return Id(ZapiszOsobe(*Mag, o));
  }

  kartoteka::TKomunikaty Zbieraj() {
    kartoteka::TKomunikaty k;
    // The lambdas read Potwierdzaj and the other answer fields when they are called, so a test may
    // change them after calling Zbieraj or Dialogi.
    k.Pokaz = [this](QWidget*, const QString& t) { Komunikaty.push_back(t); };
    k.Potwierdz = [this](QWidget*, const QString& t) {
      Komunikaty.push_back(t);
      return Potwierdzaj;
    };
    return k;
  }

  // The user of the zone dialogs: picks WybranyObszar, types Podane.
  strefy::TDialogiStref Dialogi() {
    strefy::TDialogiStref d;
    d.WybierzObszar = [this](const std::vector<strefy::TOpisStrefy>&) {
      ++PytaniaOObszar;
      return WybranyObszar;
    };
    d.PodajPrzesuniecie = [this] {
      ++PytaniaOPrzesuniecie;
      return Podane;
    };
    d.WybierzPrzesuniecieGodziny = [this](const strefy::TPodwojnaGodzina& g) {
      PytaniaOGodzine.push_back(g);
      return OdpowiedzOGodzine;
    };
    return d;
  }

  static void Wybierz(QComboBox* lista, std::int32_t id) {
    // If the id is not in the list, findData gives -1 and the combo box is left with no selection;
    // processEvents runs any queued work from that change.
    lista->setCurrentIndex(lista->findData(id));
    QApplication::processEvents();
  }
  // Three passes of the event loop, so that events posted while one pass runs are also handled.
  static void Zdarzenia() {
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
  }

  std::unique_ptr<TMagazyn> Mag;
  std::int32_t Krakow = 0, Lodz = 0, Niemcy = 0, Berlin = 0, Pustkowo = 0;
  std::vector<QString> Komunikaty;
  bool Potwierdzaj = true;
  // -1 is what the area dialog answers until a test sets an area.
  std::int32_t WybranyObszar = -1;
  strefy::TPodanePrzesuniecie Podane{0, true};
  int PytaniaOObszar = 0;
  int PytaniaOPrzesuniecie = 0;
  strefy::TPodanePrzesuniecie OdpowiedzOGodzine{0, true};
  std::vector<strefy::TPodwojnaGodzina> PytaniaOGodzine;
};

} // namespace kartoteka::testy

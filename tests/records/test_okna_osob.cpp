// The person editor and the person lists, driven by Qt Test events offscreen.
#include "form_miejsce.h"
#include "form_osoba.h"
#include "form_osoby.h"
#include "form_panstwo.h"
#include "okna_testowe.h"
#include "pola_pokazowe.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSqlQuery>
#include <QTimer>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kartoteka;
using namespace kartoteka;

namespace {

class OknaOsob : public testy::TOknaTestowe {
protected:
  std::unique_ptr<TFormOsoba> Edytor() {
    auto e = std::make_unique<TFormOsoba>(*Mag, Dialogi());
    e->Komunikaty = Zbieraj();
    return e;
  }

  // The editor shown for a new person and active, as the list opens it.
  static void OtworzDodawanie(TFormOsoba& e) {
    e.RozpocznijDodawanie();
    e.show();
    QApplication::setActiveWindow(&e);
  }

  // Typed from the start of the date field, the rest of it as it was.
  static void WpiszNaPoczatkuDaty(TFormOsoba& e, const QString& tekst) {
    e.DBEditData->setFocus();
    e.DBEditData->setCursorPosition(0);
    QTest::keyClicks(e.DBEditData, tekst);
  }

  // Fills the editor as a user would leave it; empty texts stay untouched.
  void Wypelnij(TFormOsoba& e, const QString& nazwisko, const QString& imie, bool polska,
                std::int32_t miejsce, const QString& data, const QString& czas) {
    e.EditNazwisko->setText(nazwisko);
    e.EditImie->setText(imie);
    QTest::mouseClick(polska ? e.RadioButtonPolska : e.RadioButtonZagraniczna, Qt::LeftButton);
    Zdarzenia();
    if (miejsce)
      Wybierz(e.DBLookupComboBoxMiejsce, miejsce);
    e.DBEditData->setText(data);
    e.DBEditCzas->setText(czas);
    emit e.DBEditCzas->editingFinished();
    Zdarzenia();
  }

  void OK(TFormOsoba& e) {
    QTest::mouseClick(e.ButtonOK, Qt::LeftButton);
    Zdarzenia();
  }
};

// Every check of the editor, in its order: the message and where the focus goes.
TEST_F(OknaOsob, KazdyKomunikatEdytoraZFokusem) {
  Osoba("Kowalski", "Jan", Krakow, {1970, 1, 1}, obliczenia::TCzasZegarowy{12, 0, 0, 0}, 60);
  struct {
    const char* opis;
    QString nazwisko, imie;
    bool polska;
    std::int32_t miejsce;
    QString data, czas;
    QString komunikat;
    const char* fokus;
  } przypadki[] = {
      {"brak nazwiska", "   ", "Jan", true, Krakow, "1970-01-01", "12:00", "Podaj nazwisko.",
       "DBEditNazwisko"},
      {"brak miejsca", "Nowak", "", true, 0, "1970-01-01", "12:00", "Wybierz miejsce urodzenia.",
       "DBLookupComboBoxMiejsce"},
      {"brak daty", "Nowak", "", true, Krakow, "", "12:00", "Podaj datę urodzenia.", "DBEditData"},
      {"data niemożliwa", "Nowak", "", true, Krakow, "1970-02-30", "12:00",
       "Podaj prawidłową datę lub wciśnij Esc.", "DBEditData"},
      {"dzień pominięty w reformie", "Nowak", "", true, Krakow, "1582-10-10", "12:00",
       "Dni 5–14 października 1582 nie istnieją: reforma kalendarza przeszła od 4 do 15 "
       "października.",
       "DBEditData"},
      {"rok 1899", "Nowak", "", true, Krakow, "1899-12-31", "12:00",
       "Rok urodzenia musi być z zakresu 1900..2050.", "DBEditData"},
      {"rok 2051", "Nowak", "", true, Krakow, "2051-01-01", "12:00",
       "Rok urodzenia musi być z zakresu 1900..2050.", "DBEditData"},
      {"brak godziny", "Nowak", "", true, Krakow, "1970-01-01", "", "Podaj godzinę urodzenia.",
       "DBEditCzas"},
      {"godzina niemożliwa", "Nowak", "", true, Krakow, "1970-01-01", "25:10",
       "Podaj prawidłową godzinę lub wciśnij Esc.", "DBEditCzas"},
      {"obca bez przesunięć", "Nowak", "", false, Pustkowo, "1970-01-01", "12:00",
       "Brak przesunięć GMT dla wybranej miejscowości.", "DBLookupComboBoxMiejsce"},
      // 02:30 of the autumn change happened twice in Berlin: nothing is preselected.
      {"obca bez wybranego", "Nowak", "", false, Berlin, "2021-10-31", "02:30",
       "Wybierz przesunięcie GMT.", "DBLookupComboBoxPrzesGMT"},
      // Last: the same person written twice (a namesake is only asked about).
      {"ta sama osoba", " Kowalski ", "Jan ", true, Krakow, "1970-01-01", "12:00",
       KomunikatDuplikatuOsoby, "DBEditNazwisko"},
  };
  auto e = Edytor();
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Komunikaty.clear();
    OtworzDodawanie(*e);
    Wypelnij(*e, p.nazwisko, p.imie, p.polska, p.miejsce, p.data, p.czas);
    Komunikaty.clear();
    OK(*e);
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_EQ(Komunikaty[0].toStdString(), p.komunikat.toStdString());
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), p.fokus);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->EditNazwisko->text(), p.nazwisko.trimmed());
    e->reject();
  }
  auto lista = ListaOsob(*Mag);
  ASSERT_TRUE(lista.Ok());
  EXPECT_EQ(lista->size(), 1u); // nothing written
}

// A namesake: the editor names the person already there and asks; No keeps
// the editor open on the surname, Yes stores the second person. A person who
// keeps her name is not asked about again.
TEST_F(OknaOsob, ImiennikZapisanyPoZgodzie) {
  Osoba("Nowak", "Anna", Krakow, {1980, 5, 17}, obliczenia::TCzasZegarowy{14, 25, 0, 0}, 120);
  auto e = Edytor();
  const QString pytanie = "W kartotece jest już osoba o tym nazwisku i imieniu:\n"
                          "Nowak Anna, ur. 1980-05-17 14:25, Kraków\n"
                          "Czy zapisać jeszcze jedną osobę o tym nazwisku i imieniu?";
  for (const bool zgoda : {false, true}) {
    SCOPED_TRACE(zgoda);
    Potwierdzaj = zgoda;
    OtworzDodawanie(*e);
    Wypelnij(*e, "Nowak", "Anna", true, Lodz, "1990-01-02", "10:00");
    Komunikaty.clear();
    OK(*e);
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_EQ(Komunikaty[0].toStdString(), pytanie.toStdString());
    EXPECT_EQ(e->isVisible(), !zgoda);
    if (!zgoda) {
      EXPECT_EQ(QApplication::focusWidget(), e->EditNazwisko);
    }
    EXPECT_EQ(ListaOsob(*Mag)->size(), zgoda ? 2u : 1u);
    e->reject();
  }
  const auto druga = e->IdOstatniej();
  ASSERT_TRUE(e->RozpocznijZmiane(druga));
  e->show();
  e->DBEditCzas->setText("10:30");
  emit e->DBEditCzas->editingFinished();
  Zdarzenia();
  Komunikaty.clear();
  OK(*e);
  EXPECT_TRUE(Komunikaty.empty());
  EXPECT_EQ(e->result(), QDialog::Accepted);
  EXPECT_EQ((*ZnajdzOsobe(*Mag, druga))->Czas, (obliczenia::TCzasZegarowy{10, 30, 0, 0}));
}

// A Polish place: the first OK settles and shows the offset, the second saves it.
TEST_F(OknaOsob, MiejscePolskieDwaRazyOK) {
  auto e = Edytor();
  e->RozpocznijDodawanie();
  e->show();
  Wypelnij(*e, "Nowak", "Anna", true, Krakow, "1930-06-01", "12:00");
  // The rules settled it already when the time was committed; clear to see OK do it.
  e->DBEditCzas->setText("12:00");
  OK(*e);
  EXPECT_EQ(e->result(), QDialog::Accepted);
  auto zapisana = ZnajdzOsobe(*Mag, e->IdOstatniej());
  ASSERT_TRUE(zapisana.Ok() && *zapisana);
  EXPECT_EQ((*zapisana)->PrzesGMT, 60);

  // Without a committed time the first OK only settles the offset.
  e->RozpocznijDodawanie();
  e->show();
  e->EditNazwisko->setText("Wiśniewska");
  Wybierz(e->DBLookupComboBoxMiejsce, Lodz);
  e->DBEditData->setText("1980-07-01");
  e->DBEditCzas->setText("08:15");
  Zdarzenia();
  EXPECT_TRUE(e->EditPrzesGMT->text().isEmpty());
  OK(*e);
  EXPECT_TRUE(e->isVisible());
  EXPECT_TRUE(Komunikaty.empty());
  EXPECT_EQ(e->EditPrzesGMT->text(), "+2:00");
  OK(*e);
  EXPECT_EQ(e->result(), QDialog::Accepted);
  auto druga = ZnajdzOsobe(*Mag, e->IdOstatniej());
  ASSERT_TRUE(druga.Ok() && *druga);
  EXPECT_EQ((*druga)->PrzesGMT, 120);
  EXPECT_EQ((*druga)->Czas, (obliczenia::TCzasZegarowy{8, 15, 0, 0}));
}

// September 1939 asks for the area; cancelling leaves the offset empty, and OK asks again.
TEST_F(OknaOsob, AnulowanyDialogStrefyZostawiaPustePrzesuniecie) {
  auto e = Edytor();
  e->RozpocznijDodawanie();
  e->show();
  WybranyObszar = -1;
  Wypelnij(*e, "Zieliński", "Piotr", true, Krakow, "1939-09-15", "12:00");
  EXPECT_EQ(PytaniaOObszar, 1);
  EXPECT_TRUE(e->EditPrzesGMT->text().isEmpty());
  OK(*e);
  EXPECT_EQ(PytaniaOObszar, 2);
  EXPECT_TRUE(e->isVisible());
  WybranyObszar = 9; // Soviet occupation
  OK(*e);
  EXPECT_EQ(e->EditPrzesGMT->text(), "+2:00");
  OK(*e);
  EXPECT_EQ(e->result(), QDialog::Accepted);
}

// A year outside the program's range is said before any question of the
// offset (1850 in Kraków has no area, 1939 would ask for one).
TEST_F(OknaOsob, RokPozaZakresemPrzedPytaniemOPrzesuniecie) {
  auto e = Edytor();
  for (const char* data : {"1850-06-01", "1899-12-31", "2051-01-01"}) {
    SCOPED_TRACE(data);
    Komunikaty.clear();
    PytaniaOObszar = PytaniaOPrzesuniecie = 0;
    OtworzDodawanie(*e);
    Wypelnij(*e, "Rok", "Poza", true, Krakow, data, "12:00");
    ASSERT_FALSE(Komunikaty.empty());
    EXPECT_EQ(Komunikaty.front(), "Rok urodzenia musi być z zakresu 1900..2050.");
    EXPECT_EQ(PytaniaOObszar + PytaniaOPrzesuniecie, 0);
    EXPECT_TRUE(e->EditPrzesGMT->text().isEmpty());
    e->hide();
  }
}

TEST_F(OknaOsob, Lata1900I2050Przyjete) {
  auto e = Edytor();
  for (const char* data : {"1900-01-01", "2050-12-31"}) {
    e->RozpocznijDodawanie();
    e->show();
    Wypelnij(*e, QString("Rok ") + data, "", false, Berlin, data, "12:00");
    OK(*e);
    EXPECT_EQ(e->result(), QDialog::Accepted) << data;
    EXPECT_TRUE(Komunikaty.empty()) << Komunikaty.front().toStdString();
  }
}

// A foreign place's offset is preselected from its zone, with the zone named.
TEST_F(OknaOsob, PrzesuniecieZeStrefyMiejscaZagranicznego) {
  auto e = Edytor();
  e->RozpocznijDodawanie();
  e->show();
  Wypelnij(*e, "Müller", "Hans", false, Berlin, "1990-01-15", "12:00");
  EXPECT_TRUE(e->DBLookupComboBoxPrzesGMT->isVisible());
  EXPECT_FALSE(e->EditPrzesGMT->isVisible());
  EXPECT_EQ(e->DBLookupComboBoxPrzesGMT->currentText(), "+1:00");
  EXPECT_EQ(e->LabelStrefa->text(), "wg strefy Europe/Berlin");
  e->DBEditData->setText("1990-07-15");
  emit e->DBEditData->editingFinished();
  Zdarzenia();
  EXPECT_EQ(e->DBLookupComboBoxPrzesGMT->currentText(), "+2:00");
  e->DBEditCzas->setText("02:30");
  e->DBEditData->setText("2021-03-28");
  emit e->DBEditData->editingFinished();
  Zdarzenia();
  EXPECT_EQ(e->DBLookupComboBoxPrzesGMT->currentIndex(), -1);
  EXPECT_TRUE(e->LabelStrefa->text().contains("nie było"));
  // The user may still pick one.
  e->DBLookupComboBoxPrzesGMT->setCurrentIndex(e->DBLookupComboBoxPrzesGMT->findData(120));
  OK(*e);
  EXPECT_EQ(e->result(), QDialog::Accepted);
  auto o = ZnajdzOsobe(*Mag, e->IdOstatniej());
  ASSERT_TRUE(o.Ok() && *o);
  EXPECT_EQ((*o)->PrzesGMT, 120);

  // Switching the kind clears a place of the other kind, and the offset with it.
  ASSERT_TRUE(e->RozpocznijZmiane(e->IdOstatniej()));
  EXPECT_TRUE(e->RadioButtonZagraniczna->isChecked());
  EXPECT_EQ(e->DBLookupComboBoxPrzesGMT->currentText(), "+2:00");
  QTest::mouseClick(e->RadioButtonPolska, Qt::LeftButton);
  Zdarzenia();
  EXPECT_EQ(e->DBLookupComboBoxMiejsce->currentIndex(), -1);
  EXPECT_TRUE(e->EditPrzesGMT->text().isEmpty());
}

// A Polish place at the hour that came twice: the zone question's answer is
// the offset saved, and a cancelled question leaves it empty.
TEST_F(OknaOsob, PodwojnaGodzinaPolskiegoMiejsca) {
  struct {
    const char* opis;
    strefy::TPodanePrzesuniecie odpowiedz;
    QString pokazane;
  } przypadki[] = {
      {"letni", {120, false}, "+2:00"},
      {"zimowy", {60, false}, "+1:00"},
      {"anulowane", {0, true}, ""},
  };
  auto e = Edytor();
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    PytaniaOGodzine.clear();
    OdpowiedzOGodzine = p.odpowiedz;
    e->RozpocznijDodawanie();
    e->show();
    Wypelnij(*e, QString("Podwójna ") + p.opis, "", true, Krakow, "1983-09-25", "01:30");
    ASSERT_EQ(PytaniaOGodzine.size(), 1u);
    EXPECT_EQ(PytaniaOGodzine[0], (strefy::TPodwojnaGodzina{120, 60, 120, true}));
    EXPECT_EQ(e->EditPrzesGMT->text(), p.pokazane);
    e->reject();
  }
}

// Enter moves on and never presses OK; Esc cancels.
TEST_F(OknaOsob, EnterPrzechodziDalejEscAnuluje) {
  auto e = Edytor();
  OtworzDodawanie(*e);
  e->EditNazwisko->setFocus();
  QTest::keyClick(e->EditNazwisko, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), e->EditImie);
  EXPECT_TRUE(e->isVisible());
  EXPECT_TRUE(Komunikaty.empty());
  QTest::keyClick(e->EditImie, Qt::Key_Escape);
  EXPECT_FALSE(e->isVisible());
  EXPECT_EQ(e->result(), QDialog::Rejected);
}

// Leaving a half-typed date shows the conversion message and returns to the edit.
TEST_F(OknaOsob, NiepelnaDataPrzyOpuszczeniuPola) {
  auto e = Edytor();
  OtworzDodawanie(*e);
  WpiszNaPoczatkuDaty(*e, "19");
  e->DBEditCzas->setFocus();
  Zdarzenia();
  ASSERT_EQ(Komunikaty.size(), 1u);
  EXPECT_EQ(Komunikaty[0], "Podaj prawidłową datę lub wciśnij Esc.");
  EXPECT_EQ(QApplication::focusWidget(), e->DBEditData);
}

// Enter that closed the message about a bad date leaves its release behind
// in the date field: it must not move on and bring the message back.
TEST_F(OknaOsob, EnterPoKomunikacieODacieNieWywolujeGoZnowu) {
  auto e = Edytor();
  OtworzDodawanie(*e);
  WpiszNaPoczatkuDaty(*e, "19");
  QTest::keyClick(e->DBEditData, Qt::Key_Return);
  Zdarzenia();
  ASSERT_EQ(Komunikaty.size(), 1u);
  EXPECT_EQ(QApplication::focusWidget(), e->DBEditData);
  QTest::keyRelease(e->DBEditData, Qt::Key_Return);
  Zdarzenia();
  EXPECT_EQ(Komunikaty.size(), 1u);
  EXPECT_EQ(QApplication::focusWidget(), e->DBEditData);
}

// Enter on a focused "OK" saves, as a click does; in the fields it moves on.
TEST_F(OknaOsob, EnterNaPrzyciskuOKZapisuje) {
  auto e = Edytor();
  OtworzDodawanie(*e);
  Wypelnij(*e, "Enterowski", "Jan", true, Krakow, "1980-05-17", "14:25");
  e->ButtonOK->setFocus();
  QTest::keyClick(e->ButtonOK, Qt::Key_Return);
  Zdarzenia();
  EXPECT_TRUE(Komunikaty.empty()) << (Komunikaty.empty() ? "" : Komunikaty[0].toStdString());
  EXPECT_FALSE(e->isVisible());
  EXPECT_EQ(e->result(), QDialog::Accepted);
}

class ListyOsob : public OknaOsob {
protected:
  // The comparison list over three persons of Kraków (Adamski, Borowski and
  // Cybulski, in its order): its messages collected, the pairs it shows in Pary.
  TFormOsobyPorown& ListaPorownawcza() {
    Osoba("Adamski", "Adam", Krakow, {1970, 1, 1}, obliczenia::TCzasZegarowy{1, 0, 0, 0}, 60);
    Osoba("Borowski", "Bogdan", Krakow, {1971, 1, 1}, obliczenia::TCzasZegarowy{2, 0, 0, 0}, 60);
    Osoba("Cybulski", "Cezary", Krakow, {1972, 1, 1}, obliczenia::TCzasZegarowy{3, 0, 0, 0}, 60);
    EdytorListy = Edytor();
    Porownawcza = std::make_unique<TFormOsobyPorown>(*Mag, *EdytorListy);
    Porownawcza->Komunikaty = Zbieraj();
    Porownawcza->PokazWykresPorown = [this](const wykres::TDaneKosmotypuUrodz& a,
                                            const wykres::TDaneKosmotypuUrodz& b) {
      Pary.emplace_back(a.Nazwa, b.Nazwa);
    };
    return *Porownawcza;
  }
  std::unique_ptr<TFormOsoba> EdytorListy;
  std::unique_ptr<TFormOsobyPorown> Porownawcza; // gone before its editor

  std::vector<std::pair<std::string, std::string>> Pary;
};

TEST_F(ListyOsob, PolskiPorzadekFiltrISzukanie) {
  for (const char* n : {"Żak", "Łoś", "Lis", "Mazur", "Śliwa", "Sowa"})
    Osoba(QString::fromUtf8(n), "Ewa", Krakow, {1980, 5, 1}, std::nullopt, std::nullopt);
  auto e = Edytor();
  TFormOsoby lista(*Mag, *e);
  lista.show();
  auto* m = lista.Panel->Siatka->model();
  QStringList nazwy;
  for (int i = 0; i < m->rowCount(); ++i)
    nazwy << m->index(i, 0).data().toString();
  EXPECT_EQ(nazwy.join("|"), "Lis Ewa|Łoś Ewa|Mazur Ewa|Sowa Ewa|Śliwa Ewa|Żak Ewa");
  EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "Data i czas urodzenia");
  // Unknown time and offset: the date and the note, no GMT time.
  EXPECT_EQ(m->index(0, 2).data().toString(), "1980-05-01   (godzina nieznana)");
  EXPECT_EQ(m->index(0, 1).data().toString(), "Kraków");

  lista.Panel->Siatka->setFocus();
  lista.Panel->Siatka->keyboardSearch(QString::fromUtf8("ś"));
  EXPECT_EQ(lista.Panel->Siatka->currentIndex().data().toString(), "Śliwa Ewa");

  lista.Panel->Filtruj("ło");
  ASSERT_EQ(m->rowCount(), 1);
  EXPECT_EQ(m->index(0, 0).data().toString(), "Łoś Ewa");
  lista.Panel->Filtruj("");
  EXPECT_EQ(m->rowCount(), 6);
}

// Several persons selected go out alone; one selected (the current row, as
// the list always has) sends the whole card index; Zmień and Usuń still act
// on the current person.
TEST_F(ListyOsob, EksportZaznaczonychOsob) {
  Osoba("Adamski", "Adam", Krakow, {1970, 1, 1}, obliczenia::TCzasZegarowy{1, 0, 0, 0}, 60);
  Osoba("Borowski", "Bogdan", Krakow, {1971, 1, 1}, obliczenia::TCzasZegarowy{2, 0, 0, 0}, 60);
  Osoba("Cybulski", "Cezary", Krakow, {1972, 1, 1}, obliczenia::TCzasZegarowy{3, 0, 0, 0}, 60);
  auto e = Edytor();
  TFormOsoby lista(*Mag, *e);
  lista.Komunikaty = Zbieraj();
  QTemporaryDir tmp;
  const QString plik = tmp.filePath("osoby.csv");
  lista.DialogiEksportu = {};
  lista.DialogiEksportu.PlikDoZapisu = [&](QWidget*, const podstawa::TZapytaniePliku&) {
    return podstawa::TWybranyPlik{plik, 1};
  };
  lista.DialogiEksportu.Komunikat = [this](QWidget*, const QString& t) { Komunikaty.push_back(t); };
  lista.show();
  auto* siatka = lista.Panel->Siatka;
  const auto kliknij = [&](int wiersz, Qt::KeyboardModifiers mod) {
    const QRect r = siatka->visualRect(siatka->model()->index(wiersz, 0));
    QTest::mouseClick(siatka->viewport(), Qt::LeftButton, mod, r.center());
  };
  const auto wiersze = [&] {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll().count('\n') - 1 : -1;
  };
  kliknij(0, {});
  EXPECT_TRUE(lista.OsobyDoEksportu().empty());
  QTest::mouseClick(lista.ButtonEksport, Qt::LeftButton);
  EXPECT_EQ(wiersze(), 3);
  kliknij(2, Qt::ControlModifier);
  EXPECT_EQ(lista.OsobyDoEksportu().size(), 2u);
  QTest::mouseClick(lista.ButtonEksport, Qt::LeftButton);
  EXPECT_EQ(wiersze(), 2);
  {
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray t = f.readAll();
    EXPECT_TRUE(t.contains("Adamski") && t.contains("Cybulski") && !t.contains("Borowski"));
  }
  kliknij(1, Qt::ShiftModifier);
  // The range from the last click (Cybulski) up to Borowski joins Adamski.
  EXPECT_EQ(lista.OsobyDoEksportu().size(), 3u);
  // Usuń asks about the current person only.
  Potwierdzaj = false;
  QTest::mouseClick(lista.ButtonUsun, Qt::LeftButton);
  ASSERT_FALSE(Komunikaty.empty());
  EXPECT_EQ(Komunikaty.back(), "Czy na pewno usunąć osobę „Borowski Bogdan”?");
  kliknij(0, {});
  EXPECT_TRUE(lista.OsobyDoEksportu().empty());
}

TEST_F(ListyOsob, PytanieOUsuniecieNazywaOsobe) {
  const auto id = Osoba("Kowalski", "Jan", Krakow, {1980, 5, 17}, std::nullopt, std::nullopt);
  auto e = Edytor();
  TFormOsoby lista(*Mag, *e);
  lista.show();
  lista.Panel->UstawBiezacy(id);
  QTest::mouseClick(lista.ButtonUsun, Qt::LeftButton);
  ASSERT_FALSE(Komunikaty.empty());
  EXPECT_EQ(Komunikaty[0], "Czy na pewno usunąć osobę „Kowalski Jan”?");
}

TEST_F(ListyOsob, KosmotypUrodzeniowyZListy) {
  auto e = Edytor();
  TFormOsobyUrodz lista(*Mag, *e);
  std::vector<wykres::TDaneKosmotypuUrodz> wykresy;
  lista.PokazWykres = [&](const wykres::TDaneKosmotypuUrodz& d) { wykresy.push_back(d); };
  lista.show();
  QTest::mouseClick(lista.ButtonOK, Qt::LeftButton);
  EXPECT_TRUE(wykresy.empty()); // an empty list computes nothing
  EXPECT_TRUE(lista.isVisible());

  const auto id = Osoba("Kowalska", "Zofia", Berlin, {1990, 7, 15},
                        obliczenia::TCzasZegarowy{14, 30, 0, 0}, 120);
  lista.Odswiez(id);
  QTest::mouseClick(lista.ButtonOK, Qt::LeftButton);
  ASSERT_EQ(wykresy.size(), 1u);
  EXPECT_FALSE(lista.isVisible());
  const auto& d = wykresy[0];
  EXPECT_EQ(d.Nazwa, "Zofia Kowalska");
  EXPECT_EQ(d.Miejsce, "Berlin");
  EXPECT_EQ(d.PrzesGMT, 120);
  EXPECT_EQ(d.Dlug, -804);
  EXPECT_EQ(d.Szer, 3151);
  EXPECT_FALSE(d.CzasNieznany);
  EXPECT_EQ(d.DataCzas, obliczenia::ZakodujDateCzas({1990, 7, 15}, {14, 30, 0, 0}));
}

// The person clicked first is person 1 even when the second one is higher in the list.
TEST_F(ListyOsob, PorownawczyKolejnoscIKomunikaty) {
  TFormOsobyPorown& lista = ListaPorownawcza();
  auto& pary = Pary;
  lista.show();
  auto* siatka = lista.Panel->Siatka;
  auto kliknij = [&](int wiersz, Qt::KeyboardModifiers mod) {
    const QRect r = siatka->visualRect(siatka->model()->index(wiersz, 0));
    QTest::mouseClick(siatka->viewport(), Qt::LeftButton, mod, r.center());
  };
  QTest::mouseClick(lista.ButtonPorownawczy, Qt::LeftButton);
  ASSERT_EQ(Komunikaty.size(), 1u);
  EXPECT_TRUE(Komunikaty[0].startsWith("Aby wykonać kosmotyp porównawczy, należy zaznaczyć"));

  kliknij(2, Qt::NoModifier);
  kliknij(0, Qt::ControlModifier);
  kliknij(1, Qt::ControlModifier);
  ASSERT_EQ(Komunikaty.size(), 2u);
  EXPECT_EQ(Komunikaty[1], "Należy zaznaczyć na liście dwie osoby.");
  EXPECT_TRUE(siatka->selectionModel()->selectedRows().isEmpty());

  kliknij(2, Qt::NoModifier);
  kliknij(0, Qt::ControlModifier);
  QTest::keyClick(siatka, Qt::Key_Return);
  ASSERT_EQ(pary.size(), 1u);
  EXPECT_EQ(pary[0].first, "Cezary Cybulski");
  EXPECT_EQ(pary[0].second, "Adam Adamski");
  EXPECT_FALSE(lista.isVisible());

  // Shown again: the selection starts afresh; clicked in list order, the order follows.
  lista.show();
  kliknij(0, Qt::NoModifier);
  kliknij(1, Qt::ControlModifier);
  QTest::mouseClick(lista.ButtonPorownawczy, Qt::LeftButton);
  ASSERT_EQ(pary.size(), 2u);
  EXPECT_EQ(pary[1].first, "Adam Adamski");
  EXPECT_EQ(pary[1].second, "Bogdan Borowski");
}

// Closing the editor with something typed asks first; "no" keeps it open.
TEST_F(OknaOsob, ZamkniecieZeZmianamiPytaNajpierw) {
  auto e = Edytor();
  OtworzDodawanie(*e);
  QTest::keyClick(e->EditNazwisko, Qt::Key_Escape); // nothing typed: no question
  EXPECT_FALSE(e->isVisible());
  EXPECT_TRUE(Komunikaty.empty());

  OtworzDodawanie(*e);
  QTest::keyClicks(e->EditNazwisko, "Nowak");
  Potwierdzaj = false;
  QTest::keyClick(e->EditNazwisko, Qt::Key_Escape);
  EXPECT_TRUE(e->isVisible());
  ASSERT_EQ(Komunikaty.size(), 1u);
  EXPECT_EQ(Komunikaty[0], PytaniePorzucenia);
  e->close(); // the title bar asks too
  EXPECT_TRUE(e->isVisible());
  EXPECT_EQ(Komunikaty.size(), 2u);
  Potwierdzaj = true;
  QTest::mouseClick(e->ButtonAnuluj, Qt::LeftButton);
  EXPECT_FALSE(e->isVisible());
  EXPECT_EQ(e->result(), QDialog::Rejected);
}

// Alt and a letter reach every field of the editors; no letter serves two.
TEST_F(OknaOsob, LiteryZAltWEdytorach) {
  auto osoba = Edytor();
  TFormPanstwo panstwo(*Mag);
  TFormMiejsce miejsce(*Mag);
  TFormMiejsceZagr zagraniczne(*Mag, panstwo);
  for (QDialog* okno :
       std::initializer_list<QDialog*>{osoba.get(), &panstwo, &miejsce, &zagraniczne}) {
    QSet<QChar> litery;
    for (QWidget* w : okno->findChildren<QWidget*>()) {
      QString tekst;
      if (auto* l = qobject_cast<QLabel*>(w)) {
        tekst = l->text();
        // A label naming a field leads to it.
        if (tekst.endsWith(':')) {
          EXPECT_NE(l->buddy(), nullptr)
              << okno->objectName().toStdString() << ": " << tekst.toStdString();
        }
      } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        tekst = b->text();
      }
      const qsizetype i = tekst.indexOf('&');
      if (i < 0 || i + 1 >= tekst.size())
        continue;
      const QChar litera = tekst[i + 1].toLower();
      EXPECT_FALSE(litery.contains(litera)) << okno->objectName().toStdString() << ": Alt+"
                                            << QString(litera).toStdString() << " twice";
      litery.insert(litera);
    }
  }
  // The list windows' menus: each item with its letter.
  TFormOsobyUrodz urodz(*Mag, *osoba);
  TFormOsobyPorown porown(*Mag, *osoba);
  for (QMenu* menu : {urodz.MenuOsoby, porown.MenuOsoby}) {
    EXPECT_TRUE(menu->title().contains('&'));
    for (const QAction* a : menu->actions())
      EXPECT_TRUE(a->text().contains('&')) << a->text().toStdString();
  }
  EXPECT_TRUE(urodz.ActionOblicz->text().contains('&'));

  osoba->RozpocznijDodawanie();
  osoba->show();
  QApplication::setActiveWindow(osoba.get());
  QTest::keyClick(osoba.get(), Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), osoba->DBEditData);
  QTest::keyClick(osoba.get(), Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), osoba->EditNazwisko);
  osoba->hide();
}

// Shift+arrows and Ctrl+Space follow the same rule as clicks: the person
// selected first is drawn inside; a third row clears the selection.
TEST_F(ListyOsob, PorownawczyZKlawiatury) {
  TFormOsobyPorown& lista = ListaPorownawcza();
  auto& pary = Pary;
  using K = std::pair<Qt::Key, Qt::KeyboardModifiers>;
  const auto shift = Qt::ShiftModifier;
  const auto ctrl = Qt::ControlModifier;
  const struct {
    int start; // the row the plain arrows select first
    std::vector<K> klawisze;
    const char* pierwsza; // empty: the selection is cleared with the message
    const char* druga;
  } przypadki[] = {
      {0, {{Qt::Key_Down, shift}}, "Adam Adamski", "Bogdan Borowski"},
      {1, {{Qt::Key_Up, shift}}, "Bogdan Borowski", "Adam Adamski"},
      {2,
       {{Qt::Key_Up, ctrl}, {Qt::Key_Up, ctrl}, {Qt::Key_Space, ctrl}},
       "Cezary Cybulski",
       "Adam Adamski"},
      {0,
       {{Qt::Key_Down, ctrl}, {Qt::Key_Down, ctrl}, {Qt::Key_Space, ctrl}},
       "Adam Adamski",
       "Cezary Cybulski"},
      // Ctrl+Space takes the first person out: the one left is person 1 again.
      {0,
       {{Qt::Key_Down, ctrl},
        {Qt::Key_Space, ctrl},
        {Qt::Key_Up, ctrl},
        {Qt::Key_Space, ctrl},
        {Qt::Key_Down, ctrl},
        {Qt::Key_Down, ctrl},
        {Qt::Key_Space, ctrl}},
       "Bogdan Borowski",
       "Cezary Cybulski"},
      {0, {{Qt::Key_Down, shift}, {Qt::Key_Down, shift}}, "", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.pierwsza);
    Komunikaty.clear();
    pary.clear();
    lista.show();
    QApplication::setActiveWindow(&lista);
    auto* siatka = lista.Panel->Siatka;
    siatka->setFocus();
    // Ctrl+Home moves to the top without selecting; a plain arrow selects.
    QTest::keyClick(siatka, Qt::Key_Home, ctrl);
    for (int i = 0; i < std::max(p.start, 1); ++i)
      QTest::keyClick(siatka, Qt::Key_Down);
    if (p.start == 0)
      QTest::keyClick(siatka, Qt::Key_Up);
    for (const auto& [klawisz, mod] : p.klawisze)
      QTest::keyClick(siatka, klawisz, mod);
    if (*p.pierwsza == 0) {
      ASSERT_EQ(Komunikaty.size(), 1u);
      EXPECT_EQ(Komunikaty[0], "Należy zaznaczyć na liście dwie osoby.");
      EXPECT_TRUE(siatka->selectionModel()->selectedRows().isEmpty());
      lista.hide();
      continue;
    }
    QTest::keyClick(siatka, Qt::Key_Return);
    ASSERT_EQ(pary.size(), 1u);
    EXPECT_EQ(pary[0].first, p.pierwsza);
    EXPECT_EQ(pary[0].second, p.druga);
    EXPECT_TRUE(Komunikaty.empty());
  }
}

// The text in a column of the person's row.
QString Pole(TListaOsob& lista, std::int32_t id, int kolumna) {
  lista.Panel->Filtruj("");
  lista.Panel->UstawBiezacy(id);
  return lista.Panel->Siatka->currentIndex().siblingAtColumn(kolumna).data().toString();
}

// A change made in one window is in every list at once, and the chart a list
// opens uses the person as she is now; a person gone meanwhile gives a message.
TEST_F(ListyOsob, ListyZywe) {
  const auto id = Osoba("Kowalska", "Zofia", Berlin, {1990, 7, 15},
                        obliczenia::TCzasZegarowy{14, 25, 0, 0}, 120);
  auto e = Edytor();
  TFormOsoby osoby(*Mag, *e);
  TFormOsobyUrodz urodz(*Mag, *e);
  TFormOsobyPorown porown(*Mag, *e);
  for (TListaOsob* l : std::initializer_list<TListaOsob*>{&osoby, &urodz, &porown}) {
    l->Komunikaty = Zbieraj();
    l->show();
  }
  std::vector<wykres::TDaneKosmotypuUrodz> wykresy;
  urodz.PokazWykres = [&](const wykres::TDaneKosmotypuUrodz& d) { wykresy.push_back(d); };

  // The time changed through the editor of "Osoby".
  osoby.Panel->UstawBiezacy(id);
  QTimer::singleShot(0, [&] {
    e->DBEditCzas->setText("03:05");
    emit e->DBEditCzas->editingFinished();
    Zdarzenia();
    OK(*e);
  });
  osoby.Zmien();
  ASSERT_TRUE(Komunikaty.empty()) << Komunikaty[0].toStdString();
  for (TListaOsob* l : std::initializer_list<TListaOsob*>{&osoby, &urodz, &porown})
    EXPECT_TRUE(Pole(*l, id, 2).startsWith("1990-07-15   03:05")) << Pole(*l, id, 2).toStdString();
  // A place renamed elsewhere: the person lists show the new name.
  auto berlin = ZnajdzMiejsce(*Mag, Berlin);
  ASSERT_TRUE(berlin.Ok() && *berlin);
  TMiejsce m = **berlin;
  m.Nazwa = "Berlin-Mitte";
  ASSERT_TRUE(ZapiszMiejsce(*Mag, m).Ok());
  EXPECT_EQ(Pole(urodz, id, 1), "Berlin-Mitte");

  urodz.Panel->UstawBiezacy(id);
  QTest::mouseClick(urodz.ButtonOK, Qt::LeftButton);
  ASSERT_EQ(wykresy.size(), 1u);
  EXPECT_EQ(wykresy[0].DataCzas, obliczenia::ZakodujDateCzas({1990, 7, 15}, {3, 5, 0, 0}));
  EXPECT_EQ(wykresy[0].Miejsce, "Berlin-Mitte");

  // Deleted behind the program's back (nothing announced): no chart, a message.
  urodz.show();
  urodz.Panel->UstawBiezacy(id);
  QSqlQuery q(Mag->Baza());
  ASSERT_TRUE(q.exec(QString("DELETE FROM Osoby WHERE IdOsoby = %1").arg(id)));
  QTest::mouseClick(urodz.ButtonOK, Qt::LeftButton);
  EXPECT_EQ(wykresy.size(), 1u);
  ASSERT_EQ(Komunikaty.size(), 1u);
  EXPECT_EQ(Komunikaty[0], "Tej osoby nie ma już w kartotece: została usunięta.");
  EXPECT_TRUE(urodz.isVisible());
  EXPECT_EQ(urodz.Panel->Siatka->model()->rowCount(), 0);
}

} // namespace

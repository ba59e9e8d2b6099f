// The window foundation: named geometry, the one error display (silent on a
// cancel), replacing a file only when the user agrees, the OK/Anuluj pair.
#include "bledy_okien.h"
#include "dialogi.h"
#include "geometria.h"
#include "kontrolki.h"
#include "okna_samodzielne.h"
#include "polozenie.h"
#include "przyciski.h"
#include "wyglad.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using kosmotyp::TRodzajBledu;

constexpr podstawa::TMiejsce Geometria[] = {
    {"LabelA", {16, 8, 0, 0}},
    {"EditA", {120, 4, 80, 21}},
};

// What the dialogs were asked, answered by the script.
struct TSkrypt {
  QStringList Komunikaty;
  QStringList Pytania;
  QStringList Informacje;
  bool Zgoda = false;
  QString Plik;
  podstawa::TDialogi Dialogi() {
    return {[this](QWidget*, const podstawa::TZapytaniePliku&) {
              return podstawa::TWybranyPlik{Plik, 0};
            },
            [this](QWidget*, const QString& t) { Komunikaty << t; },
            [this](QWidget*, const QString& t) {
              Pytania << t;
              return Zgoda;
            },
            [this](QWidget*, const QString& t) { Informacje << t; }};
  }
};

TEST(GeometriaOkna, KontrolkiNazwaneIPolozoneZTabeli) {
  QWidget okno;
  auto* edycja = podstawa::Utworz<QLineEdit>(&okno, Geometria, "EditA");
  EXPECT_EQ(edycja->objectName(), QStringLiteral("EditA"));
  EXPECT_EQ(edycja->geometry(), QRect(120, 4, 80, 21));
  // A place without a size only moves the control: a label keeps sizing itself.
  QLabel* etykieta = podstawa::Etykieta(&okno, Geometria, "LabelA", true);
  etykieta->setText(QStringLiteral("Nazwisko"));
  etykieta->adjustSize();
  EXPECT_EQ(etykieta->pos(), QPoint(16, 8));
  EXPECT_GT(etykieta->width(), 0);
  EXPECT_TRUE(etykieta->font().bold());
  EXPECT_EQ(podstawa::Miejsce(Geometria, "LabelA"), QRect(16, 8, 0, 0));
}

// A fixed dialog bigger than a magnified screen: its controls move onto a
// scrolling surface at the same places, a hidden one stays hidden, the tab
// order is kept, and the dialog may then be made as small as the screen.
TEST(PrzewijanyDialog, KontrolkiNaPowierzchniPrzewijanej) {
  QDialog okno;
  podstawa::UstawDialog(okno, QStringLiteral("Próba"), 520, 660);
  auto* edycja = podstawa::Utworz<QLineEdit>(&okno, Geometria, "EditA");
  auto* ukryta = new QLabel(QStringLiteral("ostrzeżenie"), &okno);
  ukryta->hide();
  auto* ok = new QPushButton(QStringLiteral("OK"), &okno);
  ok->setGeometry(420, 620, 75, 25);
  podstawa::PrzewijajDialog(okno, QSize(520, 660));

  auto* przewijanie = okno.findChild<QScrollArea*>();
  ASSERT_TRUE(przewijanie);
  QWidget* tlo = przewijanie->widget();
  EXPECT_EQ(tlo->size(), QSize(520, 660));
  for (QWidget* w :
       {static_cast<QWidget*>(edycja), static_cast<QWidget*>(ukryta), static_cast<QWidget*>(ok)})
    EXPECT_EQ(w->parentWidget(), tlo) << w->metaObject()->className();
  EXPECT_EQ(edycja->geometry(), QRect(120, 4, 80, 21));
  EXPECT_EQ(ok->geometry(), QRect(420, 620, 75, 25));
  EXPECT_TRUE(ukryta->isHidden());
  EXPECT_FALSE(edycja->isHidden());
  EXPECT_FALSE(ok->isHidden());
  EXPECT_EQ(edycja->nextInFocusChain()->window(), &okno);

  okno.setMinimumSize(QSize(683, 384).boundedTo(okno.minimumSize()));
  okno.resize(520, 384);
  EXPECT_EQ(okno.height(), 384);
  okno.show();
  przewijanie->ensureWidgetVisible(ok);
  EXPECT_TRUE(przewijanie->viewport()->rect().contains(
      ok->mapTo(przewijanie->viewport(), ok->rect().center())));
}

TEST(BledyOkna, JedenTekstIJednoPokazanie) {
  // A failure without text still says something.
  EXPECT_EQ(podstawa::TekstBleduOkna({TRodzajBledu::BladBazy, " ", ""}),
            QStringLiteral("Wystąpił nieoczekiwany błąd; czynność przerwano."));
  // "lub wciśnij Esc" only for a value the window says was typed into an edit.
  const kosmotyp::TBlad podaj{TRodzajBledu::BledneDane, "Podaj godzinę.", "Czas"};
  EXPECT_EQ(podstawa::TekstBleduOkna(podaj), QStringLiteral("Podaj godzinę."));
  EXPECT_EQ(podstawa::TekstBleduOkna(podaj, true),
            QStringLiteral("Podaj godzinę lub wciśnij Esc."));

  TSkrypt s;
  const auto dialogi = s.Dialogi();
  EXPECT_TRUE(podstawa::Zglos(nullptr, dialogi, kosmotyp::TStatus{}));
  EXPECT_FALSE(
      podstawa::Zglos(nullptr, dialogi, kosmotyp::Blad(TRodzajBledu::Anulowano, "Nie podano.")));
  EXPECT_TRUE(s.Komunikaty.isEmpty()) << "a cancel is no failure to show";
  EXPECT_FALSE(podstawa::Zglos(nullptr, dialogi,
                               kosmotyp::Blad(TRodzajBledu::BazaZajeta, "Baza jest zajęta.")));
  EXPECT_EQ(s.Komunikaty, QStringList{QStringLiteral("Baza jest zajęta.")});
}

TEST(DialogiOkna, IstniejacyPlikZastepowanyZaZgoda) {
  QTemporaryDir katalog;
  TSkrypt s;
  s.Plik = katalog.filePath(QStringLiteral("wykres.png"));
  const podstawa::TZapytaniePliku z{QStringLiteral("Zapisz"), {}, {}, {}};
  // A new file: no question.
  EXPECT_EQ(podstawa::PlikDoZapisu(nullptr, s.Dialogi(), z).Sciezka, s.Plik);
  EXPECT_TRUE(s.Pytania.isEmpty());
  QFile plik(s.Plik);
  ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
  plik.close();
  // An existing one: asked, and kept when the user says no.
  EXPECT_TRUE(podstawa::PlikDoZapisu(nullptr, s.Dialogi(), z).Sciezka.isEmpty());
  EXPECT_EQ(s.Pytania, QStringList{podstawa::TekstZastapic(s.Plik)});
  s.Zgoda = true;
  EXPECT_EQ(podstawa::PlikDoZapisu(nullptr, s.Dialogi(), z).Sciezka, s.Plik);
  podstawa::Zapisano(nullptr, s.Dialogi(), s.Plik);
  EXPECT_EQ(s.Informacje, QStringList{podstawa::TekstZapisano(s.Plik)});
}

TEST(DialogiOkna, NazwaPlikuBezZnakowNiedozwolonychIBezKropkiNaPoczatku) {
  const struct {
    const char* Nazwa;
    const char* Plik;
  } przypadki[] = {
      {"Anna Kowalska i Jan Nowak", "Anna Kowalska i Jan Nowak"},
      {"A/B: \"x\"*?\t<y>|z\\", "A B x y z"},
      // A dot that would stand first once the blanks are gone hides the file too.
      {"..ukryty", "ukryty"},
      {". .ukryty", "ukryty"},
      {" ./ . ", "kosmotyp"},
      {"", "kosmotyp"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(podstawa::NazwaPlikuZ(QString::fromUtf8(p.Nazwa)), QString::fromUtf8(p.Plik))
        << p.Nazwa;
}

TEST(PrzyciskiOkAnuluj, OkDomyslnyAnulujOdrzuca) {
  QDialog okno;
  const auto para = podstawa::PrzyciskiOkAnuluj(okno, {56, 112, 75, 25}, {152, 112, 75, 25});
  EXPECT_EQ(para.Ok->objectName(), QStringLiteral("ButtonOK"));
  EXPECT_EQ(para.Anuluj->objectName(), QStringLiteral("ButtonAnuluj"));
  EXPECT_TRUE(para.Ok->isDefault());
  EXPECT_EQ(para.Anuluj->geometry(), QRect(152, 112, 75, 25));
  for (auto [przycisk, wynik] : {std::pair{para.Ok, int(QDialog::Accepted)},
                                 std::pair{para.Anuluj, int(QDialog::Rejected)}}) {
    QTimer::singleShot(0, przycisk, &QPushButton::click);
    EXPECT_EQ(okno.exec(), wynik);
  }
}

// The pair in a button box: the same names and default; OK runs the dialog's
// own check when it has one, accepts otherwise.
TEST(PrzyciskiOkAnuluj, RzadWUkladzie) {
  QDialog okno;
  const auto rzad = podstawa::RzadOkAnuluj(okno);
  EXPECT_EQ(rzad.Para.Ok->objectName(), QStringLiteral("ButtonOK"));
  EXPECT_EQ(rzad.Para.Anuluj->objectName(), QStringLiteral("ButtonAnuluj"));
  EXPECT_TRUE(rzad.Para.Ok->isDefault());
  EXPECT_EQ(rzad.Para.Ok->parentWidget(), rzad.Rzad);
  for (auto [przycisk, wynik] : {std::pair{rzad.Para.Ok, int(QDialog::Accepted)},
                                 std::pair{rzad.Para.Anuluj, int(QDialog::Rejected)}}) {
    QTimer::singleShot(0, przycisk, &QPushButton::click);
    EXPECT_EQ(okno.exec(), wynik);
  }
  QDialog sprawdzany;
  int sprawdzenia = 0;
  const auto zeSprawdzeniem = podstawa::RzadOkAnuluj(sprawdzany, [&] {
    ++sprawdzenia;
    sprawdzany.done(7);
  });
  QTimer::singleShot(0, zeSprawdzeniem.Para.Ok, &QPushButton::click);
  EXPECT_EQ(sprawdzany.exec(), 7);
  EXPECT_EQ(sprawdzenia, 1);
}

// A button in a layout shows its whole caption in the window's larger font,
// even where the layout would squeeze it; Enter never presses it unasked.
TEST(PrzyciskiOkAnuluj, PrzyciskNaTekstMiesciPodpis) {
  QWidget okno;
  okno.setFont(podstawa::CzcionkaFormularza(9));
  QPushButton* p = podstawa::PrzyciskNaTekst(&okno, "ButtonNastepna", "&Następna strona");
  EXPECT_EQ(p->objectName(), QStringLiteral("ButtonNastepna"));
  EXPECT_FALSE(p->autoDefault());
  EXPECT_GT(p->minimumWidth(),
            p->fontMetrics().horizontalAdvance(QStringLiteral("Następna strona")));
  EXPECT_EQ(p->fontMetrics().height(), QFontMetrics(okno.font()).height());
}

// Where a window opens, over the screens it is used on: its frame (title
// bar included) inside the work area, the size capped to it but never below
// the window's smallest, a window larger than the screen keeping its title
// bar on it.
TEST(PolozenieOkna, RamkaWObszarzeRoboczymKazdegoEkranu) {
  const QMargins openbox(1, 22, 1, 1), openbox2x(1, 13, 1, 1);
  const struct {
    const char* Opis;
    QSize Rozmiar, Najmniejszy;
    QRect Obszar;
    QMargins Ramka;
    QPoint Srodek;
    QRect Miejsce;
  } przypadki[] = {
      {"1366 x 768: a list at its design size over the main window",
       {720, 540},
       {},
       {0, 0, 1366, 768},
       openbox,
       {683, 384},
       {324, 125, 720, 540}},
      {"1366 x 768 at double scale: the list capped, the title bar on the screen",
       {720, 540},
       {300, 200},
       {0, 0, 683, 384},
       openbox2x,
       {341, 192},
       {1, 13, 681, 370}},
      {"1024 x 768: a chart window capped",
       {1300, 744},
       {540, 380},
       {0, 0, 1024, 768},
       openbox,
       {512, 384},
       {1, 23, 1022, 744}},
      {"a smallest size larger than the screen: title bar and left edge stay on it",
       {720, 540},
       {700, 400},
       {0, 0, 640, 360},
       openbox,
       {320, 180},
       {1, 22, 700, 400}},
      {"a panel above the work area, the main window near the top",
       {600, 450},
       {},
       {0, 40, 1366, 728},
       openbox,
       {683, 100},
       {384, 62, 600, 450}},
      {"a second screen on the right",
       {355, 288},
       {},
       {1366, 0, 1024, 768},
       openbox,
       {1878, 384},
       {1701, 251, 355, 288}},
  };
  for (const auto& p : przypadki) {
    const QRect m = podstawa::MiejsceOkna(p.Rozmiar, p.Najmniejszy, p.Obszar, p.Ramka, p.Srodek);
    EXPECT_EQ(m, p.Miejsce) << p.Opis;
    const QRect ramka = m.marginsAdded(p.Ramka);
    if (ramka.width() <= p.Obszar.width() && ramka.height() <= p.Obszar.height()) {
      EXPECT_TRUE(p.Obszar.contains(ramka)) << p.Opis;
    } else {
      EXPECT_EQ(ramka.topLeft(), p.Obszar.topLeft()) << p.Opis;
    }
  }
}

// A new window goes down and right of the windows standing at its place,
// along the work area's top edge once it would leave it at the bottom, never
// out at the right.
TEST(OknaSamodzielne, NowyObokInnych) {
  const QRect obszar(0, 0, 1366, 728);
  const struct {
    const char* Opis;
    QRect Okno;
    std::vector<QPoint> Zajete;
    QPoint Miejsce;
  } przypadki[] = {
      {"none open", {200, 20, 960, 690}, {}, {200, 20}},
      {"another elsewhere", {200, 20, 960, 690}, {{10, 10}}, {200, 20}},
      {"one at its place", {100, 10, 600, 400}, {{100, 10}}, {132, 42}},
      {"two in a cascade", {100, 10, 600, 400}, {{100, 10}, {132, 42}}, {164, 74}},
      {"no room below: along the top", {200, 20, 960, 690}, {{200, 20}}, {32, 0}},
      {"the top one taken too", {200, 20, 960, 690}, {{200, 20}, {32, 0}}, {64, 32}},
      {"a screen-high window", {0, 0, 960, 728}, {{0, 0}, {32, 0}}, {64, 0}},
      {"a screen-wide window: no further right than fits", {0, 55, 1360, 600}, {{0, 55}}, {6, 0}},
      {"a corner a pixel off is taken", {100, 10, 600, 400}, {{101, 9}}, {132, 42}},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(podstawa::MiejsceObokInnych(p.Okno, p.Zajete, obszar), p.Miejsce) << p.Opis;
  // 1024 x 768 below the main menu bar: a chart centred at the first step
  // of the top edge; the second steps on, as far right as it fits.
  const QRect maly(0, 37, 1024, 731);
  EXPECT_EQ(podstawa::MiejsceObokInnych({32, 37, 962, 712}, {{32, 37}}, maly), QPoint(62, 37));
}

// A window that keeps something unsaved refuses to close.
class TOknoNiezapisane : public QDialog {
public:
  bool Zostan = false;

protected:
  void closeEvent(QCloseEvent* e) override {
    if (Zostan)
      e->ignore();
    else
      QDialog::closeEvent(e);
  }
};

// Stand-alone windows: not modal, each gone once closed, all closed at once
// unless one refuses.
TEST(OknaSamodzielne, OtwarteZamykaneIUsuwane) {
  QWidget wlasciciel;
  podstawa::TOknaSamodzielne okna;
  QPointer<QDialog> a = new QDialog(&wlasciciel);
  QPointer<TOknoNiezapisane> b = new TOknoNiezapisane;
  b->setParent(&wlasciciel);
  okna.Dodaj(a);
  okna.Dodaj(b);
  for (QDialog* d : {static_cast<QDialog*>(a), static_cast<QDialog*>(b)}) {
    EXPECT_EQ(d->windowModality(), Qt::NonModal);
    EXPECT_TRUE(d->isWindow());
    EXPECT_FALSE(d->testAttribute(Qt::WA_QuitOnClose));
  }
  EXPECT_TRUE(okna.Okna().empty()) << "none shown yet";
  podstawa::PokazSamodzielne(*a);
  podstawa::PokazSamodzielne(*b);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(okna.Okna(), (std::vector<QWidget*>{a, b}));
  EXPECT_EQ(okna.Okna<QDialog>().size(), 2u);
  EXPECT_NE(a->pos(), b->pos()) << "the second one not over the first";

  b->Zostan = true;
  EXPECT_FALSE(okna.ZamknijWszystkie());
  EXPECT_TRUE(b->isVisible());
  b->Zostan = false;
  // Esc (reject) closes a dialog too: it is gone.
  a->reject();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(a.isNull());
  EXPECT_EQ(okna.Okna(), std::vector<QWidget*>{b});
  EXPECT_TRUE(okna.ZamknijWszystkie());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(b.isNull());
  EXPECT_TRUE(okna.Okna().empty());
}

// A stand-alone window is a dialog of its owner to the window system: kept
// above the maximised main window when that is clicked, whatever the form's
// own frame (a plain resizable window with a maximise button) was.
TEST(OknaSamodzielne, NadWlascicielem) {
  QWidget wlasciciel;
  wlasciciel.show();
  auto* forma = new QDialog(&wlasciciel);
  podstawa::UstawFormeRozciagana(*forma, QStringLiteral("Wykres"));
  ASSERT_EQ(forma->windowType(), Qt::Window);
  podstawa::TOknaSamodzielne okna;
  okna.Dodaj(forma);
  podstawa::PokazSamodzielne(*forma);
  ASSERT_NE(forma->windowHandle(), nullptr);
  EXPECT_EQ(forma->windowHandle()->type(), Qt::Dialog);
  EXPECT_EQ(forma->windowHandle()->transientParent(), wlasciciel.windowHandle());
  for (const Qt::WindowType przycisk : {Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
    EXPECT_TRUE(forma->windowFlags().testFlag(przycisk)) << przycisk;
  EXPECT_EQ(forma->windowModality(), Qt::NonModal);
  EXPECT_TRUE(forma->isVisible());
  EXPECT_TRUE(okna.ZamknijWszystkie());
}

} // namespace

// The save dialogs never offer "Tak" over a database or a lock of a data
// folder: the file is refused with the reason before any question, also when
// reached through a link.
TEST(DialogiOkna, BazaIBlokadaOdrzucanePrzedPytaniem) {
  QTemporaryDir katalog;
  const auto napisz = [&](const char* nazwa, const QByteArray& bajty) {
    QFile f(katalog.filePath(QString::fromUtf8(nazwa)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bajty);
  };
  napisz("kosmotyp.sqlite", QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\0'));
  napisz("kosmotyp.lock", "4321\nkosmotyp\nkomputer\n");
  ASSERT_TRUE(QFile::link(katalog.filePath("kosmotyp.sqlite"), katalog.filePath("wykres.png")));
  const podstawa::TZapytaniePliku z{QStringLiteral("Zapisz"), {}, {}, {}};
  const struct {
    const char* Nazwa;
    const char* Powod;
  } przypadki[] = {
      {"kosmotyp.sqlite", "to plik bazy danych; zapis zniszczyłby kartotekę"},
      {"kosmotyp.sqlite-wal", "to plik dziennika bazy danych"},
      {"kosmotyp.lock", "to plik blokady katalogu danych"},
      {"wykres.png", "to plik bazy danych"},
  };
  for (const auto& p : przypadki) {
    TSkrypt s;
    s.Zgoda = true;
    s.Plik = katalog.filePath(QString::fromUtf8(p.Nazwa));
    EXPECT_TRUE(podstawa::PlikDoZapisu(nullptr, s.Dialogi(), z).Sciezka.isEmpty()) << p.Nazwa;
    EXPECT_TRUE(s.Pytania.isEmpty()) << p.Nazwa;
    ASSERT_EQ(s.Komunikaty.size(), 1) << p.Nazwa;
    EXPECT_TRUE(s.Komunikaty[0].startsWith(QStringLiteral("Plik „%1” ").arg(s.Plik)))
        << s.Komunikaty[0].toStdString();
    EXPECT_TRUE(s.Komunikaty[0].contains(QString::fromUtf8(p.Powod)))
        << s.Komunikaty[0].toStdString();
  }
}

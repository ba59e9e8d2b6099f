// The engine's windows: "Cel wydruku" sending a report to a PDF file
// with the status window counting pages, and the preview "Podgląd wydruku".
#include "okna_wydruku.h"
#include "pomoc_wydrukow.h"
#include "wydruki.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace wydruki::testy {
namespace {

TDaneWydrukInterpret Interpretacja() {
  TDaneWydrukInterpret d;
  d.Nazwa = QStringLiteral("Anna Kowalska");
  // The block is repeated 60 times so the interpretation runs past one page, which the page-count
  // checks in the tests rely on.
  d.OpisPlanet = QStringLiteral("SŁOŃCE W BYKU\n\rTwoja siła rośnie powoli.\n\r").repeated(60);
  return d;
}

// Runs `zrob` on the next modal window to open.
void NaModalnym(std::function<void(QWidget*)> zrob) {
  // A zero timer fires only once an event loop runs, here the loop of the modal dialog opened by
  // the next print call, so NaModalnym must be called before that call. A failed ASSERT leaves
  // only this lambda, not the test.
  QTimer::singleShot(0, [zrob] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    zrob(w);
  });
}

TEST(OknaWydruku, SetupDialogSendsTheReportToAPdfAndCountsPages) {
  QTemporaryDir tmp;
  // No file is given to the engine, so the output file is chosen in the setup dialog.
  TSilnikWydrukow silnik = SilnikDoPdf(QString());
  QStringList pytania, informacje;
  bool zastapic = false;
  // The first callback records each overwrite question and answers it with zastapic; the second
  // collects the information messages, so the test can count both.
  UstawOknaWydruku(silnik, nullptr,
                   {[&](QWidget*, const QString& p) {
                      pytania << p;
                      return zastapic;
                    },
                    [&](QWidget*, const QString& i) { informacje << i; }});
  const QString pdf = tmp.filePath(QStringLiteral("z okna.pdf"));
  NaModalnym([&](QWidget* w) {
    // Its own caption: "Ustawienia wydruku" is the colour choice of the main menu.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cel wydruku"));
    w->findChild<QRadioButton*>(QStringLiteral("RadioPlik"))->click();
    w->findChild<QLineEdit*>(QStringLiteral("EditPlik"))->setText(pdf);
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ButtonOK")), Qt::LeftButton);
  });
  const auto status = DrukujInterpretacje(silnik, Interpretacja());
  ASSERT_TRUE(status.Ok()) << status.Blad().Komunikat;
  // At least two pages show that the whole multi-page text reached the file.
  EXPECT_GE(LiczbaStronPdf(pdf), 2);
  EXPECT_TRUE(pytania.isEmpty()); // a new file: nothing to ask
  ASSERT_EQ(informacje.size(), 1);
  EXPECT_TRUE(informacje[0].contains(QStringLiteral("z okna.pdf"))) << informacje[0].toStdString();

  // The second print opens the dialog with the file kept. It exists now: OK
  // asks first, "no" keeps the dialog open; Anuluj then prints nothing.
  const QByteArray przed = [&] {
    // The file's bytes before the cancelled print, kept to prove that the cancelled print leaves
    // the file untouched.
    QFile f(pdf);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  NaModalnym([&](QWidget* w) {
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("EditPlik"))->text(), pdf);
    EXPECT_TRUE(w->findChild<QRadioButton*>(QStringLiteral("RadioPlik"))->isChecked());
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ButtonOK")), Qt::LeftButton);
    // The question callback runs during the click, so its count can be checked at once; the answer
    // false leaves the dialog open.
    EXPECT_EQ(pytania.size(), 1);
    EXPECT_TRUE(w->isVisible());
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ButtonAnuluj")), Qt::LeftButton);
  });
  const auto anulowany = DrukujInterpretacje(silnik, Interpretacja());
  ASSERT_FALSE(anulowany.Ok());
  // Cancelling the dialog is reported as an error of kind Anulowano, not as a success with no
  // output.
  EXPECT_EQ(anulowany.Blad().Rodzaj, kosmotyp::TRodzajBledu::Anulowano);
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), przed);
  f.close();

  // "Yes" replaces it.
  zastapic = true;
  NaModalnym([&](QWidget* w) {
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ButtonOK")), Qt::LeftButton);
  });
  EXPECT_TRUE(DrukujInterpretacje(silnik, Interpretacja()).Ok());
  // Replacing the file asks once more and informs once more, which makes two of each in all.
  EXPECT_EQ(pytania.size(), 2);
  EXPECT_EQ(informacje.size(), 2);
}

TEST(OknaWydruku, ChoosingThePdfProposesTheDocumentsTitleInTheDocumentsFolder) {
  const struct {
    const char* Wpisany;
    const char* Tytul;
    const char* Plik;
  } przypadki[] = {
      {"", "Kosmotyp urodzeniowy – Anna Kowalska", "/dok/Kosmotyp urodzeniowy – Anna Kowalska.pdf"},
      {"", "A/B: \"x\"*?", "/dok/A B x.pdf"},
      {"", "..ukryty", "/dok/ukryty.pdf"},
      {"", "  ", "/dok/kosmotyp.pdf"},
      {" /inny/wydruk.pdf ", "Anna", "/inny/wydruk.pdf"},
  };
  // A typed path wins after trimming. Otherwise the title, stripped of path and forbidden
  // characters and of leading dots, names a file in the given folder, and a blank title falls back
  // to kosmotyp.pdf.
  for (const auto& p : przypadki)
    EXPECT_EQ(ProponowanyPlikPdf(QString::fromUtf8(p.Wpisany), QString::fromUtf8(p.Tytul), "/dok"),
              QString::fromUtf8(p.Plik))
        << p.Tytul;

  // "Wybierz…" in the dialog of a print: the file dialog starts there.
  TSilnikWydrukow silnik = SilnikDoPdf(QString());
  UstawOknaWydruku(silnik, nullptr);
  QString folder, nazwa;
  NaModalnym([&](QWidget* w) {
    // This timer is queued from inside the setup dialog, so it fires in the loop of the file
    // dialog that the click below opens.
    NaModalnym([&, w](QWidget* pliki) {
      auto* dialog = qobject_cast<QFileDialog*>(pliki);
      ASSERT_NE(dialog, nullptr);
      folder = dialog->directory().absolutePath();
      const QStringList wybrane = dialog->selectedFiles();
      nazwa = wybrane.isEmpty() ? QString() : QFileInfo(wybrane.first()).fileName();
      dialog->reject();
      // Rejecting the setup dialog is queued with w as context, so it runs after the file dialog's
      // loop has ended, and the print call can then return.
      QTimer::singleShot(0, w, [w] { QMetaObject::invokeMethod(w, "reject"); });
    });
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ButtonWybierzPlik")),
                      Qt::LeftButton);
  });
  (void)DrukujInterpretacje(silnik, Interpretacja());
  // Test mode is on and HOME points at a temporary tree, so the documents folder may not exist; in
  // that case the home folder is expected.
  QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!QDir(dokumenty).exists())
    dokumenty = QDir::homePath();
  EXPECT_EQ(folder, QDir(dokumenty).absolutePath());
  EXPECT_TRUE(nazwa.contains(QStringLiteral("Anna Kowalska")) && nazwa.endsWith(".pdf"))
      << nazwa.toStdString();
}

TEST(OknaWydruku, DialogOpensOverTheAskingWindowAndGoesBack) {
  TSilnikWydrukow silnik = SilnikDoPdf(QString());
  // glowne is declared first, so wykres is destroyed before it. The dialog, given back to glowne,
  // is then deleted along with the main window.
  QWidget glowne, wykres;
  UstawOknaWydruku(silnik, &glowne);
  // Set after UstawOknaWydruku, so the dialog's parent while it is shown comes from OknoWydruku
  // and not from the window passed at setup.
  silnik.OknoWydruku = &wykres;
  QWidget* rodzicWDialogu = nullptr;
  TFormUstawieniaWydruku* dialog = nullptr;
  NaModalnym([&](QWidget* w) {
    rodzicWDialogu = w->parentWidget();
    dialog = qobject_cast<TFormUstawieniaWydruku*>(w);
    QMetaObject::invokeMethod(w, "reject");
  });
  EXPECT_FALSE(DrukujInterpretacje(silnik, Interpretacja()).Ok());
  EXPECT_EQ(rodzicWDialogu, &wykres);
  // Given back to the main window, so it outlives the chart window.
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->parentWidget(), &glowne);
}

TEST(OknaWydruku, StatusWindowShowsThePage) {
  TFormStatusWydruku okno;
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("Wydruk"));
  okno.PokazStrone(3);
  EXPECT_EQ(okno.findChild<QLabel*>(QStringLiteral("LabelStrona"))->text(),
            QStringLiteral("Strona: 3"));
}

TEST(OknaWydruku, PreviewOpensMaximisedAtFullSize) {
  TSilnikWydrukow silnik = SilnikDoPdf(QString());
  UstawOknaWydruku(silnik, nullptr);
  NaModalnym([](QWidget* w) {
    w->findChild<QRadioButton*>(QStringLiteral("RadioPodglad"))->click();
    NaModalnym([](QWidget* podglad) {
      EXPECT_EQ(podglad->windowTitle(), QStringLiteral("Podgląd wydruku"));
      EXPECT_TRUE(podglad->windowState() & Qt::WindowMaximized);
      auto* widok = podglad->findChild<QPrintPreviewWidget*>();
      ASSERT_NE(widok, nullptr);
      EXPECT_DOUBLE_EQ(widok->zoomFactor(), 1.0);
      EXPECT_GE(widok->pageCount(), 2);
      // Closing the preview ends its modal loop, so the print call can finish and report success.
      podglad->close();
    });
    // With RadioPodglad chosen, OK opens the preview, and the inner callback queued above runs in
    // the preview's modal loop.
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ButtonOK")), Qt::LeftButton);
  });
  const auto status = DrukujInterpretacje(silnik, Interpretacja());
  EXPECT_TRUE(status.Ok()) << status.Blad().Komunikat;
}

} // namespace
} // namespace wydruki::testy

namespace wydruki::testy {
namespace {

TEST(OknaWydruku, SetupDialogSurvivesItsParentGoingFirst) {
  TSilnikWydrukow silnik = SilnikDoPdf(QString());
  {
    QWidget rodzic;
    // rodzic owns the dialog and deletes it at the end of this block, while silnik lives on past
    // the block.
    UstawOknaWydruku(silnik, &rodzic);
    NaModalnym([](QWidget* w) { QMetaObject::invokeMethod(w, "reject"); });
    EXPECT_FALSE(DrukujInterpretacje(silnik, Interpretacja()).Ok());
  }
  // The parent took its dialog along; the next print makes a new one.
  NaModalnym([](QWidget* w) { QMetaObject::invokeMethod(w, "reject"); });
  const auto status = DrukujInterpretacje(silnik, Interpretacja());
  ASSERT_FALSE(status.Ok());
  // A cancelled status proves that a fresh dialog was shown and rejected, and that no dangling one
  // was used.
  EXPECT_EQ(status.Blad().Rodzaj, kosmotyp::TRodzajBledu::Anulowano);
}

} // namespace
} // namespace wydruki::testy

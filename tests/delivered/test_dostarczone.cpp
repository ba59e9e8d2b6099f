// Delivered files are found relative to the program: installed, in the build
// tree one folder below it, and from deeper in the build tree (tests).
#include "dostarczone.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kosmotyp {
namespace {

class Dostarczone : public ::testing::Test {
protected:
  // Each test gets its own temporary folder, which QTemporaryDir removes when the fixture is
  // destroyed.
  QTemporaryDir Tmp;
  QString Sciezka(const QString& w) const { return Tmp.filePath(w); }
  // mkpath also creates every missing parent, so one call builds a whole chain such as
  // usr/share/kosmotyp.
  void Utworz(const QString& w) const { ASSERT_TRUE(QDir().mkpath(Sciezka(w))); }
};

TEST_F(Dostarczone, FolderWedlugMiejscaProgramu) {
  Utworz("usr/bin");
  Utworz("usr/share/kosmotyp");
  Utworz("build/cli");
  Utworz("build/share/kosmotyp");
  Utworz("build/tests/printing");
  Utworz("build/pakiet/root/usr/bin");
  Utworz("build/pakiet/root/usr/share/kosmotyp");
  Utworz("build2/cli");
  Utworz("opt/bin");

  struct TPrzypadek {
    const char* Opis;
    QString Program;
    QString Budowa;
    QString Oczekiwany;
  };
  // The expected folder is share/kosmotyp beside the program's parent folder. For build2/cli the
  // answer is build2/share/kosmotyp, even though that folder was never created: a prefix match on
  // "build" does not count as being inside the build tree.
  const TPrzypadek przypadki[] = {
      {"zainstalowany", "usr/bin", "build", "usr/share/kosmotyp"},
      {"zainstalowany, bez drzewa budowy", "usr/bin", "", "usr/share/kosmotyp"},
      {"program w drzewie budowy", "build/cli", "build", "build/share/kosmotyp"},
      {"test głębiej w drzewie budowy", "build/tests/printing", "build", "build/share/kosmotyp"},
      {"rozpakowany pakiet w drzewie budowy: jego własne pliki", "build/pakiet/root/usr/bin",
       "build", "build/pakiet/root/usr/share/kosmotyp"},
      {"obok drzewa budowy o podobnej nazwie", "build2/cli", "build", "build2/share/kosmotyp"},
      {"brak plików: tam, gdzie być powinny", "opt/bin", "build", "opt/share/kosmotyp"},
  };
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    // An empty Budowa becomes a null QString, standing for a run with no build tree at all.
    const QString budowa = p.Budowa.isEmpty() ? QString() : Sciezka(p.Budowa);
    EXPECT_EQ(KatalogDostarczonychDla(Sciezka(p.Program), budowa), Sciezka(p.Oczekiwany));
  }
}

TEST_F(Dostarczone, ProgramTestowyWidziFolderBudowy) {
  EXPECT_EQ(KatalogDostarczonych(), QDir::cleanPath(KOSMOTYP_DOSTARCZONE));
  // cleanPath drops the "pomoc/.." pair, so the result names wydruki.rav directly in the delivered
  // folder.
  EXPECT_EQ(PlikDostarczony("pomoc/../wydruki.rav"),
            QDir::cleanPath(KOSMOTYP_DOSTARCZONE "/wydruki.rav"));
  EXPECT_TRUE(QDir::cleanPath(KOSMOTYP_DOSTARCZONE).startsWith(KOSMOTYP_KATALOG_BUDOWY));
}

} // namespace
} // namespace kosmotyp

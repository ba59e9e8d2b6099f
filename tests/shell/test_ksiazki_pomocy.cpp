// The help books as compiled at build time, read through Qt Help without any
// window: each registers, holds its pages, links only to what it contains,
// and its full-text search answers the questions a reader asks.
#include "dostarczone.h"
#include "ksiazki_pomocy.h"

#include <QCoreApplication>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchResult>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace powloka;

namespace {

constexpr TKsiazka Ksiazki[] = {TKsiazka::Pomoc, TKsiazka::Samouczek, TKsiazka::Literatura};

// A working copy of one built book, opened as the help window opens it.
struct TOtwartaKsiazka {
  QTemporaryDir Tmp;
  std::unique_ptr<QHelpEngineCore> Silnik;
  QString Przestrzen;

  explicit TOtwartaKsiazka(TKsiazka ksiazka) {
    const TOpisKsiazki& opis = OpisKsiazki(ksiazka);
    const QString folder =
        ZnajdzKsiazke(opis, FolderyKsiazek(QCoreApplication::applicationDirPath()));
    if (folder.isEmpty()) {
      ADD_FAILURE() << "book not built: " << opis.Nazwa.toStdString();
      return;
    }
    auto kolekcja = PrzygotujKopieKsiazki(opis, folder, Tmp.path());
    if (!kolekcja) {
      ADD_FAILURE() << kolekcja.Blad().Komunikat;
      return;
    }
    Silnik = std::make_unique<QHelpEngineCore>(*kolekcja);
    Silnik->setReadOnly(false);
    if (!Silnik->setupData()) {
      ADD_FAILURE() << Silnik->error().toStdString();
      Silnik.reset();
      return;
    }
    if (const QStringList d = Silnik->registeredDocumentations(); d.size() == 1)
      Przestrzen = d.first();
  }

  QList<QUrl> Pliki(const QString& rozszerzenie) const {
    return Silnik->files(Przestrzen, QString(), rozszerzenie);
  }
};

struct TOdnosnik {
  bool Obraz = false; // src: shown in the page, so it must come from the page's own book
  QString Adres;
};

// Every href and src of a page.
std::vector<TOdnosnik> Odnosniki(const QString& strona) {
  static const QRegularExpression wzor(QStringLiteral(R"re(\b(href|src)\s*=\s*"([^"]*)")re"),
                                       QRegularExpression::CaseInsensitiveOption);
  std::vector<TOdnosnik> wynik;
  for (auto it = wzor.globalMatch(strona); it.hasNext();) {
    const auto m = it.next();
    wynik.push_back({m.captured(1).toLower() == QLatin1String("src"), m.captured(2)});
  }
  return wynik;
}

bool MaKotwice(const QString& strona, const QString& kotwica) {
  const QRegularExpression wzor(
      QStringLiteral(R"re(\b(?:id|name)\s*=\s*"%1")re").arg(QRegularExpression::escape(kotwica)));
  return wzor.match(strona).hasMatch();
}

// Full-text search as the help window runs it: the index built, then the
// queries for the typed text in turn until one finds pages.
QStringList Szukaj(QHelpEngineCore& silnik, const QString& pytanie) {
  QHelpSearchEngine szukanie(&silnik);
  QSignalSpy zindeksowane(&szukanie, &QHelpSearchEngine::indexingFinished);
  szukanie.reindexDocumentation();
  if (!zindeksowane.wait(30000))
    ADD_FAILURE() << "the search index was not built";
  for (const QString& zapytanie : ZapytaniaWyszukiwania(pytanie)) {
    QSignalSpy znalezione(&szukanie, &QHelpSearchEngine::searchingFinished);
    szukanie.search(zapytanie);
    if (!znalezione.wait(30000))
      ADD_FAILURE() << "the search did not finish";
    QStringList strony;
    for (const QHelpSearchResult& w : szukanie.searchResults(0, szukanie.searchResultCount()))
      strony << w.url().fileName();
    if (!strony.isEmpty())
      return strony;
  }
  return {};
}

} // namespace

TEST(KsiazkiPomocy, EveryBookRegistersWithItsPagesAndNoLinkOrPictureIsBroken) {
  // The files of every book: a link may lead to a page of another book.
  QMap<QString, QSet<QString>> plikiKsiazek;
  for (const TKsiazka k : Ksiazki) {
    TOtwartaKsiazka ksiazka(k);
    ASSERT_TRUE(ksiazka.Silnik);
    for (const QUrl& u : ksiazka.Pliki(QString()))
      plikiKsiazek[ksiazka.Przestrzen] << u.path();
  }
  for (const TKsiazka k : Ksiazki) {
    const TOpisKsiazki& opis = OpisKsiazki(k);
    SCOPED_TRACE(opis.Nazwa.toStdString());
    TOtwartaKsiazka ksiazka(k);
    ASSERT_TRUE(ksiazka.Silnik);
    EXPECT_EQ(ksiazka.Przestrzen, "pl.kosmotyp." + opis.Nazwa);

    const QSet<QString>& pliki = plikiKsiazek[ksiazka.Przestrzen];
    const QList<QUrl> strony = ksiazka.Pliki(QStringLiteral("html"));
    EXPECT_GE(strony.size(), 5);
    EXPECT_TRUE(pliki.contains(QStringLiteral("/doc/index.html")));

    QStringList zepsute;
    for (const QUrl& adres : strony) {
      const QString tresc = QString::fromUtf8(ksiazka.Silnik->fileData(adres));
      EXPECT_TRUE(tresc.contains(QStringLiteral("<h1"))) << adres.toString().toStdString();
      for (const auto& [obraz, odnosnik] : Odnosniki(tresc)) {
        const QUrl cel = adres.resolved(QUrl(odnosnik));
        if (cel.scheme() == QLatin1String("http") || cel.scheme() == QLatin1String("https") ||
            cel.scheme() == QLatin1String("mailto"))
          continue;
        const QString opisOdnosnika = adres.fileName() + " → " + odnosnik;
        // Another book's page opens in that book's window, as the program reads the link.
        const bool innaKsiazka = !obraz && StronaInnejKsiazki(cel, k).has_value();
        if (cel.scheme() != QLatin1String("qthelp") ||
            (cel.host() != ksiazka.Przestrzen && !innaKsiazka) ||
            !plikiKsiazek.value(cel.host()).contains(cel.path())) {
          zepsute << opisOdnosnika;
          continue;
        }
        if (cel.hasFragment() && !innaKsiazka) {
          QUrl bez = cel;
          bez.setFragment({});
          if (!MaKotwice(QString::fromUtf8(ksiazka.Silnik->fileData(bez)), cel.fragment()))
            zepsute << opisOdnosnika + " (no such anchor)";
        }
      }
    }
    EXPECT_TRUE(zepsute.isEmpty()) << zepsute.join('\n').toStdString();
  }
}

TEST(KsiazkiPomocy, IndexLeadsToThePageOfAKeyword) {
  TOtwartaKsiazka pomoc(TKsiazka::Pomoc);
  ASSERT_TRUE(pomoc.Silnik);
  const auto zagranica = pomoc.Silnik->documentsForKeyword(QStringLiteral("urodzony za granicą"));
  ASSERT_EQ(zagranica.size(), 1);
  EXPECT_EQ(zagranica.first().url.fileName(), "za_granica.html");
  const auto bezKursu = pomoc.Silnik->documentsForKeyword(QStringLiteral("Księżyc bez kursu"));
  ASSERT_EQ(bezKursu.size(), 1);
  EXPECT_EQ(bezKursu.first().url.fileName(), "efemeryda.html");
}

TEST(KsiazkiPomocy, SearchFindsThePageThatAnswersTheReadersQuestion) {
  struct TPytanie {
    TKsiazka Ksiazka;
    const char* Pytanie;
    const char* Strona;
  };
  const TPytanie pytania[] = {
      {TKsiazka::Pomoc, "jak dodać osobę urodzoną za granicą", "za_granica.html"},
      {TKsiazka::Pomoc, "Jak dodać osobę urodzoną za granicą?", "za_granica.html"},
      {TKsiazka::Pomoc, "przesunięcie GMT, czas letni", "strefy_czasowe.html"},
      {TKsiazka::Pomoc, "Jak zmienić system domów?", "ustawienia_obliczen.html"},
      {TKsiazka::Pomoc, "czas dynamiczny", "ustawienia_obliczen.html"},
      {TKsiazka::Pomoc, "lunariusz", "solariusz.html"},
      {TKsiazka::Pomoc, "dyrekcje łukiem słonecznym", "progresje.html"},
      {TKsiazka::Pomoc, "Jak liczone są zaćmienia?", "efemeryda.html"},
      {TKsiazka::Samouczek, "trygon", "aspekty.html"},
      {TKsiazka::Samouczek, "Co to jest trygon?", "aspekty.html"},
      {TKsiazka::Literatura, "strefy czasowe", "czas.html"},
  };
  for (const TPytanie& p : pytania) {
    SCOPED_TRACE(p.Pytanie);
    TOtwartaKsiazka ksiazka(p.Ksiazka);
    ASSERT_TRUE(ksiazka.Silnik);
    const QStringList strony = Szukaj(*ksiazka.Silnik, QString::fromUtf8(p.Pytanie));
    ASSERT_FALSE(strony.isEmpty());
    EXPECT_TRUE(strony.mid(0, 3).contains(p.Strona)) << strony.join(", ").toStdString();
  }
}

TEST(KsiazkiPomocy, TypedTextBecomesQueriesOfWordsThenOfStems) {
  struct TPrzypadek {
    const char* Tekst;
    QStringList Zapytania;
  };
  const TPrzypadek przypadki[] = {
      {"trygon", {R"("trygon")", R"("tryg"*)"}},
      // Punctuation goes, case folds, each word stays whole in the first query.
      {"Jak dodać osobę urodzoną za granicą?",
       {R"("jak" "dodać" "osobę" "urodzoną" "za" "granicą")",
        R"("doda"* OR "osob"* OR "urodzo"* OR "grani"*)"}},
      // Words that spell the engine's operators are words like any other.
      {"Słońce AND NOT Księżyc",
       {R"("słońce" "and" "not" "księżyc")", R"("słoń"* OR "and"* OR "not"* OR "księż"*)"}},
      {"GMT+1", {R"("gmt" "1")", R"("gmt"*)"}},
      // Only words that carry no subject: nothing looser to try.
      {"jak to jest?", {R"("jak" "to" "jest")"}},
      {"  ?!  ", {}},
      {"", {}},
  };
  for (const TPrzypadek& p : przypadki)
    EXPECT_EQ(ZapytaniaWyszukiwania(QString::fromUtf8(p.Tekst)), p.Zapytania) << p.Tekst;
}

#include "sprawdzenie_opisow.h"

#include "akapity_aspektow.h"
#include "klucze_opisow.h"
#include "slowa_tekstu.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <set>

namespace wiersz_polecen {

namespace {

using kartoteka::Slowa;
using kartoteka::TKluczOpisu;

bool Blizniak(const QString& tabela, const TKluczOpisu& k) {
  return (tabela == "APorown" && k.size() == 3 && k[0] > k[1]) ||
         (tabela == "Stopnie" && k.size() == 1 && k[0] == 360);
}

QString TekstKlucza(const TKluczOpisu& k) {
  QStringList l;
  for (int v : k)
    l << QString::number(v);
  return l.join(' ');
}

QRegularExpression Wzor(const char* wzor, bool bezWielkosci = true) {
  QRegularExpression::PatternOptions opcje = QRegularExpression::UseUnicodePropertiesOption;
  if (bezWielkosci)
    opcje |= QRegularExpression::CaseInsensitiveOption;
  return QRegularExpression(QString::fromUtf8(wzor), opcje);
}

// Word stems of the names every text of a table carries by its key: points,
// signs and houses, and the aspects.
bool NazwaPunktu(const QString& slowo) {
  static const QRegularExpression nazwy =
      Wzor("^(?:słońc|słonecz|księżyc|merkur|wenus|mars|jowisz|saturn|uran|neptun|pluton|węz|węź|"
           "ascendent|mc$|medium|coeli|baran|byk|bliźni|rak|lw|lew|pann|wag|wadz|skorpion|strzel|"
           "koziorożc|koziorożec|wodnik|ryb|dom)");
  return nazwy.match(slowo).hasMatch();
}

bool Nazwa(const QString& slowo) {
  static const QRegularExpression aspekty =
      Wzor("^(?:koniunkc|sekstyl|kwadra|trygon|opozycj|półsekstyl|półkwadra|półtorakwadra|"
           "kwinkunks|paralel|równoległ|kontrrównoległ)");
  return NazwaPunktu(slowo) || aspekty.match(slowo).hasMatch();
}

QStringList Zdania(const QString& tekst) {
  static const QRegularExpression granice = Wzor("[.!?;:…\\n\\r]+");
  return tekst.split(granice, Qt::SkipEmptyParts);
}

// A name, or a role of the comparison ("osoba z Marsem", "druga osoba").
bool NazwaLubRola(const QString& slowo) {
  static const QRegularExpression rola = Wzor("^osob");
  return Nazwa(slowo) || slowo.contains(rola);
}

// Every four words running within a sentence, none of them `pominiete`, as
// `fraza` writes them, each once.
template <typename Pominiete, typename Fraza>
std::vector<QString> CzworkiSlow(const QString& tekst, Pominiete pominiete, Fraza fraza) {
  std::set<QString> frazy;
  for (const QString& zdanie : Zdania(tekst)) {
    const QStringList w = Slowa(zdanie);
    for (qsizetype i = 0; i + 4 <= w.size(); ++i) {
      const QStringList cztery = w.mid(i, 4);
      if (std::none_of(cztery.begin(), cztery.end(), pominiete))
        frazy.insert(fraza(cztery));
    }
  }
  return {frazy.begin(), frazy.end()};
}

// "Ty", "Twój"… with a capital where the sentence does not begin.
std::vector<QString> WielkieLitery(const QString& tekst) {
  static const QRegularExpression zaimki =
      Wzor("\\b(?:Ty|Ci|Cię|Ciebie|Tobie|Tobą|Twój|Twoja|Twoje|Twojego|Twojej|Twojemu|Twoim|"
           "Twoją|Twoich|Twoimi|Twym|Twych|Twe)\\b",
           false);
  std::vector<QString> znalezione;
  auto it = zaimki.globalMatch(tekst);
  while (it.hasNext()) {
    const auto m = it.next();
    int i = static_cast<int>(m.capturedStart()) - 1;
    while (i >= 0 && tekst[i] == ' ')
      --i;
    if (i >= 0 && !QStringLiteral(".!?…„\"\n\r").contains(tekst[i]))
      znalezione.push_back(m.captured(0));
  }
  return znalezione;
}

// What a degree text may not claim: the rounding of the degree number puts
// every key on both sides of a whole degree, and the keys at multiples of
// ten on both sides of a decan's (at multiples of thirty, a sign's)
// boundary, so no sentence there may speak of a decan or sign beginning or
// ending.
std::vector<QString> ProgiStopnia(int stopien, const QString& tekst) {
  static const QRegularExpression ktoryStopien =
      Wzor("\\b(?:pierwsz|ostatni|przedostatni|zerow)\\w*\\s+stop(?:ień|nia|niu|niem)\\b");
  static const QRegularExpression granica =
      Wzor("\\b(?:otwiera|zaczyna|rozpoczyna|zamyka|kończy|początek|początku|koniec|końcu|"
           "wchodzi|wejście)");
  static const QRegularExpression dekada = Wzor("\\bdekad");
  static const QRegularExpression znak = Wzor("\\bznak");
  static const QRegularExpression koniecZdania = Wzor("[.!?…\\n\\r]+");
  std::vector<QString> znalezione;
  auto it = ktoryStopien.globalMatch(tekst);
  while (it.hasNext())
    znalezione.push_back(it.next().captured(0));
  if (stopien % 10 != 0)
    return znalezione;
  for (const QString& zdanie : tekst.split(koniecZdania, Qt::SkipEmptyParts)) {
    const bool oGranicy = zdanie.contains(dekada) || (stopien % 30 == 0 && zdanie.contains(znak));
    if (oGranicy && zdanie.contains(granica))
      znalezione.push_back(zdanie.trimmed());
  }
  return znalezione;
}

// Planet names (any case ending) in a degree text, and "planeta" itself: the
// text stands under the Ascendant's and the MC's heading as well.
std::vector<QString> PlanetyWTekscie(const QString& tekst) {
  static const QRegularExpression planety =
      Wzor("\\b(?:Słońc|Księżyc|Merkur|Wenus|Mars|Jowisz|Saturn|Uran|Neptun|Pluton|[Pp]lanet)\\w*",
           false);
  std::vector<QString> znalezione;
  auto it = planety.globalMatch(tekst);
  while (it.hasNext())
    znalezione.push_back(it.next().captured(0));
  return znalezione;
}

// The placeholders of the portrait's texts (opisy_zrodlo.h) as the reading
// fills them: names, which the rules below leave aside.
QString ZNazwami(QString tekst) {
  tekst.replace(QStringLiteral("{planeta}"), QStringLiteral("Mars"));
  tekst.replace(QStringLiteral("{planety}"), QStringLiteral("Mars i Saturn"));
  tekst.replace(QStringLiteral("{pierwsza}"), QStringLiteral("Wenus"));
  tekst.replace(QStringLiteral("{druga}"), QStringLiteral("Mars"));
  return tekst;
}

// The tables whose texts of one sign or house a reading meets together.
bool TabelaGrup(const QString& tabela) {
  return tabela == "pwz" || tabela == "pwd" || tabela == "DomyPorown";
}

QString Cytat(const QString& s) {
  return QStringLiteral("„") + s + QStringLiteral("”");
}

// What an aspect text lacks for the reading to pick its family's paragraph,
// and the first two words of each family paragraph (with a name of a point
// left out; an aspect's name counts, the heading gives it already).
std::vector<QString> UwagiAkapitow(const TKluczOpisu& k, const kartoteka::TAkapityAspektu& a) {
  std::vector<QString> uwagi(a.Bledy.begin(), a.Bledy.end());
  if (a.BezZnacznika > 0)
    uwagi.push_back(QString("akapitów bez znacznika rodziny: %1").arg(a.BezZnacznika));
  const auto mozliwe = kartoteka::RodzinyPary(k[0], k[1]);
  for (int r = 0; r < kartoteka::LiczbaRodzinAspektow; ++r) {
    const QString znacznik = kartoteka::ZnacznikRodziny(kartoteka::TRodzinaAspektu(r));
    if (mozliwe[std::size_t(r)] && !a.Rodziny[std::size_t(r)])
      uwagi.push_back("brak akapitu " + znacznik);
    if (!mozliwe[std::size_t(r)] && a.Rodziny[std::size_t(r)])
      uwagi.push_back("akapit " + znacznik + ", choć ta para takiego aspektu nie tworzy");
  }
  return uwagi;
}

QString OtwarcieAkapitu(const QString& akapit) {
  const QStringList w = Slowa(akapit).mid(0, 2);
  return w.size() < 2 || std::any_of(w.begin(), w.end(), NazwaPunktu) ? QString() : w.join(' ');
}

} // namespace

bool TSprawdzenieTabeli::BezUwag() const {
  return Powtorzone.empty() && CzesteFrazy.empty() && CzesteOtwarcia.empty() &&
         CzesteZamkniecia.empty() && CzesteOtwarciaZdan.empty() && FormulyGrup.empty() &&
         CzesteFrazyZLuka.empty() && WielkieLitery.empty() && ProgiStopni.empty() &&
         PlanetyWStopniach.empty() && AkapityAspektow.empty() && CzesteOtwarciaAkapitow.empty() &&
         (!Pisownia || Pisownia->Udzial() < NajwiekszyUdzialNieznanych);
}

std::vector<QString> FrazyTekstu(const QString& tekst, bool nazwyAspektowLiczone) {
  return CzworkiSlow(tekst, nazwyAspektowLiczone ? NazwaPunktu : Nazwa,
                     [](const QStringList& w) { return w.join(' '); });
}

std::pair<QString, QString> OtwarcieIZamkniecie(const QString& tekst) {
  static const QRegularExpression koniecZdania = Wzor("[.!?…\\n\\r]+");
  QStringList zdania;
  for (const QString& z : tekst.split(koniecZdania, Qt::SkipEmptyParts))
    if (Slowa(z).size() >= 2)
      zdania << z;
  if (zdania.isEmpty())
    return {};
  const auto dwaSlowa = [](const QString& zdanie) {
    const QStringList w = Slowa(zdanie).mid(0, 2);
    return std::any_of(w.begin(), w.end(), Nazwa) ? QString() : w.join(' ');
  };
  return {dwaSlowa(zdania.first()), dwaSlowa(zdania.last())};
}

std::vector<QString> FrazyZLukaTekstu(const QString& tekst) {
  return CzworkiSlow(tekst, NazwaLubRola, [](const QStringList& w) {
    return w[0] + QString::fromUtf8(" … ") + w[2] + ' ' + w[3];
  });
}

std::vector<QString> OtwarciaZdan(const QString& tekst) {
  static const QRegularExpression koniecZdania = Wzor("[.!?…\\n\\r]+");
  std::set<QString> otwarcia;
  for (const QString& z : tekst.split(koniecZdania, Qt::SkipEmptyParts)) {
    const QStringList w = Slowa(z).mid(0, 2);
    if (w.size() == 2 && std::none_of(w.begin(), w.end(), Nazwa))
      otwarcia.insert(w.join(' '));
  }
  return {otwarcia.begin(), otwarcia.end()};
}

TSprawdzenieTabeli SprawdzTabele(const QString& nazwa, const TWierszeOpisow& wiersze) {
  TSprawdzenieTabeli s;
  s.Nazwa = nazwa;
  s.Wierszy = static_cast<int>(wiersze.size());
  const auto klucze = KluczeTabeli(nazwa.toStdString());
  s.Kluczy = static_cast<int>(klucze.size());
  for (const TKluczOpisu& k : klucze) {
    const auto it = wiersze.find(k);
    if (it == wiersze.end() || it->second.trimmed().isEmpty())
      s.Brakujace.push_back(k);
  }
  std::map<QString, std::vector<TKluczOpisu>> wedlugTekstu;
  std::map<QString, int> frazy, otwarcia, zamkniecia, otwarciaZdan, frazyZLuka, otwarciaAkapitow;
  std::map<int, std::map<QString, int>> grupy;
  const bool aspekty = nazwa == "Aspekty";
  bool pierwszy = true;
  for (const auto& [k, zapisany] : wiersze) {
    // An aspect text is read without its family markers, a portrait's text
    // with names where the reading puts them.
    const QString tekst = ZNazwami(aspekty ? kartoteka::BezZnacznikow(zapisany) : zapisany);
    const int dlugosc = static_cast<int>(tekst.size());
    s.MinZnakow = pierwszy ? dlugosc : std::min(s.MinZnakow, dlugosc);
    s.MaxZnakow = pierwszy ? dlugosc : std::max(s.MaxZnakow, dlugosc);
    pierwszy = false;
    if (Blizniak(nazwa, k))
      continue;
    wedlugTekstu[tekst.trimmed()].push_back(k);
    ++s.Tekstow;
    for (const QString& f : FrazyTekstu(tekst, aspekty))
      ++frazy[f];
    if (aspekty && k.size() == 2) {
      const auto akapity = kartoteka::RozbierzOpisAspektu(zapisany);
      for (const QString& u : UwagiAkapitow(k, akapity))
        s.AkapityAspektow.push_back({k, u});
      for (const auto& akapit : akapity.Rodziny)
        if (const QString o = akapit ? OtwarcieAkapitu(*akapit) : QString(); !o.isEmpty())
          ++otwarciaAkapitow[o];
    }
    const auto [otwarcie, zamkniecie] = OtwarcieIZamkniecie(tekst);
    if (!otwarcie.isEmpty())
      ++otwarcia[otwarcie];
    if (!zamkniecie.isEmpty())
      ++zamkniecia[zamkniecie];
    for (const QString& o : OtwarciaZdan(tekst))
      ++otwarciaZdan[o];
    for (const QString& f : FrazyZLukaTekstu(tekst))
      ++frazyZLuka[f];
    if (TabelaGrup(nazwa) && k.size() == 2) {
      auto& grupa = grupy[k[1]];
      for (const QString& o : OtwarciaZdan(tekst))
        ++grupa[o];
      for (const QString& f : FrazyTekstu(tekst))
        ++grupa[f];
    }
    for (const QString& w : WielkieLitery(tekst))
      s.WielkieLitery.push_back({k, w});
    if (nazwa == "Stopnie" && k.size() == 1) {
      for (const QString& w : ProgiStopnia(k[0], tekst))
        s.ProgiStopni.push_back({k, w});
      for (const QString& w : PlanetyWTekscie(tekst))
        s.PlanetyWStopniach.push_back({k, w});
    }
  }
  for (auto& [tekst, k] : wedlugTekstu)
    if (k.size() > 1)
      s.Powtorzone.push_back(std::move(k));
  for (const auto& [f, n] : frazy)
    if (n >= NajmniejTekstowFrazy && n > NajwiekszyUdzialFrazy * s.Tekstow)
      s.CzesteFrazy.push_back({f, n});
  const auto formuly = [&s](const std::map<QString, int>& liczby) {
    std::vector<TCzestaFraza> czeste;
    for (const auto& [f, n] : liczby)
      if (n >= NajmniejTekstowFormuly && n > NajwiekszyUdzialFormuly * s.Tekstow)
        czeste.push_back({f, n});
    return czeste;
  };
  s.CzesteOtwarcia = formuly(otwarcia);
  s.CzesteZamkniecia = formuly(zamkniecia);
  s.CzesteOtwarciaZdan = formuly(otwarciaZdan);
  s.CzesteFrazyZLuka = formuly(frazyZLuka);
  s.CzesteOtwarciaAkapitow = formuly(otwarciaAkapitow);
  for (const auto& [grupa, liczby] : grupy)
    for (const auto& [f, n] : liczby)
      if (n >= NajmniejTekstowGrupy)
        s.FormulyGrup.push_back({grupa, f, n});
  for (auto* lista : {&s.CzesteFrazy, &s.CzesteOtwarcia, &s.CzesteZamkniecia, &s.CzesteOtwarciaZdan,
                      &s.CzesteFrazyZLuka, &s.CzesteOtwarciaAkapitow})
    std::stable_sort(
        lista->begin(), lista->end(),
        [](const TCzestaFraza& a, const TCzestaFraza& b) { return a.Tekstow > b.Tekstow; });
  return s;
}

std::vector<TUwagaKlucza> WspolneZdaniaZnakuIDomu(const TWierszeOpisow& pwz,
                                                  const TWierszeOpisow& pwd) {
  static const QRegularExpression koniecZdania = Wzor("[.!?…\\n\\r]+");
  const auto zdania = [](const QString& tekst) {
    std::set<QString> z;
    for (const QString& zdanie : tekst.split(koniecZdania, Qt::SkipEmptyParts))
      if (const QStringList w = Slowa(zdanie); !w.isEmpty())
        z.insert(w.join(' '));
    return z;
  };
  std::vector<TUwagaKlucza> wspolne;
  for (const auto& [k, tekst] : pwz) {
    const auto it = pwd.find(k);
    if (it == pwd.end())
      continue;
    const auto domu = zdania(it->second);
    for (const QString& z : zdania(tekst))
      if (domu.count(z))
        wspolne.push_back({k, z});
  }
  return wspolne;
}

std::vector<TFormulaGrupy>
FormulyPlanetTranzytu(const std::map<QString, const TWierszeOpisow*>& tabele) {
  std::map<int, std::map<QString, int>> planety;
  for (const auto& [nazwa, wiersze] : tabele)
    if (TabeleTranzytowPlanet.contains(nazwa))
      for (const auto& [k, tekst] : *wiersze)
        for (const QString& f : FrazyTekstu(tekst))
          ++planety[k.front() <= 5 ? SzybkiePlanety : k.front()][f];
  std::vector<TFormulaGrupy> formuly;
  for (const auto& [planeta, liczby] : planety)
    for (const auto& [f, n] : liczby)
      if (n > NajwiecejTekstowPlanetyZFraza)
        formuly.push_back({planeta, f, n});
  return formuly;
}

std::optional<TPisownia> SprawdzPisownie(const TWierszeOpisow& wiersze,
                                         const QString& slownikProjektu) {
  const QString hunspell = QStandardPaths::findExecutable("hunspell");
  if (hunspell.isEmpty())
    return std::nullopt;
  QString wszystko;
  TPisownia p;
  for (const auto& [k, tekst] : wiersze) {
    Q_UNUSED(k);
    wszystko += QString(tekst).replace(kartoteka::SeparatorAkapitow, "\n") + "\n";
  }
  bool wSlowie = false;
  for (const QChar z : wszystko) {
    if (z.isLetter() && !wSlowie)
      ++p.Slow;
    wSlowie = z.isLetter();
  }
  QStringList argumenty = {"-d", "pl_PL", "-i", "utf-8", "-l"};
  if (!slownikProjektu.isEmpty())
    argumenty << "-p" << slownikProjektu;
  QProcess proces;
  proces.start(hunspell, argumenty);
  if (!proces.waitForStarted())
    return std::nullopt;
  proces.write(wszystko.toUtf8());
  proces.closeWriteChannel();
  if (!proces.waitForFinished(120000) || proces.exitCode() != 0)
    return std::nullopt;
  p.Nieznane = QString::fromUtf8(proces.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  return p;
}

QString TekstSprawdzenia(const TSprawdzenieTabeli& s) {
  QString t = QString("%1: wierszy %2, kluczy programu %3, bez tekstu %4, powtórzonych tekstów %5")
                  .arg(s.Nazwa)
                  .arg(s.Wierszy)
                  .arg(s.Kluczy)
                  .arg(s.Brakujace.size())
                  .arg(s.Powtorzone.size());
  if (s.Wierszy > 0)
    t += QString(", długość od %1 do %2 znaków").arg(s.MinZnakow).arg(s.MaxZnakow);
  t += "\n";
  if (!s.Brakujace.empty()) {
    QStringList l;
    for (const TKluczOpisu& k : s.Brakujace)
      l << TekstKlucza(k);
    t += "  bez tekstu: " + l.join("; ") + "\n";
  }
  for (const auto& grupa : s.Powtorzone) {
    QStringList l;
    for (const TKluczOpisu& k : grupa)
      l << TekstKlucza(k);
    t += "  ten sam tekst: " + l.join("; ") + "\n";
  }
  if (!s.CzesteFrazy.empty()) {
    QStringList l;
    for (const TCzestaFraza& f : s.CzesteFrazy)
      l << Cytat(f.Fraza) + QString(" (%1)").arg(f.Tekstow);
    t += QString("  fraza w więcej niż %1 % z %2 tekstów: ")
             .arg(qRound(100 * NajwiekszyUdzialFrazy))
             .arg(s.Tekstow) +
         l.join(", ") + "\n";
  }
  const auto formuly = [&t, &s](const char* opis, const std::vector<TCzestaFraza>& lista) {
    if (lista.empty())
      return;
    QStringList l;
    for (const TCzestaFraza& f : lista)
      l << Cytat(f.Fraza) + QString(" (%1)").arg(f.Tekstow);
    t += QString::fromUtf8(opis).arg(qRound(100 * NajwiekszyUdzialFormuly)).arg(s.Tekstow) +
         l.join(", ") + "\n";
  };
  formuly("  tak zaczyna się więcej niż %1 % z %2 tekstów: ", s.CzesteOtwarcia);
  formuly("  tak zaczyna się ostatnie zdanie więcej niż %1 % z %2 tekstów: ", s.CzesteZamkniecia);
  formuly("  tak zaczyna się któreś zdanie więcej niż %1 % z %2 tekstów: ", s.CzesteOtwarciaZdan);
  formuly("  fraza z jednym dowolnym słowem w więcej niż %1 % z %2 tekstów: ", s.CzesteFrazyZLuka);
  formuly("  tak zaczyna się akapit rodziny aspektów w więcej niż %1 % z %2 tekstów: ",
          s.CzesteOtwarciaAkapitow);
  if (!s.FormulyGrup.empty()) {
    QStringList l;
    for (const TFormulaGrupy& f : s.FormulyGrup)
      l << QString("%1 ").arg(f.Grupa) + Cytat(f.Fraza) + QString(" (%1)").arg(f.Tekstow);
    t += QString::fromUtf8(
             "  w %1 lub więcej tekstach jednego znaku albo domu (czytanych razem, gdy "
             "stoi w nim kilka planet): ")
             .arg(NajmniejTekstowGrupy) +
         l.join(", ") + "\n";
  }
  const auto uwagi = [&t](const char* opis, const std::vector<TUwagaKlucza>& lista) {
    if (lista.empty())
      return;
    QStringList l;
    for (const TUwagaKlucza& u : lista)
      l << TekstKlucza(u.Klucz) + " " + Cytat(u.Tresc);
    t += QString::fromUtf8(opis) + l.join("; ") + "\n";
  };
  uwagi("  wielka litera zaimka w środku zdania: ", s.WielkieLitery);
  uwagi("  stopień na granicy (stopnia, dekady, znaku) opisany po jednej jej stronie: ",
        s.ProgiStopni);
  uwagi("  planeta nazwana w tekście stopnia (czytanym pod nagłówkiem każdego punktu): ",
        s.PlanetyWStopniach);
  uwagi("  akapity rodzin aspektów ([koniunkcja], [harmonijne], [napięte]): ", s.AkapityAspektow);
  if (s.Pisownia && s.Pisownia->Slow > 0) {
    const TPisownia& p = *s.Pisownia;
    t += QString("  pisownia: słów %1, nieznanych słownikowi %2 (%3 %)")
             .arg(p.Slow)
             .arg(p.Nieznane.size())
             .arg(QString::number(100 * p.Udzial(), 'f', 2).replace('.', ','));
    if (p.Udzial() >= NajwiekszyUdzialNieznanych)
      t += QString(", więcej niż %1 %: ").arg(qRound(100 * NajwiekszyUdzialNieznanych)) +
           QStringList(p.Nieznane.mid(0, 40)).join(", ");
    t += "\n";
  }
  return t;
}

QString TekstWspolnychZdan(const std::vector<TUwagaKlucza>& wspolne) {
  QString t = QString("pwz i pwd: zdań wspólnych tekstom znaku i domu o tym samym numerze %1\n")
                  .arg(wspolne.size());
  for (const TUwagaKlucza& u : wspolne)
    t += "  " + TekstKlucza(u.Klucz) + " " + Cytat(u.Tresc) + "\n";
  return t;
}

QString TekstFormulPlanet(const std::vector<TFormulaGrupy>& formuly) {
  QString t =
      QString::fromUtf8("tranzyty: fraz w więcej niż %1 tekstach jednej planety wolnej albo "
                        "czterech szybkich razem (kalendarz roku drukuje je prawie "
                        "wszystkie) %2\n")
          .arg(NajwiecejTekstowPlanetyZFraza)
          .arg(formuly.size());
  for (const TFormulaGrupy& f : formuly)
    t += (f.Grupa == SzybkiePlanety ? QString::fromUtf8("  Słońce, Merkury, Wenus, Mars ")
                                    : QString("  %1 ").arg(f.Grupa)) +
         Cytat(f.Fraza) + QString(" (%1)\n").arg(f.Tekstow);
  return t;
}

} // namespace wiersz_polecen

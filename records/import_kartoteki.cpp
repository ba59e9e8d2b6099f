/*
 * Judges records read from an import file against the store and writes the accepted ones. Zaplanuj
 * loads a TGazeter once and then handles each record in turn. It trims the record's names, runs
 * the person and place checks, and finds the place by name and country, by coordinates, or plans a
 * new one. It then classifies the person as new, the same, or a namesake, keeping counts in the
 * TPodgladImportu. PodgladImportu returns only that preview. ZapiszImport opens a transaction,
 * runs Zaplanuj again, and writes countries, places and offsets before the persons, because a
 * person of a new place needs that place's identifier.
 */
#include "import_kartoteki.h"

#include "miejsca.h"
#include "osoby.h"
#include "panstwa.h"
#include "pola_kartoteki.h"
#include "przesuniecia.h"
#include "strefy_czas.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace kartoteka {

namespace {

// Names compared as the exchange format carries them: a comma there is a
// blank ("Rybno (mazowieckie 52°34' N)" is the gazetteer's "Rybno
// (mazowieckie, 52°34' N)"); letter case and composed letters aside.
QString Klucz(const QString& nazwa) {
  // Commas become blanks before whitespace is collapsed, so "a, b" and "a b" give the same key.
  QString n = nazwa;
  n.replace(u',', u' ');
  return n.simplified().normalized(QString::NormalizationForm_C).toCaseFolded();
}

// The countries' two-letter codes (the delivered list), so "DE" or "US" in a
// file of another program finds "Niemcy" or "Stany Zjednoczone".
QHash<QString, QString> NazwyPanstwWgKodow() {
  QHash<QString, QString> wynik;
  QFile plik(QStringLiteral(":/dane/panstwa.tsv"));
  // A file that cannot be opened gives an empty table, and codes then find nothing.
  if (!plik.open(QIODevice::ReadOnly))
    return wynik;
  for (const QByteArray& wiersz : plik.readAll().split('\n')) {
    const QList<QByteArray> pola = wiersz.trimmed().split('\t');
    // Lines without exactly two tab-separated fields, a blank last line among them, are skipped;
    // codes are case-folded to match the lookup in Panstwo.
    if (pola.size() == 2)
      wynik.insert(QString::fromUtf8(pola[0]).toCaseFolded(), QString::fromUtf8(pola[1]));
  }
  // Each extra spelling copies the name stored under its two-letter code.
  wynik.insert(QStringLiteral("usa"), wynik.value(QStringLiteral("us")));
  wynik.insert(QStringLiteral("uk"), wynik.value(QStringLiteral("gb")));
  wynik.insert(QStringLiteral("d"), wynik.value(QStringLiteral("de")));
  return wynik;
}

// The places and countries of the store, read once, and those the import
// will add.
struct TGazeter {
  // Polish places first, then foreign ones, in the order ListaMiejsc gives; WgNazwy and
  // NajblizszeMiejsce index into this vector.
  std::vector<TMiejsce> Miejsca;
  // When two places share a key, the later one stays here, because QHash::insert replaces.
  QHash<QString, std::size_t> WgNazwy;  // Rodzaj, country and name key → index
  QHash<QString, std::int32_t> Panstwa; // name key → identifier
  QHash<std::int32_t, QString> NazwyPanstw;
  // Case-folded code to country name, from NazwyPanstwWgKodow.
  QHash<QString, QString> Kody;

  static QString KluczMiejsca(int rodzaj, std::optional<std::int32_t> panstwo,
                              const QString& nazwa) {
    // A missing country is written as 0, so Polish places and the lookups for them share the form
    // "kind|0|name key".
    return QString::number(rodzaj) + u'|' + QString::number(panstwo.value_or(0)) + u'|' +
           Klucz(nazwa);
  }
};

TWynik<TGazeter> WczytajGazeter(const TMagazyn& mag) {
  TGazeter g;
  for (int rodzaj : {RodzajPolski, RodzajZagraniczny}) {
    auto lista = ListaMiejsc(mag, rodzaj);
    // Any store error ends the load and is passed on unchanged.
    if (!lista)
      return lista.Blad();
    for (TMiejsce& m : *lista) {
      g.WgNazwy.insert(TGazeter::KluczMiejsca(m.Rodzaj, m.IdPanstwa, m.Nazwa), g.Miejsca.size());
      g.Miejsca.push_back(std::move(m));
    }
  }
  auto panstwa = ListaPanstw(mag);
  if (!panstwa)
    return panstwa.Blad();
  for (const TPanstwo& p : *panstwa) {
    g.Panstwa.insert(KluczNazwyPanstwa(p.Nazwa), p.IdPanstwa);
    g.NazwyPanstw.insert(p.IdPanstwa, p.Nazwa);
  }
  g.Kody = NazwyPanstwWgKodow();
  return g;
}

// A country of the store by its name or its code.
std::optional<std::int32_t> Panstwo(const TGazeter& g, const QString& nazwa) {
  // The name is tried first; a code helps only when the name it maps to is also a country of the
  // store.
  if (const auto i = g.Panstwa.find(KluczNazwyPanstwa(nazwa.trimmed())); i != g.Panstwa.end())
    return *i;
  if (const auto k = g.Kody.find(nazwa.trimmed().toCaseFolded()); k != g.Kody.end())
    if (const auto i = g.Panstwa.find(KluczNazwyPanstwa(*k)); i != g.Panstwa.end())
      return *i;
  return std::nullopt;
}

// The nearest place of the kind (and country, when known) within the radius.
std::optional<std::size_t> NajblizszeMiejsce(const TGazeter& g, const TMiejsce& m,
                                             std::optional<std::int32_t> panstwo) {
  std::optional<std::size_t> najblizsze;
  // Coordinates are in arc minutes (latitude is divided by 60 to get degrees). The search starts
  // at PromienZgodnosciMiejsc, so only places within it, inclusive, can win.
  double najmniej = PromienZgodnosciMiejsc;
  // Longitude differences shrink with the cosine of the record's latitude. At 60° the factor is
  // 0.5, so a place 8′ east and 2′ north lies hypot(2, 4) ≈ 4.47′ away and matches.
  const double skala = std::cos(m.Szerokosc / 60.0 * std::numbers::pi / 180.0);
  for (std::size_t i = 0; i < g.Miejsca.size(); ++i) {
    const TMiejsce& k = g.Miejsca[i];
    // Without a known country, every place of the same kind is a candidate.
    if (k.Rodzaj != m.Rodzaj || (panstwo && k.IdPanstwa != panstwo))
      continue;
    const double dSzer = k.Szerokosc - m.Szerokosc;
    double dDlug = std::abs(k.Dlugosc - m.Dlugosc);
    if (dDlug > NajwiekszaDlugosc)
      dDlug = 2 * NajwiekszaDlugosc - dDlug; // across the date line
    const double odleglosc = std::hypot(dSzer, dDlug * skala);
    // Because the test is <=, a later place at equal distance replaces an earlier one.
    if (odleglosc <= najmniej) {
      najmniej = odleglosc;
      najblizsze = i;
    }
  }
  return najblizsze;
}

QString TekstDaty(const obliczenia::TDataKalendarzowa& d) {
  // Zero-padded year, month and day: year 975, month 3, day 7 gives "0975-03-07". It is used in
  // the person key as well as in messages, so its form decides which records count as the same.
  return QString("%1-%2-%3")
      .arg(d.Rok, 4, 10, QChar(u'0'))
      .arg(d.Miesiac, 2, 10, QChar(u'0'))
      .arg(d.Dzien, 2, 10, QChar(u'0'));
}

// What the import does with one place not in the store yet.
struct TNoweMiejsce {
  TMiejsce Miejsce;    // IdPanstwa set when the country is in the store
  QString NowePanstwo; // the country to add first; empty: none
  // Distinct offsets in minutes, in first-seen order.
  std::vector<int> Przesuniecia;
};

// The whole judgement of the records against the store: the preview, and
// what the write needs.
struct TPlan {
  TPodgladImportu Podglad;
  std::map<QString, TNoweMiejsce> NoweMiejsca;                   // by place key
  // Offsets to append to store places, by place identifier; each one is not yet in that place's
  // list.
  std::map<std::int32_t, std::vector<int>> DopisanePrzesuniecia; // existing places
  // Empty for a refused record or one whose place is in the store; ZapiszImport finds new place
  // identifiers through it.
  std::vector<QString> KluczeMiejsc; // per record: the key of its new place
};

QString ImieNazwisko(const TOsoba& o) {
  // Surname first; trimming drops the blank when either name is empty.
  return (o.Nazwisko + u' ' + o.Imie).trimmed();
}

TWynik<TPlan> Zaplanuj(const TMagazyn& mag, const std::vector<TRekordZPliku>& rekordy) {
  auto gazeter = WczytajGazeter(mag);
  if (!gazeter)
    return gazeter.Blad();
  const TGazeter& g = *gazeter;
  TPlan plan;
  // Sized up front so that KluczeMiejsc[n] lines up with record n.
  plan.KluczeMiejsc.resize(rekordy.size());
  // The offset lists of store places, loaded once per place and extended as records add to them,
  // so a second record with the same offset does not add it again.
  QMap<std::int32_t, std::vector<int>> przesunieciaMiejsc;
  // The persons of the file already judged: who, and whose names.
  QHash<QString, int> osobyPliku;
  QHash<QString, int> nazwiskaPliku;
  QSet<QString> nowePanstwa;
  TPodgladImportu& p = plan.Podglad;

  for (std::size_t n = 0; n < rekordy.size(); ++n) {
    TPozycjaImportu poz;
    // Works on a copy, so the trimming and IdMiejsca set below reach the preview and ZapiszImport
    // but not the caller's records.
    poz.Rekord = rekordy[n];
    TOsoba& o = poz.Rekord.Osoba;
    TMiejsce& m = poz.Rekord.Miejsce;
    o.Nazwisko = o.Nazwisko.trimmed();
    o.Imie = o.Imie.trimmed();
    m.Nazwa = m.Nazwa.trimmed();
    const auto odrzuc = [&](const QString& powod) {
      poz.Stan = TStanImportu::Blad;
      poz.Uwagi = powod;
    };
    // A reading error from the file takes precedence over every check here.
    if (!poz.Rekord.Blad.isEmpty()) {
      odrzuc(poz.Rekord.Blad);
    } else {
      // The person editor's checks, in its order (the place stands in for the
      // one chosen there), then the place's own.
      TOsoba sprawdzana = o;
      sprawdzana.IdMiejsca = -1;
      if (auto s = SprawdzOsobe(sprawdzana); !s) {
        QString powod = QString::fromStdString(s.Blad().Komunikat);
        // For a date error, the date as read from the file is appended to the message.
        if (PoleBledu(s.Blad()) == TPoleKartoteki::Data)
          powod += QStringLiteral(" W pliku: %1.").arg(TekstDaty(o.Data));
        odrzuc(powod);
      } else if (auto s = SprawdzMiejsce(m); !s) {
        odrzuc(QString::fromStdString(s.Blad().Komunikat));
      } else if (m.Rodzaj == RodzajZagraniczny && !o.PrzesGMT) {
        odrzuc(QStringLiteral("Brak przesunięcia GMT (strefy czasu) urodzenia w miejscowości "
                              "zagranicznej."));
      }
    }

    if (poz.Stan != TStanImportu::Blad) {
      // The place: by name and country, else by coordinates, else new.
      std::optional<std::int32_t> panstwo;
      // Only foreign places use the file's country; Polish ones keep no country and so match the
      // key form with 0.
      if (m.Rodzaj == RodzajZagraniczny)
        panstwo = Panstwo(g, poz.Rekord.Panstwo);
      std::optional<std::size_t> znalezione;
      // A foreign record whose country is not in the store skips the name search and goes straight
      // to coordinates.
      if (m.Rodzaj == RodzajPolski || panstwo) {
        if (const auto i = g.WgNazwy.find(TGazeter::KluczMiejsca(m.Rodzaj, panstwo, m.Nazwa));
            i != g.WgNazwy.end()) {
          znalezione = *i;
          poz.Zrodlo = TZrodloMiejsca::WgNazwy;
        }
      }
      // A Polish name in a Polish file names its own place, however near a
      // place of the gazetteer it lies (a village the gazetteer lacks keeps its
      // name); elsewhere names differ by language ("München", "Warsaw") and
      // the coordinates decide.
      const bool nazwaPolska =
          m.Rodzaj == RodzajPolski &&
          (poz.Rekord.Panstwo.isEmpty() || Klucz(poz.Rekord.Panstwo) == Klucz(NazwaPolski));
      if (!znalezione && !nazwaPolska) {
        znalezione = NajblizszeMiejsce(g, m, panstwo);
        if (znalezione)
          poz.Zrodlo = TZrodloMiejsca::WgWspolrzednych;
      }
      QString kluczMiejsca;
      if (znalezione) {
        const TMiejsce& z = g.Miejsca[*znalezione];
        o.IdMiejsca = z.IdMiejsca;
        // A store place's key is its identifier in digits, while new places' keys start with "n|",
        // so the two never collide in the person key.
        kluczMiejsca = QString::number(z.IdMiejsca);
        poz.Miejsce = z.Rodzaj == RodzajPolski
                          ? z.Nazwa
                          : QStringLiteral("%1 (%2)").arg(
                                z.Nazwa, g.NazwyPanstw.value(z.IdPanstwa.value_or(0)));
        // This note is replaced below if an offset is appended.
        if (poz.Zrodlo == TZrodloMiejsca::WgWspolrzednych)
          poz.Uwagi = QStringLiteral("miejscowość z kartoteki wg współrzędnych");
        if (z.Rodzaj == RodzajZagraniczny) {
          // The person editor takes a foreign place's offset from its list.
          auto lista = przesunieciaMiejsc.find(z.IdMiejsca);
          if (lista == przesunieciaMiejsc.end()) {
            auto wczytane = PrzesunieciaMiejsca(mag, z.IdMiejsca);
            if (!wczytane)
              return wczytane.Blad();
            lista = przesunieciaMiejsc.insert(z.IdMiejsca, *wczytane);
          }
          // The offset joins both the cached list and the plan, so it is written once however many
          // records bring it.
          if (std::find(lista->begin(), lista->end(), *o.PrzesGMT) == lista->end()) {
            lista->push_back(*o.PrzesGMT);
            plan.DopisanePrzesuniecia[z.IdMiejsca].push_back(*o.PrzesGMT);
            poz.Uwagi = QStringLiteral("przesunięcie %1 dopisane do miejscowości")
                            .arg(QString::fromStdString(strefy::TekstPrzesuniecia(*o.PrzesGMT)));
          }
        }
      } else {
        poz.Zrodlo = TZrodloMiejsca::Nowe;
        QString nazwaPanstwa;
        if (m.Rodzaj == RodzajZagraniczny) {
          // A country found in the store is named as the store names it; otherwise the file's text
          // is used and must pass SprawdzNazwePanstwa.
          nazwaPanstwa = panstwo ? g.NazwyPanstw.value(*panstwo) : poz.Rekord.Panstwo;
          if (!panstwo) {
            if (auto s = SprawdzNazwePanstwa(nazwaPanstwa); !s) {
              odrzuc(QString::fromStdString(s.Blad().Komunikat) +
                     QStringLiteral(" W pliku: „%1”.").arg(nazwaPanstwa.left(60)));
            }
          }
        }
        // The country key goes into the name part, so new places with the same kind, country and
        // name (after Klucz) share one key and one new place. The first such record supplies its
        // coordinates.
        kluczMiejsca = QStringLiteral("n|") +
                       TGazeter::KluczMiejsca(m.Rodzaj, {}, Klucz(nazwaPanstwa) + u'|' + m.Nazwa);
        if (poz.Stan != TStanImportu::Blad) {
          // try_emplace adds an entry only for the first record with this key, and the counts rise
          // only then.
          auto [nowe, dodane] = plan.NoweMiejsca.try_emplace(kluczMiejsca);
          if (dodane) {
            nowe->second.Miejsce = m;
            nowe->second.Miejsce.IdPanstwa = panstwo;
            if (m.Rodzaj == RodzajZagraniczny && !panstwo) {
              nowe->second.NowePanstwo = nazwaPanstwa;
              // A new country is counted once, however many new places name it.
              if (!nowePanstwa.contains(KluczNazwyPanstwa(nazwaPanstwa))) {
                nowePanstwa.insert(KluczNazwyPanstwa(nazwaPanstwa));
                ++p.NowePanstwa;
              }
            }
            ++p.NoweMiejsca;
          }
          auto& przes = nowe->second.Przesuniecia;
          // Offsets are collected only for foreign new places, and each only once.
          if (o.PrzesGMT && m.Rodzaj == RodzajZagraniczny &&
              std::find(przes.begin(), przes.end(), *o.PrzesGMT) == przes.end())
            przes.push_back(*o.PrzesGMT);
          plan.KluczeMiejsc[n] = kluczMiejsca;
          poz.Miejsce = m.Rodzaj == RodzajPolski
                            ? m.Nazwa
                            : QStringLiteral("%1 (%2)").arg(m.Nazwa, nazwaPanstwa);
          poz.Uwagi = m.Rodzaj == RodzajPolski ? QStringLiteral("nowa miejscowość polska")
                                               : QStringLiteral("nowa miejscowość zagraniczna");
        }
      }

      if (poz.Stan != TStanImportu::Blad) {
        // The same person: in the store (a place of the store only), or
        // earlier in the file; else a namesake of either, or new.
        const QString osoba =
            ImieNazwisko(o) + u'|' + TekstDaty(o.Data) + u'|' +
            (o.Czas ? QString::number(o.Czas->Godzina * 60 + o.Czas->Minuta) : QString()) + u'|' +
            kluczMiejsca;
        const QString nazwiska = o.Nazwisko + u'|' + o.Imie;
        std::optional<std::int32_t> wKartotece;
        // Only a person whose place is already in the store can have a duplicate there; IdMiejsca
        // 0 marks a planned new place.
        if (o.IdMiejsca != 0) {
          auto d = ZnajdzDuplikatOsoby(mag, o);
          if (!d)
            return d.Blad();
          wKartotece = *d;
        }
        if (wKartotece) {
          poz.Stan = TStanImportu::TakaSama;
        } else if (const auto w = osobyPliku.find(osoba); w != osobyPliku.end()) {
          poz.Stan = TStanImportu::TakaSama;
          poz.Uwagi = QStringLiteral("ta sama osoba co w wierszu %1").arg(*w);
        } else {
          auto imiennicy = ImiennicyOsoby(mag, o);
          if (!imiennicy)
            return imiennicy.Blad();
          // A namesake is a store person returned by ImiennicyOsoby, or an earlier accepted row of
          // the file with the same surname and first name.
          if (!imiennicy->empty() || nazwiskaPliku.contains(nazwiska))
            poz.Stan = TStanImportu::Imiennik;
          // Only rows judged new or namesake are registered, so every later repeat of a person
          // points to the first row.
          osobyPliku.insert(osoba, poz.Rekord.Wiersz);
          nazwiskaPliku.insert(nazwiska, poz.Rekord.Wiersz);
        }
      }
    }
    // Each record lands in exactly one count, refused ones included.
    switch (poz.Stan) {
    case TStanImportu::Nowa:
      ++p.Nowe;
      break;
    case TStanImportu::TakaSama:
      ++p.TakieSame;
      break;
    case TStanImportu::Imiennik:
      ++p.Imiennicy;
      break;
    case TStanImportu::Blad:
      ++p.Bledy;
      break;
    }
    p.Pozycje.push_back(std::move(poz));
  }
  return plan;
}

} // namespace

QString NazwaStanu(TStanImportu stan) {
  switch (stan) {
  case TStanImportu::Nowa:
    return QStringLiteral("nowa");
  case TStanImportu::TakaSama:
    return QStringLiteral("taka sama jak istniejąca");
  case TStanImportu::Imiennik:
    return QStringLiteral("imiennik");
  case TStanImportu::Blad:
    return QStringLiteral("błąd");
  }
  // Reached only for a value outside the four enumerators.
  return {};
}

QString LiczbaOsob(std::size_t n) {
  // Polish plural rules: 1 gives "osobę"; units 2 to 4 give "osoby" unless the last two digits are
  // 12 to 14; everything else gives "osób". So 22 gives "osoby", while 12, 0 and 101 give "osób".
  const std::size_t jednosci = n % 10, setki = n % 100;
  const char* forma = n == 1                                                           ? "osobę"
                      : (jednosci >= 2 && jednosci <= 4 && (setki < 12 || setki > 14)) ? "osoby"
                                                                                       : "osób";
  return QString::number(n) + u' ' + QString::fromUtf8(forma);
}

TWynik<TPodgladImportu> PodgladImportu(const TMagazyn& mag,
                                       const std::vector<TRekordZPliku>& rekordy) {
  auto plan = Zaplanuj(mag, rekordy);
  if (!plan)
    return plan.Blad();
  // The plan's write data are dropped.
  return std::move(plan->Podglad);
}

TWynik<TPodsumowanieImportu> ZapiszImport(TMagazyn& mag,
                                          const std::vector<TRekordZPliku>& rekordy) {
  // The transaction is opened before judging, so the store that Zaplanuj reads is the one that is
  // written to.
  TTransakcja t(mag.Baza());
  if (!t.Rozpoczeta())
    return t.Blad();
  // Judged again under the lock: what the preview showed may have changed.
  auto plan = Zaplanuj(mag, rekordy);
  if (!plan)
    return plan.Blad();
  const TPodgladImportu& p = plan->Podglad;
  // Any refused record stops the write before anything is written.
  if (!p.MoznaZapisac())
    return BladKartoteki(TRodzajBledu::BledneDane,
                         QStringLiteral("Nie zaimportowano nic: rekordów z błędami w pliku: %1. "
                                        "Popraw je i spróbuj ponownie.")
                             .arg(p.Bledy));
  // The new places (and their countries) first.
  QHash<QString, std::int32_t> idPanstw;
  // idPanstw maps a country key to its new identifier, so a country is added once even when
  // several new places name it.
  std::map<QString, std::int32_t> idNowych;
  for (auto& [klucz, nowe] : plan->NoweMiejsca) {
    TMiejsce m = nowe.Miejsce;
    if (!nowe.NowePanstwo.isEmpty()) {
      const QString k = KluczNazwyPanstwa(nowe.NowePanstwo);
      if (!idPanstw.contains(k)) {
        auto id = DodajPanstwoBezZgloszenia(mag, nowe.NowePanstwo);
        if (!id)
          return id.Blad();
        idPanstw.insert(k, *id);
      }
      m.IdPanstwa = idPanstw.value(k);
    }
    auto id = ZapiszMiejsceWTransakcji(mag, m);
    if (!id)
      return id.Blad();
    // A new place's offsets go into a fresh edit and are saved under the place's new identifier.
    if (!nowe.Przesuniecia.empty()) {
      TEdycjaPrzesuniec e;
      for (int minuty : nowe.Przesuniecia)
        if (auto s = DodajPrzesuniecie(e, minuty); !s)
          return s.Blad();
      if (auto s = ZapiszPrzesunieciaWTransakcji(mag, e, *id); !s)
        return s.Blad();
    }
    idNowych.emplace(klucz, *id);
  }
  // For existing places, the current list is loaded, the new offsets are added and the list is
  // saved.
  for (const auto& [idMiejsca, dopisane] : plan->DopisanePrzesuniecia) {
    auto e = RozpocznijEdycjePrzesuniec(mag, idMiejsca);
    if (!e)
      return e.Blad();
    for (int minuty : dopisane)
      if (auto s = DodajPrzesuniecie(*e, minuty); !s)
        return s.Blad();
    if (auto s = ZapiszPrzesunieciaWTransakcji(mag, *e, idMiejsca); !s)
      return s.Blad();
  }
  TPodsumowanieImportu wynik;
  // Pozycje and KluczeMiejsc share indexes, so n picks the key of this record's new place.
  for (std::size_t n = 0; n < p.Pozycje.size(); ++n) {
    const TPozycjaImportu& poz = p.Pozycje[n];
    if (poz.Stan == TStanImportu::TakaSama) {
      ++wynik.Pominiete;
      continue;
    }
    TOsoba o = poz.Rekord.Osoba;
    // IdMiejsca 0 means the place was planned new; every such accepted record has its key in
    // idNowych, because all new places were written above.
    if (o.IdMiejsca == 0)
      o.IdMiejsca = idNowych.at(plan->KluczeMiejsc[n]);
    // A failing person returns before Zatwierdz, and the message names the file row and says that
    // nothing was imported.
    if (auto id = ZapiszOsobeWTransakcji(mag, o); !id) {
      TBlad b = id.Blad();
      b.Komunikat = QStringLiteral("Wiersz %1: %2 Nie zaimportowano nic.")
                        .arg(poz.Rekord.Wiersz)
                        .arg(QString::fromStdString(b.Komunikat))
                        .toStdString();
      return b;
    }
    ++wynik.Dodane;
  }
  // Every early return above leaves without calling Zatwierdz.
  if (!t.Zatwierdz())
    return t.Blad();
  wynik.NoweMiejsca = p.NoweMiejsca;
  wynik.NowePanstwa = p.NowePanstwa;
  // Change notification comes only after the commit, and only when something was written.
  if (wynik.Dodane > 0 || wynik.NoweMiejsca > 0 || !plan->DopisanePrzesuniecia.empty())
    mag.Zmiany.Zglos();
  return wynik;
}

QString OpisOsoby(const TOsoba& o) {
  // Time is written as zero-padded HH:MM, so 9:05 gives "09:05".
  return ImieNazwisko(o) + QStringLiteral(", ") + TekstDaty(o.Data) + u' ' +
         (o.Czas ? QString("%1:%2")
                       .arg(o.Czas->Godzina, 2, 10, QChar(u'0'))
                       .arg(o.Czas->Minuta, 2, 10, QChar(u'0'))
                 : QStringLiteral("(godzina nieznana)"));
}

QString MiejsceRekordu(const TPozycjaImportu& poz) {
  // Falls back to the file's place name when no place was settled, as for a refused record.
  return poz.Miejsce.isEmpty() ? poz.Rekord.Miejsce.Nazwa : poz.Miejsce;
}

QString OpisRekordu(const TPozycjaImportu& poz) {
  // A refused record without a surname gets no description, which TOknoImportu takes as a person
  // that was not read.
  if (poz.Rekord.Osoba.Nazwisko.isEmpty() && poz.Stan == TStanImportu::Blad)
    return {};
  QString t = OpisOsoby(poz.Rekord.Osoba);
  if (const QString miejsce = MiejsceRekordu(poz); !miejsce.isEmpty())
    t += QStringLiteral(", ") + miejsce;
  return t;
}

QString TekstPodgladu(const TPodgladImportu& p) {
  QString t;
  for (const TPozycjaImportu& poz : p.Pozycje) {
    t += QStringLiteral("wiersz %1: %2").arg(poz.Rekord.Wiersz).arg(NazwaStanu(poz.Stan));
    if (const QString opis = OpisRekordu(poz); !opis.isEmpty())
      t += QStringLiteral(" — ") + opis;
    if (!poz.Uwagi.isEmpty())
      t += (poz.Stan == TStanImportu::Blad ? QStringLiteral(": ") : QStringLiteral("; ")) +
           poz.Uwagi;
    t += u'\n';
  }
  t += QStringLiteral("Rekordów: %1; nowe: %2, imiennicy: %3, takie same jak istniejące "
                      "(pominięte): %4, z błędami: %5. Nowe miejscowości: %6, nowe państwa: %7.\n")
           .arg(p.Pozycje.size())
           .arg(p.Nowe)
           .arg(p.Imiennicy)
           .arg(p.TakieSame)
           .arg(p.Bledy)
           .arg(p.NoweMiejsca)
           .arg(p.NowePanstwa);
  return t;
}

QString TekstPodsumowania(const TPodsumowanieImportu& p) {
  return QStringLiteral("Dodano do kartoteki %1, pominięto %2 (już były w kartotece). Nowe "
                        "miejscowości: %3, nowe państwa: %4.")
      .arg(LiczbaOsob(p.Dodane))
      .arg(p.Pominiete)
      .arg(p.NoweMiejsca)
      .arg(p.NowePanstwa);
}

} // namespace kartoteka

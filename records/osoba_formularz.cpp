/*
 * Turns the person editor's typed text into checked values and messages. The field parsers and
 * their inverses TekstDatyPola and TekstCzasuPola serve both BladKonwersji, for an edit that is
 * left, and SprawdzFormularzOsoby, which runs the checks on OK and returns the first failure with
 * its field. PytanieOImiennikow builds the namesake question, and PodpowiedzPrzesuniecia suggests
 * a foreign place's offset from its zone.
 */
#include "osoba_formularz.h"

#include "okna_wynik.h"
#include "osoby.h"
#include "pola_pokazowe.h"
#include "strefa_iana.h"

#include <QRegularExpression>

#include <algorithm>

namespace kartoteka {

namespace {

// The editor's own questions about what was typed.
TBlad Blad(const QString& komunikat, TPoleKartoteki pole) {
  return BledneDane(komunikat, pole);
}

bool Cyfry(const QString& t, int ile) {
  if (t.size() != ile)
    return false;
  // The text must be exactly ile ASCII digits; signs, spaces and other scripts' digits fail.
  return std::all_of(t.begin(), t.end(), [](QChar z) { return z >= '0' && z <= '9'; });
}

} // namespace

bool PustyTekst(const QString& tekst) {
  // This is true for an empty string too, and for "    -  -  ", so an edit showing only separators
  // counts as nothing typed.
  return std::all_of(tekst.begin(), tekst.end(),
                     [](QChar z) { return z.isSpace() || z == '-' || z == ':' || z == '_'; });
}

namespace {
// The figures of a date field, whether or not they make a day.
std::optional<obliczenia::TDataKalendarzowa> CyfryDaty(const QString& tekst) {
  // The shape is checked but not the calendar: "2023-02-30" gives {2023, 2, 30}, while "2023-2-3"
  // gives nothing.
  const QStringList c = tekst.trimmed().split('-');
  if (c.size() != 3 || !Cyfry(c[0], 4) || !Cyfry(c[1], 2) || !Cyfry(c[2], 2))
    return std::nullopt;
  return obliczenia::TDataKalendarzowa{c[0].toInt(), c[1].toInt(), c[2].toInt()};
}

// The field's date judged, a day the calendar reform skipped named as such.
TStatus SprawdzDatePola(const QString& tekst) {
  const auto d = CyfryDaty(tekst);
  // A reform-skipped day is passed to SprawdzDate as its figures, so the check can name it. Any
  // other text passes DataZPola's result, which is empty when CzyPoprawnaData refuses the figures.
  return SprawdzDate(d && obliczenia::CzyDzienPominietyWReformie(d->Rok, d->Miesiac, d->Dzien)
                         ? d
                         : DataZPola(tekst));
}
} // namespace

std::optional<obliczenia::TDataKalendarzowa> DataZPola(const QString& tekst) {
  const auto d = CyfryDaty(tekst);
  if (!d || !obliczenia::CzyPoprawnaData(d->Rok, d->Miesiac, d->Dzien))
    return std::nullopt;
  return d;
}

std::optional<obliczenia::TCzasZegarowy> CzasZPola(const QString& tekst) {
  const QStringList c = QString(tekst).remove(' ').split(':');
  // Only spaces are removed. The hour may have one or two digits and the minute must have two: " 7
  // : 05" gives 7:05, while "7:5" and "7:05:00" give nothing.
  if (c.size() != 2 || !(Cyfry(c[0], 1) || Cyfry(c[0], 2)) || !Cyfry(c[1], 2))
    return std::nullopt;
  const obliczenia::TCzasZegarowy z{c[0].toInt(), c[1].toInt(), 0, 0};
  if (!obliczenia::CzyPoprawnyCzas(z.Godzina, z.Minuta))
    return std::nullopt;
  return z;
}

QString TekstDatyPola(const obliczenia::TDataKalendarzowa& d) {
  // An impossible date gives an empty text; {1990, 3, 7} gives "1990-03-07".
  if (!obliczenia::CzyPoprawnaData(d.Rok, d.Miesiac, d.Dzien))
    return {};
  return QString("%1-%2-%3")
      .arg(d.Rok, 4, 10, QChar('0'))
      .arg(d.Miesiac, 2, 10, QChar('0'))
      .arg(d.Dzien, 2, 10, QChar('0'));
}

QString TekstCzasuPola(const std::optional<obliczenia::TCzasZegarowy>& c) {
  if (!c)
    return {};
  return QString("%1:%2").arg(c->Godzina, 2, 10, QChar('0')).arg(c->Minuta, 2, 10, QChar('0'));
}

std::optional<TBlad> BladKonwersji(TPoleKartoteki pole, const QString& tekst) {
  if (PustyTekst(tekst))
    return std::nullopt;
  const TStatus s =
      pole == TPoleKartoteki::Data ? SprawdzDatePola(tekst) : SprawdzGodzine(CzasZPola(tekst));
  return s ? std::nullopt : std::optional(BladOkna(s.Blad()));
}

TWynik<TOsobaZFormularza> SprawdzFormularzOsoby(const TMagazyn& mag, const TFormularzOsoby& f) {
  TOsoba o;
  o.IdOsoby = f.IdOsoby;
  o.Nazwisko = f.Nazwisko.trimmed();
  o.Imie = f.Imie.trimmed();
  o.IdMiejsca = f.IdMiejsca;
  // All three checks run when the list is built; the first failure in surname, first name, place
  // order is returned.
  for (const TStatus& s :
       {SprawdzNazwisko(o.Nazwisko), SprawdzImie(o.Imie), SprawdzMiejsceUrodzenia(o.IdMiejsca)})
    if (!s)
      return BladOkna(s.Blad());
  // An empty date gets its own message before the format check.
  if (PustyTekst(f.Data))
    return Blad("Podaj datę urodzenia.", TPoleKartoteki::Data);
  if (auto s = SprawdzDatePola(f.Data); !s)
    return BladOkna(s.Blad());
  const auto data = DataZPola(f.Data);
  if (auto s = SprawdzRokUrodzenia(data->Rok); !s)
    return BladOkna(s.Blad());
  o.Data = *data;
  if (PustyTekst(f.Czas))
    return Blad("Podaj godzinę urodzenia.", TPoleKartoteki::Czas);
  o.Czas = CzasZPola(f.Czas);
  if (auto s = SprawdzGodzine(o.Czas); !s)
    return BladOkna(s.Blad());
  // A foreign place takes the offset chosen from its list and ignores f.PrzesGMT; a Polish place
  // does the reverse.
  if (!f.Polska) {
    if (!f.ListaPrzesuniecAktywna)
      return Blad("Brak przesunięć GMT dla wybranej miejscowości.", TPoleKartoteki::IdMiejsca);
    if (!f.WybranePrzesuniecie)
      return Blad("Wybierz przesunięcie GMT.", TPoleKartoteki::PrzesGMT);
    o.PrzesGMT = f.WybranePrzesuniecie;
  } else {
    // A Polish place without a settled offset returns early with Przelicz set, before SprawdzOsobe
    // and the duplicate check run.
    if (!f.PrzesGMT)
      return TOsobaZFormularza{o, true};
    o.PrzesGMT = f.PrzesGMT;
  }
  // The store's checks of the whole person last: they guard what no edit can
  // produce here, and refuse the same person written twice.
  if (auto s = SprawdzOsobe(o); !s)
    return BladOkna(s.Blad());
  if (auto s = SprawdzCzyNieMaTejOsoby(mag, o); !s)
    return BladOkna(s.Blad());
  return TOsobaZFormularza{o, false};
}

TWynik<QString> PytanieOImiennikow(const TMagazyn& mag, const TOsoba& o) {
  if (o.IdOsoby != 0) {
    auto dotad = ZnajdzOsobe(mag, o.IdOsoby);
    // A failed lookup is passed on; a stored person who is not found falls through to the namesake
    // search.
    if (!Udane(dotad))
      return dotad.Blad();
    // Her own name kept: she was asked about when it was given.
    if (Wartosc(dotad) && Wartosc(dotad)->Nazwisko == o.Nazwisko.trimmed() &&
        Wartosc(dotad)->Imie == o.Imie.trimmed())
      return QString();
  }
  auto imiennicy = ImiennicyOsoby(mag, o);
  if (!Udane(imiennicy))
    return imiennicy.Blad();
  const std::vector<TWierszOsoby>& lista = Wartosc(imiennicy);
  if (lista.empty())
    return QString();
  QString tekst = lista.size() == 1
                      ? QString("W kartotece jest już osoba o tym nazwisku i imieniu:")
                      : QString("W kartotece są już osoby o tym nazwisku i imieniu:");
  for (const TWierszOsoby& w : lista) {
    // Each namesake gets a line of name, ", ur. " and date, then the time and the place only when
    // they are present.
    tekst += "\n" + NazImie(w.Osoba) + ", ur. " + TekstDatyPola(w.Osoba.Data);
    if (w.Osoba.Czas)
      tekst += " " + TekstCzasuPola(w.Osoba.Czas);
    if (!w.Miejsce.isEmpty())
      tekst += ", " + w.Miejsce;
  }
  return tekst + "\nCzy zapisać jeszcze jedną osobę o tym nazwisku i imieniu?";
}

TPodpowiedzPrzesuniecia PodpowiedzPrzesuniecia(const QString& strefa,
                                               const obliczenia::TDataKalendarzowa& data,
                                               const obliczenia::TCzasZegarowy& czas,
                                               const std::vector<int>& lista,
                                               const strefy::TDialogiStref& dialogi) {
  TPodpowiedzPrzesuniecia p;
  // Without a zone there is no offset and Opis is empty.
  if (strefa.isEmpty())
    return p;
  const TPrzesuniecieStrefy s = PrzesuniecieWgStrefy(strefa, data, czas);
  switch (s.Rodzaj) {
  case TPrzesuniecieStrefy::Jednoznaczne:
    // The zone's offset is preselected only when the list holds it; otherwise Opis names the
    // offset instead.
    if (std::find(lista.begin(), lista.end(), s.Minuty) != lista.end()) {
      p.Minuty = s.Minuty;
      p.Opis = QString("wg strefy %1").arg(strefa);
    } else {
      p.Opis = QString("Strefa %1 podaje %2, czego nie ma na liście.")
                   .arg(strefa, PrzesFormat(s.Minuty));
    }
    break;
  case TPrzesuniecieStrefy::Niejednoznaczne: {
    // Opis is set first so that it stays the result when no question is asked or the answer is
    // refused.
    p.Opis = QString("W strefie %1 ta godzina wystąpiła dwa razy (cofnięcie zegarów).").arg(strefa);
    const auto naLiscie = [&](int m) {
      return std::find(lista.begin(), lista.end(), m) != lista.end();
    };
    // The dialog is shown only when both offsets of the repeated hour are on the list.
    if (!naLiscie(s.Minuty) || !naLiscie(s.Drugie))
      break;
    const strefy::TPodwojnaGodzina pytanie{s.Minuty, s.Drugie, s.Minuty, s.KoniecLata};
    const strefy::TPodanePrzesuniecie odp = dialogi.WybierzPrzesuniecieGodziny(pytanie);
    // A cancelled dialog, or an answer that is neither offset, leaves no preselection.
    if (odp.Anulowane || (odp.Minuty != pytanie.Letnie && odp.Minuty != pytanie.Zimowe))
      break;
    p.Minuty = odp.Minuty;
    p.Opis = QString("wg strefy %1, %2")
                 .arg(strefa, QString::fromStdString(strefy::NazwaPrzesunieciaGodziny(
                                  pytanie, odp.Minuty == pytanie.Letnie)));
    break;
  }
  case TPrzesuniecieStrefy::Pominiete:
    p.Opis =
        QString("W strefie %1 tej godziny nie było (przesunięcie zegarów do przodu).").arg(strefa);
    break;
  case TPrzesuniecieStrefy::NieznanaStrefa:
    p.Opis = QString("Nieznana strefa czasowa %1.").arg(strefa);
    break;
  }
  return p;
}

} // namespace kartoteka

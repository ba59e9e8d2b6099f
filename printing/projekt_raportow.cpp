#include "projekt_raportow.h"

#include "blad_wydruku.h"
#include "przyczyna_bledu.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace wydruki {

namespace {

using kosmotyp::TRodzajBledu;

kosmotyp::TBlad BladProjektu(const QString& plik, const QString& opis) {
  return BladWydruku(TRodzajBledu::BladPliku,
                     QStringLiteral("Plik raportów „%1” jest uszkodzony: %2.").arg(plik, opis));
}

std::optional<TWyrownanie> Wyrownanie(const QString& s) {
  if (s.isEmpty() || s == QLatin1String("lewo"))
    return TWyrownanie::DoLewej;
  if (s == QLatin1String("srodek"))
    return TWyrownanie::DoSrodka;
  if (s == QLatin1String("prawo"))
    return TWyrownanie::DoPrawej;
  return std::nullopt;
}

std::optional<TRodzajElementu> Rodzaj(const QString& s) {
  static const std::pair<const char*, TRodzajElementu> rodzaje[] = {
      {"tekst", TRodzajElementu::Tekst},     {"etykieta", TRodzajElementu::Etykieta},
      {"grafika", TRodzajElementu::Grafika}, {"memo", TRodzajElementu::Memo},
      {"linia", TRodzajElementu::Linia},     {"nowa_strona", TRodzajElementu::NowaStrona},
  };
  for (const auto& [nazwa, rodzaj] : rodzaje)
    if (s == QLatin1String(nazwa))
      return rodzaj;
  return std::nullopt;
}

TCzcionkaElementu Czcionka(const QJsonObject& o, TCzcionkaElementu c) {
  c.Rodzina = o.value(QStringLiteral("czcionka")).toString(c.Rodzina);
  c.Rozmiar = o.value(QStringLiteral("rozmiar")).toDouble(c.Rozmiar);
  c.Pogrubiona = o.value(QStringLiteral("pogrubienie")).toBool(c.Pogrubiona);
  c.Kursywa = o.value(QStringLiteral("kursywa")).toBool(c.Kursywa);
  return c;
}

kosmotyp::TWynik<TElementRaportu> Element(const QJsonObject& o, const QString& opis) {
  const auto rodzaj = Rodzaj(o.value(QStringLiteral("rodzaj")).toString());
  if (!rodzaj)
    return BladWydruku(TRodzajBledu::BledneDane,
                       QStringLiteral("%1: nieznany rodzaj elementu „%2”")
                           .arg(opis, o.value(QStringLiteral("rodzaj")).toString()));
  const auto wyrownanie = Wyrownanie(o.value(QStringLiteral("wyrownanie")).toString());
  if (!wyrownanie)
    return BladWydruku(TRodzajBledu::BledneDane,
                       QStringLiteral("%1: nieznane wyrównanie „%2”")
                           .arg(opis, o.value(QStringLiteral("wyrownanie")).toString()));
  TElementRaportu e;
  e.Rodzaj = *rodzaj;
  e.Kolumna = o.value(QStringLiteral("kolumna")).toString();
  e.Tekst = o.value(QStringLiteral("tekst")).toString();
  e.Pudelko =
      QRectF(o.value(QStringLiteral("x")).toDouble(), o.value(QStringLiteral("y")).toDouble(),
             o.value(QStringLiteral("szer")).toDouble(), o.value(QStringLiteral("wys")).toDouble());
  e.ZaPoprzednim = o.value(QStringLiteral("za_poprzednim")).toBool();
  e.NaKolejnychStronach = o.value(QStringLiteral("na_kolejnych_stronach")).toBool();
  e.Czcionka = Czcionka(o, e.Czcionka);
  e.Wyrownanie = *wyrownanie;
  e.NaglowkiPogrubione = o.value(QStringLiteral("naglowki_pogrubione")).toBool();
  e.GruboscLinii = o.value(QStringLiteral("grubosc")).toDouble(e.GruboscLinii);
  const bool wiazany = e.Rodzaj == TRodzajElementu::Tekst || e.Rodzaj == TRodzajElementu::Grafika ||
                       e.Rodzaj == TRodzajElementu::Memo;
  if (wiazany && e.Kolumna.isEmpty())
    return BladWydruku(TRodzajBledu::BledneDane, opis + QStringLiteral(": element bez kolumny"));
  const bool zPudelkiem =
      e.Rodzaj != TRodzajElementu::NowaStrona && e.Rodzaj != TRodzajElementu::Linia;
  if (zPudelkiem && (e.Pudelko.width() <= 0 || e.Pudelko.height() < 0))
    return BladWydruku(TRodzajBledu::BledneDane, opis + QStringLiteral(": pudełko bez szerokości"));
  return e;
}

kosmotyp::TWynik<TRaport> Raport(const QJsonObject& o, int numer) {
  TRaport r;
  r.Nazwa = o.value(QStringLiteral("nazwa")).toString();
  r.Polaczenie = o.value(QStringLiteral("polaczenie")).toString();
  const QString opis = r.Nazwa.isEmpty() ? QStringLiteral("raport nr %1").arg(numer)
                                         : QStringLiteral("raport „%1”").arg(r.Nazwa);
  if (r.Nazwa.isEmpty() || r.Polaczenie.isEmpty())
    return BladWydruku(TRodzajBledu::BledneDane,
                       opis + QStringLiteral(" bez nazwy lub połączenia"));
  const QJsonObject s = o.value(QStringLiteral("strona")).toObject();
  TStronaRaportu& st = r.Strona;
  st.Szerokosc = s.value(QStringLiteral("szerokosc")).toDouble(st.Szerokosc);
  st.Wysokosc = s.value(QStringLiteral("wysokosc")).toDouble(st.Wysokosc);
  st.MarginesLewy = s.value(QStringLiteral("margines_lewy")).toDouble(st.MarginesLewy);
  st.MarginesPrawy = s.value(QStringLiteral("margines_prawy")).toDouble(st.MarginesPrawy);
  st.MarginesGorny = s.value(QStringLiteral("margines_gorny")).toDouble(st.MarginesGorny);
  st.MarginesDolny = s.value(QStringLiteral("margines_dolny")).toDouble(st.MarginesDolny);
  st.GoraKolejnych = s.value(QStringLiteral("gora_kolejnych")).toDouble(st.MarginesGorny);
  if (st.Szerokosc < 50 || st.Wysokosc < 50 || st.MarginesGorny + st.MarginesDolny >= st.Wysokosc ||
      st.MarginesLewy + st.MarginesPrawy >= st.Szerokosc)
    return BladWydruku(TRodzajBledu::BledneDane,
                       opis + QStringLiteral(": niemożliwy wymiar strony"));
  if (o.contains(QStringLiteral("stopka"))) {
    const QJsonObject f = o.value(QStringLiteral("stopka")).toObject();
    r.Stopka.Tekst = f.value(QStringLiteral("tekst")).toString(r.Stopka.Tekst);
    r.Stopka.Czcionka = Czcionka(f, r.Stopka.Czcionka);
    r.Stopka.Wysokosc = f.value(QStringLiteral("wys")).toDouble(r.Stopka.Wysokosc);
    const auto w =
        Wyrownanie(f.value(QStringLiteral("wyrownanie")).toString(QStringLiteral("prawo")));
    if (!w)
      return BladWydruku(TRodzajBledu::BledneDane,
                         opis + QStringLiteral(": nieznane wyrównanie stopki"));
    r.Stopka.Wyrownanie = *w;
  }
  const QJsonArray elementy = o.value(QStringLiteral("elementy")).toArray();
  for (qsizetype i = 0; i < elementy.size(); ++i) {
    auto e =
        Element(elementy.at(i).toObject(), opis + QStringLiteral(", element nr %1").arg(i + 1));
    if (!e)
      return e.Blad();
    r.Elementy.push_back(std::move(e).Wartosc());
  }
  return r;
}

} // namespace

kosmotyp::TWynik<TProjektRaportow> CzytajProjekt(const QByteArray& json, const QString& plik) {
  QJsonParseError blad;
  const QJsonDocument dokument = QJsonDocument::fromJson(json, &blad);
  if (blad.error != QJsonParseError::NoError)
    return BladProjektu(
        plik,
        QStringLiteral("błąd składni w znaku %1 (%2)").arg(blad.offset).arg(blad.errorString()));
  const QJsonObject korzen = dokument.object();
  if (korzen.value(QStringLiteral("format")).toString() != QLatin1String("kosmotyp-raporty"))
    return BladProjektu(plik, QStringLiteral("to nie jest plik raportów programu"));
  if (korzen.value(QStringLiteral("wersja")).toInt() != 1)
    return BladProjektu(plik, QStringLiteral("nieznana wersja formatu"));
  TProjektRaportow projekt;
  projekt.Plik = plik;
  const QJsonArray raporty = korzen.value(QStringLiteral("raporty")).toArray();
  for (qsizetype i = 0; i < raporty.size(); ++i) {
    auto r = Raport(raporty.at(i).toObject(), int(i + 1));
    if (!r)
      return BladProjektu(plik, QString::fromStdString(r.Blad().Komunikat));
    projekt.Raporty.push_back(std::move(r).Wartosc());
  }
  return projekt;
}

kosmotyp::TWynik<TProjektRaportow> WczytajProjekt(const QString& plik) {
  const QString sciezka = QFileInfo(plik).absoluteFilePath();
  QFile f(sciezka);
  if (!f.exists())
    return BladWydruku(TRodzajBledu::BladPliku,
                       QStringLiteral("Nie ma pliku raportów „%1”.").arg(sciezka));
  if (!f.open(QIODevice::ReadOnly))
    return BladWydruku(TRodzajBledu::BladPliku,
                       QStringLiteral("Nie można odczytać pliku raportów „%1”: %2.")
                           .arg(sciezka, QString::fromStdString(kosmotyp::PrzyczynaBledu(
                                             f.errorString().toStdString()))));
  return CzytajProjekt(f.readAll(), sciezka);
}

const TRaport* ZnajdzRaport(const TProjektRaportow& projekt, const QString& nazwa) {
  for (const TRaport& r : projekt.Raporty)
    if (r.Nazwa == nazwa)
      return &r;
  return nullptr;
}

} // namespace wydruki

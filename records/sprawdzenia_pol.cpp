#include "sprawdzenia_pol.h"

#include "rekordy_kartoteki.h"

namespace kartoteka {

namespace {

TStatus Nazwa(const QString& nazwa, int najwiecej, const QString& zaDluga, TPoleKartoteki pole,
              const QString& pusta) {
  const QString n = nazwa.trimmed();
  if (n.isEmpty())
    return BledneDane(pusta, pole);
  if (n.size() > najwiecej)
    return BledneDane(zaDluga.arg(najwiecej), pole);
  return {};
}

} // namespace

TStatus SprawdzNazwisko(const QString& nazwisko) {
  return Nazwa(nazwisko, DlugoscNazwiska, "Nazwisko może mieć najwyżej %1 znaków.",
               TPoleKartoteki::Nazwisko, "Podaj nazwisko.");
}

TStatus SprawdzImie(const QString& imie) {
  if (imie.trimmed().size() > DlugoscImienia)
    return BledneDane(QString("Imię może mieć najwyżej %1 znaków.").arg(DlugoscImienia),
                      TPoleKartoteki::Imie);
  return {};
}

TStatus SprawdzNazweMiejsca(const QString& nazwa) {
  return Nazwa(nazwa, DlugoscNazwyMiejsca, "Nazwa miejscowości może mieć najwyżej %1 znaków.",
               TPoleKartoteki::Nazwa, "Podaj nazwę.");
}

TStatus SprawdzNazwePanstwa(const QString& nazwa) {
  return Nazwa(nazwa, DlugoscNazwyPanstwa, "Nazwa państwa może mieć najwyżej %1 znaków.",
               TPoleKartoteki::Nazwa, "Podaj nazwę.");
}

TStatus SprawdzMiejsceUrodzenia(std::int32_t idMiejsca) {
  if (idMiejsca == 0)
    return BrakMiejscaUrodzenia();
  return {};
}

TBlad BrakMiejscaUrodzenia() {
  return BledneDane("Wybierz miejsce urodzenia.", TPoleKartoteki::IdMiejsca);
}

TStatus SprawdzDate(const std::optional<obliczenia::TDataKalendarzowa>& data) {
  if (data && obliczenia::CzyDzienPominietyWReformie(data->Rok, data->Miesiac, data->Dzien))
    return BledneDane("Dni 5–14 października 1582 nie istnieją: reforma kalendarza przeszła "
                      "od 4 do 15 października.",
                      TPoleKartoteki::Data);
  if (!data || !obliczenia::CzyPoprawnaData(data->Rok, data->Miesiac, data->Dzien))
    return BledneDane("Podaj prawidłową datę.", TPoleKartoteki::Data);
  return {};
}

TStatus SprawdzRokUrodzenia(int rok) {
  if (rok < NajmniejszyRokUrodzenia || rok > NajwiekszyRokUrodzenia)
    return BledneDane(QString("Rok urodzenia musi być z zakresu %1..%2.")
                          .arg(NajmniejszyRokUrodzenia)
                          .arg(NajwiekszyRokUrodzenia),
                      TPoleKartoteki::Data);
  return {};
}

TStatus SprawdzGodzine(const std::optional<obliczenia::TCzasZegarowy>& czas) {
  if (!czas || !obliczenia::CzyPoprawnyCzas(czas->Godzina, czas->Minuta) || czas->Sekunda != 0 ||
      czas->Milisekunda != 0)
    return BledneDane("Podaj prawidłową godzinę.", TPoleKartoteki::Czas);
  return {};
}

TStatus SprawdzPrzesuniecie(double minuty, TPoleKartoteki pole) {
  if (minuty < NajmniejszePrzesuniecie || minuty > NajwiekszePrzesuniecie)
    return BledneDane("Przesunięcie czasowe musi być w zakresie -12..13.", pole);
  return {};
}

} // namespace kartoteka

#include "import_danych.h"

#include "import_kartoteki.h"

namespace wiersz_polecen {

int ImportujDoKatalogu(TKontekst& k, const std::string& plik, const QString& katalog,
                       bool tylkoSprawdz) {
  if (plik.empty())
    return ZglosBlad(k, "opcja --import wymaga nazwy pliku", KodBladDanych);
  const auto rekordy = kartoteka::CzytajPlikImportu(QString::fromStdString(plik));
  if (!rekordy)
    return ZglosBlad(k, rekordy.Blad().Komunikat, KodBladDanych);
  const auto magazyn = kartoteka::OtworzMagazyn(katalog);
  if (!magazyn)
    return ZglosBlad(k, magazyn.Blad().Komunikat, KodBladObliczen);
  const auto podglad = kartoteka::PodgladImportu(**magazyn, *rekordy);
  if (!podglad)
    return ZglosBlad(k, podglad.Blad().Komunikat, KodBladObliczen);
  k.Wy << kartoteka::TekstPodgladu(*podglad).toStdString();
  if (!podglad->MoznaZapisac())
    return ZglosBlad(k,
                     "rekordów z błędami: " + std::to_string(podglad->Bledy) +
                         "; nic nie zapisano w kartotece.",
                     KodBladDanych);
  if (tylkoSprawdz) {
    k.Wy << "Tylko sprawdzenie: nic nie zapisano.\n";
    return KodSukces;
  }
  const auto wynik = kartoteka::ZapiszImport(**magazyn, *rekordy);
  if (!wynik)
    return ZglosBlad(k, wynik.Blad());
  k.Wy << kartoteka::TekstPodsumowania(*wynik).toStdString() << '\n';
  return KodSukces;
}

} // namespace wiersz_polecen

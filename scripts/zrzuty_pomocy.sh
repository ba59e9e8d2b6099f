#!/usr/bin/env bash
# Retakes the pictures of the help book "pomoc" from the running program on a
# virtual screen (Xvfb, 1280x800) and puts them under help/pomoc/obrazy under
# the names the pages use. Run after a change to a window the book shows.
set -euo pipefail
cd "$(dirname "$0")/.."
katalog=${1:-build}
cmake --build "$katalog" --target zrzuty_programu -j"$(nproc)"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# 600 px: what the help window shows beside its contents without scrolling.
tests/shell/pod_ekranem.sh "$katalog/tests/shell/zrzuty_programu" "$tmp" 600

# picture taken -> picture of the help book
while read -r zrodlo cel; do
  cp "$tmp/$zrodlo.png" "help/pomoc/obrazy/$cel.png"
done <<'MAPA'
ekran_z_menu menu
ekran okno_glowne
osoby_urodz osoby_urodz
osoby_porown osoby_porown
osoba_zmiana osoba
wykres_urodz wykres_urodz
czytanie czytanie
legenda legenda
wykres_porown wykres_porown
wykres_tranzytowy wykres_tranzytowy
kalendarz_tranzytow kalendarz_tranzytow
solariusz solariusz
solariusz_wokol solariusz_wokol
progresje progresje
ustawienia_obliczen ustawienia_obliczen
miejsca miejscowosci
miejsce_zagr_zmiana miejscowosc_zagr
ustaw_druk ustaw_druk
wybor_strefy_lista wybor_obszaru
przes_gmt przesuniecie_gmt
MAPA
echo "Obrazy pomocy zapisane w help/pomoc/obrazy."

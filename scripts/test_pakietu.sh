#!/usr/bin/env bash
# Tries a built Debian package the way it is installed, without installing
# it: unpacks it into a scratch root, runs the installed programs there with
# a fresh home folder, then removes the root.
# Usage: scripts/test_pakietu.sh PAKIET.deb
set -euo pipefail
pakiet=$(realpath "${1:?package file}")

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$pakiet" "$root"
echo "Pakiet: $(dpkg-deb --show --showformat='${Package} ${Version}, ${Installed-Size} KiB po instalacji' "$pakiet"), plik $(du -k "$pakiet" | cut -f1) KiB"

# A new user: empty home, no data folder named anywhere, started elsewhere.
export HOME=$root/dom
export XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config
export XDG_RUNTIME_DIR=$root/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$root/praca"
chmod 700 "$XDG_RUNTIME_DIR"
unset KOSMOTYP_DANE
cd "$root/praca"

blad() { echo "BŁĄD: $*" >&2; exit 1; }

for plik in usr/bin/kosmotyp-oblicz usr/share/doc/kosmotyp/copyright \
  usr/share/doc/kosmotyp/changelog.gz usr/share/man/man1/kosmotyp-oblicz.1.gz \
  usr/share/kosmotyp/wydruki.rav usr/share/kosmotyp/wydrukip.rav; do
  [[ -e "$root/$plik" ]] || blad "w pakiecie brak $plik"
done

wykres=$("$root/usr/bin/kosmotyp-oblicz" urodz --data 1980-05-17 --czas 14:25 --przes 120 \
  --dlug -1257 --szer 3014)
grep -q '"Wierzcholek":\[' <<<"$wykres" || blad "kosmotyp-oblicz urodz nie wypisał wykresu: $wykres"

# The report projects found beside the installed program, not in the build tree.
"$root/usr/bin/kosmotyp-oblicz" urodz --data 1980-05-17 --czas 14:25 --przes 120 \
  --dlug -1257 --szer 3014 --pdf "$root/wykres.pdf" >/dev/null
[[ -s "$root/wykres.pdf" ]] || blad "kosmotyp-oblicz --pdf nie zapisał wykresu"

# The data folder of a user started outside any "dane": created and seeded.
"$root/usr/bin/kosmotyp-oblicz" dane >/dev/null
[[ -f "$XDG_DATA_HOME/kosmotyp/dane/kosmotyp.sqlite" ]] || blad "nie założono folderu danych użytkownika"
[[ ! -e "$root/praca/dane" ]] || blad "folder danych powstał w bieżącym katalogu"

# The desktop program's offscreen self-check; a program without the option
# would open its windows and wait, so it is asked only when it knows it.
if [[ -x "$root/usr/bin/kosmotyp" ]]; then
  if grep -qa -- '--sprawdz' "$root/usr/bin/kosmotyp"; then
    QT_QPA_PLATFORM=offscreen timeout 120 "$root/usr/bin/kosmotyp" --sprawdz ||
      blad "kosmotyp --sprawdz zawiódł"
  else
    echo "UWAGA: kosmotyp nie ma jeszcze opcji --sprawdz; pominięto jego sprawdzenie." >&2
  fi
fi
echo "Zainstalowane programy działają."

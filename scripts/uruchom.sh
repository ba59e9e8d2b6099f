#!/usr/bin/env bash
# Builds the program and starts the desktop program Kosmotyp.
# Arguments go to the program (for example: --dane KATALOG).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/przygotuj.sh build
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  cat >&2 <<'KONIEC'
Kosmotyp to program okienkowy, a nie znaleziono ekranu (zmienne DISPLAY i WAYLAND_DISPLAY są puste).
Uruchom ten skrypt w sesji graficznej albo pod wirtualnym ekranem, na przykład:
  xvfb-run -a -s '-screen 0 1280x800x24' scripts/uruchom.sh
Wykresy bez ekranu oblicza program wiersza poleceń, na przykład:
  build/cli/kosmotyp-oblicz urodz --data 1980-05-17 --czas 14:25 --przes 120 --dlug -1197 --szer 3004
  build/cli/kosmotyp-oblicz --help
KONIEC
  exit 1
fi
exec build/shell/kosmotyp "$@"

#!/usr/bin/env bash
# Builds the Debian package kosmotyp_VERSION_ARCH.deb in the build folder and
# checks it with lintian (any error fails). Prints the package's path last.
# Usage: scripts/pakiet.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
katalog=${1:-build}

scripts/przygotuj.sh "$katalog" >&2
rm -f "$katalog"/kosmotyp_*.deb
(cd "$katalog" && cpack -G DEB) >&2
pakiety=("$katalog"/kosmotyp_*.deb)
pakiet=${pakiety[0]}
[[ -f "$pakiet" ]] || { echo "cpack nie zbudował pakietu" >&2; exit 1; }

# --fail-on error: warnings and notes are shown, only errors fail.
lintian --fail-on error --tag-display-limit 0 "$pakiet" >&2
echo "$(realpath "$pakiet")"

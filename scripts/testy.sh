#!/usr/bin/env bash
# Builds and runs every test: a normal build, its Debian package, then the
# same tests under AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

scripts/przygotuj.sh build
# Each generated file is made by one target (two would race in a clean -j build).
/usr/bin/python3 scripts/jeden_wlasciciel.py build
ctest --test-dir build --output-on-failure -j"$(nproc)"

# The Debian package: built from the same build, checked with lintian, tried unpacked.
scripts/test_pakietu.sh "$(scripts/pakiet.sh build)"

# A machine that keeps nothing between runs (CI sets KOSMOTYP_JEDNORAZOWO=1)
# needs the normal build no more: the two build folders never fill the disk at once.
if [[ "${KOSMOTYP_JEDNORAZOWO:-0}" == 1 ]]; then
  rm -rf build
fi

scripts/przygotuj.sh build-asan -DKOSMOTYP_SANITYZERY=ON -DKOSMOTYP_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
/usr/bin/python3 scripts/jeden_wlasciciel.py build-asan
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -LE bez_sanityzera

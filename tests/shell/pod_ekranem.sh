#!/usr/bin/env bash
# Runs a test program on a real X server: the display given, else a virtual one.
set -euo pipefail
export QT_QPA_PLATFORM=xcb
if [[ -n "${DISPLAY:-}" ]]; then
  exec "$@"
fi
exec xvfb-run -a -s '-screen 0 1280x800x24' "$@"

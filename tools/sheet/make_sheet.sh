#!/usr/bin/env bash
# Builds the sprite sheet tool and draws the sheet on a private Xvfb display.
#   tools/sheet/make_sheet.sh [OUT.png]   (default: build/sheet.png)
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=${BUILD:-build}
OUT=${1:-$BUILD/sheet.png}
cmake -S . -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target cv_sheet >/dev/null
# A screen as big as the sheet, so nothing is drawn off the display.
timeout 60 xvfb-run -a -s "-screen 0 1024x4096x24" "$BUILD/tools/sheet/cv_sheet" "$OUT"
echo "$OUT"

#!/usr/bin/env bash
# Builds the text specimen tool and draws the specimen on a private Xvfb display.
#   tools/specimen/make_specimen.sh [OUT.png]   (default: build/specimen.png)
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=${BUILD:-build}
OUT=${1:-$BUILD/specimen.png}
cmake -S . -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target cv_specimen >/dev/null
# A screen as big as the drawing area, so nothing is drawn off the display.
timeout 60 xvfb-run -a -s "-screen 0 1280x2000x24" "$BUILD/tools/specimen/cv_specimen" "$OUT"
echo "$OUT"

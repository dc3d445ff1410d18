#!/usr/bin/env bash
# Builds a picture tool and runs it on a private Xvfb display as big as its
# drawing area, so nothing is drawn off the display.
#   tools/picture.sh TARGET WIDTHxHEIGHT [OUT.png]   (default: build/NAME.png)
#   tools/picture.sh cv_sheet 1024x4096              # the sprite sheet
#   tools/picture.sh cv_specimen 1280x2000           # the text specimen
# The tool cv_NAME lives in tools/NAME/; BUILD=dir picks another build folder.
set -euo pipefail
if [[ $# -lt 2 || $# -gt 3 || ! $2 =~ ^[0-9]+x[0-9]+$ ]]; then
  echo "usage: tools/picture.sh TARGET WIDTHxHEIGHT [OUT.png]" >&2
  exit 2
fi
cd "$(dirname "$0")/.."
TARGET=$1
NAME=${TARGET#cv_}
BUILD=${BUILD:-build}
OUT=${3:-$BUILD/$NAME.png}
cmake -S . -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target "$TARGET" >/dev/null
timeout 60 xvfb-run -a -s "-screen 0 ${2}x24" "$BUILD/tools/$NAME/$TARGET" "$OUT"
echo "$OUT"

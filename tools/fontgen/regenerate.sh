#!/usr/bin/env bash
# Rebuilds the glyph tables of the built-in font (src/cjk/glyphs_16.cpp and
# glyphs_32.cpp) from the Debian font packages. Needs libfreetype-dev,
# fonts-unifont and fonts-noto-cjk; the game's own build needs none of them.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${FONTGEN_BUILD:-$root/build-fontgen}"

cmake -S "$root/tools/fontgen" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null

# GNU Unifont is drawn for 16 x 16 pixels, so its bitmaps are taken as they are.
"$build/fontgen" --cell 16 --font /usr/share/fonts/opentype/unifont/unifont.otf \
    --chars "$root/tools/fontgen/charset.txt" --out "$root/src/cjk/glyphs_16.cpp"
# At 32 pixels an outline font has room for its strokes.
"$build/fontgen" --cell 32 --font /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc \
    --face "Noto Sans CJK SC" --threshold 128 \
    --chars "$root/tools/fontgen/charset.txt" --out "$root/src/cjk/glyphs_32.cpp"

#!/usr/bin/env bash
# The handheld port behind `make package`, in the two forms the launcher's
# ecosystem knows:
#   OUT/cindervault/      as a port is submitted: port.json, README.md,
#                         screenshot.png, cover.png, gameinfo.xml and
#                         Cindervault.sh beside the game folder cindervault/
#   OUT/cindervault.zip   as the launcher installs it: Cindervault.sh and
#                         cindervault/ at the top, the port's files inside it
#                         (the README as cindervault.md)
#   tools/package.sh HANDHELD_PROGRAM DESKTOP_PROGRAM OUT
# HANDHELD_PROGRAM is the aarch64 build on SDL2; DESKTOP_PROGRAM, run in
# capture mode on a private Xvfb display, takes the 640 x 480 pictures.
set -euo pipefail
handheld="$(realpath "$1")"
desktop="$(realpath "$2")"
out="$3"
root="$(cd "$(dirname "$0")/.." && pwd)"
strip="$root/tools/handheld/aarch64-linux-gnu-strip"
# raylib under its soname, as the program asks for it
raylib="$(realpath "$root/.deps/aarch64-sdl/lib/libraylib.so")"
soname="$(readelf -d "$raylib" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')"

port="$out/cindervault"
game="$port/cindervault"
rm -rf "$port" "$out/cindervault.zip"
mkdir -p "$game/libs.aarch64" "$game/licenses"

cp "$root/tools/port/port.json" "$root/tools/port/README.md" "$root/tools/port/gameinfo.xml" "$port/"
install -m 755 "$root/tools/port/Cindervault.sh" "$port/Cindervault.sh"

# the program and its raylib, without their debugging symbols
"$strip" -o "$game/cindervault" "$handheld"
"$strip" -o "$game/libs.aarch64/$soname" "$raylib"
cp "$root/LICENSE" "$game/licenses/LICENSE"
cp "$root/.deps/src/raylib/LICENSE" "$game/licenses/LICENSE-raylib.txt"
cp "$root/licenses/unifont.txt" "$game/licenses/LICENSE-unifont.txt"
cp "$root/licenses/noto-cjk.txt" "$game/licenses/LICENSE-noto-cjk.txt"

# the handheld's 640 x 480 screen: a fight for the screenshot, the boss for
# the cover; optipng makes them RGB (the screen has no transparency) and
# compresses them as far as it can
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
picture() {
    TOVREN_SAVE_DIR="$scratch/save-$1" CV_SCENE="$1" CV_CAPTURE="$scratch/$1.png" \
        timeout 60 xvfb-run -a -s "-screen 0 640x480x24" "$desktop" >"$scratch/$1.log" 2>&1 \
        || { cat "$scratch/$1.log" >&2; exit 1; }
    optipng -quiet -o2 -strip all -out "$port/$2" "$scratch/$1.png"
}
picture fight screenshot.png
picture boss cover.png

# the launcher's form: what a submission's build makes of the folder above
install="$scratch/zip"
mkdir -p "$install"
cp -a "$port/Cindervault.sh" "$game" "$install/"
cp "$port/port.json" "$port/gameinfo.xml" "$port/screenshot.png" "$port/cover.png" "$install/cindervault/"
cp "$port/README.md" "$install/cindervault/cindervault.md"

# entries in a fixed order, with their modes and no build times
python3 - "$install" "$(realpath "$out")/cindervault.zip" <<'PY'
import os
import sys
import zipfile

top, target = sys.argv[1:]
with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    for folder, dirs, files in os.walk(top):
        dirs.sort()
        for name in sorted(files):
            path = os.path.join(folder, name)
            info = zipfile.ZipInfo(os.path.relpath(path, top), date_time=(2020, 1, 1, 0, 0, 0))
            info.external_attr = (os.stat(path).st_mode & 0o777 | 0o100000) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as f:
                z.writestr(info, f.read(), compresslevel=9)
PY
echo "package: $port/ and $out/cindervault.zip"

#!/usr/bin/env bash
# The handheld port behind `make package`: lays out OUT/cindervault/ as port
# launchers expect it and zips it into OUT/cindervault.zip.
#   tools/package.sh HANDHELD_PROGRAM DESKTOP_PROGRAM OUT
# HANDHELD_PROGRAM is the aarch64 DRM build; DESKTOP_PROGRAM, run in capture
# mode on a private Xvfb display, takes the 640 x 480 screenshot.
set -euo pipefail
handheld="$(realpath "$1")"
desktop="$(realpath "$2")"
out="$3"
root="$(cd "$(dirname "$0")/.." && pwd)"
strip="$root/tools/handheld/aarch64-linux-gnu-strip"
# raylib under its soname, as the program asks for it
raylib="$(realpath "$root/.deps/aarch64-drm/lib/libraylib.so")"
soname="$(readelf -d "$raylib" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')"

port="$out/cindervault"
game="$port/cindervault"
rm -rf "$port" "$out/cindervault.zip"
mkdir -p "$game"

cp "$root/tools/port/port.json" "$root/tools/port/README.md" "$port/"
install -m 755 "$root/tools/port/Cindervault.sh" "$port/Cindervault.sh"

# the program and its raylib, without their debugging symbols
"$strip" -o "$game/cindervault" "$handheld"
"$strip" -o "$game/$soname" "$raylib"
cp "$root/LICENSE" "$game/LICENSE"
cp "$root/.deps/src/raylib/LICENSE" "$game/LICENSE-raylib.txt"
cp "$root/licenses/unifont.txt" "$game/LICENSE-unifont.txt"
cp "$root/licenses/noto-cjk.txt" "$game/LICENSE-noto-cjk.txt"

# the lobby, as the handheld's 640 x 480 screen shows it
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
TOVREN_SAVE_DIR="$scratch/save" CV_SCENE=lobby CV_CAPTURE="$scratch/screenshot.png" \
    timeout 60 xvfb-run -a -s "-screen 0 640x480x24" "$desktop" >"$scratch/capture.log" 2>&1 \
    || { cat "$scratch/capture.log" >&2; exit 1; }
cp "$scratch/screenshot.png" "$port/screenshot.png"

# entries in a fixed order, with their modes and no build times
(cd "$out" && python3 - <<'EOF'
import os
import zipfile

with zipfile.ZipFile("cindervault.zip", "w", zipfile.ZIP_DEFLATED) as z:
    for folder, _, files in sorted(os.walk("cindervault")):
        for name in sorted(files):
            path = os.path.join(folder, name)
            info = zipfile.ZipInfo(path, date_time=(2020, 1, 1, 0, 0, 0))
            info.external_attr = (os.stat(path).st_mode & 0o777 | 0o100000) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as f:
                z.writestr(info, f.read())
EOF
)
echo "package: $out/cindervault.zip"

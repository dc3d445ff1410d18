#!/usr/bin/env bash
# Installs what Cindervault needs to build, test and fuzz on Debian 12:
# Debian's packages (as root; otherwise it names the apt-get command), and
# raylib 6.0 with GLFW 3.4, which bookworm does not carry. Those two are built
# from Debian's own source packages (glfw3 from trixie, raylib from sid) into
# .deps/prefix. When everything is already there it does nothing, quietly.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
deps="$root/.deps"
prefix="$deps/prefix"

packages=(
    build-essential cmake pkg-config
    libx11-dev libxcursor-dev libxi-dev libxinerama-dev libxrandr-dev libgl-dev
    libgtest-dev libbenchmark-dev nlohmann-json3-dev
    xvfb xauth xdotool libgl1-mesa-dri python3
    clang libclang-rt-14-dev
    dpkg-dev
)
glfw_version=3.4     # Debian 13 "trixie"
raylib_version=6.0   # Debian unstable "sid"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg

say() { echo "deps: $*" >&2; }
die() { say "$*"; exit 1; }

# Packages not installed, one a line.
missing_packages() {
    local installed
    installed="$(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${packages[@]}" 2>/dev/null \
        | awk '$2 == "ii" { print $1 }' || true)"
    local p
    for p in "${packages[@]}"; do
        grep -qx "$p" <<<"$installed" || echo "$p"
    done
    # trixie and sid are signed with keys that only newer bookworm keyrings carry
    [[ -e /usr/share/keyrings/debian-archive-trixie-automatic.gpg ]] || echo debian-archive-keyring
}

# A raylib 6.x the system already has, through pkg-config or a CMake package.
system_raylib() {
    if pkg-config --exists 'raylib >= 6' 2>/dev/null && ! pkg-config --exists 'raylib >= 7' 2>/dev/null; then
        return 0
    fi
    local dir
    for dir in /usr/lib/cmake/raylib /usr/lib/*/cmake/raylib /usr/lib64/cmake/raylib \
               /usr/local/lib/cmake/raylib /usr/local/lib/*/cmake/raylib /usr/local/lib64/cmake/raylib; do
        grep -qs 'PACKAGE_VERSION "6\.' "$dir/raylib-config-version.cmake" && return 0
    done
    return 1
}

have_raylib() { [[ -e "$prefix/lib/libraylib.so.600" ]] || system_raylib; }

# The machine's own Debian mirror: the first deb URI that serves its release.
debian_mirror() {
    local codename
    codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
    local releases=" $codename stable testing unstable sid "
    {
        local f
        for f in /etc/apt/sources.list.d/*.sources; do
            [[ -f "$f" ]] || continue
            awk -v releases="$releases" '
                BEGIN { RS = ""; FS = "\n" }
                {
                    types = ""; uris = ""; suites = ""; enabled = "yes"
                    for (i = 1; i <= NF; i++) {
                        if ($i ~ /^[ \t]*#/ || index($i, ":") == 0) continue
                        key = tolower(substr($i, 1, index($i, ":") - 1))
                        value = " " substr($i, index($i, ":") + 1) " "
                        gsub(/[ \t]+/, " ", value)
                        if (key == "types") types = value
                        else if (key == "uris") uris = value
                        else if (key == "suites") suites = value
                        else if (key == "enabled") enabled = tolower(value)
                    }
                    if (enabled ~ / no / || types !~ / deb /) next
                    n = split(suites, s, " ")
                    for (j = 1; j <= n; j++)
                        if (index(releases, " " s[j] " ")) { split(uris, u, " "); print u[1]; next }
                }' "$f"
        done
        for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [[ -f "$f" ]] || continue
            awk -v releases="$releases" '
                $1 == "deb" {
                    sub(/\[[^]]*\]/, "")
                    if (index(releases, " " $3 " ")) print $2
                }' "$f"
        done
    } | awk '/^(https?|file):/ { sub(/\/+$/, ""); print; exit }'
}

missing="$(missing_packages)"
if [[ -z "$missing" ]] && have_raylib; then
    exit 0
fi

# --- Debian's packages -------------------------------------------------------
if [[ -n "$missing" ]]; then
    list="$(tr '\n' ' ' <<<"$missing")"
    list="${list% }"
    if [[ "$(id -u)" != 0 ]]; then
        say "missing Debian packages: $list"
        say "install them as root, then run make again:"
        say "  apt-get update && apt-get install -y $list"
        exit 1
    fi
    say "installing $list"
    export DEBIAN_FRONTEND=noninteractive
    # waits for another apt run (an unattended upgrade, a second make) to end
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    # shellcheck disable=SC2086
    apt-get -o DPkg::Lock::Timeout=600 install -y -q $list
    missing="$(missing_packages)"
    [[ -z "$missing" ]] || die "still missing after apt-get install: $(tr '\n' ' ' <<<"$missing")"
fi
have_raylib && exit 0

# One build at a time (make -j test bench runs this twice); a second one
# waits here and then finds raylib ready.
mkdir -p "$deps"
exec 9>"$deps/lock"
flock 9
have_raylib && exit 0

# --- raylib 6.0 and GLFW 3.4 from Debian's source packages -------------------
mirror="$(debian_mirror || true)"
[[ -n "$mirror" ]] || die "no Debian mirror found in /etc/apt/sources.list{,.d}; cannot fetch glfw3 and raylib sources"

say "building GLFW $glfw_version and raylib $raylib_version into .deps/prefix (log: .deps/build.log)"
log="$deps/build.log"
: >"$log"
trap 'say "failed; the end of .deps/build.log:"; tail -n 30 "$log" >&2' ERR

# A private apt setup of its own: sources, lists and cache under .deps/apt, so
# the machine's apt state and configuration stay as they are.
apt_dir="$deps/apt"
rm -rf "$apt_dir"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
cat >"$apt_dir/sources.sources" <<EOF
Types: deb-src
URIs: $mirror
Suites: trixie sid
Components: main
Signed-By: $keyring
EOF
apt_private=(
    -q -o Dir::Etc::SourceList="$apt_dir/sources.sources" -o Dir::Etc::SourceParts=-
    -o Dir::State="$apt_dir" -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
    -o Dir::Etc::Preferences=/dev/null -o Dir::Etc::PreferencesParts=-
    -o APT::Sandbox::User="$(id -un)"
)
apt-get "${apt_private[@]}" update >>"$log" 2>&1

# The newest Debian revision of an upstream version, e.g. 6.0 -> 6.0+ds-2.
source_version() {
    local package="$1" upstream="$2" best="" v
    for v in $(apt-cache "${apt_private[@]}" showsrc "$package" 2>>"$log" | awk '$1 == "Version:" { print $2 }'); do
        [[ "$v" == "$upstream"[-+]* ]] || continue
        if [[ -z "$best" ]] || dpkg --compare-versions "$v" gt "$best"; then best="$v"; fi
    done
    [[ -n "$best" ]] || die "no $package $upstream source package on $mirror (trixie, sid)"
    echo "$best"
}
glfw_deb="$(source_version glfw3 "$glfw_version")"
raylib_deb="$(source_version raylib "$raylib_version")"

src="$deps/src"
mkdir -p "$src"
(cd "$src" && apt-get "${apt_private[@]}" source --download-only "glfw3=$glfw_deb" "raylib=$raylib_deb") >>"$log" 2>&1
rm -rf "$src/glfw3" "$src/raylib"
dpkg-source -x "$src/glfw3_${glfw_deb#*:}.dsc" "$src/glfw3" >>"$log" 2>&1
dpkg-source -x "$src/raylib_${raylib_deb#*:}.dsc" "$src/raylib" >>"$log" 2>&1
grep -q "#define RAYLIB_VERSION  *\"$raylib_version\"" "$src/raylib/src/raylib.h" \
    || die "raylib $raylib_deb does not say RAYLIB_VERSION \"$raylib_version\" in raylib.h"

# Both install into a staging copy first, which becomes .deps/prefix only when
# complete, so an interrupted build never looks finished.
build="$deps/build"
stage="$build/stage"
rm -rf "$build" "$prefix"
jobs="$(nproc)"
common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib)

# GLFW goes inside libraylib.so: static, position-independent, X11 only.
cmake -S "$src/glfw3" -B "$build/glfw3" "${common[@]}" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
    -DGLFW_BUILD_X11=ON -DGLFW_BUILD_WAYLAND=OFF \
    -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF -DGLFW_BUILD_DOCS=OFF >>"$log" 2>&1
cmake --build "$build/glfw3" -j"$jobs" >>"$log" 2>&1
DESTDIR="$stage" cmake --install "$build/glfw3" >>"$log" 2>&1

# --exclude-libs keeps GLFW's symbols out of raylib's exports, so a program
# that also loads the system's libglfw never mixes the two.
cmake -S "$src/raylib" -B "$build/raylib" "${common[@]}" \
    -DBUILD_SHARED_LIBS=ON -DPLATFORM=Desktop -DUSE_EXTERNAL_GLFW=ON \
    -DOpenGL_GL_PREFERENCE=GLVND -DBUILD_EXAMPLES=OFF \
    -DCMAKE_PREFIX_PATH="$stage$prefix" \
    -DCMAKE_SHARED_LINKER_FLAGS="-Wl,--exclude-libs,libglfw3.a" >>"$log" 2>&1
cmake --build "$build/raylib" -j"$jobs" >>"$log" 2>&1
DESTDIR="$stage" cmake --install "$build/raylib" >>"$log" 2>&1

readelf -d "$stage$prefix/lib/libraylib.so.600" | grep -q 'SONAME.*\[libraylib\.so\.600\]' \
    || die "the built raylib does not carry the soname libraylib.so.600"
mv "$stage$prefix" "$prefix"
rm -rf "$build" "$apt_dir"
trap - ERR
say "raylib $raylib_deb with GLFW $glfw_deb ready in .deps/prefix"

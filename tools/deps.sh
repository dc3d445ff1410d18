#!/usr/bin/env bash
# Installs what Cindervault needs to build, test and fuzz on Debian 12:
# Debian's packages (as root; otherwise it names the commands to run), and
# raylib 6 with GLFW 3.4, which bookworm does not carry. Those two are built
# from Debian's own source packages (glfw3 from trixie, raylib from sid) into
# .deps. When everything is already there it does nothing, quietly.
#
#   tools/deps.sh [TARGET...]
#     desktop      (the default) the program on X11 and every test: .deps/prefix
#     sdl          raylib on this machine's SDL2, as the handheld draws: .deps/sdl
#     aarch64      the handheld's build root (.deps/bullseye: Debian 11 with its
#                  aarch64 cross compiler, GCC 10 on glibc 2.31, the arm64
#                  GoogleTest, SDL2 and Mesa's GL run-time) and qemu-user: the
#                  tests and the port cross-built there and emulated against
#                  that glibc and that SDL2
#     aarch64-sdl  the root, and the handheld's raylib cross-built in it on
#                  Debian 11's SDL2 2.0.14 with GLES2 (.deps/aarch64-sdl)
#     qemu-plugin  qemu-user, and the plugin header of exactly its version,
#                  from Debian's qemu source package (.deps/qemu-plugin): for
#                  counting the handheld program's instructions (make bench)
# The handheld builds are made in a root this old so that the program starts
# on firmwares with an old C library; making and entering it needs root.
# Each target installs and builds only what it needs on top of the packages
# every build uses.
# -E: the failure trap also fires inside the functions below
set -Eeuo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
deps="$root/.deps"
# The builds' pkg-config and CMake files name their prefix: the real folder,
# so that they stay right when .deps is a link shared by several work trees.
[[ -d "$deps" ]] && deps="$(cd "$deps" && pwd -P)"
toolchain="$root/cmake/aarch64-linux-gnu.cmake"

packages=(
    build-essential cmake pkg-config
    libx11-dev libxcursor-dev libxi-dev libxinerama-dev libxrandr-dev libgl-dev
    libgtest-dev libbenchmark-dev nlohmann-json3-dev
    xvfb xauth xdotool libgl1-mesa-dri python3 valgrind
    clang libclang-rt-14-dev
    dpkg-dev
)
sdl_packages=(libsdl2-dev)
# the root is made with debootstrap and its programs tested under qemu-user;
# the port's pictures are compressed by optipng
aarch64_packages=(debootstrap qemu-user optipng)
# What the root holds on top of Debian 11's minimal system: the compiler, the
# tests' libraries, SDL2 (the firmware's display and gamepads) and Mesa's GL,
# EGL and GLES2 run-time, which SDL2 opens when the shipped program is run
# under qemu-user.
bullseye_packages=(
    g++-aarch64-linux-gnu
    libgtest-dev:arm64 libgmock-dev:arm64 nlohmann-json3-dev
    libsdl2-dev:arm64
    libgl1:arm64 libglx-mesa0:arm64 libegl1:arm64 libegl-mesa0:arm64 libgles2:arm64 libgl1-mesa-dri:arm64
)
glfw_version=3.4     # Debian 13 "trixie"
raylib_version=6.0   # Debian unstable "sid"; a later 6.x when 6.0 has left it
keyring=/usr/share/keyrings/debian-archive-keyring.gpg

say() { echo "deps: $*" >&2; }
die() { say "$*"; exit 1; }

targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(desktop)
for target in "${targets[@]}"; do
    case "$target" in
        desktop) ;;
        sdl) packages+=("${sdl_packages[@]}") ;;
        aarch64 | aarch64-sdl) packages+=("${aarch64_packages[@]}") ;;
        qemu-plugin) packages+=(qemu-user) ;;
        *) die "unknown target $target (desktop, sdl, aarch64, aarch64-sdl, qemu-plugin)" ;;
    esac
done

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

# A raylib 6 build in DIR whose pkg-config file names DIR: in a checkout
# moved to another folder it names the old one, and is built again.
raylib_ready() {
    compgen -G "$1/lib/libraylib.so.6[0-9][0-9]" >/dev/null && grep -qsx "prefix=$1" "$1/lib/pkgconfig/raylib.pc"
}

# What the handheld's build root holds, written in it once it is complete: a
# root made for another list is made again.
bullseye_stamp="Debian 11 bullseye for amd64 and arm64: ${bullseye_packages[*]}"

# The handheld's raylib is optimised across its own files, and its calls to
# itself go straight to their targets rather than through the PLT (which costs
# four instructions a call on aarch64): every shape it draws is a chain of
# such calls. Measured with tools/instructions_aarch64.py (README). One LTO
# partition keeps the math pins of cmake/aarch64-glibc-2.17.h with the calls
# they pin; split up, some calls lose them and ask for GLIBC_2.29.
handheld_raylib_flags="-flto -flto-partition=one -fno-semantic-interposition"
handheld_raylib_link="-flto -flto-partition=one -Wl,-Bsymbolic-functions"

# The handheld's raylib: built in that root with the math functions pinned
# to their first glibc versions (cmake/aarch64-glibc-2.17.h) and nothing
# called that SDL 2.0.14 lacks (cmake/sdl2-2.0.14.h).
aarch64_sdl_stamp="$bullseye_stamp; math at GLIBC_2.17; SDL 2.0.14 with GLES2; pkg-config without GLFW; $handheld_raylib_flags"

# The root is complete and its compiler runs in it (entering it needs root).
bullseye_ready() {
    [[ "$(cat "$deps/bullseye/.cindervault" 2>/dev/null)" == "$bullseye_stamp" ]] &&
        [[ "$(id -u)" == 0 ]] && "$root/tools/handheld/run" aarch64-linux-gnu-g++ --version >/dev/null 2>&1
}

# Whether a target's build is in place. The handheld's raylib carries the
# stamp of how it was built.
ready() {
    case "$1" in
        desktop) raylib_ready "$deps/prefix" || system_raylib ;;
        sdl) raylib_ready "$deps/sdl" ;;
        aarch64) bullseye_ready ;;
        aarch64-sdl)
            bullseye_ready && raylib_ready "$deps/aarch64-sdl" &&
                [[ "$(cat "$deps/aarch64-sdl/.cindervault" 2>/dev/null)" == "$aarch64_sdl_stamp" ]] ;;
        qemu-plugin)
            [[ -f "$deps/qemu-plugin/include/qemu-plugin.h" ]] &&
                [[ "$(cat "$deps/qemu-plugin/.cindervault" 2>/dev/null)" == "$(qemu_source_version)" ]] ;;
    esac
}

# The version of the qemu source package the installed qemu-user was built from.
qemu_source_version() { dpkg-query -W -f='${source:Version}' qemu-user 2>/dev/null; }

all_ready() {
    local target
    for target in "${targets[@]}"; do
        ready "$target" || return 1
    done
}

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

# Ready builds come first: a machine without dpkg may have the packages by
# other means, and then has nothing to do here.
if all_ready; then
    command -v dpkg-query >/dev/null || exit 0
    missing="$(missing_packages)"
    [[ -n "$missing" ]] || exit 0
else
    missing="$(missing_packages)"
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
all_ready && exit 0

# The handheld's build root is made with debootstrap and entered with chroot.
if [[ "$(id -u)" != 0 && " ${targets[*]} " == *" aarch64"* ]]; then
    die "the handheld's build root needs root to make and enter: run as root: tools/deps.sh ${targets[*]}"
fi

# One build at a time (make -j test bench runs this twice); a second one
# waits here and then finds the builds ready.
mkdir -p "$deps"
deps="$(cd "$deps" && pwd -P)"
exec 9>"$deps/lock"
flock 9
all_ready && exit 0

log="$deps/build.log"
: >"$log"
trap 'say "failed; the end of .deps/build.log:"; tail -n 30 "$log" >&2' ERR
src="$deps/src"
build="$deps/build"
jobs="$(nproc)"
rm -rf "$build"
mkdir -p "$src" "$build"

# --- Debian's source packages ------------------------------------------------

# A private apt setup of its own: sources, lists and cache under .deps/apt, so
# the machine's apt state and configuration stay as they are.
apt_dir="$deps/apt"
apt_private=(
    -q -o Dir::Etc::SourceList="$apt_dir/sources.sources" -o Dir::Etc::SourceParts=-
    -o Dir::State="$apt_dir" -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
    -o Dir::Etc::Preferences=/dev/null -o Dir::Etc::PreferencesParts=-
    -o APT::Sandbox::User="$(id -un)"
)

# The newest Debian revision of an upstream version, e.g. 6.0 -> 6.0+ds-2;
# with a series as well (6.), the newest of the series when that version is gone.
source_version() {
    local package="$1" upstream="$2" series="${3:-}" best="" newest="" v
    for v in $(apt-cache "${apt_private[@]}" showsrc "$package" 2>>"$log" | awk '$1 == "Version:" { print $2 }'); do
        if [[ "$v" == "$upstream"[-+]* ]] && { [[ -z "$best" ]] || dpkg --compare-versions "$v" gt "$best"; }; then
            best="$v"
        fi
        if [[ -n "$series" && "$v" == "$series"* ]] && { [[ -z "$newest" ]] || dpkg --compare-versions "$v" gt "$newest"; }; then
            newest="$v"
        fi
    done
    best="${best:-$newest}"
    [[ -n "$best" ]] || die "no $package $upstream${series:+ or other ${series}x} source package on $mirror (trixie, sid)"
    echo "$best"
}

# Fetches and unpacks glfw3 and raylib into .deps/src.
fetch_sources() {
    mirror="$(debian_mirror || true)"
    [[ -n "$mirror" ]] || die "no Debian mirror found in /etc/apt/sources.list{,.d}; cannot fetch glfw3 and raylib sources"
    rm -rf "$apt_dir"
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    cat >"$apt_dir/sources.sources" <<EOF
Types: deb-src
URIs: $mirror
Suites: trixie sid
Components: main
Signed-By: $keyring
EOF
    apt-get "${apt_private[@]}" update >>"$log" 2>&1
    glfw_deb="$(source_version glfw3 "$glfw_version")"
    raylib_deb="$(source_version raylib "$raylib_version" 6.)"
    (cd "$src" && apt-get "${apt_private[@]}" source --download-only "glfw3=$glfw_deb" "raylib=$raylib_deb") >>"$log" 2>&1
    rm -rf "$src/glfw3" "$src/raylib"
    dpkg-source -x "$src/glfw3_${glfw_deb#*:}.dsc" "$src/glfw3" >>"$log" 2>&1
    dpkg-source -x "$src/raylib_${raylib_deb#*:}.dsc" "$src/raylib" >>"$log" 2>&1
    rm -rf "$apt_dir"
    have_sources || die "raylib $raylib_deb does not say RAYLIB_VERSION \"6.x\" in raylib.h"
    say "took raylib $raylib_version (Debian's $raylib_deb) and GLFW $glfw_deb"
}

# qemu's plugin header, as the installed qemu-user's own source package has
# it: a plugin is built against the API of the qemu that loads it. The
# package is looked for in the machine's release, its updates and its
# security archive.
fetch_qemu_plugin_header() {
    local version codename security dest="$deps/qemu-plugin"
    version="$(qemu_source_version)"
    [[ -n "$version" ]] || die "qemu-user is not installed"
    mirror="$(debian_mirror || true)"
    [[ -n "$mirror" ]] || die "no Debian mirror found in /etc/apt/sources.list{,.d}; cannot fetch qemu's source"
    codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
    security="${mirror%/debian}/debian-security"
    say "fetching qemu $version's source package for its plugin header (log: .deps/build.log)"
    rm -rf "$apt_dir" "$src/qemu"
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$src/qemu"
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n\n' \
        "$mirror" "$codename $codename-updates" "$keyring" "$security" "$codename-security" "$keyring" \
        >"$apt_dir/sources.sources"
    apt-get "${apt_private[@]}" update >>"$log" 2>&1
    (cd "$src/qemu" && apt-get "${apt_private[@]}" source --download-only "qemu=$version") >>"$log" 2>&1
    rm -rf "$dest" "$dest.new"
    mkdir -p "$dest.new/include"
    tar -xJf "$src/qemu/"qemu_*.orig.tar.xz -C "$dest.new/include" --no-same-owner --wildcards --strip-components=3 \
        '*/include/qemu/qemu-plugin.h'
    echo "$version" >"$dest.new/.cindervault"
    mv "$dest.new" "$dest"
    rm -rf "$apt_dir" "$src/qemu"
    say "qemu $version's plugin header is in .deps/qemu-plugin/include"
}

# The unpacked sources; raylib_version becomes the 6.x they hold.
have_sources() {
    [[ -f "$src/glfw3/CMakeLists.txt" ]] || return 1
    local version
    version="$(sed -n 's/^#define RAYLIB_VERSION *"\(6\.[^"]*\)".*/\1/p' "$src/raylib/src/raylib.h" 2>/dev/null)"
    [[ -n "$version" ]] && raylib_version="$version"
}

# --- the builds --------------------------------------------------------------
# Each installs into a staging copy first, which becomes its folder under
# .deps only when complete, so an interrupted build never looks finished.

stage="$build/stage"

# stage_install NAME: installs the build folder NAME into the staging copy.
stage_install() {
    DESTDIR="$stage" cmake --install "$build/$1" >>"$log" 2>&1
}

# stage_finish DEST: the staged DEST replaces the old one.
stage_finish() {
    rm -rf "$1"
    mv "$stage$1" "$1"
    rm -rf "$stage"
}

check_soname() {
    readelf -d "$1"/libraylib.so | grep -q 'SONAME.*\[libraylib\.so\.6[0-9][0-9]\]' \
        || die "the built raylib does not carry a raylib 6 soname (libraylib.so.6NN)"
}

# raylib for the desktop, with GLFW inside it.
build_desktop() {
    local dest="$deps/prefix"
    local common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$dest" -DCMAKE_INSTALL_LIBDIR=lib)
    say "building GLFW $glfw_version and raylib $raylib_version into .deps/prefix (log: .deps/build.log)"
    # GLFW goes inside libraylib.so: static, position-independent, X11 only.
    cmake -S "$src/glfw3" -B "$build/glfw3" "${common[@]}" \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
        -DGLFW_BUILD_X11=ON -DGLFW_BUILD_WAYLAND=OFF \
        -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF -DGLFW_BUILD_DOCS=OFF >>"$log" 2>&1
    cmake --build "$build/glfw3" -j"$jobs" >>"$log" 2>&1
    stage_install glfw3

    # --exclude-libs keeps GLFW's symbols out of raylib's exports, so a program
    # that also loads the system's libglfw never mixes the two.
    cmake -S "$src/raylib" -B "$build/raylib" "${common[@]}" \
        -DBUILD_SHARED_LIBS=ON -DPLATFORM=Desktop -DUSE_EXTERNAL_GLFW=ON \
        -DOpenGL_GL_PREFERENCE=GLVND -DBUILD_EXAMPLES=OFF \
        -DCMAKE_PREFIX_PATH="$stage$dest" \
        -DCMAKE_SHARED_LINKER_FLAGS="-Wl,--exclude-libs,libglfw3.a" >>"$log" 2>&1
    cmake --build "$build/raylib" -j"$jobs" >>"$log" 2>&1
    stage_install raylib
    check_soname "$stage$dest/lib"
    stage_finish "$dest"
    say "raylib $raylib_version with GLFW $glfw_version ready in .deps/prefix"
}

# build_sdl NAME CFLAGS LDFLAGS [CMAKE ARGS...]: raylib on SDL2 with OpenGL
# ES 2.0 into .deps/NAME, compiled and linked with those flags too. A call to
# a function the SDL2 headers do not declare fails the build: on the handheld
# it would be a symbol the firmware's SDL2 lacks.
build_sdl() {
    local name="$1" dest="$deps/$1" cflags="$2" ldflags="$3"
    shift 3
    say "building raylib $raylib_version on SDL2 into .deps/$name (log: .deps/build.log)"
    # CFLAGS, not CMAKE_C_FLAGS: the toolchain's own flags are kept beside them
    CFLAGS="-Werror=implicit-function-declaration -include $root/cmake/sdl2-2.0.14.h $cflags" LDFLAGS="$ldflags" \
        cmake -S "$src/raylib" -B "$build/$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$dest" -DCMAKE_INSTALL_LIBDIR=lib \
        -DBUILD_SHARED_LIBS=ON -DPLATFORM=SDL "-DOPENGL_VERSION=ES 2.0" -DBUILD_EXAMPLES=OFF "$@" >>"$log" 2>&1
    cmake --build "$build/$name" -j"$jobs" >>"$log" 2>&1
    stage_install "$name"
    check_soname "$stage$dest/lib"
    # raylib's CMake names GLFW in the pkg-config file of every platform but
    # its own GLFW one; this raylib has no GLFW, and the name would stop
    # pkg-config from giving its flags at all
    sed -i '/^Requires.private: *glfw3 *$/d' "$stage$dest/lib/pkgconfig/raylib.pc"
    stage_finish "$dest"
    say "raylib $raylib_version on SDL2 ready in .deps/$name"
}

# step WHAT COMMAND...: runs COMMAND into the log; when it fails, says which
# step it was with the end of the log, and stops.
step() {
    local what="$1"
    shift
    "$@" >>"$log" 2>&1 || { say "$what failed; the end of .deps/build.log:"; tail -n 30 "$log" >&2; exit 1; }
}

# in_tree DIR COMMAND...: COMMAND with DIR as its root and /proc mounted, in a
# mount namespace that ends with it, so nothing stays mounted in DIR.
in_tree() {
    local tree="$1"
    shift
    unshare --mount --propagation private -- /bin/sh -c '
        tree="$1"; shift
        mount -t proc proc "$tree/proc" &&
            exec chroot "$tree" /usr/bin/env PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"
    ' sh "$tree" "$@"
}

# The handheld's build root: Debian 11's minimal system from the machine's
# mirror, its aarch64 cross compiler and, through multiarch, the arm64
# libraries the program and tests link. Made in .deps/bullseye.new, which
# becomes .deps/bullseye only when complete.
build_bullseye() {
    local dest="$deps/bullseye" tree="$deps/bullseye.new"
    mirror="$(debian_mirror || true)"
    [[ -n "$mirror" ]] || die "no Debian mirror found in /etc/apt/sources.list{,.d}; cannot fetch Debian 11"
    say "making the handheld's build root, Debian 11 with GCC 10 for aarch64, in .deps/bullseye (log: .deps/build.log)"
    rm -rf --one-file-system "$tree"
    step "debootstrap of Debian 11 (bullseye) from $mirror" \
        debootstrap --variant=minbase --keyring="$keyring" bullseye "$tree" "$mirror"
    echo "deb $mirror bullseye main" >"$tree/etc/apt/sources.list"
    cp /etc/resolv.conf "$tree/etc/resolv.conf"
    step "adding arm64 to the root's dpkg" in_tree "$tree" dpkg --add-architecture arm64
    step "apt-get update in the root" in_tree "$tree" apt-get -q update
    step "installing ${bullseye_packages[*]} in the root" \
        in_tree "$tree" apt-get -q install -y --no-install-recommends "${bullseye_packages[@]}"
    step "emptying the root's package cache" in_tree "$tree" apt-get clean
    step "running the root's aarch64-linux-gnu-g++" in_tree "$tree" aarch64-linux-gnu-g++ --version
    echo "$bullseye_stamp" >"$tree/.cindervault"
    rm -rf --one-file-system "$dest"
    mv "$tree" "$dest"
    say "the handheld's build root is ready in .deps/bullseye"
}

for target in "${targets[@]}"; do
    ready "$target" && continue
    case "$target" in
        desktop)
            fetch_sources
            build_desktop ;;
        sdl)
            have_sources || fetch_sources
            build_sdl sdl "" "" ;;
        aarch64)
            build_bullseye ;;
        aarch64-sdl)
            bullseye_ready || build_bullseye
            have_sources || fetch_sources
            build_sdl aarch64-sdl "$handheld_raylib_flags" "$handheld_raylib_link" \
                -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PROJECT_INCLUDE="$root/cmake/aarch64-sdl2.cmake"
            echo "$aarch64_sdl_stamp" >"$deps/aarch64-sdl/.cindervault" ;;
        qemu-plugin)
            fetch_qemu_plugin_header ;;
    esac
done
rm -rf "$build"
trap - ERR

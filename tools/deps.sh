#!/usr/bin/env bash
# Installs what Cindervault needs to build, test and fuzz on Debian 12:
# Debian's packages (as root; otherwise it names the commands to run), and
# raylib 6.0 with GLFW 3.4, which bookworm does not carry. Those two are built
# from Debian's own source packages (glfw3 from trixie, raylib from sid) into
# .deps. When everything is already there it does nothing, quietly.
#
#   tools/deps.sh [TARGET...]
#     desktop      (the default) the program on X11 and every test: .deps/prefix
#     drm          raylib for KMS/DRM with EGL and GLES2, no X11: .deps/drm
#     aarch64      the cross compiler, qemu-user and GoogleTest built for
#                  aarch64 (.deps/aarch64-gtest): the tests cross-built and emulated
#     aarch64-drm  the handheld's raylib, cross-built for DRM (.deps/aarch64-drm),
#                  on Debian's arm64 libdrm, GBM, EGL and GLES2 (multiarch)
# Each target installs and builds only what it needs on top of the packages
# every build uses.
# -E: the failure trap also fires inside the functions below
set -Eeuo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
deps="$root/.deps"
toolchain="$root/cmake/aarch64-linux-gnu.cmake"

packages=(
    build-essential cmake pkg-config
    libx11-dev libxcursor-dev libxi-dev libxinerama-dev libxrandr-dev libgl-dev
    libgtest-dev libbenchmark-dev nlohmann-json3-dev
    xvfb xauth xdotool libgl1-mesa-dri python3
    clang libclang-rt-14-dev
    dpkg-dev
)
drm_packages=(libdrm-dev libgbm-dev libegl-dev libgles-dev)
# googletest is GoogleTest's source, built here for aarch64
aarch64_packages=(g++-aarch64-linux-gnu qemu-user googletest)
glfw_version=3.4     # Debian 13 "trixie"
raylib_version=6.0   # Debian unstable "sid"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg

say() { echo "deps: $*" >&2; }
die() { say "$*"; exit 1; }

targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(desktop)
for target in "${targets[@]}"; do
    case "$target" in
        desktop) ;;
        drm) packages+=("${drm_packages[@]}") ;;
        aarch64) packages+=("${aarch64_packages[@]}") ;;
        aarch64-drm) packages+=("${aarch64_packages[@]}" "${drm_packages[@]/%/:arm64}") ;;
        *) die "unknown target $target (desktop, drm, aarch64, aarch64-drm)" ;;
    esac
done

native_arch="$(dpkg --print-architecture)"

# Packages not installed, one a line; foreign ones keep their :arch.
missing_packages() {
    local installed
    installed="$(dpkg-query -W -f='${binary:Package} ${db:Status-Abbrev}\n' "${packages[@]}" 2>/dev/null \
        | awk -v native=":$native_arch" '$2 == "ii" { sub(native "$", "", $1); print $1 }' || true)"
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

# Whether a target's build is in place.
ready() {
    case "$1" in
        desktop) [[ -e "$deps/prefix/lib/libraylib.so.600" ]] || system_raylib ;;
        drm) [[ -e "$deps/drm/lib/libraylib.so.600" ]] ;;
        aarch64) [[ -e "$deps/aarch64-gtest/lib/libgtest_main.a" ]] ;;
        aarch64-drm) [[ -e "$deps/aarch64-drm/lib/libraylib.so.600" ]] ;;
    esac
}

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

missing="$(missing_packages)"
if [[ -z "$missing" ]] && all_ready; then
    exit 0
fi

# --- Debian's packages -------------------------------------------------------
if [[ -n "$missing" ]]; then
    list="$(tr '\n' ' ' <<<"$missing")"
    list="${list% }"
    # the handheld's libraries are Debian's arm64 packages beside the machine's own
    add_arm64=false
    if grep -q ':arm64$' <<<"$missing" && ! dpkg --print-foreign-architectures | grep -qx arm64; then
        add_arm64=true
    fi
    if [[ "$(id -u)" != 0 ]]; then
        say "missing Debian packages: $list"
        say "install them as root, then run make again:"
        if $add_arm64; then say "  dpkg --add-architecture arm64"; fi
        say "  apt-get update && apt-get install -y $list"
        exit 1
    fi
    if $add_arm64; then
        say "adding the arm64 architecture to dpkg for the handheld's libraries"
        dpkg --add-architecture arm64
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

# One build at a time (make -j test bench runs this twice); a second one
# waits here and then finds the builds ready.
mkdir -p "$deps"
# The builds' pkg-config and CMake files name their prefix: the real folder,
# so that they stay right when .deps is a link shared by several work trees.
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
    raylib_deb="$(source_version raylib "$raylib_version")"
    (cd "$src" && apt-get "${apt_private[@]}" source --download-only "glfw3=$glfw_deb" "raylib=$raylib_deb") >>"$log" 2>&1
    rm -rf "$src/glfw3" "$src/raylib"
    dpkg-source -x "$src/glfw3_${glfw_deb#*:}.dsc" "$src/glfw3" >>"$log" 2>&1
    dpkg-source -x "$src/raylib_${raylib_deb#*:}.dsc" "$src/raylib" >>"$log" 2>&1
    rm -rf "$apt_dir"
    have_sources || die "raylib $raylib_deb does not say RAYLIB_VERSION \"$raylib_version\" in raylib.h"
}

have_sources() {
    [[ -f "$src/glfw3/CMakeLists.txt" ]] &&
        grep -qs "#define RAYLIB_VERSION  *\"$raylib_version\"" "$src/raylib/src/raylib.h"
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
    readelf -d "$1" | grep -q 'SONAME.*\[libraylib\.so\.600\]' \
        || die "the built raylib does not carry the soname libraylib.so.600"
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
    check_soname "$stage$dest/lib/libraylib.so.600"
    stage_finish "$dest"
    say "raylib $raylib_version with GLFW $glfw_version ready in .deps/prefix"
}

# build_drm NAME [CMAKE ARGS...]: raylib for KMS/DRM into .deps/NAME.
build_drm() {
    local name="$1" dest="$deps/$1"
    shift
    say "building raylib $raylib_version for DRM into .deps/$name (log: .deps/build.log)"
    cmake -S "$src/raylib" -B "$build/$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$dest" -DCMAKE_INSTALL_LIBDIR=lib \
        -DBUILD_SHARED_LIBS=ON -DPLATFORM=DRM -DBUILD_EXAMPLES=OFF "$@" >>"$log" 2>&1
    cmake --build "$build/$name" -j"$jobs" >>"$log" 2>&1
    stage_install "$name"
    check_soname "$stage$dest/lib/libraylib.so.600"
    stage_finish "$dest"
    say "raylib $raylib_version for DRM ready in .deps/$name"
}

# GoogleTest from Debian's googletest source, for the aarch64 test programs.
build_aarch64_gtest() {
    local name=aarch64-gtest dest="$deps/aarch64-gtest"
    say "building GoogleTest for aarch64 into .deps/$name (log: .deps/build.log)"
    cmake -S /usr/src/googletest -B "$build/$name" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$dest" -DCMAKE_INSTALL_LIBDIR=lib \
        -DBUILD_GMOCK=OFF >>"$log" 2>&1
    cmake --build "$build/$name" -j"$jobs" >>"$log" 2>&1
    stage_install "$name"
    stage_finish "$dest"
    say "GoogleTest for aarch64 ready in .deps/$name"
}

for target in "${targets[@]}"; do
    ready "$target" && continue
    case "$target" in
        desktop)
            fetch_sources
            build_desktop ;;
        drm)
            have_sources || fetch_sources
            build_drm drm ;;
        aarch64)
            build_aarch64_gtest ;;
        aarch64-drm)
            have_sources || fetch_sources
            build_drm aarch64-drm -DCMAKE_TOOLCHAIN_FILE="$toolchain" ;;
    esac
done
rm -rf "$build"
trap - ERR

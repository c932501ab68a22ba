#!/usr/bin/env bash
# Installs what building, running and testing Quellix needs on Debian 12, then configures and
# builds it. Sourced by the scripts beside it; safe to run again.
set -euo pipefail

QUELLIX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUELLIX_BUILD=${QUELLIX_BUILD:-$QUELLIX_ROOT/build}

quellix_packages=(
    build-essential cmake ninja-build pkg-config ccache
    qt6-base-dev libqt6opengl6-dev libgl-dev libglu1-mesa-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgl1-mesa-dri fonts-liberation
    libqt6svg6 qt6-svg-dev libegl-dev
    poppler-utils chromium
    xvfb xauth openbox
    xdotool imagemagick desktop-file-utils appstream dpkg-dev file lintian
    libxkbcommon-dev qt6-base-private-dev
    qt6-wayland sway grim wtype weston procps
    tesseract-ocr tesseract-ocr-deu
    dbus-daemon at-spi2-core python3-pyatspi orca bsdutils
    librdkit-dev libboost-dev
)

# One of the project's lists (cmake/QuellixLists.cmake), one item per word.
quellix_list() {
    cmake -DLIST="$1" -P "$QUELLIX_ROOT/tools/print-list.cmake"
}

quellix_install_packages() {
    local missing=()
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    # Through env: sudo would drop the variable, and debconf could then stop to ask.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# ccache keeps the objects of earlier builds, also of other clones of the tree: paths under the
# tree are hashed as relative ones, and the build folder is left out of the hash.
quellix_build() {
    export CCACHE_BASEDIR="$QUELLIX_ROOT" CCACHE_NOHASHDIR=true
    export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-${HOME:-/var/tmp}/.cache}/ccache}"
    cmake -S "$QUELLIX_ROOT" -B "$QUELLIX_BUILD" -G Ninja \
        -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@"
    cmake --build "$QUELLIX_BUILD" --parallel "$(nproc)"
}

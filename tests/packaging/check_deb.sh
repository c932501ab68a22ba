#!/usr/bin/env bash
# Builds the Debian package with CPack in a scratch folder of the build tree and checks what a
# user's apt would get: the file list, the control fields, the runtime dependencies, and Debian's
# own checker, lintian, with no error and no warning. Nothing is installed on the system.
# Usage: check_deb.sh BUILD_DIR VERSION
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../installed_files.sh"
build=$(cd "$1" && pwd)
version=$2
scratch=$build/deb-check

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch"
# A group-writable umask, as many desktops have: the package's modes must not depend on it.
(umask 002 && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch")

debs=("$scratch"/quellix_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one quellix_*.deb in $scratch"
deb=${debs[0]}
echo "Package: $deb"

# --- Files: path column of `dpkg-deb -c`, without the leading "./".
dpkg-deb -c "$deb" | awk '{ sub(/^\.\//, "", $6); print $6 }' >"$scratch/files"
for file in "${quellix_installed_files[@]}"; do
    grep -qxF "usr/$file" "$scratch/files" || fail "the package lacks /usr/$file"
done
echo "Files: all ${#quellix_installed_files[@]} expected files are in the package"

# --- Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quellix ] || fail "package name is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "version is '$(field Version)', not $version"
[ "$(field Section)" = education ] || fail "section is '$(field Section)', not education"
[[ $(field Maintainer) =~ ^.+\ \<[^@\ ]+@[^@\ ]+\>$ ]] || fail "maintainer '$(field Maintainer)'"
[ -n "$(field Description)" ] || fail "no description"

# A relationship field as bare package names, one per line; alternatives count each.
names() { tr ',|' '\n\n' <<<"$(field "$1")" | sed -E 's/\(.*\)//; s/^ +//; s/ +$//'; }
echo "Depends: $(field Depends)"
names Depends >"$scratch/depends"
# The Qt and GL libraries the program links, and what it loads at run time: the SVG icon
# engine, the X11 platform plugin, Mesa's drivers, the label font and Qt's own translations.
required=(libqt6core6 libqt6gui6 libqt6widgets6 libqt6openglwidgets6 libglu1-mesa
    libqt6svg6 qt6-qpa-plugins libgl1-mesa-dri fonts-liberation qt6-translations-l10n)
for package in "${required[@]}"; do
    grep -qxF "$package" "$scratch/depends" || fail "Depends lacks $package"
done
grep -qxE 'libopengl0|libgl1' "$scratch/depends" || fail "Depends lacks the OpenGL library"
# Qt's Wayland plugin, so that a Wayland session runs the program natively.
echo "Recommends: $(field Recommends)"
names Recommends >"$scratch/recommends"
grep -qxF qt6-wayland "$scratch/recommends" || fail "Recommends lacks qt6-wayland"

# --- The packaged programs: stripped as Debian strips, hardened, no build-tree search path, and
# they run. lintian only mentions the missing bind-now and the .comment section as infos.
dpkg-deb -x "$deb" "$scratch/root"
for program in quellix quellix-models; do
    binary=$scratch/root/usr/bin/$program
    kind=$(file -b "$binary")
    [[ $kind == ELF*" pie executable"* && $kind == *", stripped"* ]] ||
        fail "$program is not a stripped position-independent program: $kind"
    if readelf -S "$binary" | grep -F ' .comment '; then
        fail "$program keeps the compiler's .comment section"
    fi
    readelf -lW "$binary" | grep -q GNU_RELRO || fail "$program has no read-only relocations"
    readelf -d "$binary" | grep -q 'FLAGS.*BIND_NOW' || fail "$program is not bound at start"
    if readelf -d "$binary" | grep -E 'RPATH|RUNPATH'; then
        fail "$program carries a library search path"
    fi
done
lines=$("$scratch/root/usr/bin/quellix-models" --list | wc -l)
[ "$lines" -eq 85 ] || fail "the packaged quellix-models lists $lines trials, not 85"

# --- lintian fails on any error or warning; it also shows the tags overridden in the package.
lintian --fail-on error,warning --display-info --show-overrides "$deb" ||
    fail "lintian found errors or warnings in the package"
echo "The package is complete and lintian-clean."

#!/usr/bin/env bash
# Installs the built program into a scratch prefix, as `cmake --install` does for a user, and
# checks that every file a desktop needs is in its place.
# Usage: install_prefix.sh BUILD_DIR PREFIX
set -euo pipefail

build=$1
prefix=$2
app_id=org.brackwater.Quellix

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix"

expected=(
    bin/quellix
    bin/quellix-models
    share/quellix/quellix.html
    share/quellix/Data/Instructions/Instructions{1,2,3,4}.png
    share/applications/$app_id.desktop
    share/metainfo/$app_id.metainfo.xml
    share/icons/hicolor/scalable/apps/$app_id.svg
)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$app_id.png")
done

missing=0
for file in "${expected[@]}"; do
    if [ ! -f "$prefix/$file" ]; then
        echo "missing: $prefix/$file" >&2
        missing=1
    fi
done
[ -x "$prefix/bin/quellix" ] || { echo "bin/quellix is not executable" >&2; missing=1; }
exit "$missing"

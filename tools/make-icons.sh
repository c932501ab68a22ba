#!/usr/bin/env bash
# Renders the application icon src/res/icons/quellix.svg to the PNG sizes next to it, with Qt's
# own SVG renderer, so the PNGs look like the SVG does in the program. Run it after changing the
# SVG and commit the PNGs it writes.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

quellix_install_packages build-essential cmake ninja-build qt6-base-dev libqt6svg6

tool_build=$(mktemp -d)
trap 'rm -rf "$tool_build"' EXIT
cmake -S "$QUELLIX_ROOT/tools/render-svg-icon" -B "$tool_build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$tool_build" >/dev/null

icons=$QUELLIX_ROOT/src/res/icons
for size in $(quellix_list QUELLIX_ICON_SIZES); do
    "$tool_build/render-svg-icon" "$icons/quellix.svg" "$icons/quellix-$size.png" "$size"
    echo "Wrote $icons/quellix-$size.png"
done

#!/usr/bin/env bash
# Draws the four instruction pictures into src/res/instructions/ with the program's own code.
# Run it after changing what they show, and commit the PNGs it writes.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

quellix_install_packages "${quellix_packages[@]}"
quellix_build
xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$QUELLIX_BUILD/tools/quellix-make-pictures" "$QUELLIX_ROOT/src/res/instructions"
echo "Wrote $QUELLIX_ROOT/src/res/instructions/Instructions{1,2,3,4}.png"

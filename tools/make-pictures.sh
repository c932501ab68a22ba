#!/usr/bin/env bash
# Draws the four instruction pictures into src/res/instructions/ with the program's own code, and
# for every other language the ones that show the program's texts, each also at twice the
# pixels (name@2x.png) for HiDPI screens. Run it after changing what they show or a
# translation, and commit the PNGs it writes.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

quellix_install_packages "${quellix_packages[@]}"
quellix_build
# The same screen in the widgets' units at either scale.
for scale in 1 2; do
    for language in en $(quellix_list QUELLIX_LANGUAGES); do
        QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 $((1280 * scale))x$((1024 * scale))x24" \
            "$QUELLIX_BUILD/tools/quellix-make-pictures" "$QUELLIX_ROOT/src/res/instructions" \
            "$language"
    done
done
echo "Wrote the pictures in $QUELLIX_ROOT/src/res/instructions/"

#!/usr/bin/env bash
# Draws the four instruction pictures into src/res/instructions/ with the program's own code, and
# for every other language the ones that show the program's texts. Run it after changing what
# they show or a translation, and commit the PNGs it writes.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

quellix_install_packages "${quellix_packages[@]}"
quellix_build
for language in en $(quellix_list QUELLIX_LANGUAGES); do
    xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$QUELLIX_BUILD/tools/quellix-make-pictures" "$QUELLIX_ROOT/src/res/instructions" "$language"
done
echo "Wrote the pictures in $QUELLIX_ROOT/src/res/instructions/"

#!/usr/bin/env bash
# Sets up everything Quellix needs, builds it and runs the whole test suite. Without a display
# the tests run on a virtual X server.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

quellix_install_packages "${quellix_packages[@]}"
quellix_build

ctest_command=(ctest --test-dir "$QUELLIX_BUILD" --output-on-failure --timeout 600)
if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "${ctest_command[@]}"
else
    "${ctest_command[@]}"
fi

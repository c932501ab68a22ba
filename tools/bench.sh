#!/usr/bin/env bash
# Sets up and builds Quellix, then measures it on a virtual X server with Mesa's software
# renderer (llvmpipe), as on a school computer without a GPU driver, and prints the table kept
# in docs/performance.md (today's rows also in the README). Takes about four minutes; `--help`
# lists its options.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

quellix_install_packages "${quellix_packages[@]}"
cmake -S "$QUELLIX_ROOT" -B "$QUELLIX_BUILD" -G Ninja
cmake --build "$QUELLIX_BUILD" --parallel "$(nproc)" --target quellix-bench

# Wide enough for the view and the bare reference side by side; always its own X server, so
# that a desktop's GPU driver never takes part.
xvfb-run -a -s "-screen 0 1920x1200x24" env LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe \
    "$QUELLIX_BUILD/bench/quellix-bench" "$@"

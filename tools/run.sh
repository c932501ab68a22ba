#!/usr/bin/env bash
# Sets up everything Quellix needs, builds it and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

quellix_install_packages "${quellix_packages[@]}"
quellix_build
exec "$QUELLIX_BUILD/run/bin/quellix" "$@"

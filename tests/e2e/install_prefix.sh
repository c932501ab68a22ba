#!/usr/bin/env bash
# Installs the built program into a scratch prefix, as `cmake --install` does for a user, and
# checks that every file a desktop needs is in its place.
# Usage: install_prefix.sh BUILD_DIR PREFIX
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../installed_files.sh"
build=$1
prefix=$2

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix"

missing=0
for file in "${quellix_installed_files[@]}"; do
    if [ ! -f "$prefix/$file" ]; then
        echo "missing: $prefix/$file" >&2
        missing=1
    fi
done
[ -x "$prefix/bin/quellix" ] || { echo "bin/quellix is not executable" >&2; missing=1; }
exit "$missing"

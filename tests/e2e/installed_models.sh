#!/usr/bin/env bash
# The installed quellix-models runs from its prefix, ends well and lists the whole catalogue.
set -euo pipefail
prefix=$1

list=$("$prefix/bin/quellix-models" --list)
rows=$(wc -l <<<"$list")
[ "$rows" -eq 85 ] || { echo "listed $rows trials, not 85" >&2; exit 1; }
# The last row is the catalogue's last trial.
[[ $(tail -n 1 <<<"$list") == $'84\tWater - Atom\t'* ]] || { echo "last row: $(tail -n 1 <<<"$list")" >&2; exit 1; }

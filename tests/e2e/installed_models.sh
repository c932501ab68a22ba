#!/usr/bin/env bash
# The installed quellix-models runs from its prefix, ends well, lists the whole catalogue, finds
# every row of the installed example deck askable, and loads no OpenGL library.
set -euo pipefail
prefix=$1

list=$("$prefix/bin/quellix-models" --list)
rows=$(wc -l <<<"$list")
[ "$rows" -eq 85 ] || { echo "listed $rows trials, not 85" >&2; exit 1; }
# The last row is the catalogue's last trial.
[[ $(tail -n 1 <<<"$list") == $'84\tWater - Atom\t'* ]] || { echo "last row: $(tail -n 1 <<<"$list")" >&2; exit 1; }
# The example deck a teacher starts from stays one the drill can ask.
"$prefix/bin/quellix-models" --deck "$prefix/share/doc/quellix/examples/first-year.csv" --check \
    >/dev/null || { echo "the example deck does not check clean" >&2; exit 1; }
# A text tool: it loads no OpenGL library.
gl=$(ldd "$prefix/bin/quellix-models" | grep -E 'libGL|libOpenGL|libEGL' || true)
[ -z "$gl" ] || { echo "quellix-models loads OpenGL: $gl" >&2; exit 1; }

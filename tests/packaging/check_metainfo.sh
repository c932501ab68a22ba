#!/usr/bin/env bash
# The software-centre metadata passes appstreamcli's pedantic validation. The one remark allowed
# is the upper-case letters of the id: it stays, as menu entries and icons are installed by it.
# The validator accepts metadata without a licence, so the project's licence is checked here.
# Usage: check_metainfo.sh METAINFO_FILE
set -euo pipefail

report=$(appstreamcli validate --pedantic --no-net "$1" 2>&1) || {
    echo "$report"
    exit 1
}
echo "$report"
if grep -E '^[EWIP]: ' <<<"$report" | grep -v ' cid-contains-uppercase-letter '; then
    echo "FAIL: appstreamcli has remarks beyond the upper-case id" >&2
    exit 1
fi
grep -qF '<project_license>MIT</project_license>' "$1" || {
    echo "FAIL: the metadata does not name the project's licence, MIT" >&2
    exit 1
}

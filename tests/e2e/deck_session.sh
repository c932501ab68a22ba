#!/usr/bin/env bash
# A student drills a teacher's deck with the installed Quellix (the student's session of
# student_session.sh, given --deck), then the results file and the class report are read:
# every row names one of the deck's trials with the key as its right answer and the button
# clicked as the chosen one, and the report counts them all and names each trial.
#
# Usage: deck_session.sh PREFIX WORKDIR
#   PREFIX   the install prefix holding bin/quellix and bin/quellix-report
#   WORKDIR  a scratch folder (emptied first)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
prefix=$(cd "$1" && pwd)
work=$2
deck=$here/deck/keyed.csv

rm -rf "$work"
mkdir -p "$work"
results=$work/results.csv

bash "$here/student_session.sh" "$prefix" "$work/session" \
    --deck "$deck" --results "$results" --student "Deck Student"

echo "--- The results file and the report"
# The report reads the rows as they are; given the deck, it names and draws its trials.
export QT_QPA_PLATFORM=offscreen
"$prefix/bin/quellix-report" "$results" --gradebook "$work/grades.csv"
"$prefix/bin/quellix-report" "$results" --deck "$deck" --html "$work/report.html"
python3 "$here/deck_results.py" "$deck" "$results" "$work/grades.csv" "$work/report.html"

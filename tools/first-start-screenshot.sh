#!/usr/bin/env bash
# Takes a screenshot of the built program at its first start (no settings) on a virtual screen of
# the given size, under a window manager: the instruction pages skipped with Esc, then the drill.
#
# Usage: first-start-screenshot.sh WIDTHxHEIGHT OUTPUT.png   (run after a build into build/)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
size=$1
output=$(realpath "$2")

if [ -z "${QUELLIX_SCREENSHOT_DISPLAY:-}" ]; then
    exec env QUELLIX_SCREENSHOT_DISPLAY=1 xvfb-run -a -s "-screen 0 ${size}x24" "$0" "$@"
fi

home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$home"' EXIT
openbox --sm-disable --startup "touch $home/wm-ready" >/dev/null 2>&1 &
until [ -e "$home/wm-ready" ]; do sleep 0.2; done
HOME=$home "$root/build/src/quellix" >/dev/null 2>&1 &
shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
until shown Instructions; do sleep 0.2; done
sleep 1 # until the page has the keyboard focus
xdotool key Escape
until shown Quellix; do sleep 0.2; done
sleep 3 # a few turns of the molecule
import -window root "$output"

#!/usr/bin/env bash
# Takes a screenshot of the built program at its first start (no settings) on a virtual screen of
# the given size, under a window manager: the instruction pages skipped with Esc, then the drill.
#
# Usage: first-start-screenshot.sh WIDTHxHEIGHT OUTPUT.png [BUILD_DIR]
#   BUILD_DIR  the build folder holding run/bin/quellix; without it $QUELLIX_BUILD, else build/
#              beside tools/
# Every wait is bounded: QUELLIX_SCREENSHOT_TIMEOUT seconds (default 30) for each window, after
# which the script names what it waited for and ends with status 1. Bad usage ends with status 2.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
me=$(basename "$0")
usage="Usage: $me WIDTHxHEIGHT OUTPUT.png [BUILD_DIR]"

usage_error() {
    echo "$me: $1" >&2
    echo "$usage" >&2
    exit 2
}

fail() {
    echo "$me: $1" >&2
    exit 1
}

case "${1:-}" in
    -h | --help)
        echo "$usage"
        exit 0
        ;;
esac
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    usage_error "expected 2 or 3 arguments, got $#"
fi

size=$1
[[ $size =~ ^[1-9][0-9]{2,4}x[1-9][0-9]{2,4}$ ]] ||
    usage_error "bad screen size '$size': give WIDTHxHEIGHT in pixels, e.g. 1366x768"

[[ $2 == *.png ]] || usage_error "the output '$2' must be a .png file"
output_dir=$(dirname "$2")
[ -d "$output_dir" ] || usage_error "no folder '$output_dir' for the output"
[ -w "$output_dir" ] || usage_error "the folder '$output_dir' cannot be written"
output=$(realpath "$2")

build=${3:-${QUELLIX_BUILD:-$root/build}}
program=$build/run/bin/quellix
[ -x "$program" ] || usage_error "no built program at $program: build first, or name the build folder"

timeout=${QUELLIX_SCREENSHOT_TIMEOUT:-30}
[[ $timeout =~ ^[1-9][0-9]*$ ]] ||
    usage_error "QUELLIX_SCREENSHOT_TIMEOUT must be a whole number of seconds, not '$timeout'"

for tool in xvfb-run openbox xdotool import; do
    command -v "$tool" >/dev/null || fail "$tool is missing (bash tools/setup.sh installs it)"
done

if [ -z "${QUELLIX_SCREENSHOT_DISPLAY:-}" ]; then
    # xvfb-run has no time limit of its own while it starts the server; this bounds the whole run.
    exec timeout --kill-after=10 $((4 * timeout + 30)) \
        env QUELLIX_SCREENSHOT_DISPLAY=1 xvfb-run -a -s "-screen 0 ${size}x24" "$0" "$@"
fi

home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$home"' EXIT

# Waits until "$@" succeeds, polling five times a second, for at most $timeout seconds; fails
# with what it waited for, and at once if the program it waits on has ended.
wait_for() {
    local what=$1 pid=$2
    shift 2
    local deadline=$((SECONDS + timeout))
    until "$@"; do
        if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
            fail "gave up waiting for $what: the process it waits on has ended"
        fi
        [ "$SECONDS" -lt "$deadline" ] || fail "gave up waiting for $what after $timeout s"
        sleep 0.2
    done
}

openbox --sm-disable --startup "touch $home/wm-ready" >/dev/null 2>&1 &
wm=$!
wait_for "the window manager (openbox)" "$wm" test -e "$home/wm-ready"

HOME=$home "$program" >/dev/null 2>&1 &
quellix=$!
shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
wait_for "the window 'Instructions'" "$quellix" shown Instructions
sleep 1 # until the page has the keyboard focus
timeout 10 xdotool key Escape || fail "xdotool could not press Esc"
wait_for "the window 'Quellix'" "$quellix" shown Quellix
sleep 3 # a few turns of the molecule
timeout "$timeout" import -window root "$output" || fail "import could not take the screenshot"

#!/usr/bin/env bash
# The installed Quellix as a native Wayland program on a headless weston (pixman), as an
# unprivileged user when started as root. Weston's headless back end offers no virtual keyboard
# or pointer, so buttons are pressed through AT-SPI (press.py) on a D-Bus session of the test's
# own; screenshots come from weston-screenshooter (weston runs with --debug, which lets it
# shoot). The checks, on the screenshots: the view, in the host Quellix chooses there, shows the
# molecule once the drill starts, an answer shows a mark, and File > Exit leaves with status 0.
#
# Usage: weston_session.sh PREFIX WORKDIR
#   PREFIX   the install prefix holding bin/quellix
#   WORKDIR  a scratch folder for the session's logs and screenshots (emptied first)
set -euo pipefail

prefix=$(cd "$1" && pwd)
work=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

rm -rf "$work"
mkdir -p "$work"

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/quellix.log" ] && sed 's/^/quellix: /' "$work/quellix.log" >&2
    [ -f "$work/weston.log" ] && tail -n 20 "$work/weston.log" | sed 's/^/weston: /' >&2
    exit 1
}

step() { echo "--- [${SECONDS}s] $*"; }

# Debian's own Python, which python3-pyatspi installs into.
python=/usr/bin/python3
for tool in weston weston-screenshooter dbus-daemon convert setpriv "$python"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (Debian: weston, dbus-daemon)"
done
"$python" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || fail "$launcher is missing (Debian: at-spi2-core)"
[ -x "$prefix/bin/quellix" ] || fail "$prefix/bin/quellix is not installed"

# What the session's user touches lies in /tmp, which that user can reach wherever the build
# tree is; the screenshots are copied to WORKDIR at the end.
session=$(mktemp -d /tmp/quellix-weston.XXXXXX)
pids=()
cleanup() {
    local i
    # A program started through as_user in the background runs under a subshell of this
    # script, whose number $! gave: the program is its child.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pkill -TERM -P "${pids[i]}" 2>/dev/null || true
        kill "${pids[i]}" 2>/dev/null || true
    done
    cp -r "$session/shots" "$work/" 2>/dev/null || true
    rm -rf "$session"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
mkdir -p "$session/home" "$session/runtime" "$session/shots"
chmod 700 "$session/runtime"
shots=$session/shots
cp -a "$prefix" "$session/prefix"
cp "$here/press.py" "$session/"
program=$session/prefix/bin/quellix

session_env=(HOME="$session/home" XDG_RUNTIME_DIR="$session/runtime" PATH=/usr/bin:/bin
    LANG=C.UTF-8 LIBGL_ALWAYS_SOFTWARE=1)
user=()
if [ "$(id -u)" -eq 0 ]; then
    user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chown -R nobody:nogroup "$session"
fi
as_user() { "${user[@]}" env -i "${session_env[@]}" "$@"; }

wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || fail "no $what within $seconds s"
        sleep 0.2
    done
}

step "D-Bus session and accessibility bus"
as_user dbus-daemon --session --nofork --address="unix:path=$session/runtime/bus" \
    >"$work/dbus.log" 2>&1 &
pids+=($!)
wait_until 10 "D-Bus socket" test -S "$session/runtime/bus"
session_env+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$session/runtime/bus")
as_user "$launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)

step "weston, headless, pixman, 1280x1024"
as_user weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --debug \
    --socket=wayland-1 --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
wait_until 20 "Wayland socket" test -S "$session/runtime/wayland-1"
session_env+=(WAYLAND_DISPLAY=wayland-1)

# weston-screenshooter writes into its working folder, under a name of the time.
shoot() {
    rm -f "$session/home"/wayland-screenshot-*.png
    as_user sh -c 'cd "$HOME" && weston-screenshooter' &&
        mv "$session/home"/wayland-screenshot-*.png "$shots/$1.png"
}
source "$here/screenshots.sh"

step "Quellix"
source "$here/sanitizer_env.sh"
as_user "${sanitizer_env[@]}" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    QUELLIX_VIEW_HOST="${QUELLIX_VIEW_HOST:-}" "$program" >"$work/quellix.log" 2>&1 &
app_pid=$!
pids+=("$app_pid")
press() { as_user "$python" "$session/press.py" "$1" || fail "press.py $1"; }

step "Next through the instruction pages"
press instructions

step "the molecule in the view"
drawn() {
    local pixels
    shoot drill
    view=$(view_box "$shots/drill.png")
    [ -n "$view" ] || return 1
    read -r _ _ _ _ pixels < <(molecule_in "$shots/drill.png" $view)
    [ "$pixels" -gt 500 ]
}
wait_until 20 "molecule in the view (shots/drill.png)" drawn
echo "view $view"

step "an answer, and a mark shows"
press answer
marked() { shoot marked && [ "$(marks_right_of "$shots/marked.png" $view)" -gt 100 ]; }
wait_until 10 "mark after the answer (shots/marked.png)" marked

step "File > Exit"
press exit
status=0
wait "$app_pid" || status=$?
[ "$status" -eq 0 ] || fail "Quellix exited with status $status"
echo "The weston session passed."

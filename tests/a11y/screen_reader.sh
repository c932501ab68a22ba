#!/usr/bin/env bash
# Quellix read by a screen reader's own interface and used with the keyboard alone: the program
# on its own virtual screen, with its own D-Bus session and accessibility bus, read with AT-SPI
# (read_tree.py, python3-pyatspi) and driven with xdotool's keys.
#
# Usage: screen_reader.sh PROGRAM WORKDIR
set -euo pipefail

program=$1
work=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# A D-Bus session of our own, which ends with us.
if [ -z "${QUELLIX_OWN_DBUS:-}" ]; then
    exec env QUELLIX_OWN_DBUS=1 dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

rm -rf "$work"
mkdir -p "$work/home/.config" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime

pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 143' TERM INT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/quellix.log" ] && sed 's/^/quellix: /' "$work/quellix.log" >&2
    exit 1
}

# Debian's own Python, which python3-pyatspi installs into.
python=/usr/bin/python3
for tool in Xvfb openbox xdotool "$python"; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done
"$python" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || fail "$launcher is missing (Debian: at-spi2-core)"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "no virtual display"
export DISPLAY=":$(head -n1 "$work/display")"
# The window manager gives the keyboard focus to the windows as they open, once it manages the
# screen: it runs its start-up command then.
openbox --sm-disable --startup "touch $work/openbox-ready" >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do [ -e "$work/openbox-ready" ] && break; sleep 0.1; done
[ -e "$work/openbox-ready" ] || fail "the window manager did not start"

"$launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    "$program" --language en >"$work/quellix.log" 2>&1 &
app=$!
pids+=("$app")

"$python" "$here/read_tree.py" || fail "the tree as read above"
# The reader left with File > Exit and confirmed it.
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "quellix is still running after File > Exit"
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "quellix exited with $status"
echo "quellix exited with 0"

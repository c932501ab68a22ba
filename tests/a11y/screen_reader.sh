#!/usr/bin/env bash
# Quellix read by a screen reader and used with the keyboard alone: the program on its own
# virtual screen, with its own D-Bus session and accessibility bus, driven with xdotool's keys.
# By default it is read through AT-SPI (read_tree.py, python3-pyatspi); with "orca" the screen
# reader itself runs, and what it says is read from its debug log (orca_speech.py).
#
# Usage: screen_reader.sh PROGRAM WORKDIR [orca]
set -euo pipefail

program=$1
work=$2
reader=${3:-tree}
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

options=(--language en)
if [ "$reader" = orca ]; then
    command -v orca >/dev/null || fail "orca is missing"
    # Speech goes nowhere: the debug log records what Orca would say. Orca buffers its log
    # unless it goes to a terminal, so it writes to one (script's), which passes each line on.
    SPEECHD_CMD=/bin/false script --quiet --flush --command \
        "orca --debug-file=/dev/stdout" "$work/orca.log" >/dev/null 2>&1 </dev/null &
    pids+=($!)
    for _ in $(seq 600); do
        grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$work/orca.log" 2>/dev/null && break
        sleep 0.1
    done
    grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$work/orca.log" 2>/dev/null ||
        fail "Orca did not start"
    # Two trials of known answers, which take turns.
    options+=(--trials 18,83)
    # Qt 6.4's bridge to AT-SPI copies each key event for the screen reader and loses the copy
    # when the reader answers too late for a window already gone, as Orca does on a busy machine.
    # Under the sanitizers, this session alone lets Qt Gui's own leaks pass.
    if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]*) ]]; then
        { cat "${BASH_REMATCH[1]}"; echo "leak:libQt6Gui.so"; } >"$work/lsan.supp"
        export LSAN_OPTIONS=${LSAN_OPTIONS/${BASH_REMATCH[1]}/$work/lsan.supp}
    fi
fi

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    "$program" "${options[@]}" >"$work/quellix.log" 2>&1 &
app=$!
pids+=("$app")

if [ "$reader" = orca ]; then
    "$python" "$here/orca_speech.py" "$work/orca.log" || fail "what Orca said, as above"
else
    "$python" "$here/read_tree.py" || fail "the tree as read above"
fi
# The reader left with File > Exit. A slow machine, a sanitizer build or Orca's slow answers to
# the program's key events may take a while.
for _ in $(seq 600); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "quellix is still running after File > Exit"
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "quellix exited with $status"
echo "quellix exited with 0"

#!/usr/bin/env bash
# A student's session with the installed Quellix as a native Wayland program, on a headless sway
# (wlroots, software rendering), as an unprivileged user when started as root, since sway refuses
# root. Keys come from virtual keyboards (wtype; one more is kept open all along, or the seat
# would lose its keyboard between two of them), clicks from a virtual pointer (pointer.py), window
# sizes from swaymsg, screenshots from grim, and every check is made on the screenshots: the drill
# after Esc, the molecule drawn in its pane with the same proportions after the window shrinks and
# grows, the answer buttons whole and the view against the window's left edge, the keyboard still
# with the main window after a click into the view and keypad + zooming it, key 1 answering with
# a mark, a click on an answer button of the next trial marking it, the trial picker covering the
# view, and File > Exit leaving with status 0.
#
# Usage: sway_session.sh PREFIX WORKDIR
#   PREFIX   the install prefix holding bin/quellix
#   WORKDIR  a scratch folder for the session's home, logs and screenshots (emptied first)
# QUELLIX_WAYLAND_SCALE sets the output's scale (1 by default); the output grows by it, so the
# window has as much room in its own units.
set -euo pipefail

prefix=$(cd "$1" && pwd)
work=$2
scale=${QUELLIX_WAYLAND_SCALE:-1}

rm -rf "$work"
mkdir -p "$work"

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/quellix.log" ] && sed 's/^/quellix: /' "$work/quellix.log" >&2
    [ -f "$work/sway.log" ] && tail -n 20 "$work/sway.log" | sed 's/^/sway: /' >&2
    exit 1
}

step() { echo "--- [${SECONDS}s] $*"; }

for tool in sway swaymsg grim wtype convert python3 setpriv; do
    command -v "$tool" >/dev/null || fail "$tool is missing (Debian: sway, grim, wtype, imagemagick)"
done
[ -x "$prefix/bin/quellix" ] || fail "$prefix/bin/quellix is not installed"

# What the session's user touches lies in /tmp, which that user can reach wherever the build
# tree is: its home, its runtime folder, the program and the screenshots (copied to WORKDIR at
# the end).
session=$(mktemp -d /tmp/quellix-wayland.XXXXXX)
pids=()
cleanup() {
    local pid
    # A program started through as_user in the background runs under a subshell of this
    # script, whose number $! gave: the program is its child.
    for pid in "${pids[@]}"; do
        pkill -TERM -P "$pid" 2>/dev/null || true
        kill "$pid" 2>/dev/null || true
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
program=$session/prefix/bin/quellix

# The session's programs run as nobody when this runs as root, with nothing of this environment
# but what the session needs.
session_env=(HOME="$session/home" XDG_RUNTIME_DIR="$session/runtime" PATH=/usr/bin:/bin
    LANG=C.UTF-8 LIBGL_ALWAYS_SOFTWARE=1)
user=()
if [ "$(id -u)" -eq 0 ]; then
    user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chown -R nobody:nogroup "$session"
fi
as_user() { "${user[@]}" env -i "${session_env[@]}" "$@"; }

# Polls a command every 0.2 s until it succeeds; fails after the given number of seconds.
wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || fail "no $what within $seconds s"
        sleep 0.2
    done
}

# --- The compositor: sway with one headless output, windows floating so that they keep the size
# they are given, and no Xwayland, so that Qt can only be a Wayland client.
width=$(awk -v f="$scale" 'BEGIN { printf "%d", 1280 * f }')
height=$(awk -v f="$scale" 'BEGIN { printf "%d", 1024 * f }')
cat >"$session/sway.config" <<CONFIG
output HEADLESS-1 resolution ${width}x${height} scale $scale
xwayland disable
default_border none
for_window [app_id=".*"] floating enable
CONFIG
step "sway, headless, ${width}x${height} at scale $scale"
"${user[@]}" env -i "${session_env[@]}" WLR_BACKENDS=headless WLR_RENDERER=pixman \
    WLR_LIBINPUT_NO_DEVICES=1 sway -c "$session/sway.config" >"$work/sway.log" 2>&1 &
pids+=($!)
socket_of() { compgen -G "$session/runtime/$1" | head -n1; }
wait_until 20 "sway socket" socket_of 'sway-ipc.*.sock'
wait_until 20 "Wayland socket" socket_of 'wayland-[0-9]'
session_env+=(SWAYSOCK="$(socket_of 'sway-ipc.*.sock')"
    WAYLAND_DISPLAY="$(basename "$(socket_of 'wayland-[0-9]')")")

# A keyboard the seat keeps: it waits an hour and types nothing.
"${user[@]}" env -i "${session_env[@]}" wtype -s 3600000 -k Shift_L &
pids+=($!)
seat_has_keyboard() {
    as_user swaymsg -r -t get_seats | python3 -c '
import json, sys
sys.exit(not any(seat["capabilities"] & 2 for seat in json.load(sys.stdin)))'
}
wait_until 10 "keyboard on the seat" seat_has_keyboard

# --- Windows, from sway's tree. Prints "x y w h" in output pixels of the window named, its
# shell ("xdg_shell" for a Wayland window) and whether it has the focus.
# A name of "other" stands for the focused window that is not the main window.
window() {
    as_user swaymsg -r -t get_tree | python3 -c '
import json, sys
name, scale = sys.argv[1], float(sys.argv[2])
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
def wanted(node):
    if name == "other":
        return node["focused"] and node.get("name") != "Quellix"
    return node.get("name") == name
for node in walk(json.load(sys.stdin)):
    if node.get("pid") and wanted(node):
        r = node["rect"]
        print(*(round(v * scale) for v in (r["x"], r["y"], r["width"], r["height"])),
              node["shell"], node["focused"])
        sys.exit(0)
sys.exit(1)' "$1" "$scale"
}

focused() { [ "$(window "$1" | cut -d' ' -f6)" = True ]; }
keys() { as_user wtype "$@"; }
shoot() { as_user grim "$shots/$1.png"; }

# --- Reading screenshots: the view, the molecule in it, the marks.
source "$(dirname "${BASH_SOURCE[0]}")/screenshots.sh"

# --- The program, started as a desktop starts it: Qt chooses its platform from the session.
step "Quellix"
source "$(dirname "${BASH_SOURCE[0]}")/sanitizer_env.sh"
"${user[@]}" env -i "${session_env[@]}" "${sanitizer_env[@]}" \
    QUELLIX_VIEW_HOST="${QUELLIX_VIEW_HOST:-}" "$program" \
    >"$work/quellix.log" 2>&1 &
app_pid=$!
pids+=("$app_pid")
wait_until 30 "instruction page with the focus" focused Instructions
read -r _ _ _ _ shell _ < <(window Instructions)
[ "$shell" = xdg_shell ] || fail "the instruction page is a $shell window, not a Wayland one"
shoot instructions

step "Esc skips to the drill; Esc stops the spin, Ctrl+L hides the labels"
keys -k Escape
wait_until 20 "main window with the focus" focused Quellix
keys -k Escape -M ctrl -k l -m ctrl
# Resizes the main window, in the output's units, and waits until sway has it at that size.
resize_to() {
    as_user swaymsg "[title=\"^Quellix\$\"] resize set $1 $2" >/dev/null
    wait_until 10 "main window at $1x$2" sized "$1" "$2"
}
sized() {
    local w h
    read -r _ _ w h _ _ < <(window Quellix)
    [ "$w" -eq "$(awk -v n="$1" -v f="$scale" 'BEGIN { printf "%d", n * f + 0.5 }')" ] &&
        [ "$h" -eq "$(awk -v n="$2" -v f="$scale" 'BEGIN { printf "%d", n * f + 0.5 }')" ]
}
# Still: two screenshots in a row show the molecule alike.
settled() {
    local before after
    shoot still
    before=$(molecule_in "$shots/still.png" $(view_box "$shots/still.png"))
    shoot still
    after=$(molecule_in "$shots/still.png" $(view_box "$shots/still.png"))
    [ "$before" = "$after" ]
}
resize_to 900 600
wait_until 10 "still molecule" settled
read -r mw mh _ _ pixels < <(molecule_in "$shots/still.png" $(view_box "$shots/still.png"))
[ "$pixels" -gt 0 ] || fail "no molecule in the view (still.png)"
echo "molecule ${mw}x${mh}, $pixels pixels"

# The same proportions once a fresh frame has come: a frame stretched by the old projection has
# others. A still molecule keeps its box's aspect to a few pixels.
same_shape() {
    local w h
    shoot "$1"
    view=$(view_box "$shots/$1.png")
    read -r w h _ _ _ < <(molecule_in "$shots/$1.png" $view)
    echo "$1: molecule ${w}x${h}"
    awk -v w="$w" -v h="$h" -v mw="$mw" -v mh="$mh" \
        'BEGIN { exit !(h > 0 && (w / h) / (mw / mh) > 0.96 && (w / h) / (mw / mh) < 1.04) }'
}
for size in "700 500" "1150 700"; do
    step "resized to $size"
    resize_to $size
    wait_until 10 "molecule drawn in its proportions at ${size/ /x} (shots/${size/ /x}.png)" \
        same_shape "${size/ /x}"
done

# At a fractional scale Qt 6.4 draws at the next whole one and the compositor shrinks the
# picture: the buttons must stay whole (none cut off by a rounded edge) and the view must start
# at the window's left edge, with no blank strip beside it.
step "the round buttons whole, the view against the window's left edge"
read -r wx _ ww _ _ _ < <(window Quellix)
read -r vw vh vx vy <<<"$view"
python3 "$(dirname "${BASH_SOURCE[0]}")/round_buttons.py" "$shots/1150x700.png" \
    "$((wx + ww - vx - vw - 12))x${vh}+$((vx + vw + 10))+$vy" >"$work/buttons.txt" ||
    fail "the four answer buttons are not whole (shots/1150x700.png): $(cat "$work/buttons.txt")"
# The centre of the first button listed, in output pixels.
read -r button_x button_y < <(awk -v x="$((vx + vw + 10))" -v y="$vy" 'NR == 1 {
    split($2, b, /[x+,]/); print x + b[3] + int(b[1] / 2), y + b[4] + int(b[2] / 2) }' \
    "$work/buttons.txt")
[ "$vx" -eq "$wx" ] || fail "the view starts $((vx - wx)) pixels right of the window's edge"

step "a click into the view, and the keyboard stays with the main window"
# The session's user reads the client from the session's folder, wherever the sources are.
mkfifo "$session/pointer"
cp "$(dirname "${BASH_SOURCE[0]}")/pointer.py" "$session/"
chown --reference="$session" "$session/pointer" "$session/pointer.py"
as_user python3 "$session/pointer.py" "$width" "$height" "$session/pointer" \
    >"$work/pointer.log" 2>&1 &
pids+=($!)
wait_until 10 "virtual pointer" grep -q ready "$work/pointer.log"
echo "move $((vx + vw / 2)) $((vy + vh / 2))" >"$session/pointer"
echo click >"$session/pointer"
wait_until 10 "click done" grep -q "done: click" "$work/pointer.log"
focused Quellix || fail "the main window lost the focus to the click into the view"

step "keypad + three times zooms in"
keys -k KP_Add -k KP_Add -k KP_Add
zoomed() {
    local px
    shoot zoomed
    read -r _ _ _ _ px < <(molecule_in "$shots/zoomed.png" $view)
    [ "$px" -gt $((pixels * 3 / 2)) ]
}
# The last size's molecule is the one to grow, in the view found on its screenshot.
read -r _ _ _ _ pixels < <(molecule_in "$shots/1150x700.png" $view)
wait_until 10 "larger molecule after keypad + (shots/zoomed.png)" zoomed

step "key 1 answers, and a mark shows"
keys -k 1
marked() { shoot marked && [ "$(marks_right_of "$shots/marked.png" $view)" -gt 100 ]; }
wait_until 10 "mark after key 1 (shots/marked.png)" marked

step "a click on an answer button of the next trial, and a mark shows"
unmarked() { shoot unmarked && [ "$(marks_right_of "$shots/unmarked.png" $view)" -eq 0 ]; }
wait_until 10 "next trial without a mark (shots/unmarked.png)" unmarked
echo "move $button_x $button_y" >"$session/pointer"
echo click >"$session/pointer"
wait_until 10 "mark after the click at $button_x,$button_y (shots/marked.png)" marked

step "Ctrl+F12: the trial picker covers the view"
keys -M ctrl -k F12 -m ctrl
wait_until 10 "trial picker with the focus" focused other
# Where the picker lies over the view, nothing of the view's background shows through.
read -r dx dy dw dh _ _ < <(window other)
read -r vw vh vx vy <<<"$view"
left=$((dx > vx ? dx : vx)) top=$((dy > vy ? dy : vy))
right=$((dx + dw < vx + vw ? dx + dw : vx + vw)) bottom=$((dy + dh < vy + vh ? dy + dh : vy + vh))
[ "$right" -gt "$left" ] && [ "$bottom" -gt "$top" ] || fail "the trial picker lies beside the view"
covered() {
    local area
    shoot picker
    read -r area _ < <(largest_gray_patch "$shots/picker.png" \
        -crop "$((right - left))x$((bottom - top))+$left+$top" +repage; echo 0)
    [ "$area" -lt 100 ]
}
wait_until 10 "view covered by the trial picker (shots/picker.png)" covered
keys -k Escape
wait_until 10 "main window with the focus after the picker" focused Quellix

step "File > Exit"
keys -M alt -k f -m alt
sleep 0.5
keys -k x
status=0
wait "$app_pid" || status=$?
[ "$status" -eq 0 ] || fail "Quellix exited with status $status"
echo "The Wayland session passed at scale $scale."

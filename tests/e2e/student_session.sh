#!/usr/bin/env bash
# A student's session with the installed Quellix on a virtual screen, driven with real X input
# (xdotool) and checked on screenshots only: page through the four instruction pages, answer
# eleven questions with the round buttons and see a green mark each time, continue from the
# feedback window, answer once more, and leave with File > Exit; the program must exit with 0.
# In a translated locale (LANG=de_DE.UTF-8) the windows have their German titles, and the
# question in the pane, read back from the screen with OCR, is one of the German questions.
#
# Usage: student_session.sh PREFIX WORKDIR [QUELLIX_ARGUMENT...]
#   PREFIX   the install prefix holding bin/quellix
#   WORKDIR  a scratch folder for the session's home, logs and screenshots (emptied first)
#   the arguments that follow are given to quellix as they are
# With QUELLIX_SCREENSHOTS=DIR set, the README's pictures are also written to DIR. With
# QT_SCALE_FACTOR set, the virtual screen grows by the same factor, so that the window has as
# much room in its own units.
set -euo pipefail

prefix=$(cd "$1" && pwd)
work=$2
program=$prefix/bin/quellix
arguments=("${@:3}")

rm -rf "$work"
mkdir -p "$work/shots" "$work/home/.config" "$work/runtime"
chmod 700 "$work/runtime"
shots=$work/shots

xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 143' TERM INT

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        import -window root "$work/failure.png" 2>/dev/null && echo "Screen: $work/failure.png" >&2
    fi
    [ -f "$work/quellix.log" ] && sed 's/^/quellix: /' "$work/quellix.log" >&2
    exit 1
}

step() { echo "--- [${SECONDS}s] $*"; }

# The language the program takes from the locale: its window titles (as xdotool patterns, which
# match bytes) and the questions it can ask, as OCR reads them (no ß, no umlauts).
locale=${LANGUAGE:-${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}}
case ${locale:0:2} in
de)
    instructions_title=Anleitung feedback_title='R.*ckmeldung'
    questions=("Winkel zwischen den Bindungen" "Atome sind an das Atom gebunden"
        "Hybridisierung hat das Atom")
    ocr_language=deu
    ;;
*)
    instructions_title=Instructions feedback_title=Feedback questions=() ocr_language=
    ;;
esac

tools=(xdotool import convert identify)
[ -z "$ocr_language" ] || tools+=(tesseract)
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing (Debian: xdotool, imagemagick, tesseract-ocr)"
done
[ -x "$program" ] || fail "$program is not installed"

# Polls a command every 0.2 s until it succeeds; fails after the given number of seconds.
wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "no $what within $seconds s"
        sleep 0.2
    done
}

# --- The screen: our own Xvfb on a free display, else the one we were started on.
start_display() {
    if command -v Xvfb >/dev/null; then
        local size
        size=$(awk -v f="${QT_SCALE_FACTOR:-1}" 'BEGIN { printf "%dx%d", 1280 * f, 1024 * f }')
        Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" \
            >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        wait_until 20 "virtual display" test -s "$work/display"
        export DISPLAY=":$(head -n1 "$work/display")"
    elif [ -z "${DISPLAY:-}" ]; then
        fail "neither Xvfb nor a display"
    fi
    echo "Display $DISPLAY"
}

# --- Windows. Without a window manager, X window = Qt top-level, with no decorations.
visible_windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
has_window() { [ -n "$(visible_windows "$1")" ]; }
has_no_window() { [ -z "$(visible_windows "$1")" ]; }

# Sets WX, WY, WW, WH to the window's position and size.
window_geometry() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    WX=$X WY=$Y WW=$WIDTH WH=$HEIGHT
}

# Clicks at a point given as fractions of a window (numerator/denominator pairs): the dialogs
# are laid out in dialog units, so a control's place is a fixed fraction of the window.
click_fraction() {
    local id=$1 xn=$2 xd=$3 yn=$4 yd=$5
    window_geometry "$id"
    click_at $((WX + WW * xn / xd)) $((WY + WH * yn / yd))
}

click_at() { xdotool mousemove "$1" "$2" click 1; }

# A visible window of this name other than the given one (the last page's dialog).
new_window() {
    local name=$1 old=$2 id
    for id in $(visible_windows "$name"); do
        [ "$id" != "$old" ] && echo "$id" && return 0
    done
    return 1
}

# --- Reading screenshots.
# Lists, as ImageMagick's verbose connected components, the shapes of a screenshot that differ
# from the window background (the colour at 1,1); they are the ones coloured gray(255).
foreground_shapes() {
    local shot=$1 background
    background=$(convert "$shot" -format '%[pixel:p{1,1}]' info:)
    convert "$shot" -fill black -fuzz 5% -opaque "$background" -fill white +opaque black \
        -colorspace gray -threshold 1% -define connected-components:verbose=true \
        -connected-components 8 null:
}

# Light pixels differ from the window background in the rings, the texts and the frames; the
# rings are the only thin square outlines. Prints "centre-x centre-y diameter" per ring.
find_rings() {
    foreground_shapes "$1" |
        awk '$NF == "gray(255)" {
                 split($2, box, /[x+]/); w = box[1]; h = box[2]
                 if (w >= 24 && w - h <= 2 && h - w <= 2 && $4 < 0.3 * w * h)
                     print box[3] + int(w / 2), box[4] + int(h / 2), w
             }' | sort -n -k2
}

# Prints per answer button "green red": its pixels of pure green and of pure red, the two mark
# colours, in a screenshot of the main window.
button_marks() {
    local shot=$1 colour i box crops=()
    for colour in '#00FF00' '#FF0000'; do
        for i in 0 1 2 3; do
            box="${ring_d}x${ring_d}+$((ring_x - ring_d / 2))+$((ring_y[i] - ring_d / 2))"
            crops+=(\( -clone 0 -crop "$box" +repage -fill black +opaque "$colour" \))
        done
    done
    convert "$shot" "${crops[@]}" -delete 0 \
        -format '%[fx:round((mean.r + mean.g + mean.b) * w * h)]\n' info: |
        paste -d' ' - - - - - - - - | awk '{ for (i = 1; i <= 4; i++) print $i, $(i + 4) }'
}

# Index of the green button, or -1; the red one likewise. Sets GREEN and RED. A face counts as
# marked when about a third of its circle (d²/4 of π·d²/4) has the mark's colour.
read_marks() {
    local shot=$1 i=0 green red limit=$((ring_d * ring_d / 4))
    GREEN=-1 RED=-1
    local greens=0 reds=0
    while read -r green red; do
        if [ "$green" -ge "$limit" ]; then GREEN=$i greens=$((greens + 1)); fi
        if [ "$red" -ge "$limit" ]; then RED=$i reds=$((reds + 1)); fi
        i=$((i + 1))
    done < <(button_marks "$shot")
    [ "$greens" -le 1 ] || fail "$greens buttons are green in $shot"
    [ "$reds" -le 1 ] || fail "$reds buttons are red in $shot"
}

snap_main() { import -window "$main" "$1"; }

# Copies a screenshot for the README when asked to.
keep_screenshot() {
    if [ -n "${QUELLIX_SCREENSHOTS:-}" ]; then
        cp "$1" "$QUELLIX_SCREENSHOTS/$2"
    fi
}

marks_cleared() {
    snap_main "$shots/clear.png"
    read_marks "$shots/clear.png"
    [ "$GREEN" -lt 0 ] && [ "$RED" -lt 0 ]
}

# Clicks answer button b and checks that a green mark appears (and a red one only on the
# clicked button, for a wrong answer) while the marks show. Then waits for them to clear.
answer() {
    local n=$1 b=$2 frame=0 shot
    click_at $((main_x + ring_x)) $((main_y + ring_y[b]))
    local deadline=$((SECONDS + 2))
    while :; do
        frame=$((frame + 1))
        shot=$shots/answer$n-$frame.png
        snap_main "$shot"
        read_marks "$shot"
        [ "$GREEN" -ge 0 ] && break
        [ "$SECONDS" -le "$deadline" ] ||
            fail "answer $n: no green mark after clicking button $((b + 1))"
    done
    if [ "$GREEN" -ne "$b" ] && [ "$RED" -ne "$b" ]; then
        fail "answer $n: button $((b + 1)) was clicked, but button $((GREEN + 1)) is green" \
            "and the clicked one not red"
    fi
    if [ "$GREEN" -eq "$b" ] && [ "$RED" -ge 0 ]; then
        fail "answer $n: a correct answer must not show a red button"
    fi
    local verdict=right
    [ "$GREEN" -eq "$b" ] || verdict=wrong
    echo "answer $n: clicked button $((b + 1)), $verdict; button $((GREEN + 1)) green"
    if [ "$n" -eq 1 ]; then keep_screenshot "$shot" drill.png; fi
    wait_until 10 "end of the marking pause after answer $n" marks_cleared
}

start_display

# --- Start the installed program as a student would, with settings of its own.
step "Starting $program"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
# The headless tests' offscreen platform must not leak in: this is a real X session.
export QT_QPA_PLATFORM=xcb
"$program" "${arguments[@]}" >"$work/quellix.log" 2>&1 &
app_pid=$!

# --- The four instruction pages: a new dialog each, with its picture from share/quellix.
# The picture fills the left part of the page (7,9 .. 261,241 of 435 x 277 dialog units); a
# rendered molecule has hundreds of shades, a missing picture leaves one.
page_shows_picture() {
    local id=$1 shot=$2
    import -window "$id" "$shot"
    window_geometry "$id"
    colours=$(convert "$shot" \
        -crop "$((WW * 254 / 435))x$((WH * 232 / 277))+$((WW * 7 / 435))+$((WH * 9 / 277))" \
        +repage -format '%k' info:)
    [ "$colours" -ge 100 ]
}

step "Instruction pages"
page_id=none
declare -a signatures
for page in 1 2 3 4; do
    wait_until 30 "instruction page $page" new_window "$instructions_title" "$page_id"
    page_id=$(new_window "$instructions_title" "$page_id")
    wait_until 10 "picture on page $page" page_shows_picture "$page_id" "$shots/page$page.png"
    signatures[page]=$(identify -format '%#' "$shots/page$page.png")
    for earlier in $(seq 1 $((page - 1))); do
        [ "${signatures[earlier]}" != "${signatures[page]}" ] ||
            fail "page $page looks like page $earlier"
    done
    echo "[${SECONDS}s] page $page: window $page_id, picture of $colours colours"
    if [ "$page" -eq 2 ]; then keep_screenshot "$shots/page$page.png" instructions.png; fi
    # Next > (378,256 50x14 dialog units).
    click_fraction "$page_id" 403 435 263 277
done
wait_until 10 "closing of the last instruction page" has_no_window "$instructions_title"

# --- The main window and its four answer buttons.
step "Drill"
wait_until 30 "main window" has_window Quellix
main=$(visible_windows Quellix | head -n1)
window_geometry "$main"
main_x=$WX main_y=$WY main_width=$WW
echo "main window $main: ${WW}x${WH} at $WX,$WY"

find_four_rings() {
    snap_main "$shots/main.png"
    mapfile -t rings < <(find_rings "$shots/main.png")
    [ "${#rings[@]}" -eq 4 ]
}
wait_until 20 "four round answer buttons" find_four_rings
ring_y=()
for i in 0 1 2 3; do
    read -r x y d <<<"${rings[i]}"
    [ "$i" -eq 0 ] && ring_x=$x ring_d=$d
    [ $((x - ring_x)) -le 2 ] && [ $((ring_x - x)) -le 2 ] ||
        fail "the round buttons are not in one column"
    ring_y+=("$y")
done
echo "answer buttons: diameter $ring_d at x $ring_x, y ${ring_y[*]}"
[ "$ring_x" -gt $((main_width / 2)) ] || fail "the answer buttons are not in the right pane"

# The pane above the first button holds the molecule's name and the question; OCR reads it
# three times enlarged.
question_shown() {
    local top=$((ring_y[0] - ring_d / 2)) text question
    convert "$shots/main.png" -crop "$((4 * ring_d))x${top}+$((ring_x - 2 * ring_d))+0" +repage \
        -resize 300% "$shots/question.png"
    text=$(tesseract "$shots/question.png" - -l "$ocr_language" 2>/dev/null | tr -s ' \n' ' ')
    echo "OCR: $text" >"$shots/question.txt"
    for question in "${questions[@]}"; do
        [[ $text == *"$question"* ]] && return 0
    done
    return 1
}
if [ -n "$ocr_language" ]; then
    question_shown || fail "none of the translated questions on screen; $(cat "$shots/question.txt")"
    cat "$shots/question.txt"
fi

for n in $(seq 1 11); do
    answer "$n" $(((n - 1) % 4))
    if [ "$n" -lt 11 ]; then
        has_no_window "$feedback_title" ||
            fail "feedback shown after answer $n, before a block was complete"
    fi
done

# --- Feedback on the first block of ten, then go on.
step "Feedback"
wait_until 15 "feedback window after the 11th answer" has_window "$feedback_title"
feedback=$(visible_windows "$feedback_title" | head -n1)
# Drawn once its reaction-time bar shows: pure blue, which nothing else on screen has, and never
# empty after real clicks.
feedback_drawn() {
    import -window "$feedback" "$shots/feedback.png"
    convert "$shots/feedback.png" -format %c histogram:info:- | grep -i '#0000FF' >/dev/null
}
wait_until 10 "reaction-time bar in the feedback window" feedback_drawn
keep_screenshot "$shots/feedback.png" feedback.png
# Continue (196,269 50x14 of 253 x 290 dialog units).
click_fraction "$feedback" 221 253 276 290
wait_until 10 "closing of the feedback window" has_no_window "$feedback_title"
answer 12 3

# --- File > Exit: the File menu is the first item of the menu bar, Exit its only item.
# Prints "x y" of the menu bar's leftmost text, "File": the bar ends at the first line as wide
# as the window.
first_menu_item() {
    foreground_shapes "$1" |
        awk -v width="$main_width" '
            $NF == "gray(255)" {
                split($2, box, /[x+]/)
                n++; w[n] = box[1]; h[n] = box[2]; x[n] = box[3]; y[n] = box[4]
            }
            END {
                bar = 1e9
                for (i = 1; i <= n; i++)
                    if (w[i] == width && h[i] <= 2 && y[i] < bar) bar = y[i]
                best = 0
                for (i = 1; i <= n; i++)
                    if (y[i] + h[i] <= bar && w[i] < width / 4 && (!best || x[i] < x[best]))
                        best = i
                if (best) print x[best] + int(w[best] / 2), y[best] + int(h[best] / 2)
            }'
}

menu_open() {
    popup=$(comm -13 <(echo "$before") <(xdotool search --onlyvisible --class '^Quellix$' | sort) |
        head -n1)
    [ -n "$popup" ]
}

step "File > Exit"
before=$(xdotool search --onlyvisible --class '^Quellix$' | sort)
snap_main "$shots/exit.png"
file_item=$(first_menu_item "$shots/exit.png" || true)
[ -n "$file_item" ] || fail "no menu bar found"
read -r file_x file_y <<<"$file_item"
click_at $((main_x + file_x)) $((main_y + file_y))
wait_until 10 "File menu" menu_open
import -window "$popup" "$shots/file-menu.png"
window_geometry "$popup"
echo "File menu: ${WW}x${WH} at $WX,$WY"
click_at $((WX + WW / 2)) $((WY + WH / 2))

# Gone, or a zombie waiting for us to collect its status.
process_ended() {
    local state
    state=$(awk '{ print $3 }' "/proc/$app_pid/stat" 2>/dev/null || true)
    [ -z "$state" ] || [ "$state" = Z ]
}
wait_until 15 "end of the program after File > Exit" process_ended
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program exited with status $status"
has_no_window Quellix || fail "a Quellix window is still on the screen"
echo "The program closed its window and exited with status 0."

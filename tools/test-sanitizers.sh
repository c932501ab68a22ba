#!/usr/bin/env bash
# Builds Quellix with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan and runs the
# whole test suite on that build. Any report fails the run, also one from a program a test starts.
# Leaks inside the system's D-Bus library are suppressed by name (tools/sanitizers/lsan.supp);
# the program's own code never is.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

quellix_install_packages "${quellix_packages[@]}"
QUELLIX_BUILD=${QUELLIX_ASAN_BUILD:-$QUELLIX_ROOT/build-asan}
# -O1 keeps the instrumented suite quick; the sanitizers need the frame pointers.
quellix_build -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"

# Some tests run the program as another user (the Wayland sessions, as nobody): it must be able
# to write its reports and read the suppressions, wherever this tree lies.
reports=$(mktemp -d)
settings=$(mktemp -d)
trap 'rm -rf "$reports" "$settings"' EXIT
chmod 1777 "$reports"
chmod 755 "$settings"
cp "$QUELLIX_ROOT/tools/sanitizers/lsan.supp" "$settings/"
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:verify_asan_link_order=0:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
# The fuzz tests of the results reader and of decks run for a minute each here, a few seconds in
# the plain suite.
export QUELLIX_FUZZ_SECONDS=60
export LSAN_OPTIONS="suppressions=$settings/lsan.supp:print_suppressions=0"

# Mesa unloads its driver when the X connection closes, before the leak check runs: what the driver
# still holds would then look leaked, from code that can no longer be named. Preloaded, the driver
# stays to the end (it then loads before the sanitizer runtime, which verify_asan_link_order=0
# allows: it defines no allocator). Only ctest and what it starts get it, not this run's X server.
driver=/usr/lib/$(gcc -print-multiarch)/dri/swrast_dri.so
[ -f "$driver" ] || { echo "Mesa's software driver $driver is missing" >&2; exit 1; }

# One test at a time: the GUI tests share the X server's focus, and some share settings files.
ctest_command=(env LD_PRELOAD="$driver"
    ctest --test-dir "$QUELLIX_BUILD" --output-on-failure --timeout 900)
status=0
if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "${ctest_command[@]}" || status=$?
else
    "${ctest_command[@]}" || status=$?
fi

if compgen -G "$reports/*" >/dev/null; then
    echo "Sanitizer reports:" >&2
    cat "$reports"/* >&2
    status=1
fi
exit "$status"

# Sourced by the Wayland sessions. The program runs with an environment of the session's own
# (env -i); under the sanitizer test run, their settings and the preloaded GL driver must reach
# it too, or its reports go unread and Mesa's driver, unloaded early, looks leaked.
sanitizer_env=()
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS LD_PRELOAD; do
    if [ -n "${!name:-}" ]; then sanitizer_env+=("$name=${!name}"); fi
done

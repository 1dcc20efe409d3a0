#!/usr/bin/env bash
# Runs a command as a client of a Wayland compositor of its own, weston, and ends the compositor
# after it. Run inside an X server (with-x-server.sh): weston's X11 back end gives the compositor
# a seat, the keyboard and pointer of every desktop; its headless back end has none, and without
# a seat Qt 6.4's Wayland plugin crashes as soon as a text field draws its cursor.
#   with-wayland.sh COMMAND [ARGUMENT...]
# The command finds the compositor in WAYLAND_DISPLAY (a full path) and Qt programs use it
# through QT_QPA_PLATFORM=wayland.
set -uo pipefail
runtime=$(mktemp -d) || exit 1
chmod 700 "$runtime"
# No rendering hardware here: pixman draws.
XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman --no-config \
    --idle-time=0 --socket=wayland-test --log="$runtime/weston.log" &
compositor=$!
trap 'kill "$compositor" 2>/dev/null; wait "$compositor" 2>/dev/null; rm -rf "$runtime"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
for _ in $(seq 300); do
    [ -S "$runtime/wayland-test" ] && break
    if ! kill -0 "$compositor" 2>/dev/null; then
        echo "with-wayland.sh: weston did not start:" >&2
        cat "$runtime/weston.log" >&2
        exit 1
    fi
    sleep 0.1
done
WAYLAND_DISPLAY=$runtime/wayland-test QT_QPA_PLATFORM=wayland "$@"

#!/usr/bin/env bash
# Installs what Brisklo needs, builds it and starts it in the current desktop session. Only the
# programs are built; the build folder's tests stay configured for ./scripts/test.sh.
source "$(dirname "$0")/common.sh"
install_packages
build_targets brisklo brisklo-clean brisklo-render
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<MSG
Brisklo is built ($BUILD_DIR/brisklo) but cannot start here: it is a desktop program and
needs a graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set). Run this command again
from a terminal inside your desktop. To see its windows without a display, run
    $BUILD_DIR/brisklo-render renders/
MSG
    exit 1
fi
exec "$BUILD_DIR/brisklo"

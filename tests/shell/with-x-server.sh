#!/usr/bin/env bash
# Runs a command inside a virtual X server of its own and ends the server after it.
# Xvfb picks a free display itself (-displayfd) and names it only once it accepts connections, so
# tests side by side never race for a display number, and a lock left by a killed server turns
# nobody away. Local connections need no authority file, which leaves nothing to clean up.
# -noreset: by default the server resets when its last client leaves, and a client that connects
# meanwhile is turned away; a test's first client (at-spi's bus launcher) leaves before the next
# one comes.
#   with-x-server.sh COMMAND [ARGUMENT...]      (screen size: XVFB_SCREEN, 1280x1024x24)
set -uo pipefail
# Its complaints about the displays it finds taken are noise.
exec {display}< <(exec Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 "${XVFB_SCREEN:-1280x1024x24}" \
    2>/dev/null)
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
if ! read -r -u "$display" number; then
    echo "with-x-server.sh: Xvfb did not start (Xvfb -displayfd 1 tells why)" >&2
    exit 1
fi
DISPLAY=:$number "$@"

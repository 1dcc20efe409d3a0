#!/bin/sh
# Runs a test program inside a virtual X server that has a notification area (trayer).
exec "$(dirname "$0")/with-x-server.sh" \
    sh -c 'trayer --edge top --widthtype request --expand false & exec "$@"' sh "$@"

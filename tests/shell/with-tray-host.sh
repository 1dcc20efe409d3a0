#!/bin/sh
# Runs a test program inside a virtual X server that has a notification area (trayer).
exec xvfb-run -a -s "-screen 0 1024x768x24" \
    sh -c 'trayer --edge top --widthtype request --expand false & exec "$@"' sh "$@"

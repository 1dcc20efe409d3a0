#!/bin/sh
# Runs a test program inside a virtual X server without a notification area of its own.
exec xvfb-run -a -s "-screen 0 1024x768x24" "$@"

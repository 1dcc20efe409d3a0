#!/bin/bash
# Measures the time from starting Brisklo to its icon showing in a notification area.
# Usage: tests/shell/with-x-server.sh tools/tray-start-time.sh [build/brisklo] [runs]
set -u
program=${1:-build/brisklo} runs=${2:-5}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.config/Tarnwick"
printf '[General]\nFirstRun=false\n' >"$home/.config/Tarnwick/Brisklo.conf"
trayer --edge top --widthtype request --expand false 2>/dev/null &
sleep 1.5
# True once a window of ours sits inside trayer's panel: the embedded icon.
icon_embedded() {
    xwininfo -root -tree 2>/dev/null |
        awk '/"panel"/{p=1} p&&/"brisklo"/&&!/Selection/{f=1} END{exit !f}'
}
for _ in $(seq "$runs"); do
    t0=$(date +%s%N)
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home "$program" &
    pid=$!
    until icon_embedded; do sleep 0.005; done
    echo "start to tray icon: $((($(date +%s%N) - t0) / 1000000)) ms"
    kill "$pid"
    wait "$pid" 2>/dev/null
    sleep 0.5
done

#!/bin/sh
# wine-drive.sh FOLDER LETTER LABEL: makes FOLDER the drive LETTER of the Wine prefix
# ($WINEPREFIX, else ~/.wine), with the volume label LABEL. Ends the programs running there.
set -eu
folder=$1 letter=$2 label=$3
prefix=${WINEPREFIX:-$HOME/.wine}
mkdir -p "$folder" "$prefix/dosdevices"
printf '%s\n' "$label" > "$folder/.windows-label"
ln -sfn "$folder" "$prefix/dosdevices/$letter:"
# Wine reads its drives when its server starts: the next program starts a new one.
wineserver -k 2>/dev/null || true

#!/bin/sh
# wine-drive.sh FOLDER LETTER LABEL [TYPE]: makes FOLDER the drive LETTER of the Wine prefix
# ($WINEPREFIX, else ~/.wine), with the volume label LABEL; TYPE "floppy" makes it a removable
# drive. Ends the programs running there.
set -eu
folder=$1 letter=$2 label=$3 type=${4:-}
prefix=${WINEPREFIX:-$HOME/.wine}
mkdir -p "$folder" "$prefix/dosdevices"
printf '%s\n' "$label" > "$folder/.windows-label"
ln -sfn "$folder" "$prefix/dosdevices/$letter:"
if [ -n "$type" ]; then
    WINEDEBUG=-all wine reg add 'HKLM\Software\Wine\Drives' /v "$letter:" /t REG_SZ /d "$type" /f \
        >/dev/null 2>&1
fi
# Wine reads its drives when its server starts: the next program starts a new one.
wineserver -k 2>/dev/null || true

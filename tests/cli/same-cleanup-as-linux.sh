#!/bin/bash
# same-cleanup-as-linux.sh LINUX_CLEAN WINDOWS_CLEAN_EXE WORK_FOLDER: cleans two copies of one
# tree, with the Linux brisklo-clean and with brisklo-clean.exe under Wine, both with the
# default rules, and checks that they report the same figures and leave the same trees. The
# space freed is what the removed entries take on the volume, measured on a third copy: Linux
# counts a folder's own blocks, Wine gives a folder no allocation size.
set -euo pipefail
linux_clean=$1 windows_clean=$2 work=$3

rm -rf "$work"
tree=$work/tree
clef=$'\xf0\x9d\x84\x9e' # U+1D11E, outside the BMP
deep="$tree/deep $clef"
while [ ${#deep} -lt 300 ]; do deep+=/a-folder-name-of-some-length; done
make() { mkdir -p "$(dirname "$1")" && head -c "$2" /dev/zero > "$1"; }
# Junk at several depths, outside the BMP and past MAX_PATH...
make "$tree/.DS_Store" 10
make "$tree/._$clef" 11
make "$tree/.Trashes/501/a.txt" 1000
make "$tree/.Trashes/501/b.txt" 24
make "$tree/Docs/.DS_Store" 512
make "$tree/Docs/Thumbs.db/inside.jpg" 300
make "$tree/Fotos $clef/THUMBS.DB" 77
make "$tree/Fotos $clef/._IMG_$clef.jpg" 4096
make "$tree/.fseventsd/0000001" 33
make "$tree/.Spotlight-V100/Store-V2/x" 44
make "$deep/.DS_Store" 5
make "$deep/._$clef" 6
# ...and decoys that stay.
make "$tree/Docs/notes.txt" 7
make "$tree/Docs/thumbs.db.bak" 8
make "$tree/Docs/my.ds_store" 9
make "$tree/Fotos $clef/IMG_$clef.jpg" 4096
make "$tree/x._y" 1
make "$deep/keep $clef.txt" 12
mkdir -p "$tree/empty folder"
cp -a "$tree" "$work/linux"
cp -a "$tree" "$work/measure"
mv "$tree" "$work/windows"

# The default rules on both sides: no stored settings.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME"
wine reg delete 'HKCU\Software\Tarnwick\Brisklo' /f >/dev/null 2>&1 || true

"$linux_clean" --json --list "$work/linux" > "$work/linux.json"
# Wine's output goes to a file: a pipe can stay open after the program ends.
wine "$windows_clean" --json "$(winepath -w "$work/windows")" > "$work/windows.json"

python3 - "$work/linux.json" "$work/windows.json" "$work/linux" "$work/measure" <<'PY'
import json, os, stat, sys
linux_report, windows_report, linux_root, measure_root = sys.argv[1:5]
def read(report):
    with open(report, encoding="utf-8", errors="replace") as text:
        return json.load(text)
linux, windows = read(linux_report), read(windows_report)
counts = ("filesRemoved", "foldersRemoved", "errors")
expected = [{"filesRemoved": 12, "foldersRemoved": 6, "errors": []}]
files = folders = 0
for path in linux[0]["removed"]:
    entry = os.lstat(os.path.join(measure_root, os.path.relpath(path, linux_root)))
    if stat.S_ISDIR(entry.st_mode):
        folders += entry.st_blocks * 512
    else:
        files += entry.st_blocks * 512
space = [target["spaceFreed"] for target in linux + windows]
print("Linux:  ", linux)
print("Windows:", windows)
print("Space freed:", space, "expected:", [files + folders, files])
same = all([{k: target[k] for k in counts} for target in report] == expected
           for report in (linux, windows))
sys.exit(0 if same and space == [files + folders, files] else 1)
PY
diff -r "$work/linux" "$work/windows"
echo "Both left the same tree"

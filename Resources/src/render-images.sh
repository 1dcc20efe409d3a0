#!/bin/sh
# Regenerates every PNG in Resources/ from the SVG sources beside this script and checks that
# each has its exact size and an alpha channel. Needs rsvg-convert (Debian: librsvg2-bin).
# badge.css turns a plain drive into its "clean" variant (the drive steps aside for a sparkle).
set -eu
src=$(cd "$(dirname "$0")" && pwd)
res=$(dirname "$src")
badge="--stylesheet=$src/badge.css"

# render SOURCE SIZE OUTPUT [rsvg-convert options]
render() {
    svg=$1 size=$2 out=$res/$3
    shift 3
    rsvg-convert "$@" -w "$size" -h "$size" -o "$out" "$src/$svg"
    file -b "$out" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
        { echo "$out: not a $size x $size RGBA PNG" >&2; exit 1; }
}

render usbdrive-32.svg 32 USBDrive32.png
render usbdrive-48.svg 48 USBDrive48.png
render usbdrive-64.svg 64 USBDrive.png
render usbdrive-64.svg 128 USBDrive1.png
render usbdrive-32.svg 32 cleanup.png "$badge"
render alldrives.svg 32 alldrives.png
render cleanfolder.svg 32 cleanfolder.png
render options.svg 32 options.png
render help.svg 32 help.png
render folder-48.svg 48 folder.png

render brisklo-16.svg 16 icons/brisklo-16.png
render usbdrive-32.svg 32 icons/brisklo-32.png "$badge"
render usbdrive-48.svg 48 icons/brisklo-48.png "$badge"
render usbdrive-64.svg 128 icons/brisklo-128.png "$badge"
render usbdrive-64.svg 256 icons/brisklo-256.png "$badge"

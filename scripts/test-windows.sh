#!/usr/bin/env bash
# Builds Brisklo for Windows x86-64 with mingw-w64, makes the NSIS installer
# brisklo-<version>-win64.exe and runs the tests under Wine through CTest, the installer's
# among them (windows_installer: installs, upgrades and uninstalls it in a prefix of its own), and
# the static analysis of the Windows code on the host (static_analysis).
#   QT_MINGW_PREFIX=DIR       a Qt already unpacked or built for mingw-w64, or
#   QT_MINGW_ARCHIVE=FILE     a packed one (qt6-mingw64/ inside), unpacked into /opt;
#                             without either, Qt is built from Debian's source into /opt
#                             (scripts/build-qt-mingw64.sh, about 40 minutes on 2 cores).
#   BRISKLO_WINDOWS_BUILD_DIR the build folder (default build-windows); arguments go to ctest.
source "$(dirname "$0")/common.sh"
BUILD_DIR=${BRISKLO_WINDOWS_BUILD_DIR:-$SOURCE_DIR/build-windows}

# The host's Qt tools (moc, uic, rcc, lupdate, lrelease) and Qt's translations of the same version,
# the cross compiler, Wine with a virtual X server for the windows and fonts for the offscreen ones,
# NSIS for the installer, ImageMagick for the icon, the static analysers for the Windows code, and
# xdotool, through which the installer's test uses the installed program's windows as a user does.
PACKAGES=(
    cmake ninja-build ccache xz-utils qt6-base-dev qt6-base-dev-tools
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
    wine wine64 xvfb fonts-dejavu-core nsis imagemagick clang-tidy-15 cppcheck xdotool
)

phase() {
    echo "== $1 (after ${SECONDS} s)"
}

phase "packages"
install_packages

phase "Qt for mingw-w64"
if [ -n "${QT_MINGW_PREFIX:-}" ]; then
    qt=$QT_MINGW_PREFIX
else
    qt=/opt/qt6-mingw64
    if [ ! -f "$qt/bin/Qt6Core.dll" ]; then
        if [ -n "${QT_MINGW_ARCHIVE:-}" ]; then
            as_root tar -C /opt -xJf "$QT_MINGW_ARCHIVE"
        else
            as_root env PREFIX="$qt" "$SOURCE_DIR/scripts/build-qt-mingw64.sh"
        fi
    fi
fi
[ -f "$qt/bin/Qt6Core.dll" ] || { echo "No Qt for mingw-w64 in $qt" >&2; exit 1; }

phase "cross build in $BUILD_DIR"
# With the Linux build beside it (test.sh makes it first), a test cleans one tree with both.
linux_clean=${BRISKLO_BUILD_DIR:-$SOURCE_DIR/build}/brisklo-clean
[ -x "$linux_clean" ] || linux_clean=
build -DCMAKE_TOOLCHAIN_FILE="$SOURCE_DIR/cmake/mingw-w64-x86_64.cmake" \
    -DQT_MINGW_PREFIX="$qt" -DQT_HOST_PATH=/usr -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/wine \
    -DBUILD_TESTING=ON -DBRISKLO_LINUX_CLEAN="$linux_clean"

phase "installer"
(cd "$BUILD_DIR" && cpack -G NSIS)

phase "tests under Wine"
# A fresh Wine prefix for every run: the registry and the drive letters start empty.
export WINEPREFIX=$BUILD_DIR/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
cd "$BUILD_DIR"
"$SOURCE_DIR/tests/shell/with-x-server.sh" bash -c '
    wineboot -i >/dev/null 2>&1
    status=0
    ctest --output-on-failure --no-tests=error --timeout 600 "$@" || status=$?
    wineserver -k 2>/dev/null || true
    exit $status' ctest-under-wine "$@"

phase "done"

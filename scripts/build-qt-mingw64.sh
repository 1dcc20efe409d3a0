#!/usr/bin/env bash
# Builds Qt 6.4.2 for Windows x86-64 with mingw-w64 (posix threads) from Debian 12's own qt6-base
# source package (Debian's patches applied): Core, Gui, Widgets, Network, Test and the Windows
# platform plugin; shared libraries, release. The host tools (moc, uic, rcc) are Debian's own
# Qt 6.4.2, so the versions match. Installs into PREFIX; with OUT set, also packs it there as
# qt6.4.2-mingw64.tar.xz. About 40 minutes on 2 cores; run as root on Debian 12.
#   PREFIX=/opt/qt6-mingw64 WORK=/usr/src/qt6-mingw64 [OUT=.] ./build-qt-mingw64.sh
set -euo pipefail
PREFIX=${PREFIX:-/opt/qt6-mingw64}
WORK=${WORK:-/usr/src/qt6-mingw64}
source_dir=$(cd "$(dirname "$0")/.." && pwd)

export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
    binutils-mingw-w64-x86-64 qt6-base-dev qt6-base-dev-tools cmake ninja-build dpkg-dev xz-utils

# The source package needs a deb-src entry beside the deb one.
if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
            > /etc/apt/sources.list.d/debian-src.sources
    else
        grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > /etc/apt/sources.list.d/debian-src.list
    fi
    apt-get update -q
fi

mkdir -p "$WORK" && cd "$WORK"
# Qt records the toolchain file's path: keep a copy in WORK.
cp "$source_dir/cmake/mingw-w64-x86_64.cmake" "$WORK/"
[ -d qt6-base-6.4.2+dfsg ] || apt-get source -q qt6-base
src=$(ls -d "$WORK"/qt6-base-6.4.2*/ | head -1)
# Without OpenGL the Windows platform plugin still takes the dynamic-GL branch and does not compile.
sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
    "$src/src/plugins/platforms/windows/qwindowswindow.cpp"

cmake -S "$src" -B "$WORK/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$WORK/mingw-w64-x86_64.cmake" -DQT_MINGW_PREFIX="$PREFIX" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_testlib=ON -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_network=ON \
    -DFEATURE_sql=OFF -DFEATURE_opengl=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_zstd=OFF -DFEATURE_pkg_config=OFF -DFEATURE_androiddeployqt=OFF -DFEATURE_jpeg=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_libpng=OFF -DFEATURE_system_doubleconversion=OFF
cmake --build "$WORK/build" --parallel
cmake --install "$WORK/build"
x86_64-w64-mingw32-strip --strip-unneeded "$PREFIX"/bin/*.dll "$PREFIX"/plugins/*/*.dll
if [ -n "${OUT:-}" ]; then
    tar -C "$(dirname "$PREFIX")" -cJf "$OUT/qt6.4.2-mingw64.tar.xz" "$(basename "$PREFIX")"
    echo "packed $OUT/qt6.4.2-mingw64.tar.xz"
fi

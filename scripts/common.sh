# Shared by run.sh and test.sh: installs the packages Brisklo needs on Debian 12 and builds it.
set -euo pipefail
SOURCE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BRISKLO_BUILD_DIR:-$SOURCE_DIR/build}

# Build tools and Qt 6 with its translation tools and translations, the drive probing library, what
# makes and checks the Debian package and its manual pages, and what the tests use: a virtual X
# server with a notification area, a private session bus, ext4, exFAT and btrfs images for real
# mounts, a seccomp filter, libfuse3 for the tests' own FUSE file system (mounted as root, so no
# fusermount3 is needed); clang with libFuzzer and the symbolizer of the sanitizers' reports for
# the sanitizer build; the static analysers; the fonts the windows are laid out in by the layout
# test (DejaVu, and Noto, KDE Plasma's default); a Wayland compositor with Qt's Wayland plugin.
PACKAGES=(
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libblkid-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    scdoc dpkg-dev file man-db lintian desktop-file-utils appstream
    # For the screen reader's view in the tests: the accessibility bus and Python's AT-SPI.
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    xvfb trayer dbus-daemon e2fsprogs exfatprogs exfat-fuse btrfs-progs util-linux
    libseccomp-dev libfuse3-dev clang-15 libfuzzer-15-dev llvm clang-tidy-15 clang-format-15 cppcheck
    fonts-dejavu-core fonts-noto-core weston qt6-wayland
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -q
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

configure() {
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Paths relative to the checkout, so that clones and worktrees share one compiler cache.
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$SOURCE_DIR}
    cmake -S "$SOURCE_DIR" -B "$BUILD_DIR" -G Ninja "${launcher[@]}" "$@"
}

# build [CMAKE-OPTIONS...]: configures BUILD_DIR and builds everything in it.
build() {
    configure "$@"
    cmake --build "$BUILD_DIR" --parallel
}

# build_targets TARGET...: configures BUILD_DIR as it is and builds only the targets named.
build_targets() {
    configure
    cmake --build "$BUILD_DIR" --parallel --target "$@"
}

# run_ctest [CTEST-ARGS...]: the tests of the current folder; finding none is a failure, so a
# build whose tests were switched off never passes for a tested one.
run_ctest() {
    ctest --output-on-failure --no-tests=error "$@"
}

# The build with AddressSanitizer and UndefinedBehaviorSanitizer whose fuzz targets are libFuzzer
# programs (test-sanitized.sh, fuzz.sh): clang, in a folder of its own, without the hardening
# flags, whose checked library functions would keep calls from the sanitizers' eyes.
SANITIZED_BUILD_DIR=${BRISKLO_SANITIZED_BUILD_DIR:-$SOURCE_DIR/build-sanitized}

build_sanitized() {
    # The sanitizers name functions and lines in their reports through the symbolizer.
    export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer || true)}
    BUILD_DIR=$SANITIZED_BUILD_DIR build -DCMAKE_CXX_COMPILER=clang++-15 -DBUILD_TESTING=ON \
        -DBRISKLO_SANITIZERS=ON -DBRISKLO_FUZZING=ON -DBRISKLO_HARDENING=OFF
}

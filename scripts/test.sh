#!/usr/bin/env bash
# Installs what the tests need, builds Brisklo with its tests and runs them all through CTest;
# then the same for Windows: cross-built and run under Wine (scripts/test-windows.sh).
# Some tests mount disk images and therefore run only as root; they say so and skip otherwise.
source "$(dirname "$0")/common.sh"
install_packages
build -DBUILD_TESTING=ON
(cd "$BUILD_DIR" && ctest --output-on-failure --timeout 600 "$@")
"$SOURCE_DIR/scripts/test-windows.sh"

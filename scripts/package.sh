#!/usr/bin/env bash
# Installs what is needed, builds Brisklo without its tests in a folder of its own (build-package/,
# so the test build in build/ keeps its tests) and makes its Debian package with CPack:
# build-package/brisklo_<version>_<architecture>.deb, ready for `apt install ./build-package/brisklo_…deb`.
source "$(dirname "$0")/common.sh"
BUILD_DIR=${BRISKLO_PACKAGE_BUILD_DIR:-$SOURCE_DIR/build-package}
install_packages
build -DBUILD_TESTING=OFF
cd "$BUILD_DIR"
cpack -G DEB

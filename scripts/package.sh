#!/usr/bin/env bash
# Installs what is needed, builds Brisklo and makes its Debian package with CPack:
# build/brisklo_<version>_<architecture>.deb, ready for `apt install ./build/brisklo_…deb`.
source "$(dirname "$0")/common.sh"
install_packages
build -DBUILD_TESTING=OFF
cd "$BUILD_DIR"
cpack -G DEB

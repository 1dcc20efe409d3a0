#!/usr/bin/env bash
# Builds Brisklo and its tests with AddressSanitizer (leak checks on) and
# UndefinedBehaviorSanitizer in build-sanitized/ and runs the Linux tests there through CTest;
# the first fault a sanitizer sees fails its test. Arguments go to ctest.
source "$(dirname "$0")/common.sh"
install_packages
build_sanitized
cd "$SANITIZED_BUILD_DIR"
run_ctest --timeout 900 "$@"

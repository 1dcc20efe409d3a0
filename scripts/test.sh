#!/usr/bin/env bash
# Installs what the tests need, builds Brisklo with its tests and runs them all through CTest;
# then the Linux tests again in a build with AddressSanitizer and UndefinedBehaviorSanitizer,
# and each fuzz target for BRISKLO_FUZZ_SECONDS (30) seconds under them; then the same tests for
# Windows: cross-built and run under Wine (scripts/test-windows.sh).
# Some tests mount disk images and therefore run only as root; they say so and skip otherwise.
# Arguments go to every ctest run (the Linux, sanitizer and Windows tests alike), e.g. -R walk.
source "$(dirname "$0")/common.sh"
install_packages
build -DBUILD_TESTING=ON
(cd "$BUILD_DIR" && run_ctest --timeout 600 "$@")
"$SOURCE_DIR/scripts/test-sanitized.sh" "$@"
"$SOURCE_DIR/scripts/fuzz.sh" "${BRISKLO_FUZZ_SECONDS:-30}"
"$SOURCE_DIR/scripts/test-windows.sh" "$@"

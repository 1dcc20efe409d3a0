#!/usr/bin/env bash
# Static analysis of the program's code: clang-tidy (.clang-tidy) and cppcheck
# (.cppcheck-suppressions) on each FILE given, else on every .cpp file the build compiles outside
# tests/ and the generated code. A header stands for the .cpp file of its name. Both take the
# compiler's options from the build's compile_commands.json (BRISKLO_BUILD_DIR, else build/), so
# build first. Exit status 1 on any finding, 2 for a file the build does not compile.
# Usage: scripts/static-analysis.sh [FILE...]
set -euo pipefail
SOURCE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=$(realpath -m -- "${BRISKLO_BUILD_DIR:-$SOURCE_DIR/build}")
DATABASE=$BUILD_DIR/compile_commands.json
JOBS=$(nproc)

for tool in clang-tidy-15 cppcheck; do
    command -v "$tool" >/dev/null || { echo "static-analysis: $tool is missing" >&2; exit 2; }
done
[ -f "$DATABASE" ] || { echo "static-analysis: no $DATABASE; build first" >&2; exit 2; }

# Every file the build compiles, as CMake writes the database (one "file" key per line).
mapfile -t compiled < <(sed -n 's/^ *"file": "\(.*\)",\?$/\1/p' "$DATABASE" | sort -u)

is_compiled() {
    local file
    for file in "${compiled[@]}"; do [ "$file" = "$1" ] && return 0; done
    return 1
}

files=()
if (($#)); then
    for given in "$@"; do
        file=$(realpath -m -- "$given")
        case $file in *.h) file=${file%.h}.cpp ;; esac
        if ! is_compiled "$file"; then
            echo "static-analysis: $given is not compiled by the build in $BUILD_DIR" >&2
            exit 2
        fi
        files+=("$file")
    done
else
    for file in "${compiled[@]}"; do
        case $file in
        "$BUILD_DIR"/* | "$SOURCE_DIR"/tests/*) ;;
        "$SOURCE_DIR"/*.cpp) files+=("$file") ;;
        esac
    done
fi
mapfile -t files < <(printf '%s\n' "${files[@]}" | sort -u)

status=0
# One clang-tidy per file, as many at once as there are cores; clang's count of the warnings
# it hid in system headers is left out.
printf '%s\0' "${files[@]}" |
    xargs -0 -n 1 -P "$JOBS" clang-tidy-15 -p "$BUILD_DIR" --quiet \
        2> >(grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' >&2) || status=1

# cppcheck sees our own include folders but not Qt's (its Qt library file knows Qt's macros and
# types), and only the Linux configuration that the build compiles.
mapfile -t includes < <(grep -o -E ' -I[^ ]+' "$DATABASE" | sed 's/^ //' | grep -v -e '^-I/usr/' | sort -u)
cppcheck --quiet --error-exitcode=1 --std=c++17 --language=c++ --library=qt \
    --enable=warning,style,performance,portability \
    --suppressions-list="$SOURCE_DIR/.cppcheck-suppressions" -D__linux__ -DQT_NO_DEBUG \
    -j "$JOBS" "${includes[@]}" "${files[@]}" || status=1

exit $status

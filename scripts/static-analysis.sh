#!/usr/bin/env bash
# Static analysis of the program's code: clang-tidy (.clang-tidy) and cppcheck
# (.cppcheck-suppressions) on each FILE given, else on every .cpp file the build compiles outside
# tests/ and the generated code; and, but for --windows-code, the layout of .clang-format on each
# FILE given, else on every source of the checkout, tests included. A header stands for the .cpp file of its name. Both take the
# compiler's options from the build's compile_commands.json (BRISKLO_BUILD_DIR, else build/), so
# build first. The Windows cross build (build-windows/, mingw-w64) is analysed as Windows code:
# for its own compiler's target, with its C++ library and Windows' types and macros.
# --windows-code: of the files, only those holding Windows code (under platform/windows/, or with a
# branch for Windows); the others compile alike in the Linux build, which analyses them.
# Exit status 1 on any finding, 2 for a file the build does not compile.
# Usage: scripts/static-analysis.sh [--windows-code] [FILE...]
set -euo pipefail
SOURCE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=$(realpath -m -- "${BRISKLO_BUILD_DIR:-$SOURCE_DIR/build}")
DATABASE=$BUILD_DIR/compile_commands.json
JOBS=$(nproc)

for tool in clang-tidy-15 clang-format-15 cppcheck; do
    command -v "$tool" >/dev/null || { echo "static-analysis: $tool is missing" >&2; exit 2; }
done
[ -f "$DATABASE" ] || { echo "static-analysis: no $DATABASE; build first" >&2; exit 2; }

windows_code_only=
if [ "${1:-}" = --windows-code ]; then
    windows_code_only=1
    shift
fi

# The build's C++ compiler, and the system it builds for ("x86_64-w64-mingw32").
compiler=$(sed -n 's/^ *"command": "\([^ ]*[+][+][^ ]*\) .*/\1/p;T;q' "$DATABASE")
target=$("$compiler" -dumpmachine)
tidy_options=()
cppcheck_options=(--library=qt -D__linux__)
case $target in
*mingw32*)
    # clang finds the MinGW headers itself but not the C++ library of Debian's cross compiler
    # (its version folder is "12-posix"): it takes the compiler's own folders.
    tidy_options=("--extra-arg=--target=$target")
    while read -r folder; do
        tidy_options+=("--extra-arg=-isystem$folder")
    done < <("$compiler" -x c++ -E -v - </dev/null 2>&1 | sed -n 's/^ \(.*\/c++.*\)$/\1/p')
    # cppcheck's Windows library file takes INVALID_HANDLE_VALUE for 0, which would make every
    # check against it and against a null handle look like the same test twice.
    cppcheck_options=(--library=qt --library=windows --platform=win64 -D_WIN32 -D_WIN64 -DUNICODE
        -D_UNICODE '-DINVALID_HANDLE_VALUE=reinterpret_cast<HANDLE>(-1)')
    ;;
esac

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
if [ -n "$windows_code_only" ]; then
    mapfile -t files < <(for file in "${files[@]}"; do
        case $file in
        */platform/windows/*) echo "$file" ;;
        *) if grep -q -E 'Q_OS_WIN|_WIN32' "$file"; then echo "$file"; fi ;;
        esac
    done)
fi

status=0
if [ -z "$windows_code_only" ]; then
    if (($#)); then
        formatted=("$@")
    else
        mapfile -t formatted < <(git -C "$SOURCE_DIR" ls-files -- '*.cpp' '*.h' |
            sed "s|^|$SOURCE_DIR/|")
    fi
    clang-format-15 --dry-run --Werror "${formatted[@]}" || status=1
fi

# One clang-tidy per file, as many at once as there are cores; clang's count of the warnings
# it hid in system headers is left out.
printf '%s\0' "${files[@]}" |
    xargs -0 -n 1 -P "$JOBS" clang-tidy-15 -p "$BUILD_DIR" --quiet "${tidy_options[@]}" \
        2> >(grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' >&2) || status=1

# cppcheck sees our own include folders but not Qt's nor the system's (its library files know their
# macros and types), and only the configuration that the build compiles.
mapfile -t includes < <(grep -o -E ' -I[^ ]+' "$DATABASE" |
    grep -F -e " -I$SOURCE_DIR/" -e " -I$BUILD_DIR/" | sed 's/^ //' | sort -u)
cppcheck --quiet --error-exitcode=1 --std=c++17 --language=c++ "${cppcheck_options[@]}" \
    --enable=warning,style,performance,portability \
    --suppressions-list="$SOURCE_DIR/.cppcheck-suppressions" -DQT_NO_DEBUG \
    -j "$JOBS" "${includes[@]}" "${files[@]}" || status=1

exit $status

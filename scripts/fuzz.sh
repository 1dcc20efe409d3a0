#!/usr/bin/env bash
# fuzz.sh SECONDS [NAME...]: runs each fuzz target (tests/fuzz; all of them without NAMEs) for
# SECONDS under AddressSanitizer and UndefinedBehaviorSanitizer, starting from its seeds in
# tests/fuzz/corpus/NAME, with the tokens of tests/fuzz/NAME.dict where there is one. What a run
# adds to the corpus stays in build-sanitized/fuzz/NAME/, and so does an input that crashes a
# target or makes it give a wrong answer (crash-* and the like): once the fault is mended, add
# that input to the seeds, so that the tests run it.
source "$(dirname "$0")/common.sh"
seconds=${1:?usage: fuzz.sh SECONDS [NAME...]}
shift
install_packages
build_sanitized >/dev/null
seeds=$SOURCE_DIR/tests/fuzz/corpus
names=("$@")
if ((${#names[@]} == 0)); then
    for dir in "$seeds"/*/; do
        names+=("$(basename "$dir")")
    done
fi

failed=()
for name in "${names[@]}"; do
    work=$SANITIZED_BUILD_DIR/fuzz/$name
    mkdir -p "$work/corpus"
    dictionary=()
    tokens=$SOURCE_DIR/tests/fuzz/$name.dict
    [ -f "$tokens" ] && dictionary=(-dict="$tokens")
    status=0
    "$SANITIZED_BUILD_DIR/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=20 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/" "${dictionary[@]}" \
        "$work/corpus" "$seeds/$name" >"$work/log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
    edges=$(grep -o 'cov: [0-9]*' "$work/log" | tail -n 1)
    echo "fuzz_$name: ${runs:-?} runs in ${seconds} s, ${edges:-cov: ?}, status $status"
    if ((status != 0)); then
        grep -E '^(==[0-9]+==ERROR|SUMMARY|Wrong answer|.*runtime error)' "$work/log" | head -n 5
        ls "$work"/{crash,leak,timeout,oom,slow-unit}-* 2>/dev/null || true
        failed+=("$name")
    fi
done
if ((${#failed[@]})); then
    echo "fuzz.sh: faults found by ${failed[*]}; their logs are in $SANITIZED_BUILD_DIR/fuzz" >&2
    exit 1
fi

#!/usr/bin/env bash
# Replays every seed corpus, then fuzzes each target for a while, under AddressSanitizer and UndefinedBehavior-
# Sanitizer (the fuzz preset, built in Build/fuzz, or a build given with --build-dir). A crash, a sanitizer report or a
# broken invariant fails the run; the input that found it is left in <build>/findings/<Target>/ (keep it as a
# regression seed by copying it into Tests/Fuzz/<Target>/corpus/ once the fault is fixed).
#
#   Tests/Fuzz/run.sh                      every target, 20 s each, four at a time (CI runs one per core)
#   Tests/Fuzz/run.sh --seconds 600        longer local runs
#   Tests/Fuzz/run.sh --replay-only        only the corpora, each input once
#   Tests/Fuzz/run.sh --jobs 8 MapText     some targets (folder names), more at a time
#   Tests/Fuzz/run.sh --no-build --build-dir Build/asan   the targets the asan preset built (what CI does)
#
# New inputs found while fuzzing go to <build>/corpus/<Target>/, not into the repository.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"

seconds=20
jobs=4
replay_only=0
build=1
build_dir=Build/fuzz
targets=()
while (($#)); do
    case "$1" in
        --seconds) seconds="$2"; shift 2 ;;
        --jobs) jobs="$2"; shift 2 ;;
        --replay-only) replay_only=1; shift ;;
        --no-build) build=0; shift ;;
        --build-dir) build_dir="$2"; shift 2 ;;
        -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
        *) targets+=("$1"); shift ;;
    esac
done
if ((${#targets[@]} == 0)); then
    for dir in Tests/Fuzz/*/corpus; do
        target="${dir%/corpus}"
        targets+=("${target#Tests/Fuzz/}")
    done
fi

if ((build)); then
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz
fi

# Leaks are checked by the asan step over the tests; here the object system's process-wide tables would read as
# growth. One input may allocate at most 512 MiB at once and the process at most 2 GiB: loaders read bounded files.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
limits=(-rss_limit_mb=2048 -malloc_limit_mb=512 -timeout=20)

run_target() {
    local target="$1"
    local binary="$build_dir/Fuzz/${target}Fuzzer"
    local seeds="Tests/Fuzz/$target/corpus"
    local work="$build_dir/corpus/$target"
    local findings="$build_dir/findings/$target"
    local log="$build_dir/logs/$target.log"
    mkdir -p "$work" "$findings" "$(dirname "$log")"
    [[ -x "$binary" ]] || { echo "$target: no fuzzer built at $binary" >&2; return 1; }
    if ! "$binary" "${limits[@]}" -artifact_prefix="$findings/" -runs=0 "$seeds" >"$log" 2>&1; then
        echo "$target: a seed fails on replay (log: $log, input in $findings/)"
        tail -n 30 "$log"
        return 1
    fi
    if ((replay_only)); then
        echo "$target: $(find "$seeds" -type f | wc -l) seeds replayed"
        return 0
    fi
    if ! "$binary" "${limits[@]}" -artifact_prefix="$findings/" -max_total_time="$seconds" -print_final_stats=1 \
        "$work" "$seeds" >>"$log" 2>&1; then
        echo "$target: FINDING (log: $log, input in $findings/)"
        tail -n 40 "$log"
        return 1
    fi
    echo "$target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -n 1) runs in" \
        "${seconds}s, no finding"
}

failed=0
running=0
pids=()
names=()
for target in "${targets[@]}"; do
    run_target "$target" &
    pids+=($!)
    names+=("$target")
    running=$((running + 1))
    if ((running >= jobs)); then
        wait -n || failed=1
        running=$((running - 1))
    fi
done
while ((running > 0)); do
    wait -n || failed=1
    running=$((running - 1))
done
exit "$failed"

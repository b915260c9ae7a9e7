#!/usr/bin/env bash
# Runs every test binary of a build folder once as a whole process, in shuffled order. ctest runs each test in
# a process of its own, which hides faults that cross tests (state one test leaves for the next).
#   .ci/lib/run-whole-binaries.sh Build/ci
set -euo pipefail
build_dir="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
export VM_PROJECT_DIR="$root"
cd "$root"

failed=0
for binary in "$build_dir"/Tests/*Tests; do
    [[ -x "$binary" ]] || continue
    echo "--- ${binary##*/} (whole, shuffled)"
    if ! timeout 300 "$binary" --gtest_shuffle --gtest_brief=1; then
        echo "--- ${binary##*/} failed as a whole process" >&2
        failed=1
    fi
done
exit "$failed"

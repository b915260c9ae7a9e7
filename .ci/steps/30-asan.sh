#!/usr/bin/env bash
# clang with AddressSanitizer and UndefinedBehaviorSanitizer, leak checking on: every test, every test binary as
# a whole process, and the program, once as configured and once collecting garbage every frame (so a stale
# pointer anywhere in play is freed memory at once, not a minute later).
set -euo pipefail
cd "$(dirname "$0")/../.."
bash .ci/install-deps clang libclang-rt-14-dev

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

cmake --preset asan
cmake --build --preset asan
ctest --preset asan
bash .ci/lib/run-whole-binaries.sh Build/asan

echo "Playing Build/asan/Vellmoor -Frames=600"
bash .ci/lib/play-in-temp-project.sh Build/asan/Vellmoor -Frames=600 </dev/null
printf '\n[/Script/Engine.GarbageCollectionSettings]\ngc.CollectGarbageEveryFrame=True\n' |
    bash .ci/lib/play-in-temp-project.sh Build/asan/Vellmoor -Frames=600

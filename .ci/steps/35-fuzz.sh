#!/usr/bin/env bash
# The libFuzzer targets of Tests/Fuzz under AddressSanitizer and UndefinedBehaviorSanitizer (clang, the fuzz preset):
# every seed corpus replayed, then each target fuzzed for 20 s, one per core. A finding fails the step.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash .ci/install-deps clang libclang-rt-14-dev
bash Tests/Fuzz/run.sh --seconds 20 --jobs "$(nproc)"

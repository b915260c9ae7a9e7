#!/usr/bin/env bash
# The libFuzzer targets of Tests/Fuzz under AddressSanitizer and UndefinedBehaviorSanitizer (clang, built by the asan preset):
# every seed corpus replayed, then each target fuzzed for 20 s, one per core. A finding fails the step.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash .ci/install-deps clang libclang-rt-14-dev
# The asan step built the targets beside the tests (one sanitizer build serves both).
bash Tests/Fuzz/run.sh --no-build --build-dir Build/asan --seconds 20 --jobs "$(nproc)"

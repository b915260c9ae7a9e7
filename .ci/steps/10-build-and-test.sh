#!/usr/bin/env bash
# The gcc build with warnings as errors, every test, then the game headless for a few frames.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --preset ci
cmake --build --preset ci
ctest --preset ci

echo "Running Build/ci/Vellmoor -Frames=600"
timeout 120 ./Build/ci/Vellmoor -Frames=600 </dev/null

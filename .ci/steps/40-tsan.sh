#!/usr/bin/env bash
# gcc with ThreadSanitizer over the code that crosses threads: the save system's worker and the game instance
# and inventory that save through it.
set -euo pipefail
cd "$(dirname "$0")/../.."
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"

cmake --preset tsan
cmake --build --preset tsan
for binary in SaveGameTests VellmoorSaveGameTests VellmoorInventoryTests EngineTests; do
    echo "--- $binary (whole, shuffled)"
    VM_PROJECT_DIR="$PWD" timeout 300 "Build/tsan/Tests/$binary" --gtest_shuffle --gtest_brief=1
done

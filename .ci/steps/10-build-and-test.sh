#!/usr/bin/env bash
# The gcc build with warnings as errors, every test (the end-to-end ones run the program in temporary projects),
# then the README's session headless, in a temporary copy of the project so nothing is written into the tree.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --preset ci
cmake --build --preset ci
ctest --preset ci

echo "Playing Build/ci/Vellmoor -Frames=600 with the README's session"
bash .ci/lib/play-in-temp-project.sh Build/ci/Vellmoor -Frames=600 \
    -ExecCmds="wait 2.5; input IA_Attack; wait 1; input IA_Attack; wait 1; input IA_HeavyAttack; wait 1; input IA_Interact; wait 0.5; ClearAllArenas" </dev/null

#!/usr/bin/env bash
# Plays the game program in a temporary copy of the project's Config/ and Content/, with its own Saved/, so a
# run never writes into the source tree. Extra ini lines for DefaultEngine.ini come on standard input.
#   echo "gc.CollectGarbageEveryFrame=True" | .ci/lib/play-in-temp-project.sh Build/asan/Vellmoor -Frames=600
set -euo pipefail
program="$(realpath "$1")"
shift
root="$(cd "$(dirname "$0")/../.." && pwd)"
project="$(mktemp -d)"
trap 'rm -rf "$project"' EXIT
cp -r "$root/Config" "$root/Content" "$project/"
if [[ ! -t 0 ]]; then
    cat >>"$project/Config/DefaultEngine.ini"
fi
cd "$project"
VM_PROJECT_DIR="$project" timeout 300 "$program" "$@" </dev/null

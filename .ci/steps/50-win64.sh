#!/usr/bin/env bash
# The Windows deliverable: cross-built with MinGW-w64, then every test binary and the program run under wine.
set -euo pipefail
cd "$(dirname "$0")/../.."

bash .ci/install-deps g++-mingw-w64-x86-64-posix wine64 googletest

cmake --preset win64
cmake --build --preset win64

# Wine keeps its state in a private prefix under the build folder. Its server is started here, before ctest:
# otherwise the first test starts it, it inherits ctest's output pipe, and ctest waits on it until discovery times out.
export WINEDEBUG=-all
export WINEPREFIX="$PWD/Build/win64/wineprefix"
export WINEDLLOVERRIDES="mscoree,mshtml="
wine64=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
[[ -x "$wine64" ]] || wine64="$(command -v wine64 || command -v wine)"
[[ -x "$wineserver" ]] || wineserver="$(command -v wineserver)"
mkdir -p "$WINEPREFIX"
"$wineserver" -p </dev/null >/dev/null 2>&1
trap '"$wineserver" -k >/dev/null 2>&1 || true' EXIT
"$wine64" wineboot --init </dev/null >/dev/null 2>&1

ctest --preset win64

# Each run plays in a fresh copy of the project (its own Saved/), so both start from no save and nothing is
# written into the tree. The Windows program finds the project as its working folder.
play_in_copy() {
    local project
    project="$(mktemp -d)"
    cp -r Config Content "$project/"
    (cd "$project" && env -u VM_PROJECT_DIR timeout 180 "$@" -Frames=600 </dev/null | tr -d '\r')
    rm -rf "$project"
}

echo "Running Build/win64/Vellmoor-Win64-Shipping.exe -Frames=600 under wine"
play_in_copy "$wine64" "$PWD/Build/win64/Vellmoor-Win64-Shipping.exe" >Build/win64/transcript.txt
cat Build/win64/transcript.txt
if [[ -x Build/ci/Vellmoor ]]; then
    # The same level, the same transcript as on Linux.
    play_in_copy "$PWD/Build/ci/Vellmoor" >Build/win64/transcript-linux.txt
    diff -u Build/win64/transcript-linux.txt Build/win64/transcript.txt
fi

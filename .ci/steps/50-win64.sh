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

echo "Running Build/win64/Vellmoor-Win64-Shipping.exe -Frames=600 under wine"
# Each run keeps its saves in a folder of its own: nothing is written into the tree, and both start without a save.
saved_windows="$(mktemp -d)"
saved_linux="$(mktemp -d)"
trap 'rm -rf "$saved_windows" "$saved_linux"; "$wineserver" -k >/dev/null 2>&1 || true' EXIT
timeout 180 "$wine64" ./Build/win64/Vellmoor-Win64-Shipping.exe -Frames=600 -SavedDir="$saved_windows" </dev/null |
    tr -d '\r' >Build/win64/transcript.txt
cat Build/win64/transcript.txt
if [[ -x Build/ci/Vellmoor ]]; then
    # The same level, the same transcript as on Linux.
    timeout 120 ./Build/ci/Vellmoor -Frames=600 -SavedDir="$saved_linux" </dev/null >Build/win64/transcript-linux.txt
    diff -u Build/win64/transcript-linux.txt Build/win64/transcript.txt
fi

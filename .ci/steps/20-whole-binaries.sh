#!/usr/bin/env bash
# Every test binary of the CI build, once as a whole shuffled process.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash .ci/lib/run-whole-binaries.sh Build/ci

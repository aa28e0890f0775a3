#!/usr/bin/env bash
# Sets the machine up, builds Tovik with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test, the fuzzers for a bounded time included.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
# The fuzzers first, so that the test summary stays the last thing printed.
FUZZ_SECONDS="${FUZZ_SECONDS:-20}" scripts/fuzz.sh
ctest --preset dev -j "$(nproc)"

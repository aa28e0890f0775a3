#!/usr/bin/env bash
# Sets the machine up, builds Tovik with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev -j "$(nproc)"

#!/usr/bin/env bash
# Sets the machine up, builds Tovik optimised and runs it. Arguments go to the app;
# without any it runs headless.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tovik
if (($# == 0)); then
    set -- --headless
fi
exec build/release/app/tovik/tovik "$@"

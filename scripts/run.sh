#!/usr/bin/env bash
# Sets the machine up, builds Tovik and its content optimised and runs it. Arguments go to the
# app; without any it opens its window, or runs headless where there is no display.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tovik content
if (($# == 0)) && [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    set -- --headless
fi
exec build/release/app/tovik/tovik "$@"

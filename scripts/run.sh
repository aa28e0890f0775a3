#!/usr/bin/env bash
# Sets the machine up, builds Tovik and its content optimised and runs it. Arguments go to the
# app; without any it opens its window, or, where there is no display to show one on, says so
# and runs headless.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tovik content
app=build/release/app/tovik/tovik
if (($# > 0)); then
    exec "$app" "$@"
fi
# The exit status of a window app that found no display (app/tovik/WindowDisplay.h).
no_display=3
status=0
"$app" || status=$?
if ((status != no_display)); then
    exit "$status"
fi
cat >&2 <<'HINT'
run.sh: so the app runs headless instead: it plays 240 frames unseen and says where it ended up.
run.sh: to see it, run scripts/run.sh in a desktop session, or from a desktop over ssh -X; a
run.sh: machine without one can have one installed as root (apt-get install task-xfce-desktop).
run.sh: without a display, scripts/run.sh --screenshot tovik.png --frames 120 saves a picture.
HINT
exec "$app" --headless

#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each one for FUZZ_SECONDS (30 by
# default) on a copy of its seed corpus. Fails when a target finds a crash; the crashing input
# is then kept in the temporary folder it names.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build build/fuzz

work=$(mktemp -d)
for seeds in fuzz/corpus/*/; do
    name=$(basename "$seeds")
    cp -r "$seeds" "$work/$name"
    echo "Fuzzing $name for ${FUZZ_SECONDS:-30} s"
    if ! "build/fuzz/${name}_fuzz" -max_total_time="${FUZZ_SECONDS:-30}" -print_final_stats=1 \
        -artifact_prefix="$work/$name-" "$work/$name"; then
        echo "The $name fuzz target crashed; its input is in $work" >&2
        exit 1
    fi
done
rm -rf "$work"

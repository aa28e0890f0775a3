#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each one for FUZZ_SECONDS (30 by
# default) on a copy of its seed corpus. Prints one line per target; the fuzzers' full output
# goes to build/fuzz/fuzz.log. Fails when a target finds a crash; the crashing input is then
# kept in the temporary folder it names.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
seconds="${FUZZ_SECONDS:-30}"
mkdir -p build/fuzz
log="$root/build/fuzz/fuzz.log"
: >"$log"
if ! { cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 && cmake --build build/fuzz; } >>"$log" 2>&1; then
    tail -n 20 "$log" >&2
    echo "fuzz: the targets do not build; the whole output is in $log" >&2
    exit 1
fi

work=$(mktemp -d)
for seeds in fuzz/corpus/*/; do
    name=$(basename "$seeds")
    cp -r "$seeds" "$work/$name"
    echo "=== $name" >>"$log"
    started=$SECONDS
    status=0
    "build/fuzz/${name}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$work/$name-" "$work/$name" >"$work/$name.log" 2>&1 || status=$?
    cat "$work/$name.log" >>"$log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log" | tail -n 1)
    if ((status != 0)); then
        echo "fuzz $name: CRASHED after $((SECONDS - started)) s; its input is in $work," \
            "the fuzzer's output in $log" >&2
        exit 1
    fi
    echo "fuzz $name: ${runs:-?} runs in $((SECONDS - started)) s, no crash"
done
rm -rf "$work"
echo "fuzz: the fuzzers' whole output is in build/fuzz/fuzz.log"

#!/usr/bin/env bash
# Fails, naming each file and include, when a folder of src/ includes a folder of a higher layer,
# a game includes another game, or engine/ includes anything of the app.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Bottom to top. Folders on one line are side by side: neither includes the other. A folder's
# tests/ belong to it. "src/games/*" is every game, each a folder of its own; a game's
# scenarios/ and bench/ play it through the whole app, so they stand with the shell.
layers=(
    "src/enums"
    "src/core"
    "src/profiles/nrbf"
    "src/profiles"
    "src/audio"
    "src/content"
    "src/automation src/ui"
    "src/menustack"
    "src/subtitles"
    "src/root"
    "src/speech"
    "src/menus"
    "src/games/common"
    "src/scenekit"
    "src/games/*"
    "src/scenes"
    "src/shell"
)

# The folder of the layer list that a path belongs to, or nothing outside src/.
folder_of() {
    local path=$1 best="" line folder
    if [[ $path =~ ^src/games/[^/]+/(scenarios|bench)/ ]]; then
        echo "src/shell"
        return
    fi
    for line in "${layers[@]}"; do
        for folder in $line; do
            if [[ $folder == "src/games/*" ]]; then
                if [[ $path =~ ^src/games/([^/]+)/ && ${BASH_REMATCH[1]} != common ]]; then
                    folder="src/games/${BASH_REMATCH[1]}"
                else
                    continue
                fi
            fi
            if [[ $path == "$folder"/* && ${#folder} -gt ${#best} ]]; then
                best=$folder
            fi
        done
    done
    echo "$best"
}

layer_of() {
    local folder=$1 index line candidate
    for index in "${!layers[@]}"; do
        for candidate in ${layers[$index]}; do
            if [[ $candidate == "$folder" || ($candidate == "src/games/*" && $folder == src/games/* && $folder != src/games/common) ]]; then
                echo "$index"
                return
            fi
        done
    done
    echo -1
}

failures=0
while IFS=: read -r file _ include; do
    target=$(sed -E 's/.*"([^"]+)".*/\1/' <<<"$include")
    if [[ $file == engine/* ]]; then
        if [[ $target == src/* || $target == app/* ]]; then
            echo "$file includes $target: the engine knows nothing of the app"
            failures=$((failures + 1))
        fi
        continue
    fi
    [[ $file == src/* && $target == src/* ]] || continue
    from=$(folder_of "$file")
    to=$(folder_of "$target")
    if [[ -z $from ]]; then
        echo "$file is in no layer: add its folder to scripts/check-layers.sh"
        failures=$((failures + 1))
        continue
    fi
    [[ $from == "$to" ]] && continue
    if [[ -z $to ]]; then
        echo "$file includes $target, which is in no layer"
        failures=$((failures + 1))
    elif (($(layer_of "$to") >= $(layer_of "$from"))); then
        echo "$file includes $target: $to is not below $from"
        failures=$((failures + 1))
    fi
done < <(git ls-files -- 'engine/*.h' 'engine/*.cpp' 'src/*.h' 'src/*.cpp' | xargs grep -Hn '^#include "')

if ((failures > 0)); then
    echo "$failures include(s) against the layers"
    exit 1
fi

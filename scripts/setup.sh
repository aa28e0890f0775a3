#!/usr/bin/env bash
# Installs the Debian packages of scripts/debian-packages.txt that this machine lacks.
# As root it installs them; otherwise it prints the one command that would, and fails.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mapfile -t wanted < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$root/scripts/debian-packages.txt")

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi
if [[ $(id -u) -ne 0 ]]; then
    echo "Tovik needs Debian packages that are not installed. Install them as root with:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    echo "(run it in a root shell, su - for example, or prefix it with sudo where sudo is set up)" >&2
    exit 1
fi
echo "Installing ${missing[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Pictures the icons of the publisher's other apps (tools/promo/icons/scenes) at 256x256 with the
# game itself, rounds their corners and writes them to server/promo/v1/icons/. Run after a build:
#   tools/promo/render_icons.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
game=${GAME:-$root/build/tinyday}
out=$root/server/promo/v1/icons
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
for pair in IconFarm:farm IconZoo:zoo IconSpace:space; do
    scene=${pair%%:*} name=${pair##*:}
    "$game" --headless --size 256x256 --assets "$root/tools/promo/icons" --scene "$scene" \
        --data-dir "$tmp/data" --screenshot "$tmp/$name.png"
    python3 "$root/tools/promo/round_corners.py" "$tmp/$name.png" "$out/$name.png"
    echo "wrote $out/$name.png"
done

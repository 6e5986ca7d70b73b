#!/usr/bin/env bash
# Serves this folder on 127.0.0.1 with the list's links pointing at the local copy, so a
# publisher can see the list and icons in the game before publishing them:
#   server/promo/preview.sh [PORT]      then, in another terminal, the command it prints
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
port=${1:-8765}
site=$(mktemp -d)
trap 'rm -rf "$site"' EXIT
cp -r "$here/v1" "$site/"
sed -i "s|https://promo.tinyday.example|http://127.0.0.1:$port|g" "$site/v1/apps.json"
echo "serving $here/v1 on http://127.0.0.1:$port/v1/ (Ctrl-C stops it)"
echo "play against it:  build/tinyday --promo-list http://127.0.0.1:$port/v1/apps.json"
cd "$site" && python3 -m http.server "$port" --bind 127.0.0.1

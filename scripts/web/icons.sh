#!/usr/bin/env bash
# Renders the PNG icons of the page and of the desktop entry from web/icons/tinyday.svg with
# headless Chromium. The PNGs are committed, so building needs none of this; run it after
# changing the drawing.
set -euo pipefail
cd "$(dirname "$0")/../.."
browser=${CHROMIUM:-$(command -v chromium || command -v chromium-browser)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
svg=$PWD/web/icons/tinyday.svg
# The maskable icon bleeds its sky to the edges and keeps the drawing in the middle 80%.
inner=$(sed -e '/<svg /d' -e '/<\/svg>/d' "$svg")
printf '%s\n' '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">' \
  '<rect width="512" height="512" fill="#8fd3f4"/><g transform="translate(51.2 51.2) scale(0.8)">' \
  "$inner" '</g></svg>' >"$work/maskable.svg"
sandbox=()
[ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)  # Chromium will not start as root without it
render() {  # svg size output
  printf '<html><body style="margin:0"><img src="file://%s" width="%s" height="%s" style="display:block"></body></html>' \
    "$1" "$2" "$2" >"$work/page.html"
  "$browser" --headless --disable-gpu "${sandbox[@]}" --disable-background-networking --disable-component-update \
    --no-first-run --hide-scrollbars --default-background-color=00000000 --window-size="$2,$2" \
    --user-data-dir="$work/profile" --screenshot="$3" "file://$work/page.html" >/dev/null 2>&1
}
for size in 180 192 256 512; do render "$svg" "$size" "web/icons/tinyday-$size.png"; done
render "$work/maskable.svg" 512 web/icons/tinyday-maskable-512.png
ls -l web/icons

#!/usr/bin/env bash
# Renders the icon's SVG source into the PNG sizes a desktop needs (src/res/icon/kapu-<size>.png).
# The PNGs are committed; run this after changing kapu.svg. Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../src/res/icon"
if ! command -v rsvg-convert >/dev/null 2>&1; then
  as_root=(); [[ $(id -u) -ne 0 ]] && as_root=(sudo)
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends librsvg2-bin
fi
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" kapu.svg -o "kapu-$size.png"
done

#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT
#
# Rasterises the hand-written SVG icons: the two tray glyphs into assets/icons/ and the application
# icon set into assets/icons/app/. Needs rsvg-convert (Debian librsvg2-bin).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
icons="$root/assets/icons"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The tray glyph: a brass frame round an ivory picture (hills and a sun), drawn on a 32 unit grid with
# thick strokes so it still reads at 16 px. The paused variant is dimmed and carries a pause mark.
tray() { # $1 = opacity of the picture, $2 = extra elements
    cat <<EOF
<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
  <g opacity="$1">
    <rect x="2" y="4" width="28" height="24" rx="2" fill="#8a6a2c"/>
    <rect x="4" y="6" width="24" height="20" rx="1" fill="#d4ae5a"/>
    <rect x="7" y="9" width="18" height="14" fill="#f3ead2"/>
    <circle cx="20.5" cy="13" r="2.2" fill="#d4ae5a"/>
    <path d="M7 23 L12.5 15.5 L16 19.5 L19 16.5 L25 23 Z" fill="#8a6a2c"/>
  </g>
$2
</svg>
EOF
}
tray 1 "" >"$tmp/tray_active.svg"
tray 0.45 '  <rect x="15" y="13" width="16" height="18" rx="3" fill="#1c1a17"/>
  <rect x="18" y="16" width="4" height="12" rx="1" fill="#f3ead2"/>
  <rect x="24" y="16" width="4" height="12" rx="1" fill="#f3ead2"/>' >"$tmp/tray_paused.svg"
for name in tray_active tray_paused; do
    rsvg-convert -w 32 -h 32 -o "$icons/$name.png" "$tmp/$name.svg"
done

for size in 16 32 48 64 128 256 512; do
    rsvg-convert -w "$size" -h "$size" -o "$icons/app/velanto-$size.png" "$icons/app/velanto.svg"
done

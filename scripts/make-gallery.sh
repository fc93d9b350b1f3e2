#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT
#
# Renders the gallery of framed paintings into docs/gallery/ as small JPEGs: every bezel, every mat, both
# fit modes, plaque on and off, day and night, portrait, landscape and ultrawide paintings, on a landscape
# 1920x1080 and a portrait 1080x1920 screen. Builds the render tool in build/ when it is missing.
#   scripts/make-gallery.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/docs/gallery}
tool=${VELANTO_RENDER:-$root/build/bench/render/velanto-render}
if [ ! -x "$tool" ]; then
    # The render tool is a benchmark target; a build made by "setup.sh run" leaves benchmarks out.
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELANTO_BUILD_BENCH=ON >/dev/null
    cmake --build "$root/build" --target velanto-render --parallel 4
fi
mkdir -p "$out"
# The folder may hold other files: only images this script wrote before (listed in its manifest) are removed,
# so an image dropped from the list below does not linger, and nothing else is touched.
manifest="$out/.gallery-files"
if [ -f "$manifest" ]; then
    while IFS= read -r name; do
        case "$name" in
            *[!A-Za-z0-9._-]* | "" | .*) continue ;; # a plain file name of ours, never a path
        esac
        rm -f -- "$out/$name"
    done <"$manifest"
fi
written=()
export QT_QPA_PLATFORM=offscreen

portrait=free-david-virgin-four-angels
landscape=free-manet-monet-family
ultrawide=free-kensett-the-sea

# name artwork size hour settings-json
render() {
    "$tool" --artwork "$2" --size "$3" --hour "$4" --settings "$5" --preview-width 640 --quality 80 \
        --out "$out/$1.jpg"
    written+=("$1.jpg")
}

# Every bezel on the default mat, by day.
for bezel in none monitorBezel walnut oak matteWhite obsidianBlack; do
    render "bezel-$bezel" "$landscape" 1920x1080 12 \
        "{\"fitMode\":\"smartMat\",\"matStyle\":\"warmCream\",\"bezelStyle\":\"$bezel\",\"showMuseumPlaque\":true}"
done

# Every mat, each with a bezel that suits it.
for pair in warmCream:walnut modernWhite:matteWhite antiqueGray:obsidianBlack none:oak; do
    render "mat-${pair%%:*}" "$portrait" 1920x1080 12 \
        "{\"fitMode\":\"smartMat\",\"matStyle\":\"${pair%%:*}\",\"bezelStyle\":\"${pair#*:}\"}"
done

# Both fit modes for each shape of painting on both screens.
for shape in portrait landscape ultrawide; do
    for screen in 1920x1080 1080x1920; do
        render "mat-$shape-$screen" "${!shape}" "$screen" 12 \
            '{"fitMode":"smartMat","matStyle":"warmCream","bezelStyle":"walnut","showMuseumPlaque":true}'
        render "edge-$shape-$screen" "${!shape}" "$screen" 12 \
            '{"fitMode":"edgeToEdge","bezelStyle":"monitorBezel","showMuseumPlaque":true}'
    done
done

# Plaque off, and the evening light against the day.
render plaque-off "$landscape" 1920x1080 12 '{"fitMode":"smartMat","bezelStyle":"walnut","showMuseumPlaque":false}'
render day "$ultrawide" 1920x1080 12 '{"fitMode":"edgeToEdge","bezelStyle":"oak","enableAmbientDimming":true}'
render night "$ultrawide" 1920x1080 21 '{"fitMode":"edgeToEdge","bezelStyle":"oak","enableAmbientDimming":true}'

printf '%s\n' "${written[@]}" >"$manifest"
(cd "$out" && du -ch "${written[@]}" | tail -n 1)

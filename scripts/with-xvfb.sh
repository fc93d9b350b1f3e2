#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT
#
# Runs a command against its own Xvfb server.
#   with-xvfb.sh [--screens 1920x1080,1280x1024] [--wm] -- command args...
# Each --screens entry becomes one RandR monitor, laid out left to right on one X screen.
set -euo pipefail

screens="1920x1080"
wm=0
while [ $# -gt 0 ]; do
    case "$1" in
        --screens) screens="$2"; shift 2 ;;
        --wm) wm=1; shift ;;
        --) shift; break ;;
        *) break ;;
    esac
done

IFS=',' read -r -a monitors <<<"$screens"
total_w=0
max_h=0
for m in "${monitors[@]}"; do
    w=${m%x*}; h=${m#*x}
    total_w=$((total_w + w))
    [ "$h" -gt "$max_h" ] && max_h=$h
done

fifo_dir=$(mktemp -d)
trap 'kill "${wm_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$fifo_dir"' EXIT
Xvfb -displayfd 3 -screen 0 "${total_w}x${max_h}x24" -nolisten tcp -noreset +extension RANDR \
    3>"$fifo_dir/display" 2>"$fifo_dir/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
    [ -s "$fifo_dir/display" ] && break
    sleep 0.05
done
if [ ! -s "$fifo_dir/display" ]; then
    echo "with-xvfb: Xvfb did not start" >&2
    cat "$fifo_dir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n1 "$fifo_dir/display")"

if [ "${#monitors[@]}" -gt 1 ]; then
    # The first monitor takes over Xvfb's only output; otherwise the output's automatic monitor,
    # spanning the whole screen, would stay listed beside ours.
    output=$(xrandr | awk '/ connected/ { print $1; exit }')
    x=0
    i=0
    for m in "${monitors[@]}"; do
        w=${m%x*}; h=${m#*x}
        owner=none
        [ "$i" = 0 ] && [ -n "$output" ] && owner=$output
        # Millimetres at about 96 dpi.
        xrandr --setmonitor "VIRTUAL-$i" "${w}/$((w * 254 / 960))x${h}/$((h * 254 / 960))+${x}+0" "$owner" >/dev/null
        x=$((x + w))
        i=$((i + 1))
    done
fi

if [ "$wm" = 1 ]; then
    openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    # Wait until the window manager has taken over the screen; a window mapped before that is not managed.
    for _ in $(seq 1 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.05
    done
fi

set +e
"$@"
rc=$?
exit $rc

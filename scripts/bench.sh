#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT
#
# Builds the benchmarks (optimised, no sanitizers) and runs every one of them. Each prints its figures beside their
# targets, with the load average: compare figures only from a quiet machine.
#   scripts/bench.sh [render|import|program]...   (all three by default)
# The real photographs come from mate-backgrounds; the tray host is trayer; the image viewer the show is compared
# with is feh; the Wayland show runs in a headless sway. setup.sh installs them all.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
dir=build-bench
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELANTO_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc 2>/dev/null || echo 2)"
which=("$@")
[ ${#which[@]} -eq 0 ] && which=(render import program)
status=0
for b in "${which[@]}"; do
    echo "== $b (load average $(cut -d' ' -f1-3 /proc/loadavg))"
    case "$b" in
        render) QT_QPA_PLATFORM=offscreen "$dir/bench/render/bench_render" || status=1 ;;
        import) "$dir/bench/storage/bench_import" || status=1 ;;
        # Two 4K monitors for the show's memory, a window manager, and the tray host and the headless sway the
        # benchmark starts itself.
        program) scripts/with-xvfb.sh --screens 3840x2160,3840x2160 --wm -- \
            dbus-run-session -- "$dir/bench/program/bench_program" || status=1 ;;
        *) echo "unknown benchmark: $b" >&2; status=2 ;;
    esac
done
exit $status

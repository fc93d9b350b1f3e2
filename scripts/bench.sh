#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT
#
# Builds the benchmarks (optimised, no sanitizers) and runs every one of them.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
dir=build-bench
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELANTO_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc 2>/dev/null || echo 2)"
status=0
for exe in $(find "$dir/bench" -maxdepth 2 -type f -name 'bench_*' -perm -u+x | sort); do
    echo "== $(basename "$exe")"
    QT_QPA_PLATFORM=offscreen "$exe" || status=1
done
exit $status

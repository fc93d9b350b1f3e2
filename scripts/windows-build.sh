#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT
#
# Builds the Windows program against the cached Windows toolchain (scripts/windows-toolchain.sh) in build-windows/:
# velanto.exe with its library, the folder that runs on Windows without Qt (build-windows/velanto-windows), the
# program's tests under Wine and, with --installer, build-windows/velanto-<version>-setup.exe.
# VELANTO_JOBS limits the parallel compile jobs (default: every core).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
jobs=${VELANTO_JOBS:-$(nproc 2>/dev/null || echo 2)}
build=build-windows

toolchain=$(scripts/windows-toolchain.sh --path) || {
    echo "windows-build: no Windows toolchain is cached; build it once with: bash scripts/setup.sh deps windows" >&2
    exit 1
}
mkdir -p "$build"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-shared.toolchain.cmake" -DVELANTO_WINDOWS_PREFIX="$toolchain" \
    -DCMAKE_PREFIX_PATH="$toolchain" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DVELANTO_BUILD_TESTS=ON -DVELANTO_BUILD_BENCH=OFF -DVELANTO_BUILD_FUZZ=OFF >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; echo "windows-build: configure failed" >&2; exit 1; }
targets=(all)
[ "${1:-}" = --installer ] && targets+=(installer)
for target in "${targets[@]}"; do
    cmake --build "$build" --parallel "$jobs" --target "$target"
done

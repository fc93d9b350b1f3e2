#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT
#
# One entry point for a fresh Debian 12 or Ubuntu machine.
#   scripts/setup.sh deps    install the missing packages
#   scripts/setup.sh build   deps, then configure and build (build/)
#   scripts/setup.sh run     build, then start the program (headless: the smoke test)
#   scripts/setup.sh test    build plainly and with sanitizers, run every test in both
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
jobs=$(nproc 2>/dev/null || echo 2)

packages=(
    # toolchain
    build-essential cmake ninja-build ccache git pkg-config clang-format
    # libraries
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libqt6opengl6-dev
    nlohmann-json3-dev libxss-dev libx11-dev
    # JPEG paintings: libjpeg-turbo (Debian: libjpeg62-turbo-dev, Ubuntu: libjpeg-turbo8-dev)
    libjpeg-dev
    # tests: XTest for fake input
    libxtst-dev
    # run time: image formats, platform plugins, fonts
    qt6-image-formats-plugins qt6-qpa-plugins
    fonts-noto-core fonts-dejavu-core fonts-noto-cjk fonts-noto-color-emoji
    # tests: X server, window manager, session bus, desktop-file and AppStream validators
    # (dpkg-dev brings dpkg-shlibdeps for the package, file lets CPack find its binaries)
    xvfb xauth x11-xserver-utils x11-utils openbox dbus desktop-file-utils appstream dpkg-dev file
    # tests: a real panel with a system tray that starts after the program
    trayer
    # Windows units: MinGW-w64 cross compiler, run under Wine (scripts/test-extra.sh)
    g++-mingw-w64-x86-64 mingw-w64-x86-64-dev binutils-mingw-w64-x86-64 wine wine64
    # benchmarks: real photographs to decode and import, a real tray host
    mate-backgrounds trayer
)

install_deps() {
    local missing=()
    for p in "${packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

configure_and_build() {
    local dir=$1; shift
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
    cmake --build "$dir" --parallel "$jobs"
}

run_tests() {
    local dir=$1
    echo "== Tests in $dir"
    ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 300
}

cmd=${1:-build}
case "$cmd" in
    deps)
        install_deps
        ;;
    build)
        install_deps
        configure_and_build build
        ;;
    run)
        install_deps
        configure_and_build build
        if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
            exec build/host/velanto
        fi
        screenshot="$PWD/build/smoke/velanto-smoke.png"
        echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): running the headless smoke test instead of the preview window."
        status=0
        QT_QPA_PLATFORM=offscreen build/host/velanto --smoke-test --smoke-screenshot "$screenshot" || status=$?
        if [ "$status" -eq 0 ]; then
            echo "Smoke test passed; its screenshot of the preview is at $screenshot"
        else
            echo "Smoke test failed with exit code $status" >&2
        fi
        exit "$status"
        ;;
    test)
        install_deps
        configure_and_build build
        configure_and_build build-asan -DVELANTO_SANITIZE=ON -DVELANTO_BUILD_BENCH=OFF
        status=0
        run_tests build || status=1
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            run_tests build-asan || status=1
        [ -x scripts/test-extra.sh ] && { scripts/test-extra.sh || status=1; }
        exit $status
        ;;
    *)
        echo "usage: $0 deps|build|run|test" >&2
        exit 2
        ;;
esac

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT
#
# One entry point for a fresh Debian 12 machine.
#   scripts/setup.sh run       install what the program needs, build only the program, start it
#                              (without a display: the headless smoke test)
#   scripts/setup.sh build     the same without starting it (the program is build/host/velanto)
#   scripts/setup.sh package   build, then make the Debian package build/velanto_<version>_<arch>.deb
#   scripts/setup.sh package-windows   the Windows toolchain (built once, see "deps windows"), the Windows
#                              program and its installer build-windows/velanto-<version>-setup.exe
#   scripts/setup.sh test      install the test tools too, build everything plainly and with sanitizers, run
#                              every test in both and the Windows units under Wine
#   scripts/setup.sh deps [run|test]   only install the packages (default: test, which includes run)
#   scripts/setup.sh deps windows      install what the Windows build needs, then build its toolchain (Qt and
#                              libjpeg-turbo from Debian's source packages, for MinGW-w64) into a cache
#                              folder (scripts/windows-toolchain.sh; about 40 minutes on 6 cores)
# VELANTO_JOBS limits the parallel compile jobs (default: every core).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
jobs=${VELANTO_JOBS:-$(nproc 2>/dev/null || echo 2)}

# Building and running the program, nothing else.
run_packages=(
    # toolchain
    build-essential cmake ninja-build pkg-config
    # libraries: Qt 6 with its translation tools, JSON, X11 idle time, fonts, JPEG
    # (libjpeg-dev is libjpeg-turbo on Debian)
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libqt6opengl6-dev
    nlohmann-json3-dev libxss-dev libx11-dev libfontconfig-dev libjpeg-dev
    # Wayland idle notifications: libwayland-client, wayland-scanner and the protocol descriptions
    libwayland-dev wayland-protocols plasma-wayland-protocols
    # run time: image formats, platform plugins (X11 and Wayland), fonts (CJK and emoji for the Japanese and
    # Chinese texts)
    qt6-image-formats-plugins qt6-qpa-plugins qt6-wayland
    fonts-noto-core fonts-dejavu-core fonts-noto-cjk fonts-noto-color-emoji
)

# Everything the tests, benchmarks, fuzz targets and the package need on top.
test_packages=(
    ccache git clang-format
    # tests: XTest for fake input, an X server, a window manager, session bus and gdbus, validators
    # (file lets CPack find the package's binaries); OpenSSL makes the HTTPS test server's throw-away authority
    libxtst-dev libssl-dev xvfb xauth x11-xserver-utils x11-utils openbox dbus libglib2.0-bin
    desktop-file-utils appstream dpkg-dev file
    # tests: the accessibility bus a screen reader reads (its launcher and registry)
    at-spi2-core
    # tests and benchmarks: a real panel with a system tray (in the tests it starts after the program)
    trayer
    # tests: real Wayland compositors run headless (sway with wtype and grim, GNOME's mutter, KDE's KWin)
    sway wtype grim mutter kwin-wayland
    # Windows units: MinGW-w64 cross compiler, run under Wine (scripts/test-extra.sh)
    g++-mingw-w64-x86-64 mingw-w64-x86-64-dev binutils-mingw-w64-x86-64 wine wine64
    # benchmarks: real photographs to decode and import, an image viewer to compare the show with
    mate-backgrounds feh
    # the Windows installer, made and installed under Wine in the tests when the Windows toolchain is cached
    nsis
)

# The Windows toolchain, built from Debian's source packages (scripts/windows-toolchain.sh), and the installer.
windows_packages=(
    dpkg-dev g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
    # libjpeg-turbo's SIMD code; the installer
    nasm nsis
    # the program's tests under Wine
    wine wine64 xvfb xauth
)

# Installs whichever of the named packages are missing.
install_packages() {
    local missing=()
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    # A throw-away CI machine need not sync every unpacked file to disk (the compositors alone are 228 packages).
    local dpkg_options=()
    [ "${CI:-}" = true ] && dpkg_options=(-o Dpkg::Options::=--force-unsafe-io)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${dpkg_options[@]}" \
        "${missing[@]}" >/dev/null
}

# run: what the program needs; test: that and the test tools.
install_deps() {
    case "${1:-test}" in
        run) install_packages "${run_packages[@]}" ;;
        test) install_packages "${run_packages[@]}" "${test_packages[@]}" ;;
        windows)
            install_packages "${run_packages[@]}" "${windows_packages[@]}"
            scripts/windows-toolchain.sh >/dev/null
            ;;
        *) echo "deps: run, test or windows" >&2; exit 2 ;;
    esac
}

configure_and_build() {
    local dir=$1; shift
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # ccache caches sources that use a precompiled header only when told that the header's macros and its fresh
    # modification time do not matter.
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
    cmake --build "$dir" --parallel "$jobs"
}

# The program alone: the library, the executable, its translations and manual page.
build_program() {
    install_deps run
    configure_and_build build -DVELANTO_BUILD_TESTS=OFF -DVELANTO_BUILD_BENCH=OFF -DVELANTO_BUILD_FUZZ=OFF
}

run_tests() {
    local dir=$1
    echo "== Tests in $dir"
    # A suite that fails is run once more before it counts: the suites drive real X servers, compositors and
    # processes, and a loaded two-core machine can miss a deadline once. Each failure is still printed.
    ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 300 --repeat until-pass:2
}

cmd=${1:-build}
case "$cmd" in
    deps)
        install_deps "${2:-test}"
        ;;
    build)
        build_program
        ;;
    package)
        build_program
        # CPack's dependency scan asks dpkg-shlibdeps (build-essential brings it) and file.
        install_packages file
        (cd build && cpack -G DEB)
        ;;
    package-windows)
        install_deps windows
        scripts/windows-build.sh --installer
        ls build-windows/velanto-*-setup.exe
        ;;
    run)
        build_program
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
        install_deps test
        # Line tables are enough for the backtraces of a failing test, and the sanitizers need no more than -O1:
        # together about a third less compile time than full debug information at -O2 on a two-core machine.
        configure_and_build build -DVELANTO_BUILD_TESTS=ON -DVELANTO_BUILD_BENCH=ON -DVELANTO_BUILD_FUZZ=ON \
            "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
        configure_and_build build-asan -DVELANTO_SANITIZE=ON -DVELANTO_BUILD_BENCH=OFF \
            "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
        status=0
        run_tests build || status=1
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            run_tests build-asan || status=1
        [ -x scripts/test-extra.sh ] && { scripts/test-extra.sh || status=1; }
        exit $status
        ;;
    *)
        echo "usage: $0 run|build|package|package-windows|test|deps [run|test|windows]" >&2
        exit 2
        ;;
esac

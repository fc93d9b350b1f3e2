#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT
#
# The Win32 units and their tests, cross-compiled with MinGW-w64 (build-mingw/) and run under Wine
# inside a headless Xvfb with three monitors. Called by "scripts/setup.sh test".
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
jobs=$(nproc 2>/dev/null || echo 2)
build=build-mingw

fail() {
    echo "Windows tests (MinGW-w64 + Wine): FAILED - $*"
    exit 1
}

find_tool() {
    local candidate
    for candidate in "$@"; do
        if [ -x "$candidate" ]; then echo "$candidate"; return 0; fi
        if command -v "$candidate" >/dev/null 2>&1; then command -v "$candidate"; return 0; fi
    done
    return 1
}

command -v x86_64-w64-mingw32-g++-posix >/dev/null || command -v x86_64-w64-mingw32-g++ >/dev/null ||
    fail "x86_64-w64-mingw32-g++ is missing (scripts/setup.sh deps)"
wine=$(find_tool /usr/lib/wine/wine64 wine64 wine) || fail "wine64 is missing (scripts/setup.sh deps)"
wineserver=$(find_tool /usr/lib/wine/wineserver64 /usr/lib/wine/wineserver wineserver) || fail "wineserver is missing"
command -v Xvfb >/dev/null || fail "Xvfb is missing (scripts/setup.sh deps)"

echo "== Windows tests: building $build"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S tests/windows -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.toolchain.cmake" "${launcher[@]}" >/dev/null ||
    fail "configure failed"
cmake --build "$build" --parallel "$jobs" >"$build/build.log" 2>&1 || { cat "$build/build.log"; fail "build failed"; }

# The Qt glue around the Win32 units, and the host code a Windows build compiles with it, is built only by
# a Windows Qt build, which this machine cannot make. Checking it against the installed Qt headers with the
# MinGW compiler (Q_OS_WIN set) still catches code that has drifted away from the interfaces it uses. The
# Qt-free units are left out: the build above compiles them for real.
qt_headers=$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)
[ -f "$qt_headers/QtCore/qglobal.h" ] || fail "no Qt 6 headers at $qt_headers (scripts/setup.sh deps)"
mingw_cxx=$(command -v x86_64-w64-mingw32-g++-posix || command -v x86_64-w64-mingw32-g++)
glue=()
for source in app/core/platform/windows/*.cpp app/imaging/windows/*.cpp host/win32/*.cpp host/*.cpp; do
    grep -q "/$(basename "$source")\b" tests/windows/CMakeLists.txt || glue+=("$source")
done
mkdir -p "$build/glue"
export mingw_cxx qt_headers build
printf '%s\n' "${glue[@]}" | xargs -P "$jobs" -n 1 sh -c '
    log="$build/glue/$(echo "$1" | tr / _).log"
    "$mingw_cxx" -fsyntax-only -std=c++20 -Wall -Wextra -Wpedantic -Wno-unused-parameter -Wno-attributes \
        -Werror -DUNICODE -D_UNICODE -Iapp -Ihost -I"$qt_headers" -I"$qt_headers/QtCore" -I"$qt_headers/QtGui" \
        -I"$qt_headers/QtWidgets" -I"$qt_headers/QtNetwork" "$1" >"$log" 2>&1 || { echo "== $1"; cat "$log"; exit 1; }' sh ||
    fail "the Windows Qt glue no longer compiles against its interfaces"
echo "== Windows tests: ${#glue[@]} Qt glue and host files compile for Windows"

# Wine keeps its own registry and drive in this prefix; nothing outside the build directory is touched.
export WINEPREFIX="$root/$build/wineprefix"
export WINEDEBUG=-all
export WINEARCH=win64
# No Mono or Gecko installers on first start.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset WINESERVER

tmp=$(mktemp -d)
cleanup() {
    "$wineserver" -k >/dev/null 2>&1 || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

# Three monitors of different sizes through Xinerama, which Wine reports as separate monitors.
Xvfb -displayfd 3 -screen 0 1280x800x24 -screen 1 1024x768x24 -screen 2 800x600x24 +xinerama -extension RANDR \
    -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
    [ -s "$tmp/display" ] && break
    sleep 0.05
done
[ -s "$tmp/display" ] || { cat "$tmp/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$tmp/display")"

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "== Windows tests: creating the Wine prefix (first run only)"
fi
# One server for all tests, so that each does not pay for a start of its own.
"$wineserver" -p >/dev/null 2>&1 || true
# Bounded: a prefix that waits on a dialog would otherwise hang the whole run.
timeout 180 "$wine" wineboot --init >"$tmp/wineboot.log" 2>&1 || { cat "$tmp/wineboot.log"; fail "wineboot failed"; }

echo "== Windows tests: running under $(basename "$wine") ($("$wine" --version 2>/dev/null || echo wine))"
status=0
ctest --test-dir "$build" --no-tests=error --output-on-failure --parallel "$jobs" --timeout 120 --repeat until-pass:2 >"$tmp/ctest.log" 2>&1 ||
    status=1
# "N% tests passed, F tests failed out of T"
read -r failed total < <(sed -n 's/.* tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\1 \2/p' "$tmp/ctest.log") || true
if [ "$status" = 0 ] && [ -n "${total:-}" ]; then
    # What the tests observed of this Wine (monitors, stubbed calls).
    grep -h '^note:' "$build/Testing/Temporary/LastTest.log" 2>/dev/null | sort -u || true
    echo "Windows tests (MinGW-w64 + Wine): OK"
    echo "windows: $total passed, 0 failed"
else
    cat "$tmp/ctest.log"
    echo "Windows tests (MinGW-w64 + Wine): FAILED"
    [ -n "${total:-}" ] && echo "windows: $((total - failed)) passed, $failed failed"
    exit 1
fi

# The whole Windows program, built against the cached Windows toolchain. Building that toolchain takes far longer
# than a test run may, so it is never built here.
if ! scripts/windows-toolchain.sh --path >/dev/null; then
    echo "Windows program tests: SKIPPED - no Windows toolchain is cached (build it once with:" \
        "bash scripts/setup.sh deps windows)"
    exit 0
fi
echo "== Windows program: building build-windows against $(scripts/windows-toolchain.sh --path)"
VELANTO_JOBS=$jobs scripts/windows-build.sh --installer >"$tmp/windows-build.log" 2>&1 ||
    { tail -n 80 "$tmp/windows-build.log"; fail "the Windows program did not build"; }

# The Linux program's capture of the same settings, which the Windows capture is compared with.
if [ -x build/host/velanto ]; then
    linux_home="$tmp/linux-smoke"
    mkdir -p "$linux_home/config/velanto" "$linux_home/cache/velanto"
    cp tests/windows/program/data/smoke-settings.json "$linux_home/config/velanto/settings.json"
    cp tests/windows/program/data/smoke-history.json "$linux_home/cache/velanto/shown_history.json"
    XDG_CONFIG_HOME="$linux_home/config" XDG_CACHE_HOME="$linux_home/cache" XDG_RUNTIME_DIR="$linux_home" \
        QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/velanto-test-bus \
        build/host/velanto --smoke-test --smoke-delay-ms=300 --smoke-screenshot "$linux_home/smoke.png" \
        >"$tmp/linux-smoke.log" 2>&1 || { cat "$tmp/linux-smoke.log"; fail "the Linux capture for comparison failed"; }
    export VELANTO_LINUX_SMOKE_PNG="$linux_home/smoke.png"
fi

echo "== Windows program: running its tests under $(basename "$wine")"
status=0
ctest --test-dir build-windows --no-tests=error --output-on-failure --timeout 300 --repeat until-pass:2 >"$tmp/program.log" 2>&1 ||
    status=1
read -r failed total < <(sed -n 's/.* tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\1 \2/p' "$tmp/program.log") || true
if [ "$status" = 0 ] && [ -n "${total:-}" ]; then
    grep -h '^note:' build-windows/Testing/Temporary/LastTest.log 2>/dev/null | sort -u || true
    grep -h 'difference from the Linux capture' build-windows/tests/windows/program/tst_*.txt 2>/dev/null |
        sed 's/^QINFO *: [^ ]* //' || true
    echo "Windows program tests (Wine): OK"
    echo "windows-program: $total passed, 0 failed"
else
    cat "$tmp/program.log"
    cat build-windows/tests/windows/program/tst_*.txt 2>/dev/null | grep -v '^PASS' || true
    echo "Windows program tests (Wine): FAILED"
    [ -n "${total:-}" ] && echo "windows-program: $((total - failed)) passed, $failed failed"
    exit 1
fi

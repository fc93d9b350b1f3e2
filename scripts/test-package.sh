#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT
#
# Builds the Debian package from a finished build, checks what it holds, installs it with dpkg, runs the
# installed program (version, offscreen smoke test) and removes it again. Installing needs root (CI runs as
# root); without it the package is unpacked into a throw-away root and the program runs from there.
#   scripts/test-package.sh <build dir> <version>
# Exit status: 0 pass, 1 fail, 77 skipped.
set -euo pipefail
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR

build=$(cd "${1:?build directory}" && pwd)
version=${2:?version}
app_id=app.velanto.Velanto
skip=77

tmp=$(mktemp -d)
installed=0
cleanup() {
    if [ "$installed" = 1 ]; then
        dpkg --purge velanto >"$tmp/remove.log" 2>&1 || cat "$tmp/remove.log"
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/setup.sh deps)"; exit $skip; }
done

echo "== Building the package"
(cd "$build" && cpack -G DEB -B "$tmp/out") >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fail "cpack failed"; }
deb="$tmp/out/velanto_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { ls "$tmp/out"; fail "no $(basename "$deb")"; }

echo "== Checking its contents"
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$tmp/files"
expected=(
    /usr/bin/velanto
    /usr/share/applications/$app_id.desktop
    /usr/share/metainfo/$app_id.metainfo.xml
    /usr/share/icons/hicolor/scalable/apps/$app_id.svg
    /usr/share/man/man1/velanto.1.gz
)
for size in 16 32 48 64 128 256 512; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
    grep -qxF "$file" "$tmp/files" || fail "the package lacks $file"
done
grep -qE '^/usr/lib/.*velanto/libapp\.so\.[0-9]+' "$tmp/files" || fail "the package lacks the library"
! grep -E '\.so$|/include/|velanto-render|/tst_' "$tmp/files" || fail "the package holds development or test files"

# Every library the packaged binaries link is pulled in by a dependency; what Qt loads at run time is named.
depends=$(dpkg-deb -f "$deb" Depends)
depends_names=$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')
dpkg-deb -x "$deb" "$tmp/root"
needs_package() {
    grep -qxF "$1" <<<"$depends_names" || fail "Depends lacks $1 ($2): $depends"
}
# dpkg records a file under the name it was shipped with, which on a merged /usr may be either spelling.
owner_of() {
    local real candidate
    real=$(readlink -f "$1")
    for candidate in "$1" "$real" "${real#/usr}" "/usr${1#/usr}"; do
        dpkg -S "$candidate" 2>/dev/null | awk -F: 'NR == 1 {print $1}' | grep . && return 0
    done
    return 1
}
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
for elf in "$tmp/root/usr/bin/velanto" "$tmp"/root/usr/lib/*velanto/libapp.so.*; do
    [ -L "$elf" ] && continue
    for soname in $(readelf -d "$elf" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        case "$soname" in libapp.so.*) continue ;; esac
        # awk reads to the end: leaving early would kill ldconfig with SIGPIPE and fail the pipeline.
        path=$(ldconfig -p | awk -v name="$soname" -v arch="/$multiarch/" \
            '$1 == name && index($NF, arch) && !found {found = $NF} END {print found}')
        [ -n "$path" ] || fail "$soname, needed by $(basename "$elf"), is not installed here"
        owner=$(owner_of "$path") || fail "no package owns $path"
        needs_package "$owner" "$soname"
    done
done
needs_package qt6-image-formats-plugins "WebP images"
needs_package fonts-noto-core "a serif face"

run_installed() {
    local prefix=$1
    local program="$prefix/usr/bin/velanto"
    export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/config" XDG_CACHE_HOME="$tmp/home/cache"
    export QT_QPA_PLATFORM=offscreen
    mkdir -p "$HOME"

    local shown
    shown=$(timeout 30 "$program" --version 2>&1) || fail "velanto --version failed: $shown"
    [ "$shown" = "velanto $version" ] || fail "velanto --version printed \"$shown\", not \"velanto $version\""
    [[ "${shown#velanto }" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "the version \"${shown#velanto }\" is not three numbers"
    echo "velanto --version: $shown"

    local status=0
    timeout 90 "$program" --smoke-test >"$tmp/smoke.log" 2>&1 || status=$?
    cat "$tmp/smoke.log"
    [ "$status" = 0 ] || fail "the installed smoke test ended with status $status"

    # Every option that --help names has an entry in the manual page.
    local manual options
    manual=$(zcat "$prefix/usr/share/man/man1/velanto.1.gz" | sed 's/\\-/-/g')
    options=$(timeout 30 "$program" --help | grep -oE -- '--[a-z][a-z-]+' | sort -u)
    [ -n "$options" ] || fail "velanto --help names no options"
    for option in $options; do
        grep -qF -- "$option" <<<"$manual" || fail "the manual page does not describe $option"
    done
}

if [ "$(id -u)" != 0 ]; then
    echo "note: installing with dpkg -i needs root; running the program from the unpacked package instead"
    run_installed "$tmp/root"
    echo "PASS (unpacked, not installed)"
    exit 0
fi

if dpkg-query -W -f='${Status}' velanto 2>/dev/null | grep -q "ok installed"; then
    echo "SKIP: a velanto package is already installed here; this test will not replace it (dpkg -r velanto)"
    exit $skip
fi

# Two builds on one machine would otherwise install over each other.
exec 9>/tmp/velanto-package-test.lock
flock -w 240 9 || fail "another package test holds /tmp/velanto-package-test.lock"

echo "== Installing"
installed=1
dpkg -i "$deb" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; fail "dpkg -i failed"; }
[ "$(command -v velanto)" = /usr/bin/velanto ] || fail "velanto is not on the PATH after installation"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "/usr/share/applications/$app_id.desktop" || fail "the installed desktop entry is invalid"
fi
run_installed ""

echo "== Removing"
dpkg --purge velanto >"$tmp/remove.log" 2>&1 || { cat "$tmp/remove.log"; fail "dpkg --purge failed"; }
installed=0
[ ! -e /usr/bin/velanto ] || fail "/usr/bin/velanto is still there after removal"
[ ! -e "/usr/share/applications/$app_id.desktop" ] || fail "the desktop entry is still there after removal"
echo "PASS"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT
#
# Builds the Windows toolchain from Debian's source packages: Qt 6 (the modules and plugins the program uses)
# and libjpeg-turbo, cross-compiled with MinGW-w64 and installed into a cache folder named by their versions.
# A finished folder (its stamp is written last) is reused as it is; an unfinished one is resumed.
#
#   scripts/windows-toolchain.sh          build it unless it is there, then print its folder
#   scripts/windows-toolchain.sh --path   print the folder if it is complete (exit 1 if it is not)
#
# VELANTO_WINDOWS_TOOLCHAIN  the cache (default ~/.cache/velanto/windows-toolchain)
# VELANTO_JOBS               parallel compile jobs (default: the cores, at most 6)
# VELANTO_KEEP_WORK=1        keep the sources and build trees after a successful build
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${VELANTO_WINDOWS_TOOLCHAIN:-$HOME/.cache/velanto/windows-toolchain}
cores=$(nproc 2>/dev/null || echo 2)
jobs=${VELANTO_JOBS:-$((cores < 6 ? cores : 6))}

die() {
    echo "windows-toolchain: $*" >&2
    exit 1
}

# The target Qt must be the very version of the host's Qt tools (moc, rcc, uic, lrelease run from /usr).
qt_package=$(dpkg-query -W -f '${Version}' qt6-base-dev 2>/dev/null) || die "qt6-base-dev is missing (scripts/setup.sh deps)"
jpeg_package=$(dpkg-query -W -f '${source:Version}' libjpeg62-turbo-dev 2>/dev/null) ||
    die "libjpeg62-turbo-dev is missing (scripts/setup.sh deps)"
qt_version=${qt_package%%+*}
qt_version=${qt_version%%-*}
jpeg_version=${jpeg_package#*:}
jpeg_version=${jpeg_version%%-*}
gcc_version=$(x86_64-w64-mingw32-gcc-posix -dumpversion 2>/dev/null) || die "x86_64-w64-mingw32-gcc-posix is missing"
gcc_major=${gcc_version%%[.-]*}
prefix="$cache/qt-${qt_version}_jpeg-${jpeg_version}_mingw-${gcc_major}"
stamp="$prefix/toolchain-complete"

if [ "${1:-}" = --path ]; then
    [ -f "$stamp" ] || exit 1
    echo "$prefix"
    exit 0
fi
if [ -f "$stamp" ]; then
    echo "$prefix"
    exit 0
fi

work="$cache/work-$(basename "$prefix")"
mkdir -p "$work" "$prefix"
started=$(date +%s)
echo "windows-toolchain: building Qt $qt_version and libjpeg-turbo $jpeg_version with MinGW-w64 GCC $gcc_major" \
    "($jobs jobs) into $prefix" >&2

# apt fetches source packages once deb-src entries exist: the system's own deb entries with the type changed.
add_source_entries() {
    apt-get source --print-uris "qt6-base=$qt_package" >/dev/null 2>&1 && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    local target=/etc/apt/sources.list.d/velanto-deb-src
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && [ "$file" != "$target.sources" ] || continue
        # Every stanza that names the deb type, copied with "Types: deb-src".
        awk 'BEGIN { RS = "" }
             { n = split($0, lines, "\n"); keep = 0; out = ""
               for (i = 1; i <= n; i++) {
                   line = lines[i]
                   if (line ~ /^Types:/) {
                       m = split(substr(line, 7), types, /[ \t]+/)
                       for (j = 1; j <= m; j++) if (types[j] == "deb") keep = 1
                       line = "Types: deb-src"
                   }
                   out = out line "\n"
               }
               if (keep) printf "%s\n", out }' \
            "$file"
    done >"$work/deb-src.sources"
    [ -f /etc/apt/sources.list ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list \
        >"$work/deb-src.list"
    [ -s "$work/deb-src.sources" ] && "${sudo[@]}" install -m 644 "$work/deb-src.sources" "$target.sources"
    [ -s "$work/deb-src.list" ] && "${sudo[@]}" install -m 644 "$work/deb-src.list" "$target.list"
    [ -s "$work/deb-src.sources" ] || [ -s "$work/deb-src.list" ] || die "no deb entries in the apt sources to copy"
    "${sudo[@]}" apt-get update -qq
}

# Source packages are unpacked (Debian's patches applied) once; a finished unpack leaves a stamp.
fetch() {
    local package=$1 version=$2
    if [ ! -f "$work/$package.fetched" ]; then
        (cd "$work" && rm -rf "$package"-[0-9]* && apt-get source -qq "$package=$version" >/dev/null) ||
            die "apt-get source $package=$version failed"
        touch "$work/$package.fetched"
    fi
    local dir
    dir=$(find "$work" -maxdepth 1 -type d -name "$package-[0-9]*" | head -n1)
    [ -n "$dir" ] || die "no unpacked $package in $work"
    echo "$dir"
}

command -v dpkg-source >/dev/null || die "dpkg-source is missing (dpkg-dev)"
command -v nasm >/dev/null || die "nasm is missing (scripts/setup.sh deps windows)"
add_source_entries
qtbase_src=$(fetch qt6-base "$qt_package")
imageformats_src=$(fetch qt6-imageformats "$(dpkg-query -W -f '${Version}' qt6-image-formats-plugins 2>/dev/null ||
    echo "$qt_version-1")")
jpeg_src=$(fetch libjpeg-turbo "$jpeg_package")

toolchain="$root/cmake/mingw-w64-shared.toolchain.cmake"
build() {
    nice -n 10 cmake --build "$1" --parallel "$jobs"
    nice -n 10 cmake --install "$1" --strip >/dev/null
}

# libjpeg-turbo for the program's own JPEG decoder, with its SIMD code (nasm).
if [ ! -f "$work/jpeg.done" ]; then
    echo "windows-toolchain: libjpeg-turbo" >&2
    cmake -S "$jpeg_src" -B "$work/build-jpeg" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=ON -DENABLE_STATIC=OFF \
        -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF -DWITH_SIMD=ON -DCMAKE_ASM_NASM_COMPILER=nasm >"$work/jpeg.log"
    build "$work/build-jpeg" >>"$work/jpeg.log" 2>&1 || { tail -n 40 "$work/jpeg.log"; die "libjpeg-turbo failed"; }
    touch "$work/jpeg.done"
fi

# qtbase: Core, Gui, Widgets, Network (TLS through Schannel), Concurrent, Test, the windows platform plugin,
# the native style and the JPEG image plugin, with its bundled third-party libraries. Debian's repack removes
# wintab.h (so no tablet events) and the platform plugin does not compile without OpenGL.
if [ ! -f "$work/qtbase.done" ]; then
    echo "windows-toolchain: qtbase (the long part)" >&2
    cmake -S "$qtbase_src" -B "$work/build-qtbase" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=ON \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF -DFEATURE_direct2d=OFF \
        -DINPUT_openssl=no -DFEATURE_schannel=ON -DFEATURE_tabletevent=OFF -DINPUT_opengl=desktop \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF -DFEATURE_system_md4c=OFF \
        -DFEATURE_zstd=OFF -DFEATURE_brotli=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF \
        >"$work/qtbase.log" 2>&1 || { tail -n 60 "$work/qtbase.log"; die "qtbase configure failed"; }
    build "$work/build-qtbase" >>"$work/qtbase.log" 2>&1 || { grep -m 20 -B2 -A8 'error' "$work/qtbase.log"; die "qtbase failed"; }
    touch "$work/qtbase.done"
fi

# qtimageformats: only the WebP plugin, with its bundled libwebp.
if [ ! -f "$work/imageformats.done" ]; then
    echo "windows-toolchain: qtimageformats (WebP)" >&2
    cmake -S "$imageformats_src" -B "$work/build-imageformats" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DFEATURE_webp=ON -DFEATURE_system_webp=OFF -DFEATURE_tiff=OFF -DFEATURE_mng=OFF -DFEATURE_jasper=OFF \
        -DFEATURE_wbmp=OFF -DFEATURE_tga=OFF -DFEATURE_icns=OFF \
        >"$work/imageformats.log" 2>&1 || { tail -n 60 "$work/imageformats.log"; die "qtimageformats configure failed"; }
    build "$work/build-imageformats" >>"$work/imageformats.log" 2>&1 ||
        { grep -m 20 -B2 -A8 'error' "$work/imageformats.log"; die "qtimageformats failed"; }
    touch "$work/imageformats.done"
fi

for needed in bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Network.dll bin/Qt6Concurrent.dll \
    bin/Qt6Test.dll plugins/platforms/qwindows.dll plugins/tls/qschannelbackend.dll plugins/imageformats/qjpeg.dll \
    plugins/imageformats/qwebp.dll plugins/styles/qwindowsvistastyle.dll bin/libjpeg-62.dll; do
    [ -f "$prefix/$needed" ] || die "the build finished without $needed"
done

{
    echo "qt $qt_package"
    echo "libjpeg-turbo $jpeg_package"
    echo "mingw-w64 gcc $gcc_version"
    echo "built $(date -u +%Y-%m-%dT%H:%M:%SZ) in $(($(date +%s) - started)) s with $jobs jobs"
} >"$stamp.tmp"
[ "${VELANTO_KEEP_WORK:-}" = 1 ] || rm -rf "$work"
mv "$stamp.tmp" "$stamp"
echo "windows-toolchain: done in $(($(date +%s) - started)) s, $(du -sh "$prefix" | cut -f1) in $prefix" >&2
echo "$prefix"

# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT

# Cross-compiling for 64-bit Windows with MinGW-w64 and the shared C++ runtime (libstdc++-6.dll,
# libgcc_s_seh-1.dll, libwinpthread-1.dll): Qt's DLLs and the program built against them share one runtime,
# so exceptions and allocations may cross DLL boundaries. Used to build the Windows toolchain and the program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VELANTO_MINGW_PREFIX x86_64-w64-mingw32)

# Qt needs the posix thread model (std::thread, std::mutex); Debian installs both flavours.
find_program(CMAKE_C_COMPILER NAMES ${VELANTO_MINGW_PREFIX}-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${VELANTO_MINGW_PREFIX}-g++-posix REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${VELANTO_MINGW_PREFIX}-windres REQUIRED)

# Folders given by the caller (the toolchain's install prefix) are searched as well as MinGW's own.
set(CMAKE_FIND_ROOT_PATH /usr/${VELANTO_MINGW_PREFIX} ${VELANTO_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELANTO_WINDOWS_PREFIX)

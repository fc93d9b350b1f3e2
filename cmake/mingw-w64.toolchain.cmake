# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT

# Cross-compiling the Win32 units for 64-bit Windows with MinGW-w64 (Debian's g++-mingw-w64-x86-64).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VELANTO_MINGW_PREFIX x86_64-w64-mingw32)

# The posix thread model gives std::thread; Debian installs both flavours.
find_program(CMAKE_CXX_COMPILER NAMES ${VELANTO_MINGW_PREFIX}-g++-posix ${VELANTO_MINGW_PREFIX}-g++ REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${VELANTO_MINGW_PREFIX}-gcc-posix ${VELANTO_MINGW_PREFIX}-gcc REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${VELANTO_MINGW_PREFIX}-windres REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${VELANTO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Under Wine the MinGW runtime DLLs are not on the search path: link them in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

find_program(VELANTO_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT VELANTO_WINE)
    find_program(VELANTO_WINE NAMES wine64 wine)
endif()
if(VELANTO_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${VELANTO_WINE})
endif()

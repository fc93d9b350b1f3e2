# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT

# The Windows build (cmake/mingw-w64-shared.toolchain.cmake with the toolchain of scripts/windows-toolchain.sh):
# header-only dependencies from the build machine, and "deploy", the folder that runs on a Windows machine
# without Qt.

if(CMAKE_CROSSCOMPILING)
    # nlohmann's JSON is header-only and the same for every system: the build machine's copy serves. Only its
    # own folder is put on the include path, never the rest of the build machine's headers.
    find_path(VELANTO_HOST_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include /usr/local/include
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT VELANTO_HOST_JSON_INCLUDE)
        message(FATAL_ERROR "nlohmann/json.hpp not found (Debian package nlohmann-json3-dev)")
    endif()
    set(json_dir ${CMAKE_BINARY_DIR}/host-headers)
    file(COPY ${VELANTO_HOST_JSON_INCLUDE}/nlohmann DESTINATION ${json_dir})
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
    set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${json_dir})
else()
    find_package(nlohmann_json 3.10 REQUIRED)
endif()

# Wine runs the tests' Windows programs.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    find_program(VELANTO_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT VELANTO_WINE)
        find_program(VELANTO_WINE NAMES wine64 wine NO_CMAKE_FIND_ROOT_PATH)
    endif()
    if(VELANTO_WINE)
        set(CMAKE_CROSSCOMPILING_EMULATOR ${VELANTO_WINE})
    endif()
endif()

# The plug-ins the program loads: the platform, the image formats beyond Qt's built-in PNG, the native style and
# TLS through the system's Schannel.
set(VELANTO_WINDOWS_PLUGINS
    platforms/qwindows.dll
    imageformats/qjpeg.dll
    imageformats/qwebp.dll
    styles/qwindowsvistastyle.dll
    tls/qschannelbackend.dll)

# Where the DLLs the program imports are found: Qt's and libjpeg-turbo's, then the compiler's runtime.
get_filename_component(VELANTO_QT_PREFIX "${QT6_INSTALL_PREFIX}" ABSOLUTE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE stdcxx_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(gcc_runtime_dir "${stdcxx_dll}" DIRECTORY)
set(VELANTO_WINDOWS_DLL_DIRS ${VELANTO_QT_PREFIX}/bin ${gcc_runtime_dir})
foreach(root ${CMAKE_FIND_ROOT_PATH})
    list(APPEND VELANTO_WINDOWS_DLL_DIRS ${root}/bin ${root}/lib)
endforeach()
find_program(VELANTO_OBJDUMP NAMES ${CMAKE_CXX_COMPILER_TARGET}-objdump x86_64-w64-mingw32-objdump objdump
    NO_CMAKE_FIND_ROOT_PATH)

set(VELANTO_DEPLOY_DIR ${CMAKE_BINARY_DIR}/velanto-windows)
set(VELANTO_INSTALLER ${CMAKE_BINARY_DIR}/velanto-${PROJECT_VERSION}-setup.exe)

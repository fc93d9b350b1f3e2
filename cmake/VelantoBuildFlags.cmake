# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT

# Warnings every target of ours carries.
add_library(velanto_warnings INTERFACE)
target_compile_options(velanto_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter
    # Designated initialisers (copyWith, records) leave the other fields at their defaults on purpose.
    -Wno-missing-field-initializers)

# Sanitizer flags travel with this target so that the library, the host, tests and benchmarks agree.
add_library(velanto_sanitizers INTERFACE)
if(VELANTO_LIBFUZZER)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "VELANTO_LIBFUZZER needs clang: configure with CXX=clang++")
    endif()
    # Coverage for the fuzzer in every object, the library's included; the fuzz targets link libFuzzer itself.
    set(VELANTO_SANITIZE ON)
    target_compile_options(velanto_sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(VELANTO_SANITIZE)
    target_compile_options(velanto_sanitizers INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(velanto_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

# The Qt and standard headers nearly every source includes, parsed once per target instead of once per source:
# a test's source compiles in less than half the time. Left to native builds: a cross build keeps its sources
# free of a forced first include.
option(VELANTO_PRECOMPILE "Precompile the common Qt and standard headers" ON)
set(VELANTO_PRECOMPILED_HEADERS)
foreach(header algorithm functional memory optional vector QtCore QtGui QtWidgets)
    # The library also holds generated C sources.
    list(APPEND VELANTO_PRECOMPILED_HEADERS "$<$<COMPILE_LANGUAGE:CXX>:<${header}$<ANGLE-R>>")
endforeach()
function(velanto_precompile target)
    if(VELANTO_PRECOMPILE AND NOT CMAKE_CROSSCOMPILING)
        target_precompile_headers(${target} PRIVATE ${VELANTO_PRECOMPILED_HEADERS})
    endif()
endfunction()

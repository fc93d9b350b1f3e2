# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)

# cmake -DCLANG_FORMAT=<clang-format or empty> -DSOURCE_DIR=<checkout> -P check_format.cmake
# Fails when a C++ source differs from clang-format's output with the project's .clang-format.
if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
# Other major versions lay out some constructs differently, so only the version the tree follows decides.
if(NOT CLANG_FORMAT)
    message("SKIPPED: clang-format 14 is missing (scripts/setup.sh deps installs it)")
    return()
endif()
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT version MATCHES "version 14\\.")
    message("SKIPPED: ${CLANG_FORMAT} is \"${version}\", not clang-format 14")
    return()
endif()

set(patterns)
foreach(folder app host tests bench fuzz)
    list(APPEND patterns ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
endforeach()
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${patterns})
if(NOT files)
    message(FATAL_ERROR "no sources found under ${SOURCE_DIR}")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${files} WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "sources differ from clang-format's output: run \"cmake --build build --target format\"")
endif()
list(LENGTH files count)
message(STATUS "${count} sources are formatted")

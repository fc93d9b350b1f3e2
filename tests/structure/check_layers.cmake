# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)

# cmake -DAPP_DIR=<source>/app -P check_layers.cmake
# Fails on an include under app/ that runs upward: a file may include its own folder and the folders below it.
if(NOT APP_DIR)
    message(FATAL_ERROR "APP_DIR is not set")
endif()

# From the entry at the top to the models at the bottom; a platform sub-folder (linux/, windows/) belongs to
# the folder that holds it. "version" is the generated version header.
set(layers
    main
    presentation/screens
    presentation/controllers
    collections # museum collections
    multimonitor
    presentation/views
    imaging
    domain/painters
    data
    core/update
    core/platform
    l10n
    core/models
    core/diagnostics
    version)

# Sets <out> to the index of the layer holding <path> (relative to app/), or -1.
function(layer_of path out)
    set(index 0)
    foreach(layer ${layers})
        string(FIND "${path}" "${layer}/" position)
        if(position EQUAL 0)
            set(${out} ${index} PARENT_SCOPE)
            return()
        endif()
        math(EXPR index "${index} + 1")
    endforeach()
    set(${out} -1 PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${APP_DIR} ${APP_DIR}/*.cpp ${APP_DIR}/*.h ${APP_DIR}/*.h.in)
list(SORT files)
set(problems)
set(checked 0)
foreach(file ${files})
    layer_of(${file} own)
    if(own EQUAL -1)
        list(APPEND problems "app/${file}: its folder is in no layer of tests/structure/check_layers.cmake")
        continue()
    endif()
    list(GET layers ${own} own_name)
    file(STRINGS ${APP_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" included "${line}")
        layer_of(${included} target)
        if(target EQUAL -1)
            if(EXISTS ${APP_DIR}/${included})
                list(APPEND problems "app/${file}: ${line} (its folder is in no layer)")
            endif()
            continue()
        endif()
        math(EXPR checked "${checked} + 1")
        if(target LESS own)
            list(GET layers ${target} target_name)
            list(APPEND problems "app/${file}: ${line} runs upward (${own_name} sits below ${target_name})")
        endif()
    endforeach()
endforeach()
if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "includes against the layers of app/:\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "${checked} includes in ${count} files follow the layers")

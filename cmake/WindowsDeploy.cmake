# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT

cmake_minimum_required(VERSION 3.25)

# cmake -DOUTPUT=<folder> -DEXECUTABLES=<exe;...> -DPLUGIN_DIR=<Qt's plugins> -DPLUGINS=<platforms/x.dll;...>
#       -DDIRECTORIES=<dll folders> -DOBJDUMP=<objdump> -P WindowsDeploy.cmake
# Makes OUTPUT hold the executables, the plug-ins in their folders and exactly the DLLs that all of them import,
# directly or through each other, read from their import tables. Windows' own DLLs are left out; a DLL that is
# neither Windows' own nor found is an error.
foreach(var OUTPUT EXECUTABLES PLUGIN_DIR PLUGINS DIRECTORIES OBJDUMP)
    if(NOT ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

set(plugin_files)
foreach(plugin ${PLUGINS})
    if(NOT EXISTS ${PLUGIN_DIR}/${plugin})
        message(FATAL_ERROR "plug-in ${PLUGIN_DIR}/${plugin} is missing")
    endif()
    list(APPEND plugin_files ${PLUGIN_DIR}/${plugin})
endforeach()

# Windows names DLLs without regard to case and the dependency scan asks for lower-case names; the folders here
# sit on a case-sensitive file system. A folder of lower-case links, first folder first, bridges the two.
set(links ${OUTPUT}.links)
file(REMOVE_RECURSE ${links})
file(MAKE_DIRECTORY ${links})
foreach(dir ${DIRECTORIES})
    file(GLOB dlls ${dir}/*.dll ${dir}/*.DLL)
    foreach(dll ${dlls})
        get_filename_component(name ${dll} NAME)
        string(TOLOWER ${name} lower)
        if(NOT EXISTS ${links}/${lower})
            file(CREATE_LINK ${dll} ${links}/${lower} SYMBOLIC)
        endif()
    endforeach()
endforeach()

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM "windows+pe")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL "objdump")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${OBJDUMP})
file(GET_RUNTIME_DEPENDENCIES
    RESOLVED_DEPENDENCIES_VAR resolved
    UNRESOLVED_DEPENDENCIES_VAR unresolved
    EXECUTABLES ${EXECUTABLES}
    MODULES ${plugin_files}
    DIRECTORIES ${links}
    # The API sets are names for parts of Windows' own DLLs.
    PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-")

# Whatever was not found must be Windows' own: every DLL that ships with the program or the compiler was found.
set(missing)
foreach(name ${unresolved})
    string(TOLOWER "${name}" lower)
    if(lower MATCHES "^(qt6|lib|app\\.dll|jpeg|zlib)")
        list(APPEND missing ${name})
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "imported but not found in ${DIRECTORIES}: ${missing}")
endif()

# A fresh folder each time, so that nothing from an earlier build stays beside the program.
file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
set(libraries)
foreach(link ${resolved})
    file(REAL_PATH ${link} library)
    list(APPEND libraries ${library})
endforeach()
file(REMOVE_RECURSE ${links})
file(COPY ${EXECUTABLES} ${libraries} DESTINATION ${OUTPUT})
foreach(plugin ${PLUGINS})
    get_filename_component(folder ${plugin} DIRECTORY)
    file(COPY ${PLUGIN_DIR}/${plugin} DESTINATION ${OUTPUT}/${folder})
endforeach()

list(LENGTH resolved count)
list(SORT unresolved CASE INSENSITIVE)
list(JOIN unresolved " " system_dlls)
message(STATUS "${OUTPUT}: ${count} DLLs beside the program; from Windows: ${system_dlls}")

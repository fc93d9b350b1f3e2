# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT

cmake_minimum_required(VERSION 3.25)

# cmake -DDEPLOY_DIR=<folder> -DSCRIPT=<velanto.nsi> -DVERSION=<x.y.z> -DICON=<.ico> -DOUTFILE=<setup.exe>
#       -DWORK_DIR=<folder> -DMAKENSIS=<makensis> -P WindowsInstaller.cmake
# Lists exactly the deployed folder's files for the installer and the uninstaller, then runs makensis.
foreach(var DEPLOY_DIR SCRIPT VERSION ICON OUTFILE WORK_DIR MAKENSIS)
    if(NOT ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()
if(NOT EXISTS ${DEPLOY_DIR}/velanto.exe)
    message(FATAL_ERROR "${DEPLOY_DIR} holds no velanto.exe: build the deploy target first")
endif()

file(GLOB_RECURSE files RELATIVE ${DEPLOY_DIR} ${DEPLOY_DIR}/*)
list(SORT files)
set(install_lines "")
set(uninstall_lines "")
set(folders "")
foreach(file ${files})
    get_filename_component(folder ${file} DIRECTORY)
    string(REPLACE "/" "\\" windows_file "${file}")
    string(REPLACE "/" "\\" windows_folder "${folder}")
    if(folder)
        string(APPEND install_lines "SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
        list(APPEND folders ${windows_folder})
    else()
        string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")
    endif()
    string(APPEND install_lines "File \"${DEPLOY_DIR}/${file}\"\n")
    string(APPEND uninstall_lines "Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
# Folders go last, deepest first, and only when nothing else is left in them.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder ${folders})
    string(APPEND uninstall_lines "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")

file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${WORK_DIR}/install-files.nsh "${install_lines}")
file(WRITE ${WORK_DIR}/uninstall-files.nsh "${uninstall_lines}")

execute_process(
    COMMAND ${MAKENSIS} -V2 -NOCD "-DVERSION=${VERSION}" "-DOUTFILE=${OUTFILE}" "-DICON=${ICON}"
            "-DINSTALL_FILES=${WORK_DIR}/install-files.nsh" "-DUNINSTALL_FILES=${WORK_DIR}/uninstall-files.nsh"
            ${SCRIPT}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "makensis failed (${result})")
endif()
message(STATUS "installer: ${OUTFILE}")

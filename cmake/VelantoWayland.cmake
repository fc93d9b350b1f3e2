# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT

# Wayland client code generated at build time from the protocol descriptions Debian ships
# (wayland-protocols, plasma-wayland-protocols), so it always matches the installed protocol versions.
enable_language(C)
find_package(PkgConfig REQUIRED)
pkg_check_modules(WAYLAND_CLIENT REQUIRED IMPORTED_TARGET wayland-client)
pkg_get_variable(WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
if(NOT WAYLAND_PROTOCOLS_DIR)
    message(FATAL_ERROR "wayland-protocols not found (Debian: wayland-protocols)")
endif()
find_package(PlasmaWaylandProtocols REQUIRED)
find_program(WAYLAND_SCANNER_EXE wayland-scanner REQUIRED)

# velanto_wayland_client_protocol(TARGET XML_FILE NAME): adds NAME-client-protocol.h and NAME-protocol.c
# to TARGET; the header is included as "NAME-client-protocol.h".
function(velanto_wayland_client_protocol target xml name)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/wayland-protocols)
    set(header ${dir}/${name}-client-protocol.h)
    set(code ${dir}/${name}-protocol.c)
    add_custom_command(OUTPUT ${header}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${WAYLAND_SCANNER_EXE} client-header ${xml} ${header}
        DEPENDS ${xml} VERBATIM)
    add_custom_command(OUTPUT ${code}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${WAYLAND_SCANNER_EXE} private-code ${xml} ${code}
        DEPENDS ${xml} VERBATIM)
    target_sources(${target} PRIVATE ${header} ${code})
    target_include_directories(${target} PRIVATE ${dir})
    target_link_libraries(${target} PRIVATE PkgConfig::WAYLAND_CLIENT)
endfunction()

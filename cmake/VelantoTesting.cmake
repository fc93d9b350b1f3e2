# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT

set(VELANTO_SCRIPTS_DIR ${PROJECT_SOURCE_DIR}/scripts)

# The suites' shared precompiled header, built with the flags every suite compiles with.
if(VELANTO_PRECOMPILE AND NOT CMAKE_CROSSCOMPILING)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/velanto_test_pch.cpp CONTENT "")
    add_library(velanto_test_pch OBJECT ${PROJECT_BINARY_DIR}/velanto_test_pch.cpp)
    # Qt's test library names each suite's own folders in two macros; a precompiled header is valid only where
    # every macro reads the same, and the suites find their data through VELANTO_TEST_DATA instead.
    add_library(velanto_test_flags INTERFACE)
    target_compile_options(velanto_test_flags INTERFACE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
    target_link_libraries(velanto_test_pch PRIVATE app Qt6::Test velanto_warnings velanto_sanitizers
        velanto_test_flags)
    target_precompile_headers(velanto_test_pch PRIVATE ${VELANTO_PRECOMPILED_HEADERS})
endif()

# velanto_add_test(NAME SOURCES a.cpp ... [LIBS ...] [XVFB] [SCREENS "WxH;WxH"] [WM] [DBUS]
#                  [COMPOSITORS sway mutter kwin] [LABELS ...] [ENV VAR=value ...] [TIMEOUT seconds])
# Unit tests run on the offscreen platform. XVFB gives the test its own X server (SCREENS lays out
# one monitor per entry, side by side), WM adds a window manager, DBUS a private session bus (the others get
# none). COMPOSITORS registers the one executable once per Wayland compositor, as NAME_<compositor>, with
# VELANTO_TEST_COMPOSITOR naming it; the test starts that compositor itself (tests/support).
function(velanto_add_test name)
    cmake_parse_arguments(T "XVFB;WM;DBUS" "TIMEOUT" "SOURCES;LIBS;LABELS;ENV;SCREENS;COMPOSITORS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE app Qt6::Test ${T_LIBS} velanto_warnings velanto_sanitizers)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    # Every suite compiles with the same flags, so one precompiled header serves them all.
    if(TARGET velanto_test_pch)
        target_precompile_headers(${name} REUSE_FROM velanto_test_pch)
        target_link_libraries(${name} PRIVATE velanto_test_flags)
    endif()

    set(command $<TARGET_FILE:${name}>)
    set(labels ${T_LABELS})
    set(env "VELANTO_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
            "VELANTO_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
            "VELANTO_BINARY_DIR=${PROJECT_BINARY_DIR}"
            "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/scripts/lsan.supp:print_suppressions=0"
            "QT_LOGGING_RULES=qt.qpa.*=false"
            ${T_ENV})
    if(T_XVFB)
        set(wrapper ${VELANTO_SCRIPTS_DIR}/with-xvfb.sh)
        if(T_SCREENS)
            string(REPLACE ";" "," screens "${T_SCREENS}")
            list(APPEND wrapper --screens ${screens})
        endif()
        if(T_WM)
            list(APPEND wrapper --wm)
        endif()
        list(APPEND wrapper --)
        set(command ${wrapper} ${command})
        list(APPEND labels xvfb)
        list(APPEND env "QT_QPA_PLATFORM=xcb")
    else()
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    if(T_DBUS)
        set(command dbus-run-session -- ${command})
        list(APPEND labels dbus)
    else()
        # Never the developer's own session bus: a program under test would take over the name of the Velanto
        # running there, or hand it a second start.
        list(PREPEND env "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/velanto-test-bus")
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    if(T_COMPOSITORS)
        target_link_libraries(${name} PRIVATE velanto_test_compositors)
        foreach(compositor ${T_COMPOSITORS})
            add_test(NAME ${name}_${compositor} COMMAND ${command})
            set_tests_properties(${name}_${compositor} PROPERTIES
                ENVIRONMENT "${env};VELANTO_TEST_COMPOSITOR=${compositor}" LABELS "${labels};wayland"
                TIMEOUT ${T_TIMEOUT})
        endforeach()
        return()
    endif()
    add_test(NAME ${name} COMMAND ${command})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" LABELS "${labels}" TIMEOUT ${T_TIMEOUT})
endfunction()

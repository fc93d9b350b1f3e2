# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT

# Warnings every target of ours carries.
add_library(velanto_warnings INTERFACE)
target_compile_options(velanto_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter
    # Designated initialisers (copyWith, records) leave the other fields at their defaults on purpose.
    -Wno-missing-field-initializers)

# Sanitizer flags travel with this target so that the library, the host, tests and benchmarks agree.
add_library(velanto_sanitizers INTERFACE)
if(VELANTO_SANITIZE)
    target_compile_options(velanto_sanitizers INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(velanto_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

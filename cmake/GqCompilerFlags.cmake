# SPDX-License-Identifier: BSD-3-Clause
# Warning and sanitizer flags shared by the library, its tests, the demo and the benchmarks.

option(GQ_FUZZ "Instrument the whole build for coverage-guided fuzzing (clang only; turns the sanitizers on)" OFF)

if(GQ_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "GQ_FUZZ needs clang (configure with CC=clang CXX=clang++)")
    endif()
    # The library's parsers are what the fuzz targets exercise: they need the coverage feedback and the sanitizers
    # as much as the targets do. Only the fuzz programs themselves link the fuzzing engine (-fsanitize=fuzzer).
    set(GQ_SANITIZE ON)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(GQ_SANITIZE)
    # Sanitizers apply to every target so that the runtime comes first in each executable's library list.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# The same warnings with GCC and clang; both must build the tree without one.
function(gq_strict_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

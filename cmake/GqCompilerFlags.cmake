# Warning and sanitizer flags shared by the library, its tests, the demo and the benchmarks.

if(GQ_SANITIZE)
    # Sanitizers apply to every target so that the runtime comes first in each executable's library list.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

function(gq_strict_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

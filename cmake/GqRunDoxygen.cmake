# SPDX-License-Identifier: BSD-3-Clause
# Runs Doxygen over the public face of the library: every header in include/ and the portability headers that
# those headers include, with docs/mainpage.md as the front page. The file list is made at each run, so a new
# header is covered without reconfiguring.
#
#   cmake -DGQ_SOURCE_DIR=<tree> -DGQ_OUTPUT_DIR=<dir> -DGQ_VERSION=<x.y.z> -DGQ_MODE=html|check
#         [-DGQ_DOXYGEN=<program>] -P GqRunDoxygen.cmake
#
# html builds the HTML pages; check builds nothing and fails on the first undocumented declaration or
# documentation error. Without Doxygen, check prints a line that ctest counts as skipped.
cmake_minimum_required(VERSION 3.24)

foreach(required IN ITEMS GQ_SOURCE_DIR GQ_OUTPUT_DIR GQ_MODE)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "GqRunDoxygen.cmake needs -D${required}=...")
    endif()
endforeach()

# The program found at configure time, else whatever doxygen is on the PATH now.
set(doxygen "${GQ_DOXYGEN}")
if(NOT doxygen OR NOT EXISTS "${doxygen}")
    find_program(gq_doxygen_on_path doxygen NO_CACHE)
    set(doxygen "${gq_doxygen_on_path}")
endif()
if(NOT doxygen)
    if(GQ_MODE STREQUAL "check")
        message("GQ-DOCS-SKIPPED: doxygen is not installed (Debian package doxygen); the API documentation "
                "was not checked")
        return()
    endif()
    message(FATAL_ERROR "doxygen is not installed (Debian package doxygen): cannot build the API documentation")
endif()

# The exported headers, and the portability headers they reach through <Port/...> and <RozO/...> includes.
file(GLOB headers LIST_DIRECTORIES false "${GQ_SOURCE_DIR}/include/*.h")
list(SORT headers)
set(pending ${headers})
set(port_headers)
while(pending)
    list(POP_FRONT pending header)
    file(STRINGS "${header}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Port|RozO)/[^>\"]+[>\"]")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^<\"]*[<\"]([^>\"]+)[>\"].*$" "\\1" relative "${line}")
        set(candidate "${GQ_SOURCE_DIR}/src/port/${relative}")
        # The export-macro header declares nothing a program calls.
        if(EXISTS "${candidate}" AND NOT relative MATCHES "Export\\.h$" AND NOT candidate IN_LIST port_headers)
            list(APPEND port_headers "${candidate}")
            list(APPEND pending "${candidate}")
        endif()
    endforeach()
endwhile()

set(GQ_DOCS_MAINPAGE "${GQ_SOURCE_DIR}/docs/mainpage.md")
set(GQ_DOCS_INPUT "\"${GQ_DOCS_MAINPAGE}\"")
foreach(file IN LISTS headers port_headers)
    string(APPEND GQ_DOCS_INPUT " \"${file}\"")
endforeach()
set(GQ_DOCS_VERSION "${GQ_VERSION}")
set(GQ_DOCS_OUTPUT "${GQ_OUTPUT_DIR}")
set(GQ_DOCS_STRIP "\"${GQ_SOURCE_DIR}/include\" \"${GQ_SOURCE_DIR}/src/port\"")
if(GQ_MODE STREQUAL "check")
    set(GQ_DOCS_HTML NO)
    set(GQ_DOCS_XML YES)
    set(GQ_DOCS_WARN_AS_ERROR FAIL_ON_WARNINGS)
else()
    set(GQ_DOCS_HTML YES)
    set(GQ_DOCS_XML NO)
    set(GQ_DOCS_WARN_AS_ERROR NO)
endif()

file(MAKE_DIRECTORY "${GQ_OUTPUT_DIR}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/Doxyfile.in" "${GQ_OUTPUT_DIR}/Doxyfile.${GQ_MODE}" @ONLY)
execute_process(COMMAND "${doxygen}" "${GQ_OUTPUT_DIR}/Doxyfile.${GQ_MODE}"
    WORKING_DIRECTORY "${GQ_OUTPUT_DIR}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    if(GQ_MODE STREQUAL "check")
        message(FATAL_ERROR "The public headers above have undocumented declarations or documentation errors: "
                            "give each a /** ... */ comment.")
    endif()
    message(FATAL_ERROR "doxygen failed (${result})")
endif()
if(GQ_MODE STREQUAL "html")
    message(STATUS "API documentation: ${GQ_OUTPUT_DIR}/html/index.html")
endif()

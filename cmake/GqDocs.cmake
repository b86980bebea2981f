# SPDX-License-Identifier: BSD-3-Clause
# API documentation from the exported headers.
#   docs           target: HTML pages under <build>/docs/html (needs Doxygen, Debian package doxygen)
#   docs_complete  test: fails when a public declaration has no documentation comment; skipped without Doxygen
find_program(GQ_DOXYGEN doxygen)
if(NOT GQ_DOXYGEN)
    message(STATUS "doxygen not found: the docs target will fail and the documentation check is skipped")
endif()

set(gq_docs_script ${CMAKE_CURRENT_LIST_DIR}/GqRunDoxygen.cmake)
add_custom_target(docs
    COMMAND ${CMAKE_COMMAND} -DGQ_SOURCE_DIR=${PROJECT_SOURCE_DIR} -DGQ_OUTPUT_DIR=${PROJECT_BINARY_DIR}/docs
            -DGQ_VERSION=${PROJECT_VERSION} -DGQ_MODE=html "-DGQ_DOXYGEN=${GQ_DOXYGEN}" -P ${gq_docs_script}
    COMMENT "Building the API documentation"
    VERBATIM)

if(GQ_BUILD_TESTS)
    add_test(NAME docs_complete
        COMMAND ${CMAKE_COMMAND} -DGQ_SOURCE_DIR=${PROJECT_SOURCE_DIR}
                -DGQ_OUTPUT_DIR=${PROJECT_BINARY_DIR}/docs-check -DGQ_VERSION=${PROJECT_VERSION} -DGQ_MODE=check
                "-DGQ_DOXYGEN=${GQ_DOXYGEN}" -P ${gq_docs_script})
    set_tests_properties(docs_complete PROPERTIES SKIP_REGULAR_EXPRESSION "GQ-DOCS-SKIPPED" TIMEOUT 300)
endif()

#!/bin/sh
# SPDX-License-Identifier: BSD-3-Clause
# Runs a test on a private X server (Xvfb) through Qt's X11 platform. Without xvfb-run the test runs offscreen,
# where it reports itself skipped and says why.
set -eu
if command -v xvfb-run >/dev/null 2>&1; then
    export QT_QPA_PLATFORM=xcb
    # xkbcommon reads the server's keymap names with strndup on buffers that end without a NUL; strndup stops at
    # its length, but the strict string check reports it anyway.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:strict_string_checks=0"
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" "$@"
fi
export QT_QPA_PLATFORM=offscreen GQ_XVFB_MISSING=1
exec "$@"

#!/bin/sh
# SPDX-License-Identifier: BSD-3-Clause
# Runs one test executable in a private, freshly made home: no test reads or writes a real user's settings.
set -eu
home=${GQ_TEST_HOME:?GQ_TEST_HOME names the private home of this test}
rm -rf "$home"
mkdir -p "$home/config" "$home/runtime"
chmod 700 "$home/runtime"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
if [ -n "${GQ_LSAN_SUPPRESSIONS:-}" ]; then
    export LSAN_OPTIONS="suppressions=$GQ_LSAN_SUPPRESSIONS:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
fi
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
cd "$home"
exec "$@"

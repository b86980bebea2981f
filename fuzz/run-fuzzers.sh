#!/bin/sh
# SPDX-License-Identifier: BSD-3-Clause
# Builds the fuzz targets with clang (the library instrumented as well, under AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each one for a given time, starting from a copy of its seed corpus.
# Fails when any target reports a finding (crash, sanitizer report, leak, timeout or out-of-memory); the inputs
# that caused it are kept in the work folder and named on the way out.
#
# Usage: fuzz/run-fuzzers.sh [SECONDS_PER_TARGET [TARGET...]]      (default: 60 seconds, every target)
# Environment: GQ_FUZZ_BUILD_DIR (default build/fuzz), GQ_FUZZ_WORK_DIR (default build/fuzz-work).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/common.sh"
gq_install_packages clang

seconds=${1:-60}
[ $# -gt 0 ] && shift
targets="$*"
if [ -z "$targets" ]; then
    targets=$(cd "$root/fuzz/corpus" && ls)
fi

build="${GQ_FUZZ_BUILD_DIR:-$root/build/fuzz}"
work="${GQ_FUZZ_WORK_DIR:-$root/build/fuzz-work}"
launcher=""
if command -v ccache >/dev/null 2>&1; then
    launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
fi
# shellcheck disable=SC2086
cmake -S "$root" -B "$build" -G Ninja $launcher \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DGQ_FUZZ=ON >/dev/null
fuzz_programs=""
for target in $targets; do
    fuzz_programs="$fuzz_programs fuzz_$target"
done
# shellcheck disable=SC2086
cmake --build "$build" --parallel "$(gq_jobs)" --target $fuzz_programs

failed=""
for target in $targets; do
    home="$work/$target/home"
    corpus="$work/$target/corpus"
    artifacts="$work/$target/findings"
    rm -rf "$home" "$artifacts"
    mkdir -p "$home/config" "$home/runtime" "$home/tmp" "$corpus" "$artifacts"
    chmod 700 "$home/runtime"
    # New inputs go to the work copy; the seed corpus in the tree changes only by hand.
    cp -R "$root/fuzz/corpus/$target/." "$corpus/"
    echo "== $target: $seconds s"
    if ! (
        cd "$home"
        export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$home/tmp"
        export QT_QPA_PLATFORM=offscreen
        export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
        export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
        export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
        "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
            -artifact_prefix="$artifacts/" "$corpus" >"$work/$target/log" 2>&1
    ); then
        failed="$failed $target"
        echo "   finding; see $work/$target/log and $artifacts"
    else
        grep -E '^(stat::number_of_executed_units|stat::new_units_added)' "$work/$target/log" | sed 's/^/   /' || true
    fi
done

if [ -n "$failed" ]; then
    echo "findings in:$failed"
    exit 1
fi
echo "no findings"

#!/bin/sh
# SPDX-License-Identifier: BSD-3-Clause
# check-package.sh CMAKE BUILD_DIR WORK_DIR CONSUMER_SOURCE CXX "CXXFLAGS"
set -eu
cmake=$1 build=$2 work=$3 source=$4 cxx=$5 flags=$6

rm -rf "$work"
prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" > "$work.install.log" 2>&1 || { cat "$work.install.log"; exit 1; }

# The program finds the library's data through the installation alone.
unset TVR_INSTALL_DIRS
prefix=$(cd "$prefix" && pwd -P)
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config"
mkdir -p "$XDG_CONFIG_HOME"
export LSAN_OPTIONS="suppressions=${GQ_LSAN_SUPPRESSIONS:-/dev/null}:print_suppressions=0"

echo "== CMake package"
"$cmake" -S "$source" -B "$work/cmake-build" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_BUILD_TYPE=Debug
"$cmake" --build "$work/cmake-build"
"$work/cmake-build/consumer" "$prefix"

echo "== pkg-config"
libdir=$(dirname "$(find "$prefix" -name Gq.pc | head -n 1)")
export PKG_CONFIG_PATH="$libdir"
# shellcheck disable=SC2046,SC2086
"$cxx" -std=c++17 -fPIC $flags "$source/main.cpp" -o "$work/pkg-consumer" $(pkg-config --cflags --libs Gq) \
    -Wl,-rpath,"$(pkg-config --variable=libdir Gq)"
"$work/pkg-consumer" "$prefix"

if [ -x "$prefix/bin/gqdemo" ]; then
    echo "== installed demo"
    "$prefix/bin/gqdemo" --version
fi

#!/usr/bin/env bash
# Builds everything and runs the whole test suite.
#   TQ_BUILD_DIR   build folder (default: build)
#   TQ_CMAKE_ARGS  extra CMake arguments (e.g. -DTQ_SANITIZE=ON)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
build=${TQ_BUILD_DIR:-build}
jobs=$(nproc)
# shellcheck disable=SC2086
cmake -S . -B "$build" -G Ninja ${TQ_CMAKE_ARGS:-}
cmake --build "$build" -j "$jobs"
# Every test program makes its own private home before main (tests/common/TestEnvironment.cpp).
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/.ci/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" --output-on-failure -j "$jobs"

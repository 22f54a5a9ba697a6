#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time on the seed corpus
# that the tests wrote (TQ_FUZZ_SEEDS/<target>/). Crash inputs and logs stay in the build folder:
# <build>/fuzz-artifacts/<target>/ and <build>/fuzz-logs/<target>.log.
#   TQ_FUZZ_SECONDS  time per target (default 60)
#   TQ_CMAKE_ARGS    extra CMake arguments (e.g. -DTQ_WERROR=ON)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
build=${TQ_FUZZ_BUILD_DIR:-build-fuzz}
seeds=${TQ_FUZZ_SEEDS:-$PWD/build/fuzz-seeds}
secs=${TQ_FUZZ_SECONDS:-60}
# shellcheck disable=SC2086
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DTQ_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo ${TQ_CMAKE_ARGS:-}
cmake --build "$build" -j "$(nproc)" --target fuzz_all
build=$(cd "$build" && pwd)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
# The fuzz build leaves undefined behaviour recoverable: make the first report fail the run.
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/.ci/lsan.supp:print_suppressions=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for exe in "$build"/fuzz/fuzz_*; do
    # The glob also matches the targets' autogen folders.
    [ -f "$exe" ] && [ -x "$exe" ] || continue
    name=$(basename "$exe")
    corpus="$work/$name"
    mkdir -p "$corpus"
    [ -d "$seeds/$name" ] && cp -r "$seeds/$name/." "$corpus/"
    # Files that once cost a target dear stay in the repository as seeds.
    [ -d "fuzz/corpus/${name#fuzz_}" ] && cp -r "fuzz/corpus/${name#fuzz_}/." "$corpus/"
    artifacts="$build/fuzz-artifacts/$name"
    log="$build/fuzz-logs/$name.log"
    mkdir -p "$artifacts" "$(dirname "$log")"
    echo "== $name for ${secs}s ($(ls "$corpus" | wc -l) seeds)"
    status=0
    "$exe" -max_total_time="$secs" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1 || status=$?
    tail -n 15 "$log"
    if [ "$status" -ne 0 ]; then
        echo "$name failed ($status): inputs in $artifacts, full log in $log"
        exit "$status"
    fi
done

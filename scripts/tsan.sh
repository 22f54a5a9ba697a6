#!/usr/bin/env bash
# Builds the suites that run our worker threads with ThreadSanitizer and runs them.
#   TQ_TSAN_BUILD_DIR  build folder (default: build-tsan)
#   TQ_CMAKE_ARGS      extra CMake arguments (e.g. -DTQ_WERROR=ON)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
build=${TQ_TSAN_BUILD_DIR:-build-tsan}
suites=(tst_avif tst_avifsequence tst_convertthread tst_exportthread tst_renamethread tst_readthread
        tst_thumbnails tst_thumbnailitem tst_thumbsviewer tst_decodeahead tst_rtengine
        tst_fileinfo tst_browserpage tst_editingpage tst_mainroad tst_mainwindow)
# shellcheck disable=SC2086
cmake -S . -B "$build" -G Ninja -DTQ_TSAN=ON -DTQ_BUILD_BENCH=OFF ${TQ_CMAKE_ARGS:-}
cmake --build "$build" -j "$(nproc)" --target "${suites[@]}"
# Qt here is not instrumented: the accesses its own code makes through the sanitizer's hooks (its
# allocations, copies and wait conditions) are not judged, ours all are. The hand-over that
# QThread::wait() gives is made visible in tests/common/TsanThreadSync.cpp. Tests start peer tools
# through QProcess, which forks a threaded process.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:die_after_fork=0"
regex=$(IFS='|'; echo "^(${suites[*]})\$")
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -R "$regex"

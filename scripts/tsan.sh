#!/usr/bin/env bash
# Builds the suites that run our worker threads with ThreadSanitizer and runs them.
#   TQ_TSAN_BUILD_DIR  build folder (default: build-tsan)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
build=${TQ_TSAN_BUILD_DIR:-build-tsan}
suites=(tst_avif tst_avifsequence tst_convertthread tst_exportthread tst_renamethread tst_readthread
        tst_thumbnails tst_thumbnailitem tst_thumbsviewer)
cmake -S . -B "$build" -G Ninja -DTQ_TSAN=ON -DTQ_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target "${suites[@]}"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/.ci/tsan.supp"
regex=$(IFS='|'; echo "^(${suites[*]})\$")
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -R "$regex"

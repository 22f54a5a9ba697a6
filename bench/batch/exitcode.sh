#!/bin/sh
# tarvelo-batch exits 0 when every file converted and 1 when one failed.
set -u
batch="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A home of its own, as every test program makes for itself.
mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
"$batch" --generate 1 --generate-size 64x48 --out "$work/in" || exit 1
printf 'not a picture' > "$work/in/broken.png"
mkdir "$work/out"
"$batch" --quiet --format png --out "$work/out" "$work/in/photo001.jpg" >/dev/null || { echo "good batch failed"; exit 1; }
if "$batch" --quiet --format png --out "$work/out" "$work/in/photo001.jpg" "$work/in/broken.png" >/dev/null 2>&1; then
    echo "batch with a broken file exited 0"
    exit 1
fi
exit 0

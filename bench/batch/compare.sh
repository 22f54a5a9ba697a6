#!/usr/bin/env bash
# Side-by-side benchmark of tarvelo-batch against ImageMagick and avifenc on the same photos.
# Usage: bench/batch/compare.sh <tarvelo-batch> [count] [WxH]
set -euo pipefail
bin=$(readlink -f "$1")
count=${2:-50}
size=${3:-4000x3000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in" "$work/ours-jpg" "$work/im-jpg" "$work/ours-avif" "$work/avifenc" "$work/avifenc709"
"$bin" --generate "$count" --generate-size "$size" --out "$work/in"
files=("$work"/in/*.jpg)

now() { date +%s.%N; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "== JPEG, width 1600, $count photos of $size"
t0=$(now)
"$bin" --quiet --format jpg --quality 90 --width 1600 --out "$work/ours-jpg" "${files[@]}"
t1=$(now)
for f in "${files[@]}"; do
    /usr/bin/convert "$f" -resize 1600x -quality 90 "$work/im-jpg/$(basename "$f")"
done
t2=$(now)
ours=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')
theirs=$(awk -v a="$t1" -v b="$t2" 'BEGIN { print b - a }')
echo "tarvelo-batch: ${ours} s   convert -resize: ${theirs} s   ratio (theirs/ours): $(ratio "$theirs" "$ours")"

echo "== AVIF, quality 60 (quantizers 5..25, speed 8, 4:2:0)"
# avifenc tags JPEG input with the BT.601 matrix, which libyuv converts on a fast path; we write
# the matrix that matches the primaries (BT.709), so it is also timed with that matrix.
t0=$(now)
"$bin" --quiet --format avif --quality 60 --out "$work/ours-avif" "${files[@]}"
t1=$(now)
for f in "${files[@]}"; do
    avifenc -s 8 --min 5 --max 25 -y 420 -d 8 -j all "$f" "$work/avifenc/$(basename "${f%.jpg}").avif" >/dev/null
done
t2=$(now)
for f in "${files[@]}"; do
    avifenc -s 8 --min 5 --max 25 -y 420 -d 8 -j all --cicp 1/13/1 "$f" \
        "$work/avifenc709/$(basename "${f%.jpg}").avif" >/dev/null
done
t3=$(now)
ours=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')
theirs=$(awk -v a="$t1" -v b="$t2" 'BEGIN { print b - a }')
theirs709=$(awk -v a="$t2" -v b="$t3" 'BEGIN { print b - a }')
echo "tarvelo-batch: ${ours} s   avifenc: ${theirs} s   ratio (ours/theirs): $(ratio "$ours" "$theirs")"
echo "avifenc --cicp 1/13/1: ${theirs709} s   ratio (ours/theirs): $(ratio "$ours" "$theirs709")"
du -sh "$work/ours-avif" "$work/avifenc" "$work/avifenc709" | sed 's/^/size /'

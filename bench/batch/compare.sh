#!/usr/bin/env bash
# Side-by-side benchmark of tarvelo-batch on the same generated photos:
#   JPEG at width 1600 (quality 90) against vipsthumbnail given all files in one call;
#   AVIF quality 60 (quantizers 5..25, speed 8, 4:2:0, BT.709 matrix) against avifenc with the
#   same settings, once per file with all threads, and four avifenc at once.
# Peak memory (max RSS) is printed beside each time.
# Needs vipsthumbnail (Debian libvips-tools; install it by hand, it is not a test dependency),
# avifenc and GNU time (/usr/bin/time).
# Usage: bench/batch/compare.sh <tarvelo-batch> [count] [WxH of the JPEG photos] [WxH of the AVIF pictures]
set -euo pipefail
bin=$(readlink -f "$1")
count=${2:-20}
size=${3:-4000x3000}
avifSize=${4:-1600x1200}
for tool in vipsthumbnail avifenc /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in" "$work/in-avif"
"$bin" --generate "$count" --generate-size "$size" --out "$work/in"
"$bin" --generate "$count" --generate-size "$avifSize" --out "$work/in-avif"
files=("$work"/in/*.jpg)
avifFiles=("$work"/in-avif/*.jpg)

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)   cores: $(nproc)"
# timed <label> <command...>: wall time and max RSS of the command and its children.
timed() {
    local label=$1
    shift
    local stats="$work/stats"
    local t0 t1
    t0=$(date +%s.%N)
    /usr/bin/time -f '%M' -o "$stats" "$@" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; return 1; }
    t1=$(date +%s.%N)
    last=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", b - a }')
    awk -v l="$label" -v s="$last" -v kb="$(tail -1 "$stats")" \
        'BEGIN { printf "%-40s %8.2f s   peak %7.1f MiB\n", l, s, kb / 1024 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
fresh() { rm -rf "$work/$1" && mkdir -p "$work/$1"; }

echo "== JPEG, width 1600, quality 90, $count photos of $size"
fresh ours1; timed "tarvelo-batch, one file at a time" \
    "$bin" --quiet --jobs 1 --format jpg --quality 90 --width 1600 --out "$work/ours1" "${files[@]}"
fresh ours; timed "tarvelo-batch" \
    "$bin" --quiet --format jpg --quality 90 --width 1600 --out "$work/ours" "${files[@]}"
ours=$last
fresh vips; timed "vipsthumbnail, all files in one call" \
    vipsthumbnail -s 1600x100000 -o "$work/vips/%s.jpg[Q=90]" "${files[@]}"
echo "vipsthumbnail / tarvelo-batch: $(ratio "$last" "$ours")x (target >= 1.5)"

echo "== AVIF, quality 60 (quantizers 5..25, speed 8, 4:2:0, BT.709), $count pictures of $avifSize"
fresh oursa1; timed "tarvelo-batch, one file at a time" \
    "$bin" --quiet --jobs 1 --format avif --quality 60 --out "$work/oursa1" "${avifFiles[@]}"
fresh oursa; timed "tarvelo-batch" \
    "$bin" --quiet --format avif --quality 60 --out "$work/oursa" "${avifFiles[@]}"
ours=$last
fresh enc1
timed "avifenc once per file, -j all" sh -c 'out=$1; shift
    for f in "$@"; do avifenc -s 8 --min 5 --max 25 -y 420 -d 8 --cicp 1/13/1 -j all "$f" "$out/$(basename "${f%.jpg}").avif" || exit 1; done' \
    sh "$work/enc1" "${avifFiles[@]}"
fresh enc4
timed "four avifenc at once" sh -c 'out=$1; shift
    printf "%s\n" "$@" | xargs -P 4 -I{} sh -c "avifenc -s 8 --min 5 --max 25 -y 420 -d 8 --cicp 1/13/1 -j all \"\$1\" \"$out/\$(basename \"\${1%.jpg}\").avif\"" _ {}' \
    sh "$work/enc4" "${avifFiles[@]}"
echo "four avifenc / tarvelo-batch: $(ratio "$last" "$ours")x (target >= 1.0)"
du -sh "$work/oursa" "$work/enc1" | sed 's/^/size /'
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

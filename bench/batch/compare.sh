#!/usr/bin/env bash
# Side-by-side benchmark of tarvelo-batch on the same generated files, in one run:
#   jpeg  photos to JPEG at width 1600 (quality 90) against vipsthumbnail given all files in one
#         call and against 8 vipsthumbnail processes at once (one file each), plus the time a
#         photo on one core;
#   gif   10 of those photos to GIF at width 1600 against 8 ImageMagick processes at once, with
#         the PSNR of each output against the resized source and the total sizes;
#   apng  10 generated APNG animations (100-200 frames, up to 480 px) to GIF against 4 ffmpeg at
#         once (palettegen/paletteuse), with the PSNR against the source frames;
#   heic  20 HEIC photos (15 at 1440x960, 5 of 5-12 MP) to JPEG quality 90 against 8 heif-convert
#         at once;
#   avif  AVIF quality 60 (quantizers 5..25, speed 8, 4:2:0, BT.709 matrix) against avifenc with
#         the same settings, once per file with all threads, and four avifenc at once.
# Each ratio is the peer's time / ours. Peak memory (max RSS) is printed beside each time; for
# rows that start several processes it is the largest single process, not their sum.
# Needs vipsthumbnail (Debian libvips-tools; install it by hand, it is not a test dependency),
# avifenc, ImageMagick (/usr/bin/convert, compare), ffmpeg, heif-enc, heif-convert, taskset and
# GNU time (/usr/bin/time).
# Usage: bench/batch/compare.sh <tarvelo-batch> [count] [WxH of the JPEG photos] [WxH of the AVIF pictures]
# Environment: SECTIONS="jpeg gif apng heic avif" picks the jobs (default all);
#   BASE=<another tarvelo-batch> runs the same jobs with that build too, in the same run, and
#   prints the PSNR of our outputs against its outputs.
set -euo pipefail
bin=$(readlink -f "$1")
count=${2:-20}
size=${3:-4000x3000}
avifSize=${4:-1600x1200}
sections=${SECTIONS:-jpeg gif apng heic avif}
base=${BASE:+$(readlink -f "$BASE")}
for tool in vipsthumbnail avifenc /usr/bin/convert compare ffmpeg heif-enc heif-convert taskset /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jobs8=8
want() { [[ " $sections " == *" $1 "* ]]; }
load() { echo "load $1: $(cut -d' ' -f1-3 /proc/loadavg)   cores: $(nproc)"; }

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
        'BEGIN { printf "%-46s %8.2f s   peak %7.1f MiB\n", l, s, kb / 1024 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
fresh() { rm -rf "$work/$1" && mkdir -p "$work/$1"; }
# parallel <n> <out dir> <script> <files...>: runs `sh -c script _ file out` for each file, n at once.
parallel() {
    local n=$1 out=$2 script=$3
    shift 3
    printf '%s\n' "$@" | xargs -P "$n" -I{} sh -c "$script" _ {} "$out"
}
# The same as a program, for timed.
parallelCmd=(bash -c "$(declare -f parallel); parallel \"\$@\"" _)
# psnr <a> <b>: ImageMagick's PSNR of two pictures of one size ("inf" when identical).
psnr() { compare -metric PSNR "$1" "$2" null: 2>&1 | awk '{ print $1 }' || true; }
# psnrs <label> <dir of outputs> <dir of references> <output suffix>: min and mean PSNR over the
# files of the reference dir (named like the outputs, suffix aside).
psnrs() {
    local label=$1 dir=$2 refs=$3 suffix=$4 ref name
    for ref in "$refs"/*; do
        name=$(basename "${ref%.*}")
        psnr "$dir/$name.$suffix" "$ref"
    done | awk -v l="$label" '
        { v = ($1 == "inf") ? 99 : $1 + 0; s += v; n++; if (n == 1 || v < m) m = v }
        END { printf "PSNR %-41s min %6.2f dB   mean %6.2f dB   (%d files)\n", l, m, s / n, n }'
}
sizeOf() { du -sb "$1" | awk -v l="$2" '{ printf "size %-41s %8.2f MiB\n", l, $1 / 1048576 }'; }

need_photos() {
    [[ -d "$work/in" ]] && return
    mkdir -p "$work/in"
    "$bin" --generate "$count" --generate-size "$size" --out "$work/in"
}

if want jpeg; then
    need_photos
    files=("$work"/in/*.jpg)
    echo "== JPEG, width 1600, quality 90, $count photos of $size"
    load before
    oneCore=$(( $(nproc) - 1 ))
    run_jpeg() { # <label> <binary> <suffix of output dirs>
        fresh "one$3"; timed "$1, one core (taskset)" \
            taskset -c "$oneCore" "$2" --quiet --jobs 1 --format jpg --quality 90 --width 1600 --out "$work/one$3" "${files[@]}"
        echo "$1, one core: $(awk -v s="$last" -v n="$count" 'BEGIN { printf "%.0f", s * 1000 / n }') ms a photo"
        fresh "jpg$3"; timed "$1" \
            "$2" --quiet --format jpg --quality 90 --width 1600 --out "$work/jpg$3" "${files[@]}"
    }
    if [[ -n "$base" ]]; then
        run_jpeg "base tarvelo-batch" "$base" -base
        baseJpeg=$last
    fi
    run_jpeg "tarvelo-batch" "$bin" ""
    ours=$last
    fresh vips; timed "vipsthumbnail, all files in one call" \
        vipsthumbnail -s 1600x100000 -o "$work/vips/%s.jpg[Q=90]" "${files[@]}"
    echo "vipsthumbnail in one call / tarvelo-batch: $(ratio "$last" "$ours")x (target >= 6)"
    fresh vips8; timed "$jobs8 vipsthumbnail at once" \
        "${parallelCmd[@]}" "$jobs8" "$work/vips8" 'vipsthumbnail -s 1600x100000 -o "$2/%s.jpg[Q=90]" "$1"' "${files[@]}"
    echo "$jobs8 vipsthumbnail at once / tarvelo-batch: $(ratio "$last" "$ours")x (target >= 3)"
    if [[ -n "$base" ]]; then
        echo "base / tarvelo-batch: $(ratio "$baseJpeg" "$ours")x"
        psnrs "tarvelo-batch against base" "$work/jpg" "$work/jpg-base" jpg
    fi
    sizeOf "$work/jpg" "tarvelo-batch"
    sizeOf "$work/vips" "vipsthumbnail"
    load after
fi

if want gif; then
    need_photos
    gifFiles=("$work"/in/*.jpg)
    gifFiles=("${gifFiles[@]:0:10}")
    echo "== GIF, width 1600, ${#gifFiles[@]} photos of $size"
    load before
    fresh gifref
    for f in "${gifFiles[@]}"; do
        vipsthumbnail -s 1600x100000 -o "$work/gifref/%s.png" "$f"
    done
    if [[ -n "$base" ]]; then
        fresh gif-base; timed "base tarvelo-batch" \
            "$base" --quiet --format gif --width 1600 --out "$work/gif-base" "${gifFiles[@]}"
    fi
    fresh gif; timed "tarvelo-batch" \
        "$bin" --quiet --format gif --width 1600 --out "$work/gif" "${gifFiles[@]}"
    ours=$last
    fresh gifim; timed "$jobs8 ImageMagick convert at once" \
        "${parallelCmd[@]}" "$jobs8" "$work/gifim" '/usr/bin/convert "$1" -resize 1600x "$2/$(basename "${1%.jpg}").gif"' "${gifFiles[@]}"
    echo "$jobs8 ImageMagick at once / tarvelo-batch: $(ratio "$last" "$ours")x"
    [[ -n "$base" ]] && psnrs "base tarvelo-batch, against the resized source" "$work/gif-base" "$work/gifref" gif
    psnrs "tarvelo-batch, against the resized source" "$work/gif" "$work/gifref" gif
    psnrs "ImageMagick, against the resized source" "$work/gifim" "$work/gifref" gif
    sizeOf "$work/gif" "tarvelo-batch"
    sizeOf "$work/gifim" "ImageMagick"
    load after
fi

if want apng; then
    echo "== APNG to GIF, 10 animations of 100-200 frames, up to 480 px"
    mkdir -p "$work/in-apng"
    apngSizes=(480x360 480x270 320x240 400x300 480x480 360x240 480x320 240x180 440x330 480x360)
    apngFiles=()
    for i in $(seq 0 9); do
        f="$work/in-apng/anim$((i + 1)).png"
        ffmpeg -v error -f lavfi -i "testsrc2=size=${apngSizes[$i]}:rate=25" -frames:v $((100 + i * 11)) \
            -f apng -plays 0 "$f"
        apngFiles+=("$f")
    done
    load before
    if [[ -n "$base" ]]; then
        fresh apng-base; timed "base tarvelo-batch" \
            "$base" --quiet --format gif --out "$work/apng-base" "${apngFiles[@]}"
    fi
    fresh apng; timed "tarvelo-batch" "$bin" --quiet --format gif --out "$work/apng" "${apngFiles[@]}"
    ours=$last
    fresh apngff; timed "4 ffmpeg at once, palettegen/paletteuse" \
        "${parallelCmd[@]}" 4 "$work/apngff" 'ffmpeg -v error -i "$1" -filter_complex "[0:v]split[a][b];[a]palettegen[p];[b][p]paletteuse" "$2/$(basename "${1%.png}").gif"' "${apngFiles[@]}"
    echo "4 ffmpeg at once / tarvelo-batch: $(ratio "$last" "$ours")x"
    # Frames paired by their index (an output may time its frames differently), averaged over
    # the animation by ffmpeg's psnr filter.
    apngPsnr() {
        local label=$1 dir=$2 f
        for f in "${apngFiles[@]}"; do
            ffmpeg -v info -i "$dir/$(basename "${f%.png}").gif" -i "$f" \
                -lavfi "[0:v]setpts=N/(25*TB),format=rgb24[a];[1:v]setpts=N/(25*TB),format=rgb24[b];[a][b]psnr" -f null - 2>&1 |
                sed -n 's/.*average:\([0-9.inf]*\).*/\1/p' | tail -1 || true
        done | awk -v l="$label" '
            { v = ($1 == "inf") ? 99 : $1 + 0; s += v; n++; if (n == 1 || v < m) m = v }
            END { if (n) printf "PSNR %-41s min %6.2f dB   mean %6.2f dB   (%d files)\n", l, m, s / n, n
                  else printf "PSNR %-41s none\n", l }'
    }
    [[ -n "$base" ]] && apngPsnr "base tarvelo-batch, against the source" "$work/apng-base"
    apngPsnr "tarvelo-batch, against the source" "$work/apng"
    apngPsnr "ffmpeg, against the source" "$work/apngff"
    sizeOf "$work/apng" "tarvelo-batch"
    sizeOf "$work/apngff" "ffmpeg"
    load after
fi

if want heic; then
    echo "== HEIC to JPEG quality 90, 15 photos of 1440x960 and 5 of 5-12 MP"
    mkdir -p "$work/in-heic"
    heicSizes=(2736x1824 3000x2000 3264x2448 3648x2736 4000x3000)
    "$bin" --generate 15 --generate-size 1440x960 --out "$work/heic-src/small"
    for s in "${heicSizes[@]}"; do
        "$bin" --generate 1 --generate-size "$s" --out "$work/heic-src/$s"
    done
    for f in "$work"/heic-src/*/*.jpg; do
        d=$(basename "$(dirname "$f")")
        heif-enc -q 80 -o "$work/in-heic/${d}-$(basename "${f%.jpg}").heic" "$f" >/dev/null
    done
    heicFiles=("$work"/in-heic/*.heic)
    load before
    if [[ -n "$base" ]]; then
        fresh heic-base; timed "base tarvelo-batch" \
            "$base" --quiet --format jpg --quality 90 --out "$work/heic-base" "${heicFiles[@]}"
    fi
    fresh heic; timed "tarvelo-batch" "$bin" --quiet --format jpg --quality 90 --out "$work/heic" "${heicFiles[@]}"
    ours=$last
    fresh heicpeer; timed "$jobs8 heif-convert at once" \
        "${parallelCmd[@]}" "$jobs8" "$work/heicpeer" 'heif-convert -q 90 "$1" "$2/$(basename "${1%.heic}").jpg" >/dev/null' "${heicFiles[@]}"
    echo "$jobs8 heif-convert at once / tarvelo-batch: $(ratio "$last" "$ours")x"
    psnrs "tarvelo-batch against heif-convert" "$work/heic" "$work/heicpeer" jpg
    sizeOf "$work/heic" "tarvelo-batch"
    sizeOf "$work/heicpeer" "heif-convert"
    load after
fi

if want avif; then
    mkdir -p "$work/in-avif"
    "$bin" --generate "$count" --generate-size "$avifSize" --out "$work/in-avif"
    avifFiles=("$work"/in-avif/*.jpg)
    echo "== AVIF, quality 60 (quantizers 5..25, speed 8, 4:2:0, BT.709), $count pictures of $avifSize"
    load before
    fresh oursa1; timed "tarvelo-batch, one file at a time" \
        "$bin" --quiet --jobs 1 --format avif --quality 60 --out "$work/oursa1" "${avifFiles[@]}"
    if [[ -n "$base" ]]; then
        fresh oursa-base; timed "base tarvelo-batch" \
            "$base" --quiet --format avif --quality 60 --out "$work/oursa-base" "${avifFiles[@]}"
    fi
    fresh oursa; timed "tarvelo-batch" \
        "$bin" --quiet --format avif --quality 60 --out "$work/oursa" "${avifFiles[@]}"
    ours=$last
    fresh enc1
    timed "avifenc once per file, -j all" sh -c 'out=$1; shift
        for f in "$@"; do avifenc -s 8 --min 5 --max 25 -y 420 -d 8 --cicp 1/13/1 -j all "$f" "$out/$(basename "${f%.jpg}").avif" || exit 1; done' \
        sh "$work/enc1" "${avifFiles[@]}"
    fresh enc4
    timed "four avifenc at once" \
        "${parallelCmd[@]}" 4 "$work/enc4" 'avifenc -s 8 --min 5 --max 25 -y 420 -d 8 --cicp 1/13/1 -j all "$1" "$2/$(basename "${1%.jpg}").avif"' "${avifFiles[@]}"
    echo "four avifenc / tarvelo-batch: $(ratio "$last" "$ours")x (target >= 1.0)"
    sizeOf "$work/oursa" "tarvelo-batch"
    sizeOf "$work/enc1" "avifenc"
    load after
fi

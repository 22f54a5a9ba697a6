#!/usr/bin/env bash
# Rebuilds the program's pictures under resources/ from draw_resources.cpp.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$(cd "$here/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
g++ -std=c++17 -fPIC -O1 -o "$tmp/draw" "$here/draw_resources.cpp" $(pkg-config --cflags --libs Qt6Gui)
"$tmp/draw" "$out"

#!/usr/bin/env bash
# Installs the Debian 12 packages the build (and, with "test", the tests) need, when missing.
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev libqt6sql6-sqlite qt6-5compat-dev qt6-tools-dev
      qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n qt6-image-formats-plugins libavif-dev libraw-dev
      libexiv2-dev libimagequant-dev libgif-dev zlib1g-dev libheif-dev
      libde265-dev)
if [ "${1:-}" = test ]; then
    pkgs+=(xvfb xauth libavif-bin imagemagick webp python3 openssl clang libclang-rt-14-dev x11-apps
           fonts-dejavu-core qt6-base-private-dev libheif-examples)
    # A second decoder of animated PNGs for their read tests.
    pkgs+=(ffmpeg)
fi
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO=sudo
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update
    $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

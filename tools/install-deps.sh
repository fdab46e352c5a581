#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when one is missing: webp squeezes
# the pictures that ship; the desktop-file, AppStream and dpkg tools check and make the package.
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libcli11-dev libpugixml-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-bin fonts-comfortaa fonts-lato
  webp desktop-file-utils appstream dpkg-dev file
)
if [ "${1:-}" = "--bench" ]; then packages+=(xvfb xauth xdotool bc); fi
# The browser build and its test: the compiler, the picture squeezer, the browser to drive, and
# strace, through which web/first-pictures.sh sees the pictures the first screens open.
if [ "${1:-}" = "--web" ]; then
  packages=(emscripten pngquant chromium webp brotli fonttools strace)
  command -v npm >/dev/null || packages+=(npm)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

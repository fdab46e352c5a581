#!/usr/bin/env bash
# Builds SDL2, freetype, SDL2_ttf, SDL2_image, SDL2_mixer and pugixml for WebAssembly from Debian's source
# packages, into build-web/deps/prefix. Each library is built once: a stamp naming its source
# version and its options skips it on the next run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deps="$root/build-web/deps"
prefix="$deps/prefix"
export NODE_PATH=/usr/share/nodejs
mkdir -p "$deps/src" "$prefix"

# name of the Debian source package, the folder its tarball unpacks to
libraries=(
  "libsdl2 SDL2"
  "freetype freetype"
  "libwebp libwebp"
  "libsdl2-ttf SDL2_ttf"
  "libsdl2-image SDL2_image"
  "libsdl2-mixer SDL2_mixer"
  "pugixml pugixml"
)

ensure_deb_src() {
  if apt-get source --print-uris libsdl2 >/dev/null 2>&1; then return; fi
  # The same mirror and suites as the binary packages, for source packages.
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo tee /etc/apt/sources.list.d/larkvane-deb-src.sources >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  $sudo apt-get update -qq
}

# Unpacks the upstream tarball of a source package; prints the source folder.
fetch() {
  local package=$1 folder=$2
  local found
  found=$(find "$deps/src" -maxdepth 1 -type d -name "$folder-[0-9]*" | head -n1)
  if [ -z "$found" ]; then
    ensure_deb_src
    (cd "$deps/src" && apt-get source --download-only -qq "$package" >/dev/null 2>&1)
    local tarball
    tarball=$(find "$deps/src" -maxdepth 1 -name "${package}_*.orig.tar.*" ! -name "*-ft2*" ! -name "*.asc" | head -n1)
    tar -xf "$tarball" -C "$deps/src"
    found=$(find "$deps/src" -maxdepth 1 -type d -name "$folder-[0-9]*" | head -n1)
  fi
  echo "$found"
}

build() {
  local folder=$1 src=$2; shift 2
  local stamp="$prefix/.built-$(basename "$src")-$(echo "$@" | sha1sum | cut -c1-12)"
  [ -f "$stamp" ] && return
  echo "Building $(basename "$src") for WebAssembly"
  local out="$deps/build/$folder"
  rm -rf "$out"; mkdir -p "$deps/build"
  emcmake cmake -S "$src" -B "$out" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$out.log" 2>&1 \
    || { tail -n 40 "$out.log"; exit 1; }
  cmake --build "$out" -j "$(nproc)" >>"$out.log" 2>&1 || { tail -n 40 "$out.log"; exit 1; }
  cmake --install "$out" >>"$out.log" 2>&1 || { tail -n 40 "$out.log"; exit 1; }
  touch "$stamp"
}

for entry in "${libraries[@]}"; do
  read -r package folder <<<"$entry"
  src=$(fetch "$package" "$folder")
  case $folder in
    # The software renderer and its window only: no GL, no game pads or other devices.
    SDL2) build "$folder" "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
        -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF \
        -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_LOADSO=OFF ;;
    # TrueType alone (web/freetype/larkvane-modules.h), built for size: text is drawn once and kept.
    freetype) build "$folder" "$src" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DCMAKE_C_FLAGS_RELEASE="-Oz -DNDEBUG" \
        "-DCMAKE_C_FLAGS=-I$root/web/freetype -DFT_CONFIG_MODULES_H=\\\"larkvane-modules.h\\\"" ;;
    SDL2_ttf) build "$folder" "$src" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF ;;
    # The decoder alone: the page's pictures are WebP where that is smaller.
    libwebp) build "$folder" "$src" -DWEBP_ENABLE_SIMD=OFF -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF \
        -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF \
        -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF ;;
    # PNG through the decoder built into SDL_image (no libpng or zlib to carry) and WebP.
    SDL2_image) build "$folder" "$src" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
        -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=OFF -DSDL2IMAGE_JPG=OFF \
        -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF \
        -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
        -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=ON -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF ;;
    # The game plays raw samples it makes itself: no decoders at all.
    SDL2_mixer) build "$folder" "$src" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
        -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
        -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVE=OFF ;;
    # The art reader's XML parser; the page reads only the built manifest, but the engine links it.
    pugixml) build "$folder" "$src" -DPUGIXML_BUILD_TESTS=OFF ;;
  esac
done

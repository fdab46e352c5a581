#!/usr/bin/env bash
# Makes the page's own pictures from the desktop build's title art into build-web/page-art: the
# icons (favicon, touch icon, 192 and 512, and a maskable 512 whose house sits inside the safe
# circle), and the small title picture the page shows, inline, while the game loads.
# web/page-art.sh ART_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
title=${1:?the built art folder}/2x/screen_title.png
to=$root/build-web/page-art
mkdir -p "$to"
[ "$to/loading.webp" -nt "$title" ] && exit 0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# name, crop of the 1600 x 960 title right of its lettering (x y size), side
icons=(
  "favicon 880 140 720 32"
  "touch-icon 880 140 720 180"
  "icon-192 880 140 720 192"
  "icon-512 880 140 720 512"
  "icon-maskable-512 880 60 720 512"
)
for icon in "${icons[@]}"; do
  read -r name x y size side <<<"$icon"
  cwebp -quiet -lossless -crop "$x" "$y" "$size" "$size" -resize "$side" "$side" "$title" -o "$scratch/$name.webp"
  dwebp -quiet "$scratch/$name.webp" -o "$scratch/$name.png"
  pngquant --quality=80-100 --speed 1 --strip --force --output "$to/$name.png" "$scratch/$name.png" \
    || cp "$scratch/$name.png" "$to/$name.png"
done
# Small enough to sit in the page itself: on a slow link it is there with the first bytes.
cwebp -quiet -q 40 -resize 400 240 "$title" -o "$to/loading.webp"

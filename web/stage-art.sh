#!/usr/bin/env bash
# Copies the desktop build's art into build-web/art for the page: the 1x pictures only (the canvas
# is drawn at the design size), each squeezed both to a 256-colour palette by pngquant and to a
# lossy WebP (its alpha kept exact, so the hit tests do not move), whichever is smaller, with the
# manifest, symbols, pages and config beside them. A picture keeps its .png name either way:
# SDL_image tells the two apart by their contents. Only pictures newer than their copy are redone.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
from=${1:-$root/build/art}
to=$root/build-web/art
mkdir -p "$to/1x"
for png in "$from"/1x/*.png; do
  out=$to/1x/$(basename "$png")
  [ "$out" -nt "$png" ] && continue
  echo "$png"
done | xargs -r -P "$(nproc)" -I{} sh -c '
  out="$1/$(basename "$2")"
  # Quality 90-100 keeps the clues crisp; a picture that cannot reach it is kept as rendered.
  pngquant --quality=90-100 --speed 1 --strip --force --output "$out.tmp" "$2" || cp "$2" "$out.tmp"
  # At 75 with sharp colour edges the eye cannot tell it from the drawing.
  if cwebp -quiet -q 75 -sharp_yuv -alpha_q 100 -m 6 "$2" -o "$out.webp" &&
     [ "$(stat -c %s "$out.webp")" -lt "$(stat -c %s "$out.tmp")" ]; then
    mv "$out.webp" "$out.tmp"
  fi
  rm -f "$out.webp"
  mv "$out.tmp" "$out"' _ "$to/1x" {}
# Pictures that left the art leave the page too.
for png in "$to"/1x/*.png; do
  [ -e "$from/1x/$(basename "$png")" ] || rm -f "$png"
done
rm -rf "$to/symbols" "$to/pages" "$to/config"
cp -r "$from/symbols" "$from/pages" "$to/"
# The walkthrough's pictures are for the page a browser opens, not for the game's own files.
rm -rf "$to/pages/walkthrough"
[ -d "$from/config" ] && cp -r "$from/config" "$to/"
cp "$from/manifest.json" "$to/"

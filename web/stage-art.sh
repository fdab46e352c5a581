#!/usr/bin/env bash
# Copies the desktop build's art into build-web/art for the page: the 1x pictures only (the canvas
# is drawn at the design size), each as whichever is smaller of the WebP the desktop ships
# (ART-packed/1x, squeezed by tools/squeeze.sh) and a 256-colour palette PNG by pngquant, with the
# manifest, symbols (minified), pages and config beside them. The game opens name.webp, else name.png. Only
# pictures newer than their copy are redone.
#   web/stage-art.sh ART_DIR   (the built art; its squeezed twin is ART_DIR-packed)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
from=${1:-$root/build/art}
packed=$from-packed
to=$root/build-web/art
mkdir -p "$to/1x"
for png in "$from"/1x/*.png; do
  name=$(basename "$png" .png)
  [ "$to/1x/$name.png" -nt "$png" ] || [ "$to/1x/$name.webp" -nt "$png" ] || echo "$png"
done | xargs -r -P "$(nproc)" -I{} sh -c '
  name=$(basename "$2" .png)
  out="$1/$name"
  webp="$3/1x/$name.webp"
  # Quality 90-100 keeps the clues crisp; a picture that cannot reach it is kept as rendered.
  pngquant --quality=90-100 --speed 1 --strip --force --output "$out.png.tmp" "$2" || cp "$2" "$out.png.tmp"
  rm -f "$out.png" "$out.webp"
  if [ -f "$webp" ] && [ "$(stat -c %s "$webp")" -lt "$(stat -c %s "$out.png.tmp")" ]; then
    cp "$webp" "$out.webp" && rm "$out.png.tmp"
  else
    mv "$out.png.tmp" "$out.png"
  fi' _ "$to/1x" {} "$packed"
# Pictures that left the art leave the page too.
for picture in "$to"/1x/*; do
  [ -e "$from/1x/$(basename "${picture%.*}").png" ] || rm -f "$picture"
done
rm -rf "$to/symbols" "$to/pages" "$to/config"
cp -r "$from/pages" "$to/"
# The walkthrough's pictures are for the page a browser opens, not for the game's own files.
rm -rf "$to/pages/walkthrough"
[ -d "$from/config" ] && cp -r "$from/config" "$to/"
# The manifest and the symbols without their indentation: a third of their bytes.
mkdir -p "$to/symbols"
python3 - "$from" "$to" <<'PY'
import json, os, sys
source, target = sys.argv[1:]
names = ['manifest.json'] + ['symbols/' + n for n in os.listdir(os.path.join(source, 'symbols'))]
for name in names:
    with open(os.path.join(source, name), encoding='utf-8') as f:
        value = json.load(f)
    with open(os.path.join(target, name), 'w', encoding='utf-8') as f:
        json.dump(value, f, ensure_ascii=False, separators=(',', ':'))
PY

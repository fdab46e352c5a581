#!/usr/bin/env bash
# Splits the page's art (build-web/art) in two: build-web/art-first, what the page needs before its
# first frame (the manifest, symbols, pages and the pictures of web/first-pictures.txt), and
# build-web/art-rest, the other pictures, which arrive after the first frame. Hard links, so
# nothing is copied; a picture in the list that the art lacks stops the build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
art=$root/build-web/art first=$root/build-web/art-first rest=$root/build-web/art-rest
rm -rf "$first" "$rest"
mkdir -p "$first/1x" "$rest/1x"
for entry in "$art"/*; do
  [ "$(basename "$entry")" = 1x ] || cp -al "$entry" "$first/"
done
declare -A early=()
while read -r name; do
  [ -n "$name" ] || continue
  compgen -G "$art/1x/$name.*" >/dev/null || { echo "$0: web/first-pictures.txt names $name, which the art lacks" >&2; exit 1; }
  early[$name]=1
done <"$root/web/first-pictures.txt"
for picture in "$art"/1x/*; do
  file=$(basename "$picture")
  if [ -n "${early[${file%.*}]:-}" ]; then cp -l "$picture" "$first/1x/"; else cp -l "$picture" "$rest/1x/"; fi
done

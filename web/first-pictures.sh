#!/usr/bin/env bash
# Writes web/first-pictures.txt: the pictures the page packs into the data it needs before its
# first frame, that is those the first screens draw (web/first-screens.script, played headless
# under strace, every picture the game's own thread opens) and those its loader thread prepares
# for them until it turns to the rooms beyond the hall. The rest of the art arrives after the first frame. Run it
# again when the first screens change their art: web/first-pictures.sh [desktop binary]
# The loader races the script, so two runs may differ in a few pictures of the next rooms: one the
# list lacks only arrives a moment later, one too many only weighs on the first load.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
binary=${1:-$root/build/larkvane}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/save"
(cd "$scratch" && strace -f -qq -e trace=openat -o trace.txt "$binary" --headless --save-dir save \
  --script "$root/web/first-screens.script" >/dev/null 2>&1)
main=$(head -n1 "$scratch/trace.txt" | cut -d' ' -f1)
pictures() { grep -o '/1x/[^"]*\.\(png\|webp\)' | sed 's|/1x/||; s|\.[a-z]*$||'; }
{
  grep "^$main " "$scratch/trace.txt" | pictures
  # The loader's thread: what it made ready for the screens up to the hall, whose first neighbour
  # it prepares next (what it had no time for, the game's own thread opened when it drew the hall).
  grep -v "^$main " "$scratch/trace.txt" | pictures | awk '/^view2_bg$/ { exit } { print }'
} | sort -u >"$root/web/first-pictures.txt"
echo "$(wc -l <"$root/web/first-pictures.txt") pictures in web/first-pictures.txt"

#!/usr/bin/env bash
# Cuts the game's two fonts down to the letters a Latin text can use (ASCII, Latin-1, the common
# punctuation, arrows and the close cross) into build-web/fonts, for the page's data and its cards:
# a tenth of their size, and nothing the game writes goes missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
to=$root/build-web/fonts
mkdir -p "$to"
letters="U+0020-007E,U+00A0-017F,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+2190-2193,U+2715"
for font in /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf /usr/share/fonts/truetype/lato/Lato-Regular.ttf; do
  out=$to/$(basename "$font")
  [ "$out" -nt "$font" ] && [ "$out" -nt "$0" ] && continue
  pyftsubset "$font" --unicodes="$letters" --layout-features='kern,liga' --output-file="$out.tmp" && mv "$out.tmp" "$out"
done

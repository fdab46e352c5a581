#!/usr/bin/env bash
# Squeezes rendered PNGs into the WebP files that ship, through a cache keyed by each picture's
# bytes and the settings that squeeze it, so an unchanged picture is never squeezed twice, in any
# build tree.
#   squeeze.sh KIND CACHE_DIR OUT_DIR PNG_OR_FOLDER...
# KIND picks the settings; a folder stands for the PNGs in it. OUT_DIR/<name>.webp appears whole
# or not at all.
set -euo pipefail
[ $# -ge 4 ] || { echo "usage: $0 1x|1x-walls|2x|page CACHE_DIR OUT_DIR PNG_OR_FOLDER..." >&2; exit 2; }
kind=$1 cache=$2 out=$3
shift 3
declare -A settings=(
  # The game's pictures: colours lossy but sharp-edged, alpha exact (hit tests read it). At 1x the
  # faint wallpaper stripes need light smoothing and filtering to survive; a 2x picture's artefacts
  # are half the size on screen, so it takes a lower quality.
  [1x]="-q 85 -m 6 -sharp_yuv -sns 20 -f 20 -alpha_q 100 -exact -metadata none"
  # The views' walls: their faint stripes fade below this at 1x.
  [1x-walls]="-q 92 -m 6 -sharp_yuv -sns 0 -f 0 -alpha_q 100 -exact -metadata none"
  [2x]="-q 80 -m 6 -sharp_yuv -sns 20 -alpha_q 100 -exact -metadata none"
  # The walkthrough page's screenshots: opaque, shown no larger than taken, looked at once.
  [page]="-q 70 -m 6 -sharp_yuv -sns 20 -f 20 -metadata none"
)
[ -n "${settings[$kind]:-}" ] || { echo "$0: unknown kind '$kind' (1x, 1x-walls, 2x or page)" >&2; exit 2; }
mkdir -p "$cache" "$out"

inputs=()
for arg in "$@"; do
  if [ -d "$arg" ]; then
    inputs+=("$arg"/*.png)
  elif [ -f "$arg" ]; then
    inputs+=("$arg")
  else
    echo "$0: no picture at $arg" >&2
    exit 2
  fi
done

squeeze_one() {
  local png=$1 name key cached
  name=$(basename "$png" .png)
  key=$( { printf '%s\n%s\n' "$SQUEEZE_TOOL" "$SQUEEZE_SETTINGS"; cat "$png"; } | sha256sum)
  cached=$SQUEEZE_CACHE/${key%% *}.webp
  if [ ! -s "$cached" ]; then
    # shellcheck disable=SC2086  # the settings are separate words
    cwebp -quiet $SQUEEZE_SETTINGS "$png" -o "$cached.$$.tmp"
    mv "$cached.$$.tmp" "$cached"
  fi
  cp "$cached" "$SQUEEZE_OUT/$name.webp.$$.tmp"
  mv "$SQUEEZE_OUT/$name.webp.$$.tmp" "$SQUEEZE_OUT/$name.webp"
}
export -f squeeze_one
SQUEEZE_TOOL="$(cwebp -version)" SQUEEZE_SETTINGS=${settings[$kind]} SQUEEZE_CACHE=$cache SQUEEZE_OUT=$out
export SQUEEZE_TOOL SQUEEZE_SETTINGS SQUEEZE_CACHE SQUEEZE_OUT
printf '%s\0' "${inputs[@]}" | xargs -0 -r -n 1 -P "$(nproc)" bash -c 'squeeze_one "$1"' _

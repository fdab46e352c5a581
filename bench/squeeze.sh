#!/usr/bin/env bash
# Prints what the squeeze does to the art that ships: bytes before and after for the 1x and 2x
# pictures and the walkthrough page's shots, the time it adds to a build with an empty cache
# (cold) and with the cache full (warm), and the size of a stripped install (goal: 10 MB).
#   squeeze.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build=${1:-$root/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bytes() { find "$@" -maxdepth 1 -type f -printf '%s\n' | awk '{s += $1} END {print s + 0}'; }
ms() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }

# Bytes: the build's own squeezed files. Time: the same squeeze again, into an empty cache, then
# again from the full one (every picture of a density at that density's settings).
printf '%-22s %12s %12s %7s\n' "shipped pictures" "PNG bytes" "WebP bytes" "ratio"
for set in 1x:art/1x:art-packed/1x 2x:art/2x:art-packed/2x page:walkthrough-shots:art/pages/walkthrough; do
  IFS=: read -r kind from to <<<"$set"
  before=$(bytes "$build/$from"/*.png)
  after=$(bytes "$build/$to"/*.webp)
  start=$(date +%s%N)
  "$root/tools/squeeze.sh" "$kind" "$work/cache" "$work/cold/$kind" "$build/$from"
  cold=$(ms "$start")
  start=$(date +%s%N)
  "$root/tools/squeeze.sh" "$kind" "$work/cache" "$work/warm/$kind" "$build/$from"
  warm=$(ms "$start")
  printf '%-22s %12s %12s %6.1f%%   squeeze %6s ms cold, %5s ms warm\n' "$kind ($(ls "$build/$from" | wc -l) files)" \
    "$before" "$after" "$(echo "100 * $after / $before" | bc -l)" "$cold" "$warm"
done

cmake --install "$build" --prefix "$work/prefix" --strip >/dev/null
printf '%-22s %12s bytes, %s KiB on disk (goal 10 MB); binary %s bytes stripped, %s unstripped\n' \
  "stripped install" "$(du -sb "$work/prefix" | cut -f1)" "$(du -sk "$work/prefix" | cut -f1)" \
  "$(stat -c %s "$work/prefix/bin/larkvane")" "$(stat -c %s "$build/larkvane")"

#!/usr/bin/env bash
# Prints the wall time of the whole headless playthrough, from the splash to the escape screen,
# as the best and the median of a few runs (the target is at most 1 s).
set -euo pipefail
bin=${1:-build/larkvane}
script=${2:-tests/scripts/walkthrough.script}
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
times=()
for ((i = 0; i < runs; ++i)); do
    rm -rf "$work/save"
    start=$(date +%s%N)
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" --headless --script "$script" --save-dir "$work/save" >/dev/null 2>"$work/log" || { cat "$work/log"; exit 1; }
    times+=($(( ($(date +%s%N) - start) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
printf '%-34s %s ms best, %s ms median of %s (target 1000 ms)\n' "headless playthrough" \
    "${sorted[0]}" "${sorted[$((runs / 2))]}" "$runs"

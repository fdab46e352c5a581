#!/usr/bin/env bash
# Runs the game in a real window under Xvfb and prints what a still screen costs: CPU % of one
# core over 20 s on the title (muted) and in the first room with the music mixing, the peak RSS,
# and the time from start to the first frame on screen.
set -euo pipefail
bin=${1:-build/larkvane}
seconds=${SECONDS_TO_MEASURE:-20}
command -v Xvfb >/dev/null || { echo "Xvfb is missing (apt-get install xvfb)"; exit 1; }
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
sleep 1
export DISPLAY=$display

ticks=$(getconf CLK_TCK)
cpu_of() { awk '{print $14 + $15}' "/proc/$1/stat"; }
measure() {  # pid label
    local a b
    a=$(cpu_of "$1"); sleep "$seconds"; b=$(cpu_of "$1")
    awk -v a="$a" -v b="$b" -v t="$ticks" -v s="$seconds" -v l="$2" \
        'BEGIN { printf "%-34s %5.2f %% of one core\n", l, 100 * (b - a) / t / s }'
}

run() {  # label, extra args...; leaves the pid in $pid
    local label=$1; shift
    LARKVANE_TIMING=1 "$bin" --save-dir "$work/save-$label" "$@" 2>"$work/$label.log" &
    pid=$!
}

# The start-up splash leads to the title under an interstitial, which closes itself 5 s later.
settle=18
run muted --mute
sleep "$settle"
measure "$pid" "idle on the title, muted"
first=$(grep -o 'first frame after [0-9.]* ms' "$work/muted.log" | grep -o '[0-9.]*' | head -1)
rss=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
kill "$pid"; wait "$pid" 2>/dev/null || true

# With music: the disk driver mixes the real music into a file, as a sound card would be fed.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" run music
sleep "$settle"
if command -v xdotool >/dev/null; then
    # Play on the title, then Start on the instructions: the music loops in the first room.
    xdotool mousemove 366 378 click 1; sleep 1
    xdotool mousemove 996 660 click 1; sleep 2
    measure "$pid" "idle in the first room, music on"
else
    echo "xdotool is missing: the music run is skipped"
fi
rss_music=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
kill "$pid"; wait "$pid" 2>/dev/null || true

printf '%-34s %5.1f MB (muted), %.1f MB (music)\n' "peak RSS" "$(echo "$rss/1024" | bc -l)" "$(echo "$rss_music/1024" | bc -l)"
printf '%-34s %s ms\n' "time to first frame" "${first:-unknown}"

#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it saves over and over, and checks after
# every kill that the save on disk is a complete game (the old one or the new one), never a
# damaged one, and that the next start removes the temp files the killed write left. Usage: crash_test.sh [--count N] [--bin build/larkvane] [--check build/larkvane_savecheck]
set -uo pipefail
count=200
bin=build/larkvane
check=build/larkvane_savecheck
while [ $# -gt 0 ]; do
    case "$1" in
        --count) count=$2; shift 2 ;;
        --bin) bin=$2; shift 2 ;;
        --check) check=$2; shift 2 ;;
        *) echo "unknown option $1"; exit 2 ;;
    esac
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script=$work/saves.script
{
    echo "wait 14500"  # the splash, and the interstitial it ends on until it may be closed
    echo "tapclip **/ad_close"
    echo "tapclip play_btn"
    echo "tapclip next_btn"
    for i in $(seq 1 4000); do
        echo "set score $i"
        echo "key back"
    done
} >"$script"
start=$work/start.script  # a start that saves nothing: only the store's opening touches the folder
echo "wait 10" >"$start"

# How many unfinished temp files of the save are in the folder.
leftovers() {
    local files=("$work"/save/Larkvane.json.tmp-*)
    [ -e "${files[0]}" ] && echo "${#files[@]}" || echo 0
}

RANDOM=20261223  # the same kill moments on every run
corrupt=0
left_by_kills=0
left_after_start=0
failed_starts=0
for k in $(seq 1 "$count"); do
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" --headless --script "$script" --save-dir "$work/save" >/dev/null 2>&1 &
    pid=$!
    # Anywhere from boot to deep inside the stream of saves.
    sleep "0.$(printf '%03d' $((RANDOM % 600 + 20)))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    verdict=$("$check" "$work/save")
    case "$verdict" in
        absent|empty|ok\ *) ;;
        *) corrupt=$((corrupt + 1)); echo "kill $k: $verdict" ;;
    esac
    left_by_kills=$((left_by_kills + $(leftovers)))
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" --headless --script "$start" --save-dir "$work/save" >/dev/null 2>&1 ||
        { failed_starts=$((failed_starts + 1)); echo "kill $k: the next start failed"; }
    remaining=$(leftovers)
    if [ "$remaining" -gt 0 ]; then
        left_after_start=$((left_after_start + remaining))
        echo "kill $k: $remaining temp file(s) still there after the next start"
    fi
done
echo "$count kills, $corrupt corrupt, $failed_starts failed starts;" \
    "$left_by_kills temp file(s) left by kills, $left_after_start not removed by the next start"
[ "$corrupt" -eq 0 ] && [ "$failed_starts" -eq 0 ] && [ "$left_after_start" -eq 0 ]

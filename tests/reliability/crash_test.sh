#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it saves over and over, and checks after
# every kill that the save on disk is a complete game (the old one or the new one), never a
# damaged one. Usage: crash_test.sh [--count N] [--bin build/larkvane] [--check build/larkvane_savecheck]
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
    echo "wait 4500"
    echo "tapclip play_btn"
    echo "tapclip next_btn"
    for i in $(seq 1 4000); do
        echo "set score $i"
        echo "key back"
    done
} >"$script"

RANDOM=20261223  # the same kill moments on every run
corrupt=0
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
done
echo "$count kills, $corrupt corrupt"
[ "$corrupt" -eq 0 ]

#!/usr/bin/env bash
# Long random runs of the headless game that look for crashes, lost saves and games that can no
# longer be finished. Usage:
#   soak.sh KIND [--runs N] [--jobs J] [--events N] [--steps N]
#                [--bin build/larkvane] [--tool build/tests/larkvane_soaktool]
#                [--check build/larkvane_savecheck] [--out DIR]
# KIND is one of
#   fuzz     a save taken along the playthrough, damaged, then Continue: no crash or sanitizer
#            report; a refused save is kept byte for byte; an accepted one can still be finished
#   monkey   from a save along the playthrough: random taps, drags, back keys and trips to the
#            background, then `winnable`; the game is closed and Continue in a new process must
#            bring back every saved key
#   kills    the playthrough killed at a random line; the next start leaves no temp file, and
#            Continue, when the save offers it, can still be finished
#   copies   two copies on one save folder: the one started second is told it saves nothing and
#            never writes the folder, and the save left is the first copy's
# Saves along the playthrough are taken from tests/scripts/walkthrough.script (every step, or
# --steps N of them spread along it). Every run is seeded by its number, so run N plays the same
# game each time; a failed run keeps its folder (scripts, saves, output) under OUT/failures/ with a
# `replay` file. The last line is "N runs, F failures"; the exit code is 0 only without failures.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
walkthrough=$here/../scripts/walkthrough.script

# The start of every run: the splash and the interstitial it ends on, until it may be closed.
boot_lines=$'wait 14500\ntap 760 40\n'
# Game days a copy idles through while the soak stops it; a copy that gets through them first (on
# a busy machine) is run again with twice as many.
idle_days=(30 120 480)

usage() { sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }

kind=${1:-}
[ -n "$kind" ] || usage
shift
runs=20 jobs=4 events=3000 steps=0
bin=build/larkvane tool=build/tests/larkvane_soaktool check=build/larkvane_savecheck out=
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs=$2; shift 2 ;;
        --jobs) jobs=$2; shift 2 ;;
        --events) events=$2; shift 2 ;;
        --steps) steps=$2; shift 2 ;;
        --bin) bin=$2; shift 2 ;;
        --tool) tool=$2; shift 2 ;;
        --check) check=$2; shift 2 ;;
        --out) out=$2; shift 2 ;;
        --run-one) one=$2; shift 2 ;;
        *) usage ;;
    esac
done
for n in "$runs" "$jobs" "$events" "$steps"; do [[ $n =~ ^[0-9]+$ ]] || usage; done
bin=$(realpath "$bin") tool=$(realpath "$tool") check=$(realpath "$check")
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# A sanitizer's report must not pass for a failed check of the game (exit code 1).
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:exitcode=86}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1:exitcode=86}

game() { "$bin" --headless --script "$1" --save-dir "$2" >"$3.out" 2>"$3.err"; }

# No sanitizer said anything in a run's output.
clean_output() { ! grep -qE "Sanitizer|runtime error:" "$1.err"; }

# The last line of each step (a block of lines holding a command) of the playthrough.
step_ends() {
    awk '/^[ \t]*$/ { if (cmd) print NR - 1; cmd = 0; next }
         !/^[ \t]*#/ { cmd = 1 }
         END { if (cmd) print NR }' "$walkthrough"
}

# OUT/saves/K/ holds the save the playthrough leaves after step K, closed as a window is.
take_saves() {
    mapfile -t ends < <(step_ends)
    local chosen=("${!ends[@]}")
    if [ "$steps" -gt 0 ] && [ "$steps" -lt "${#ends[@]}" ]; then
        chosen=()
        for ((i = 0; i < steps; ++i)); do chosen+=($(((i * (${#ends[@]} - 1)) / (steps - 1 > 0 ? steps - 1 : 1)))); done
    fi
    rm -rf "$out/saves"
    mkdir -p "$out/saves"
    printf '%s\n' "${ends[@]}" >"$out/step_ends"
    for k in "${chosen[@]}"; do
        local dir=$out/saves/$k
        mkdir -p "$dir"
        { head -n "${ends[$k]}" "$walkthrough"; echo quit; } >"$dir/take.script"
        game "$dir/take.script" "$dir/save" "$dir/take" || { echo "step $k: the playthrough stopped"; cat "$dir/take.err"; return 1; }
    done
    ls "$out/saves" | sort -n >"$out/save_list"
}

# The save to start run $1 from, as the number of its step.
save_for() {
    mapfile -t list <"$out/save_list"
    echo "${list[$(($1 % ${#list[@]}))]}"
}

continue_lines() { printf '%stapclip loadbtn\n' "$boot_lines"; }

# Random events from a seed: taps, drags, holds, back keys, trips to the background and waits.
monkey_lines() {
    RANDOM=$1
    for ((e = 0; e < events; ++e)); do
        local x=$((RANDOM % 801)) y=$((RANDOM % 481))
        case $((RANDOM % 20)) in
            0 | 1 | 2 | 3 | 4 | 5 | 6 | 7) echo "tap $x $y" ;;
            8 | 9) echo "drag $x $y $((RANDOM % 801)) $((RANDOM % 481)) $((RANDOM % 1500))" ;;
            10) echo "drag $x $y $((RANDOM % 801)) $((RANDOM % 481)) $((RANDOM % 801)) $((RANDOM % 481)) $((RANDOM % 3000))" ;;
            11) printf 'press %s %s\nwait %s\nrelease %s %s\n' "$x" "$y" $((RANDOM % 800)) "$x" "$y" ;;
            12 | 13) echo "key back" ;;
            14) printf 'background\nwait %s\nresume\n' $((RANDOM % 5000)) ;;
            *) echo "wait $((RANDOM % 2500))" ;;
        esac
    done
}

# Every file of folder $1 that holds exactly the bytes of file $2.
kept_in() {
    local f
    for f in "$1"/Larkvane.json*; do [ -f "$f" ] && cmp -s "$f" "$2" && return 0; done
    return 1
}

run_fuzz() {
    local n=$1 dir=$2 step
    step=$(save_for "$n")
    mkdir -p "$dir/save"
    "$tool" mutate "$out/saves/$step/save/Larkvane.json" "$n" >"$dir/mutated.json"
    cp "$dir/mutated.json" "$dir/save/Larkvane.json"
    { continue_lines; echo winnable; } >"$dir/run.script"
    echo "$bin --headless --script run.script --save-dir save  # with save/ holding mutated.json" >"$dir/replay"
    game "$dir/run.script" "$dir/save" "$dir/run"
    local code=$?
    clean_output "$dir/run" || { echo "a sanitizer report (exit $code)"; return 1; }
    case $code in
        0) echo accepted >>"$out/outcomes" ;;
        1) grep -q "'loadbtn' is hidden" "$dir/run.err" || { echo "accepted, then: $(tail -n 1 "$dir/run.err")"; return 1; }
           kept_in "$dir/save" "$dir/mutated.json" || { echo "refused and not kept byte for byte"; return 1; }
           echo refused >>"$out/outcomes" ;;
        *) echo "exit $code: $(tail -n 1 "$dir/run.err")"; return 1 ;;
    esac
}

run_monkey() {
    local n=$1 dir=$2 step
    step=$(save_for "$n")
    cp -r "$out/saves/$step/save" "$dir/save"
    { continue_lines; monkey_lines "$n"; echo winnable; echo quit; } >"$dir/play.script"
    { continue_lines; echo "state $dir/continued.json"; } >"$dir/continue.script"
    {
        echo "# save/ as the save of step $step, then:"
        echo "$bin --headless --script play.script --save-dir save"
        echo "$bin --headless --script continue.script --save-dir save"
    } >"$dir/replay"
    cp -r "$dir/save" "$dir/start-save"
    game "$dir/play.script" "$dir/save" "$dir/play" || { echo "play: exit $?: $(tail -n 1 "$dir/play.err")"; return 1; }
    clean_output "$dir/play" || { echo "play: a sanitizer report"; return 1; }
    local verdict code
    verdict=$("$check" "$dir/save")
    game "$dir/continue.script" "$dir/save" "$dir/continue"
    code=$?
    clean_output "$dir/continue" || { echo "continue: a sanitizer report"; return 1; }
    case "$code:$verdict" in
        # Play on the title starts a new game over the saved one, which leaves nothing to continue.
        1:empty) grep -q "'loadbtn' is hidden" "$dir/continue.err" && echo new-game >>"$out/outcomes" && return 0 ;;
        0:ok\ *) "$tool" same "$dir/save" "$dir/continued.json" >"$dir/same.out" ||
                   { echo "continued: $(cat "$dir/same.out")"; return 1; }
                 echo continued >>"$out/outcomes"; return 0 ;;
    esac
    echo "the save after play is $verdict; continue: exit $code: $(tail -n 1 "$dir/continue.err")"
    return 1
}

run_kills() {
    local n=$1 dir=$2 lines line verdict
    lines=$(wc -l <"$walkthrough")
    RANDOM=$n
    line=$(((RANDOM * 32768 + RANDOM) % lines + 1))
    { head -n "$line" "$walkthrough"; echo kill; } >"$dir/play.script"
    { continue_lines; echo winnable; } >"$dir/continue.script"
    {
        echo "$bin --headless --script play.script --save-dir save  # killed after line $line"
        echo "$bin --headless --script continue.script --save-dir save"
    } >"$dir/replay"
    game "$dir/play.script" "$dir/save" "$dir/play"
    local code=$?
    [ "$code" = 137 ] || { echo "play to line $line: exit $code, not killed: $(tail -n 1 "$dir/play.err")"; return 1; }
    verdict=$("$check" "$dir/save")
    case "$verdict" in
        absent | empty | ok\ *) ;;
        *) echo "killed after line $line: $verdict"; return 1 ;;
    esac
    game "$dir/continue.script" "$dir/save" "$dir/continue"
    code=$?
    clean_output "$dir/continue" || { echo "continue: a sanitizer report"; return 1; }
    compgen -G "$dir/save/Larkvane.json.tmp-*" >/dev/null && { echo "killed after line $line: a temp file is left"; return 1; }
    case "$code:$verdict" in
        0:ok\ *) echo continued >>"$out/outcomes"; return 0 ;;
        1:absent | 1:empty) grep -q "'loadbtn' is hidden" "$dir/continue.err" && echo "nothing-saved" >>"$out/outcomes" && return 0 ;;
    esac
    echo "killed after line $line ($verdict), then Continue: exit $code: $(tail -n 1 "$dir/continue.err")"
    return 1
}

# Stops process $1 and waits until it is stopped; true if it was still idling (file $2, which it
# writes after its idle, is not there yet).
stopped_idling() {
    kill -STOP "$1" 2>/dev/null || return 1
    local state=
    for _ in $(seq 1 400); do
        state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)
        [ "$state" = T ] || [ "$state" = t ] && break
        [ -z "$state" ] || [ "$state" = Z ] && return 1
        sleep 0.005
    done
    [ ! -e "$2" ]
}

# Copy A continues the save and idles; the soak stops it there (SIGSTOP) and sets `idling` to its
# pid, or fails when A never got to its idle or ran through every length of it.
start_idling_copy() {
    local dir=$1 step=$2 days
    for days in "${idle_days[@]}"; do
        rm -rf "$dir/save" "$dir/a-ready.json" "$dir/a-end.json"
        cp -r "$out/saves/$step/save" "$dir/save"
        {
            continue_lines
            echo "state $dir/a-ready.json"
            for ((d = 0; d < days; ++d)); do echo "wait 86400000"; done
            printf 'key back\nstate %s\nquit\n' "$dir/a-end.json"
        } >"$dir/a.script"
        # Started as itself, not through `game`, so that the pid stopped is the game's.
        "$bin" --headless --script "$dir/a.script" --save-dir "$dir/save" >"$dir/a.out" 2>"$dir/a.err" &
        idling=$!
        while [ ! -e "$dir/a-ready.json" ] && kill -0 "$idling" 2>/dev/null; do sleep 0.005; done
        [ -e "$dir/a-ready.json" ] || { wait "$idling"; echo "copy A ended before it was ready: $(tail -n 1 "$dir/a.err")"; return 1; }
        stopped_idling "$idling" "$dir/a-end.json" && return 0
        kill -CONT "$idling" 2>/dev/null
        wait "$idling"
    done
    echo "copy A ran through its idle before it could be stopped, ${idle_days[-1]} days at the most"
    return 1
}

# Copy A holds the folder and is stopped while copy B plays three steps on it and closes; A then
# presses a key and closes. B must leave the save as it found it, and the save must end as A's.
run_copies() {
    local n=$1 dir=$2 step first last idling
    mapfile -t ends <"$out/step_ends"
    step=$(save_for "$n")
    first=$((ends[step] + 1))
    last=${ends[$((step + 3 < ${#ends[@]} ? step + 3 : ${#ends[@]} - 1))]}
    { continue_lines; sed -n "${first},${last}p" "$walkthrough"; echo quit; } >"$dir/b.script"
    echo "# save/ as the save of step $step; a.script started first, b.script run while it idles" >"$dir/replay"
    start_idling_copy "$dir" "$step" || return 1
    cp "$dir/save/Larkvane.json" "$dir/before-b.json"
    game "$dir/b.script" "$dir/save" "$dir/b"
    local b=$?
    cmp -s "$dir/before-b.json" "$dir/save/Larkvane.json"
    local untouched=$?
    kill -CONT "$idling"
    wait "$idling"
    local code=$?
    clean_output "$dir/a" && clean_output "$dir/b" || { echo "a sanitizer report"; return 1; }
    [ "$b" -le 1 ] || { echo "copy B: exit $b: $(tail -n 1 "$dir/b.err")"; return 1; }
    [ "$code" = 0 ] || { echo "copy A: exit $code: $(tail -n 1 "$dir/a.err")"; return 1; }
    [ "$untouched" = 0 ] || { echo "copy B wrote over the save copy A holds"; return 1; }
    grep -qE "already running with this saved game|another copy of the game holds" "$dir/b.err" || { echo "copy B did not say it saves nothing"; return 1; }
    "$tool" same "$dir/save" "$dir/a-end.json" >"$dir/same.out" || { echo "the save is not copy A's: $(cat "$dir/same.out")"; return 1; }
}

# One run in a folder of its own: gone when it passes, kept as the reproducer when it fails.
run_one() {
    local n=$1 dir=$out/runs/$kind-$1 why
    rm -rf "$dir"
    mkdir -p "$dir"
    if why=$("run_$kind" "$n" "$dir" 2>&1); then
        rm -rf "$dir"
    else
        mkdir -p "$out/failures"
        rm -rf "$out/failures/$kind-$n"
        mv "$dir" "$out/failures/$kind-$n"
        echo "$why" >"$out/failures/$kind-$n/why"
        echo "run $n: $why"
    fi
}

case "$kind" in fuzz | monkey | kills | copies) ;; *) usage ;; esac
if [ -n "${one:-}" ]; then
    run_one "$one"
    exit 0
fi
if [ -z "$out" ]; then
    # In memory when there is room: the game syncs every save it writes, and the soak writes many.
    base=/dev/shm
    [ -d "$base" ] && [ -w "$base" ] || base=${TMPDIR:-/tmp}
    out=$(mktemp -d "$base/larkvane-soak-XXXXXX")
    # Only the reproducers outlive the soak; with none, the folder goes too.
    trap 'rm -rf "$out/runs" "$out/saves" "$out/step_ends" "$out/save_list" "$out/outcomes"; rmdir "$out" 2>/dev/null' EXIT
fi
mkdir -p "$out"
out=$(realpath "$out")
rm -rf "$out/failures" "$out/outcomes"
[ "$kind" = kills ] || take_saves || { echo "0 runs, 1 failures"; exit 1; }
args=(--bin "$bin" --tool "$tool" --check "$check" --out "$out" --events "$events" --steps "$steps")
seq 1 "$runs" | xargs -P "$jobs" -I{} "$0" "$kind" "${args[@]}" --run-one {}
failures=$(find "$out/failures" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | wc -l)
[ -s "$out/outcomes" ] && echo "passed: $(sort "$out/outcomes" | uniq -c | awk '{ printf "%s%s %s", (NR > 1 ? ", " : ""), $1, $2 }')"
[ "$failures" -eq 0 ] || echo "reproducers in $out/failures/"
echo "$runs runs, $failures failures"
[ "$failures" -eq 0 ]

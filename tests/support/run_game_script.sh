#!/usr/bin/env bash
# Runs one command script headless as a test. It runs in a scratch folder of its own that has a
# docs/shots/ folder, so the pictures its `shot docs/shots/...` lines take land there (for a look
# after the run) and never over the checked-in ones, and with a save folder that starts empty.
# Usage: run_game_script.sh GAME SCRIPT SCRATCH
set -euo pipefail
game=$1
script=$2
scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch/docs/shots"
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
cd "$scratch"
"$game" --headless --script "$script" --save-dir "$saves"

#!/usr/bin/env bash
# The include check itself: a clean tree passes, and each include planted in it is refused, naming
# its file and line, or let through, as its row says.
# Usage: include_fence_test.sh CHECK
set -uo pipefail
check=$1
source "$(dirname "$0")/planted_lines.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One planted line a row: the file under src/ it goes into, refused or allowed, the line.
cases=(
    'rooms/room.cpp|refused|#include "../inventory/inventory_host.hpp"'
    'rooms/room.cpp|refused|#include "../platform/atomic_file.hpp"'
    'rooms/room.hpp|refused|#include "../shell/developer_hooks.hpp"'
    'engine/clip.cpp|refused|#include "../state/my_var.hpp"'
    'puzzles/minigames/box.cpp|refused|#include "../../shell/ads.hpp"'
    'rooms/room.cpp|refused|#include "engine/../platform/renderer.hpp"'
    'rooms/room.cpp|refused|#include "/work/src/platform/renderer.hpp"'
    'platform/renderer.cpp|refused|#include "../engine/clip.hpp"'
    'rooms/room.cpp|refused|#include <SDL2/SDL.h>'
    'engine/clip.cpp|refused|#include <SDL.h>'
    'services/ad.cpp|refused|  #  include "SDL_mixer.h"'
    'shell/ads.cpp|refused|#include <SDL_ttf.h>'
    'state/save.cpp|refused|#include_next <SDL.h>'
    'rooms/platform/fake.cpp|refused|#include <SDL.h>'
    'platform/renderer.cpp|allowed|#include <SDL.h>'
    'platform/texture_cache.cpp|allowed|#include <SDL2/SDL_image.h>'
    'app/main.cpp|allowed|#include <SDL_ttf.h>'
    'rooms/room.cpp|allowed|#include "rooms/room_host.hpp"'
    'shell/ads.cpp|allowed|#include "platform/sdl_log.hpp"'
    'rooms/room.cpp|allowed|// #include "../inventory/inventory_host.hpp" is how not to do it'
    'rooms/room.cpp|allowed|#include "rooms/nav..hpp"'
)

fresh_tree() {
    rm -rf "$work/src"
    mkdir -p "$work/src/rooms" "$work/src/engine"
    printf '#pragma once\n#include "engine/clip.hpp"\n' >"$work/src/rooms/room.hpp"
    printf '#include "rooms/room.hpp"\n' >"$work/src/rooms/room.cpp"
    printf '#include <vector>\n' >"$work/src/engine/clip.cpp"
}

judge_planted_lines includes

#!/usr/bin/env bash
# Refuses the includes that the layers' include roots cannot stop:
#  - a path with a ".." segment or an absolute path, which reaches any file of any layer whatever
#    the library links (a quoted include is looked up beside the including file first);
#  - an SDL header outside src/platform and src/app: SDL's headers sit on the system include path,
#    so every layer would see them.
# Prints "file:line: reason: the line" for each and exits 1 when there is any, 0 when there is none.
# Usage: check-layer-includes.sh SRC_DIR
set -euo pipefail
source "$(dirname "$0")/line-check.sh"
src=$(line_check_folder check-layer-includes.sh "${1:-}") || exit 2

include='^[[:space:]]*#[[:space:]]*include(_next)?[[:space:]]*[<"]'
climbing="${include}(/|([^\">]*/)?\.\.[/\">])"
sdl="${include}(SDL2/|SDL[A-Za-z0-9_]*\.h[\">])"

climbs=$(matches "$climbing" "$src") || exit 2
sdl_uses=$(matches "$sdl" "$src") || exit 2
found=$({
    echo "$climbs" | refuse 'climbs out of the layer folders'
    echo "$sdl_uses" | { grep -vE "^${src}/(platform|app)/" || true; } | refuse 'SDL outside platform and app'
} | sort)

report "$found" "include(s) cross a layer fence"

#!/usr/bin/env bash
# Refuses the includes that the layers' include roots cannot stop:
#  - a path with a ".." segment or an absolute path, which reaches any file of any layer whatever
#    the library links (a quoted include is looked up beside the including file first);
#  - an SDL header outside src/platform and src/app: SDL's headers sit on the system include path,
#    so every layer would see them.
# Prints "file:line: reason: the line" for each and exits 1 when there is any, 0 when there is none.
# Usage: check-layer-includes.sh SRC_DIR
set -euo pipefail
src=${1:-}
if [ -z "$src" ] || [ ! -d "$src" ]; then
    echo "usage: check-layer-includes.sh SRC_DIR (a folder)" >&2
    exit 2
fi
src=${src%/}

include='^[[:space:]]*#[[:space:]]*include(_next)?[[:space:]]*[<"]'
climbing="${include}(/|([^\">]*/)?\.\.[/\">])"
sdl="${include}(SDL2/|SDL[A-Za-z0-9_]*\.h[\">])"

# file:line:text of every include line matching $1; finding none is no error, an unreadable file is.
matches() {
    grep -rnE "$1" "$src" || [ $? -eq 1 ]
}
# The reason goes between the place and the text.
refuse() {
    sed -E '/^$/d' | sed -E "s|^([^:]+:[0-9]+):|\1: $1: |"
}

climbs=$(matches "$climbing") || exit 2
sdl_uses=$(matches "$sdl") || exit 2
found=$({
    echo "$climbs" | refuse 'climbs out of the layer folders'
    echo "$sdl_uses" | { grep -vE "^${src}/(platform|app)/" || true; } | refuse 'SDL outside platform and app'
} | sort)

if [ -n "$found" ]; then
    echo "$found"
    echo "$(echo "$found" | wc -l) include(s) cross a layer fence"
    exit 1
fi

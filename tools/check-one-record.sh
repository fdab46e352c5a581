#!/usr/bin/env bash
# Refuses a progress record shared by the whole process: the runtime owns the one record of a game
# and hands it on by reference, so src/ may hold
#  - no static MyVar (a function's or a class's) and no MyVar object at namespace scope;
#  - no static data member of MyVar itself (its static functions only read the arrays they are given).
# Prints "file:line: reason: the line" for each and exits 1 when there is any, 0 when there is none.
# Usage: check-one-record.sh SRC_DIR
set -euo pipefail
src=${1:-}
if [ -z "$src" ] || [ ! -d "$src" ]; then
    echo "usage: check-one-record.sh SRC_DIR (a folder)" >&2
    exit 2
fi
src=${src%/}

object='(const[[:space:]]+)?(lv::)?MyVar[[:space:]]+[A-Za-z_][A-Za-z_0-9]*[[:space:]]*[;{=]'
static_object="(^|[^A-Za-z_0-9])static[[:space:]]+(inline[[:space:]]+)?${object}"
namespace_object="^(inline[[:space:]]+)?${object}"
static_member='^[[:space:]]*static[[:space:]]+(inline[[:space:]]+)?[A-Za-z_:<>]+[[:space:]]+[A-Za-z_][A-Za-z_0-9]*[[:space:]]*[,;={]'

# file:line:text of every line of the files under $2 matching $1; none is no error, an unreadable file is.
matches() {
    grep -rnE "$1" "$2" || [ $? -eq 1 ]
}
refuse() {
    sed -E '/^$/d' | sed -E "s|^([^:]+:[0-9]+):|\1: $1: |"
}

record_header="$src/state/my_var.hpp"
found=$({
    matches "$static_object" "$src" | refuse 'a static record'
    matches "$namespace_object" "$src" | refuse 'a record at namespace scope'
    if [ -f "$record_header" ]; then
        matches "$static_member" "$record_header" | sed -E "s|^|$record_header:|" | refuse 'a static field of the record'
    fi
} | sort) || exit 2

if [ -n "$found" ]; then
    echo "$found"
    echo "$(echo "$found" | wc -l) record(s) shared by the process"
    exit 1
fi

#!/usr/bin/env bash
# Refuses a progress record shared by the whole process: the runtime owns the one record of a game
# and hands it on by reference, so src/ may hold
#  - no static MyVar (a function's or a class's) and no MyVar object at namespace scope;
#  - no static data member of MyVar itself (its static functions only read the arrays they are given).
# Prints "file:line: reason: the line" for each and exits 1 when there is any, 0 when there is none.
# Usage: check-one-record.sh SRC_DIR
set -euo pipefail
source "$(dirname "$0")/line-check.sh"
src=$(line_check_folder check-one-record.sh "${1:-}") || exit 2

object='(const[[:space:]]+)?(lv::)?MyVar[[:space:]]+[A-Za-z_][A-Za-z_0-9]*[[:space:]]*[;{=]'
static_object="(^|[^A-Za-z_0-9])static[[:space:]]+(inline[[:space:]]+)?${object}"
namespace_object="^(inline[[:space:]]+)?${object}"
static_member='^[[:space:]]*static[[:space:]]+(inline[[:space:]]+)?[A-Za-z_:<>]+[[:space:]]+[A-Za-z_][A-Za-z_0-9]*[[:space:]]*[,;={]'

statics=$(matches "$static_object" "$src") || exit 2
globals=$(matches "$namespace_object" "$src") || exit 2
record_header="$src/state/my_var.hpp"
members=""
if [ -f "$record_header" ]; then
    members=$(matches "$static_member" "$record_header" | sed -E "s|^|$record_header:|") || exit 2
fi
found=$({
    echo "$statics" | refuse 'a static record'
    echo "$globals" | refuse 'a record at namespace scope'
    echo "$members" | refuse 'a static field of the record'
} | sort)

report "$found" "record(s) shared by the process"

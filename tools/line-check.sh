# Sourced by the checks that grep src/ for lines it must not hold (check-layer-includes.sh,
# check-one-record.sh): the folder argument, the matching, and the report.

# The folder to check, or a usage error (exit 2) naming the check.
line_check_folder() {
    local name=$1 dir=${2:-}
    if [ -z "$dir" ] || [ ! -d "$dir" ]; then
        echo "usage: $name SRC_DIR (a folder)" >&2
        exit 2
    fi
    echo "${dir%/}"
}

# file:line:text of every line under $2 matching the extended expression $1; none is no error, an
# unreadable file is.
matches() {
    grep -rnE "$1" "$2" || [ $? -eq 1 ]
}

# The reason goes between the place and the text.
refuse() {
    sed -E '/^$/d' | sed -E "s|^([^:]+:[0-9]+):|\1: $1: |"
}

# Prints the refused lines and "N <what>" and exits 1 when there are any; returns when there are none.
report() {
    local found=$1 what=$2
    if [ -n "$found" ]; then
        echo "$found"
        echo "$(echo "$found" | wc -l) $what"
        exit 1
    fi
}

#!/usr/bin/env bash
# The one-record check itself: a clean tree passes, and each line planted in it is refused, naming
# its file and line, or let through, as its row says.
# Usage: one_record_test.sh CHECK
set -uo pipefail
check=$1
source "$(dirname "$0")/planted_lines.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One planted line a row: the file under src/ it goes into, refused or allowed, the line.
cases=(
    'state/my_var.hpp|refused|    static inline FlagArr FrmArr, OpenArr;'
    'state/my_var.hpp|refused|    static int cframe;'
    'state/my_var.hpp|refused|    static bool monopen = false;'
    'state/my_var.hpp|allowed|    static bool isTrue(const FlagArr& arr, int index);'
    'state/my_var.cpp|refused|    static MyVar record{};'
    'shell/ads.cpp|refused|static const MyVar kRecord;'
    'shell/ads.cpp|refused|MyVar theRecord;'
    'shell/ads.cpp|refused|inline lv::MyVar shared = {};'
    'shell/ads.cpp|allowed|    MyVar trial = live;'
    'shell/ads.cpp|allowed|    MyVar& record() { return services_.record; }'
    'app/runtime.hpp|allowed|    MyVar record_;  // the one record'
    'shell/ads.cpp|allowed|static MyVar& sharedRecord();'
)

fresh_tree() {
    rm -rf "$work/src"
    mkdir -p "$work/src/state" "$work/src/shell" "$work/src/app"
    printf '#pragma once\nstruct MyVar {\n    int cframe;\n};\n' >"$work/src/state/my_var.hpp"
    printf '#include "state/my_var.hpp"\n' >"$work/src/shell/ads.cpp"
}

judge_planted_lines lines

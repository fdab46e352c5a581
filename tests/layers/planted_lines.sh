# Sourced by the tests of a source check (CHECK SRC_DIR, exit 0 clean, 1 refused, 2 usage): the
# caller sets `check`, `work` (a scratch folder), `cases` (rows "file under src/|refused or
# allowed|line") and `fresh_tree` (writes a clean $work/src), then calls judge_planted_lines WHAT.
# A clean tree must pass, each planted line be refused naming its file and line or let through as
# its row says, and a missing folder be a usage error.
judge_planted_lines() {
    local what=$1 failures=0 row file expect line where out rc
    fail() {
        echo "FAIL: $*"
        failures=$((failures + 1))
    }
    fresh_tree
    out=$("$check" "$work/src" 2>&1)
    [ $? -eq 0 ] && [ -z "$out" ] || fail "a clean tree is refused: $out"
    for row in "${cases[@]}"; do
        IFS='|' read -r file expect line <<<"$row"
        fresh_tree
        mkdir -p "$(dirname "$work/src/$file")"
        echo "$line" >>"$work/src/$file"
        where="$work/src/$file:$(wc -l <"$work/src/$file"):"
        out=$("$check" "$work/src" 2>&1)
        rc=$?
        case $expect in
            refused) [ $rc -eq 1 ] && grep -qF "$where" <<<"$out" || fail "not refused in $file: $line (exit $rc: $out)" ;;
            allowed) [ $rc -eq 0 ] || fail "refused in $file: $line ($out)" ;;
        esac
    done
    "$check" "$work/missing" >/dev/null 2>&1
    [ $? -eq 2 ] || fail "a missing folder is not a usage error"
    [ $failures -eq 0 ] && echo "${#cases[@]} planted $what judged as expected"
    return $((failures > 0))
}

#!/usr/bin/env bash
# Prints the browser build's figures: download size, the throttled load, the frames after taps on
# a slowed CPU and the idle CPU of the tab (web/measure.mjs), then the desktop build's idle figures
# (bench/idle.sh) beside them. Run after make test-web: web/measure.sh [desktop binary]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out=$root/build-web
[ -f "$out/test/index.wasm" ] || { echo "no $out/test/index.wasm: run make test-web first"; exit 1; }
(cd "$root/web" && npm ci --no-audit --no-fund --silent)
files=("$out"/index.{wasm,data,js} "$out"/rest.{data,json})
bytes=$(stat -c %s "${files[@]}" | awk '{ s += $1 } END { print s }')
printf '%-44s %.2f MB (%s, as built)\n' "download (.wasm, .data, .js, rest.data, rest.json)" \
  "$(echo "$bytes / 1048576" | bc -l)" "$(for f in "${files[@]}"; do printf '%s %s bytes; ' "$(basename "$f")" "$(stat -c %s "$f")"; done)"
node "$root/web/measure.mjs" "$out"
echo "desktop, for comparison:"
"$root/tools/install-deps.sh" --bench
"$root/bench/idle.sh" "${1:-$root/build/larkvane}"

#!/usr/bin/env bash
# Prints the browser build's figures: download size, the throttled load, the frames after taps on
# a slowed CPU and the idle CPU of the tab (web/measure.mjs), then the desktop build's idle figures
# (bench/idle.sh) beside them. Run after make test-web: web/measure.sh [desktop binary]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out=$root/build-web
[ -f "$out/test/index.wasm" ] || { echo "no $out/test/index.wasm: run make test-web first"; exit 1; }
(cd "$root/web" && npm ci --no-audit --no-fund --silent)
bytes=$(stat -c %s "$out/index.wasm" "$out/index.data" "$out/index.js" | awk '{ s += $1 } END { print s }')
printf '%-44s %.2f MB (.wasm %s, .data %s, .js %s bytes, as built)\n' "download (.wasm + .data + .js)" \
  "$(echo "$bytes / 1048576" | bc -l)" "$(stat -c %s "$out/index.wasm")" "$(stat -c %s "$out/index.data")" \
  "$(stat -c %s "$out/index.js")"
node "$root/web/measure.mjs" "$out"
echo "desktop, for comparison:"
"$root/tools/install-deps.sh" --bench
"$root/bench/idle.sh" "${1:-$root/build/larkvane}"

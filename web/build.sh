#!/usr/bin/env bash
# Builds the browser page into build-web/ (index.html, .js, .wasm, .data), or with --testing the
# test build, which also answers the browser test's state query, into build-web/test/.
# Needs the desktop build's art (make web builds it first).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export NODE_PATH=/usr/share/nodejs
"$root/web/build-deps.sh"
"$root/web/stage-art.sh" "$root/${BUILD:-build}/art"
if [ "${1:-}" = "--testing" ]; then
  dir=$root/build-web/cmake-test; out=$root/build-web/test; testing=ON
else
  dir=$root/build-web/cmake; out=$root/build-web; testing=OFF
fi
emcmake cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DLARKVANE_WERROR=ON \
  -DLARKVANE_WEB_OUT="$out" -DLARKVANE_WEB_TESTING=$testing >/dev/null
cmake --build "$dir" -j "$(nproc)"

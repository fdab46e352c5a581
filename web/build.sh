#!/usr/bin/env bash
# Builds the browser page into build-web/ (index.html, .js, .wasm, .data, rest.data and rest.json, the page's scripts,
# icons, manifest and offline worker, each with .br and .gz twins), or with --testing the test
# build, which also answers the browser test's state query, into build-web/test/.
# Needs the desktop build's art (make web builds it first).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
art=$root/${BUILD:-build}/art
export NODE_PATH=/usr/share/nodejs
"$root/web/build-deps.sh"
"$root/web/stage-art.sh" "$art"
"$root/web/split-art.sh"
"$root/web/stage-fonts.sh"
"$root/web/page-art.sh" "$art"
if [ "${1:-}" = "--testing" ]; then
  dir=$root/build-web/cmake-test; out=$root/build-web/test; testing=ON
else
  dir=$root/build-web/cmake; out=$root/build-web; testing=OFF
fi
# Built for size: on a phone's link the download is most of the wait.
emcmake cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-Oz -DNDEBUG" \
  -DCMAKE_C_FLAGS_RELEASE="-Oz -DNDEBUG" -DLARKVANE_WERROR=ON \
  -DLARKVANE_WEB_OUT="$out" -DLARKVANE_WEB_TESTING=$testing >/dev/null
cmake --build "$dir" -j "$(nproc)"

# The page's own files beside the game's.
mkdir -p "$out/page"
cp "$root"/web/page/{loading,saves,screen,pictures,decoder}.js "$root/build-web/fonts/Comfortaa-Bold.ttf" "$out/page/"
cp "$root"/build-web/page-art/*.png "$out/page/"
cp "$root/web/page/manifest.webmanifest" "$out/"
# The art the first screens do not show, fetched after the first frame: the files' bytes one after
# another in rest.data, and where each lies in rest.json.
scratch=$(mktemp -d)
python3 "$(em-config EMSCRIPTEN_ROOT)/tools/file_packager.py" "$scratch/rest.data" \
  --preload "$root/build-web/art-rest@/art" --separate-metadata --js-output="$scratch/rest.js" \
  > /dev/null 2> >(grep -v FORCE_FILESYSTEM >&2)
mv "$scratch/rest.data" "$out/rest.data"
mv "$scratch/rest.js.metadata" "$out/rest.json"
rm -rf "$scratch"
# The loading picture inline, and the bytes the loading bar counts.
bytes=$(($(stat -c %s "$out/index.wasm") + $(stat -c %s "$out/index.data")))
picture="data:image/webp;base64,$(base64 -w0 "$root/build-web/page-art/loading.webp")"
sed -i -e "s|@LOADING_PICTURE@|$picture|g" -e "s|@PAGE_BYTES@|{ \"total\": $bytes }|" "$out/index.html"

# The offline copy: every file the page needs, named by a hash of them all.
files=(./ index.js index.wasm index.data rest.data rest.json manifest.webmanifest page/loading.js page/saves.js page/screen.js page/pictures.js page/decoder.js
       page/Comfortaa-Bold.ttf page/favicon.png page/touch-icon.png page/icon-192.png)
version=$(cd "$out" && cat index.html "${files[@]:1}" | sha256sum | cut -c1-16)
list=$(printf '"%s",' "${files[@]}")
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|[${list%,}]|" "$root/web/page/sw.js" >"$out/sw.js"

# Twins for servers that send them as they are (web/serve.mjs does).
for file in "$out"/index.{html,js,wasm,data} "$out"/rest.{data,json} "$out"/sw.js "$out"/manifest.webmanifest "$out"/page/*.{js,ttf}; do
  [ "$file.br" -nt "$file" ] && [ "$file.gz" -nt "$file" ] && continue
  brotli -f -q 11 -o "$file.br" "$file" &
  gzip -f -9 -k "$file" &
  wait
done

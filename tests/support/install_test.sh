#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs of it: a clean menu
# entry and metainfo, the icons, and a game that plays the walkthrough from the installed binary on
# the installed art (found under share/larkvane) without logging an error.
# Usage: install_test.sh BUILD_DIR SCRIPT
set -euo pipefail
build=$1
script=$2
app=org.larkvane.Larkvane
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
desktop-file-validate "$prefix/share/applications/$app.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" >/dev/null
for size in 48 64 128 256 512; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png" | grep -q "$size x $size" \
    || { echo "no ${size} px icon" >&2; exit 1; }
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/$app.svg" ] || { echo "no scalable icon" >&2; exit 1; }
if find "$prefix/share/larkvane" -name '*.png' | grep -q .; then
  echo "unsqueezed pictures installed:" >&2
  find "$prefix/share/larkvane" -name '*.png' | head -n 5 >&2
  exit 1
fi
mkdir "$prefix/saves"
(cd "$prefix/saves" && env -u LARKVANE_ART_DIR "$prefix/bin/larkvane" --headless --script "$script" \
  --save-dir "$prefix/saves") 2>"$prefix/log" || { cat "$prefix/log" >&2; exit 1; }
! grep -m 5 ERROR "$prefix/log"

#!/usr/bin/env bash
# Installs the Debian package the build made, checks that the menu and software centres can list
# it, plays the whole walkthrough from the installed game to the escape screen, and removes it,
# checking that nothing is left behind. Needs root (dpkg); refuses to touch an installed larkvane.
#   check-package.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build=${1:-$root/build}
app=org.larkvane.Larkvane
deb=$(ls -t "$build"/larkvane_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "no package in $build: run make package" >&2; exit 2; }
if dpkg-query -W -f='${Status}' larkvane 2>/dev/null | grep -q "install ok installed"; then
  echo "larkvane is installed already; remove it first (dpkg -r larkvane)" >&2
  exit 2
fi
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
saves=$(mktemp -d)
cleanup() {
  rm -rf "$saves"
  dpkg-query -W -f='${Status}' larkvane 2>/dev/null | grep -q installed && $sudo dpkg -r larkvane >/dev/null
  return 0
}
trap cleanup EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

echo "Installing $deb"
$sudo dpkg -i "$deb" >/dev/null || fail "dpkg -i failed (missing dependencies? apt-get install -f)"
echo "Installed-Size: $(dpkg-query -W -f='${Installed-Size}' larkvane) KiB"

# The menu lists it: a valid entry whose program is on the PATH and whose icon is in the theme.
desktop-file-validate "/usr/share/applications/$app.desktop" || fail "the desktop entry does not validate"
command -v "$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "/usr/share/applications/$app.desktop")" >/dev/null \
  || fail "the desktop entry's program is not on the PATH"
for icon in 48x48/apps/$app.png 512x512/apps/$app.png scalable/apps/$app.svg; do
  [ -s "/usr/share/icons/hicolor/$icon" ] || fail "no icon $icon"
done
appstreamcli validate --no-net "/usr/share/metainfo/$app.metainfo.xml" >/dev/null || fail "the metainfo does not validate"

# The installed game plays, on the art it installed, from the splash to the escape screen.
echo "Playing the walkthrough from /usr/bin/larkvane"
(cd "$saves" && env -u LARKVANE_ART_DIR SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  /usr/bin/larkvane --headless --script "$root/tests/scripts/walkthrough.script" --save-dir "$saves") \
  2>"$saves/log" || { cat "$saves/log" >&2; fail "the walkthrough did not reach the escape screen"; }
# A picture the installed art lacks or cannot decode is logged, not fatal: any error fails the check.
! grep -m 5 "ERROR" "$saves/log" || fail "the installed game logged errors"

echo "Removing the package"
$sudo dpkg -r larkvane >/dev/null || fail "dpkg -r failed"
for left in /usr/bin/larkvane /usr/share/larkvane "/usr/share/applications/$app.desktop" \
            "/usr/share/metainfo/$app.metainfo.xml" "/usr/share/icons/hicolor/scalable/apps/$app.svg"; do
  [ ! -e "$left" ] || fail "$left is left after dpkg -r"
done
echo "check-package: installed, listed, played to the escape screen and removed cleanly"

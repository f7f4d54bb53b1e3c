#!/usr/bin/env bash
# Installs the build into a fresh prefix and plays the installed game as a user would: from
# another folder, with its save where SDL's preference path puts it, its desktop entry and
# AppStream metadata accepted by the standard validators, its icons at every size.
# Usage: CheckInstall.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
id=com.corvane.mewvale

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/mewvale" ] || fail "no bin/mewvale"
[ -d "$prefix/share/mewvale" ] || fail "no share/mewvale"
[ ! -e "$prefix/bin/resources" ] || fail "resources installed next to the executable"
for size in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -s "$icon" ] || fail "no ${size} px icon"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry refused"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "AppStream metadata refused"

out=$(cd / && "$prefix/bin/mewvale" --version)
[ "$out" = "mewvale $version" ] || fail "--version printed '$out'"
(cd / && "$prefix/bin/mewvale" --help) | grep -q "^Usage: mewvale" || fail "--help has no usage line"

# A player's run: no --data-dir, from the home folder; the save goes to the XDG data folder.
home=$work/home
mkdir -p "$home"
(cd "$home" && HOME=$home XDG_DATA_HOME=$home/.local/share \
  "$prefix/bin/mewvale" --headless --seconds 2) || fail "the installed game did not run"
[ -n "$(ls -A "$home/.local/share/mewvale" 2>/dev/null)" ] || fail "no save in ~/.local/share/mewvale"
echo "installed game runs from $prefix"

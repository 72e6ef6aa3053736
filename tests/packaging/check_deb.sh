#!/usr/bin/env bash
# Makes the Debian package from the build, checks it with lintian (no error, no warning), unpacks
# it into a throw-away root and runs the program from there, with no display:
#   check_deb.sh <CPackConfig.cmake> <version>
set -euo pipefail
config=$1 version=$2
for tool in cpack lintian dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "FAILED: $tool is missing" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

cpack -G DEB --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$work/out/tavrin-fragstart_${version}_amd64.deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/out")"
(cd "$work/out" && sha256sum -c --quiet "$(basename "$deb").sha256") || fail "the SHA-256 file"

echo "lintian:"
lintian --fail-on error,warning --display-info "$deb" || fail "lintian reported an error or a warning"

# The dependencies come from the libraries the program links.
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6; do
  [[ $depends == *"$library "* ]] || fail "Depends lacks $library: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
id=org.example.fragstart.TavrinFragstart
for file in usr/bin/tavrin-fragstart \
  "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
  "usr/share/icons/hicolor/scalable/apps/$id.svg" "usr/share/icons/hicolor/48x48/apps/$id.png" \
  "usr/share/icons/hicolor/256x256/apps/$id.png" usr/share/man/man1/tavrin-fragstart.1.gz \
  usr/share/doc/tavrin-fragstart/copyright usr/share/doc/tavrin-fragstart/changelog.gz; do
  [ -f "$root/$file" ] || fail "the package lacks /$file"
done
[ -x "$root/usr/bin/tavrin-fragstart" ] || fail "the program is not executable"
zcat "$root/usr/share/man/man1/tavrin-fragstart.1.gz" | grep -q '^\\fB\\-\\-game\\-dir' ||
  fail "the manual page does not describe --game-dir"

# The installed program answers from its installed path.
cd "$work"
printed=$("$root/usr/bin/tavrin-fragstart" --version) || fail "--version exited $?"
[ "$printed" = "Tavrin Fragstart Pro for Quake2 V$version" ] || fail "--version printed [$printed]"
help=$("$root/usr/bin/tavrin-fragstart" --help) || fail "--help exited $?"
[[ $help == "Usage: tavrin-fragstart "* ]] || fail "--help printed [$help]"
echo "ok: $(basename "$deb")"

#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and checks what a desktop needs of it: the program
# on the path with its man page, a desktop entry and an AppStream entry that name the installed
# program, icon and screenshot, and the icon as PNG with transparency in every hicolor size.
#   install_test.sh BUILD_DIR PROJECT_VERSION
set -euo pipefail
build=${1:?usage: install_test.sh BUILD_DIR PROJECT_VERSION}
version=${2:?usage: install_test.sh BUILD_DIR PROJECT_VERSION}

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

# Value of a key in the [Desktop Entry] group of a desktop file.
desktop_key() { sed -n "s/^$2=//p" "$1" | head -n 1; }

# Big-endian 32-bit number at a byte offset of a file.
be32() { od -An -tu1 -j "$2" -N 4 "$1" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }'; }

bin="$prefix/bin/figuron"
[ -f "$bin" ] && [ -x "$bin" ] || fail "bin/figuron is missing or not executable"

[ -f "$prefix/share/man/man6/figuron.6" ] || fail "no man page share/man/man6/figuron.6"

# Every installed file belongs under bin/ or share/: no libraries, headers or tools of the build.
stray=$(cd "$prefix" && find . -type f ! -path './bin/*' ! -path './share/*')
[ -z "$stray" ] || fail "files outside bin/ and share/: $stray"

# The icon in each size: a PNG whose header gives that size and a colour type with alpha (6), so
# the icon's background is transparent.
for size in 16 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/figuron.png"
  if [ ! -f "$png" ]; then
    fail "no icon ${size}x${size}"
    continue
  fi
  signature=$(od -An -tx1 -N 8 "$png" | tr -d ' \n')
  [ "$signature" = 89504e470d0a1a0a ] || fail "${size}x${size} icon is not a PNG ($signature)"
  [ "$(od -An -c -j 12 -N 4 "$png" | tr -d ' ')" = IHDR ] || fail "${size}x${size}: no IHDR first"
  width=$(be32 "$png" 16)
  height=$(be32 "$png" 20)
  [ "$width" = "$size" ] && [ "$height" = "$size" ] ||
    fail "${size}x${size} icon is ${width}x${height}"
  colour_type=$(od -An -tu1 -j 25 -N 1 "$png" | tr -d ' ')
  [ "$colour_type" = 6 ] || fail "${size}x${size} icon has colour type $colour_type, not RGBA"
done

# The desktop entry starts the installed program and shows the installed icon.
desktops=("$prefix"/share/applications/*.desktop)
if [ ! -f "${desktops[0]}" ] || [ ${#desktops[@]} -ne 1 ]; then
  fail "expected one desktop entry, found: ${desktops[*]}"
else
  desktop=${desktops[0]}
  desktop_id=$(basename "$desktop")
  [ "$(desktop_key "$desktop" Name)" = "Figuron" ] || fail "$desktop_id: Name is not Figuron"
  [ "$(desktop_key "$desktop" 'Name\[ru\]')" = "Фигурон" ] || fail "$desktop_id: Name[ru] is not Фигурон"
  exec_line=$(desktop_key "$desktop" Exec)
  [ -x "$prefix/bin/${exec_line%% *}" ] || fail "$desktop_id: Exec=$exec_line is not in bin/"
  icon=$(desktop_key "$desktop" Icon)
  [ -f "$prefix/share/icons/hicolor/32x32/apps/$icon.png" ] ||
    fail "$desktop_id: Icon=$icon is not an installed hicolor icon"
  categories=$(desktop_key "$desktop" Categories)
  [[ ";$categories" == *";Education;"* ]] || fail "$desktop_id: Categories=$categories"
  desktop_key "$desktop" 'Comment\[ru\]' | grep -q . || fail "$desktop_id: no Russian comment"
  desktop_key "$desktop" Comment | grep -q . || fail "$desktop_id: no comment"

  # The AppStream entry is named for its id, launches this desktop entry, provides the installed
  # binary and carries the project's version.
  metainfos=("$prefix"/share/metainfo/*.metainfo.xml)
  if [ ! -f "${metainfos[0]}" ] || [ ${#metainfos[@]} -ne 1 ]; then
    fail "expected one metainfo file, found: ${metainfos[*]}"
  else
    metainfo=${metainfos[0]}
    id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
    [ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "metainfo file is not $id.metainfo.xml"
    grep -q "<launchable type=\"desktop-id\">$desktop_id</launchable>" "$metainfo" ||
      fail "metainfo does not launch $desktop_id"
    binary=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo")
    [ -n "$binary" ] && [ -x "$prefix/bin/$binary" ] || fail "metainfo provides binary '$binary'"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
    # The screenshot it names is installed too.
    shot=$(sed -n 's:.*<image>.*/\([^/]*\)</image>.*:\1:p' "$metainfo")
    [ -n "$shot" ] && [ -f "$prefix/share/figuron/screenshots/$shot" ] ||
      fail "metainfo's screenshot '$shot' is not installed in share/figuron/screenshots"
  fi
fi

[ $status -eq 0 ] && echo "installed tree in order"
exit $status

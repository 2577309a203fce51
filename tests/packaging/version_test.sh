#!/usr/bin/env bash
# The project's version, release date and address, set once in CMake, are what every other place
# states: the program's --version, the AppStream release, the man page, and the Debian packaging
# (changelog, control, copyright), which is written by hand and so is checked here; and the licence
# at the top of the tree is the one debian/copyright states, word for word.
#   version_test.sh SOURCE_DIR BUILD_DIR VERSION RELEASE_DATE HOMEPAGE
set -euo pipefail
usage="usage: version_test.sh SOURCE_DIR BUILD_DIR VERSION RELEASE_DATE HOMEPAGE"
source=${1:?$usage}
build=${2:?$usage}
version=${3:?$usage}
date=${4:?$usage}
homepage=${5:?$usage}

status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

answer=$("$build/app/figuron" --version)
[ "$answer" = "figuron $version" ] || fail "figuron --version says '$answer', not 'figuron $version'"

metainfo=$build/packaging/io.github.figuron.metainfo.xml
grep -q "<release version=\"$version\" date=\"$date\"" "$metainfo" ||
  fail "the AppStream entry has no release $version of $date"
grep -q "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "AppStream homepage is not $homepage"
grep -q "^\.TH FIGURON 6 \"$date\" \"Figuron $version\"" "$build/packaging/figuron.6" ||
  fail "the man page is not of version $version, $date"

changelog=$source/debian/changelog
package_version=$(dpkg-parsechangelog -l "$changelog" -S Version)
[ "${package_version%-*}" = "$version" ] ||
  fail "debian/changelog is at $package_version, the project at $version"
package_date=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
[ "$package_date" = "$date" ] || fail "debian/changelog is of $package_date, the release of $date"
grep -qx "Homepage: $homepage" "$source/debian/control" || fail "debian/control's Homepage is not $homepage"
grep -qx "Source: $homepage" "$source/debian/copyright" || fail "debian/copyright's Source is not $homepage"
# Every other address of the project's host in debian/ (the watch file, the upstream metadata)
# lies below the project's.
host=$(echo "$homepage" | grep -oE '^https?://[^/]+')
others=$(grep -rhoE "https?://${host#*://}/[^ \"]*" "$source/debian" | grep -vE "^$homepage([/.]|\$)" || true)
[ -z "$others" ] || fail "debian/ names addresses not of $homepage: $others"

copyright=$source/debian/copyright
licence=$(awk '$1 == "License:" { name = $2 } END { print name }' "$copyright")
# The text of the stand-alone paragraph "License: <name>", without the indent and the dots of
# its continuation lines.
stated=$(awk -v RS= -v name="$licence" '$1 == "License:" && $2 == name && !/\nCopyright:/ {
  n = split($0, lines, "\n"); for (i = 2; i <= n; i++) { sub(/^ \.?/, "", lines[i]); print lines[i] } }' \
  "$copyright" | tr -s ' \n' ' ')
holders=$(sed -n 's/^Copyright: //p' "$copyright" | head -n 1)
if [ ! -f "$source/LICENSE" ]; then
  fail "no LICENSE at the top of the tree"
else
  head -n 1 "$source/LICENSE" | grep -qx "$licence License" || fail "LICENSE is not headed '$licence License'"
  grep -qxF "Copyright (c) $holders" "$source/LICENSE" || fail "LICENSE does not say 'Copyright (c) $holders'"
  [ -n "$stated" ] && [[ "$(tr -s ' \n' ' ' <"$source/LICENSE")" == *"$stated"* ]] ||
    fail "LICENSE's text is not debian/copyright's $licence licence"
fi

[ $status -eq 0 ] && echo "version $version of $date and $homepage agree everywhere"
exit $status

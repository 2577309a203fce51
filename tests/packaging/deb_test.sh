#!/usr/bin/env bash
# Makes the Debian package with CPack into a temporary folder and checks its control fields and
# its files: name, version, architecture, section, the run-time dependencies on the Qt libraries
# and the fonts, and the installed files under /usr owned by root.
#   deb_test.sh BUILD_DIR PROJECT_VERSION
set -euo pipefail
build=${1:?usage: deb_test.sh BUILD_DIR PROJECT_VERSION}
version=${2:?usage: deb_test.sh BUILD_DIR PROJECT_VERSION}

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log" >&2
  echo "FAIL: cpack could not make the package" >&2
  exit 1
fi

arch=$(dpkg --print-architecture)
deb="$out/figuron_${version}_${arch}.deb"
if [ ! -f "$deb" ]; then
  echo "FAIL: no figuron_${version}_${arch}.deb; cpack made: $(cd "$out" && ls ./*.deb)" >&2
  exit 1
fi

status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = figuron ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

# Each package must be a whole entry of Depends, with or without a version.
depends=$(field Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 fonts-liberation2 qt6-translations-l10n; do
  echo ", $depends," | grep -Eq ", *$package( \([^)]*\))? *," || fail "Depends lacks $package: $depends"
done

# The files, with their owners and modes as dpkg will put them.
listing=$(dpkg-deb -c "$deb")
expect() {
  local mode=$1 path=$2
  echo "$listing" | awk -v m="$mode" -v p="$path" '$1 == m && $2 == "root/root" && $NF == p { found = 1 }
    END { exit !found }' || fail "no $path ($mode root/root) in the package"
}
expect -rwxr-xr-x ./usr/bin/figuron
expect -rw-r--r-- ./usr/share/applications/io.github.figuron.desktop
expect -rw-r--r-- ./usr/share/metainfo/io.github.figuron.metainfo.xml
expect -rw-r--r-- ./usr/share/doc/figuron/copyright
for size in 16 32 48 64 128 256; do
  expect -rw-r--r-- "./usr/share/icons/hicolor/${size}x${size}/apps/figuron.png"
done
outside=$(echo "$listing" | awk '$NF !~ /^\.\/(usr\/?)?$/ && $NF !~ /^\.\/usr\/(bin|share)(\/|$)/ { print $NF }')
[ -z "$outside" ] || fail "entries outside /usr/bin and /usr/share: $outside"

[ $status -eq 0 ] && echo "package $(basename "$deb") in order"
exit $status

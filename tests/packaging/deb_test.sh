#!/usr/bin/env bash
# Checks the packages that dpkg-buildpackage made, as an archive and a user get them: the binary
# package's control fields and files, lintian's verdict on the source and the binary package (no
# errors, no warnings), then the package's own autopkgtest (debian/tests) against the installed
# package on this machine, and last its removal, which leaves none of its files behind.
# Needs root (or sudo) for apt; the package must not be installed beforehand.
#   deb_test.sh CHANGES_FILE VERSION
# DEB_BUILD_OPTIONS=parallel=N is handed on to the autopkgtest.
set -euo pipefail
usage="usage: deb_test.sh CHANGES_FILE VERSION"
changes=${1:?$usage}
version=${2:?$usage}
arch=$(dpkg --print-architecture)
dir=$(realpath "$(dirname "$changes")")
deb=$dir/figuron_${version}_${arch}.deb
dsc=$dir/figuron_${version}.dsc
for file in "$deb" "$dsc"; do
  [ -f "$file" ] || {
    echo "FAIL: no $file beside $changes" >&2
    exit 1
  }
done

status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
apt() { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@"; }
# Whether dpkg has the package figuron installed.
installed() { dpkg-query -W -f='${Status}' figuron 2>/dev/null | grep -q "install ok installed"; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = figuron ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
# A whole entry of a relation field, with or without a version.
has() { echo ", $1," | grep -Eq ", *$2( \([^)]*\))? *,"; }
depends=$(field Depends)
recommends=$(field Recommends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2 qt6-base-abi; do
  has "$depends" "$package" || fail "Depends lacks $package: $depends"
done
# What the program copes without is recommended, not required: the sound goes to PulseAudio or,
# without it, ALSA, through libraries loaded at the first sound; Qt's translations give its own
# texts in the trainer's language.
has "$recommends" 'libpulse0 \| libasound2' || fail "Recommends lacks libpulse0 | libasound2: $recommends"
has "$recommends" qt6-translations-l10n || fail "Recommends lacks qt6-translations-l10n: $recommends"
if echo "$depends" | grep -Eq 'libpulse|libasound|qt6-translations|multimedia'; then
  fail "Depends names what is only recommended, or Qt Multimedia: $depends"
fi

# The files, with their owners and modes as dpkg will put them.
listing=$(dpkg-deb -c "$deb")
expect() {
  echo "$listing" | awk -v m="$1" -v p="$2" '$1 == m && $2 == "root/root" && $NF == p { found = 1 }
    END { exit !found }' || fail "no $2 ($1 root/root) in the package"
}
expect -rwxr-xr-x ./usr/bin/figuron
for file in share/man/man6/figuron.6.gz share/applications/io.github.figuron.desktop \
  share/metainfo/io.github.figuron.metainfo.xml share/figuron/screenshots/main-window.png \
  share/doc/figuron/copyright share/doc/figuron/changelog.Debian.gz; do
  expect -rw-r--r-- "./usr/$file"
done
for size in 16 32 48 64 128 256; do
  expect -rw-r--r-- "./usr/share/icons/hicolor/${size}x${size}/apps/figuron.png"
done
# The copyright file is the machine-readable one of the source package.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/figuron/copyright |
  cmp -s - "$dir/figuron-${version%-*}/debian/copyright" ||
  fail "the package's copyright file is not debian/copyright"

# lintian on the source and the binary package: errors and warnings fail, the rest is shown.
if ! lintian --fail-on error,warning --display-info "$changes" >&2; then
  fail "lintian found errors or warnings"
fi

if installed; then
  echo "FAIL: figuron is installed already; remove it first" >&2
  exit 1
fi
# Whatever happens below, the machine is left without the package.
cleanup() {
  if installed; then
    apt remove --purge figuron >/dev/null 2>&1 || true
  fi
}
trap cleanup EXIT

# The autopkgtest, on this machine as its testbed: it installs the package and what the tests
# depend on, then runs debian/tests against the installed program.
options=()
[ -n "${DEB_BUILD_OPTIONS:-}" ] && options+=("--env=DEB_BUILD_OPTIONS=$DEB_BUILD_OPTIONS")
if ! "${sudo[@]}" autopkgtest "${options[@]}" "$deb" "$dsc" -- null; then
  fail "the autopkgtest failed"
fi

# Removed cleanly: the package is gone with every file it brought.
if installed; then
  apt remove --purge figuron >/dev/null || fail "apt could not remove figuron"
else
  fail "the autopkgtest did not leave figuron installed to remove"
fi
installed && fail "figuron is still installed"
left=$(echo "$listing" | awk '$1 !~ /^d/ { sub(/^\./, "", $NF); print $NF }' |
  while read -r path; do if [ -e "$path" ]; then echo "$path"; fi; done)
[ -z "$left" ] || fail "left behind after removal: $left"
for folder in /usr/share/figuron /usr/share/doc/figuron; do
  [ ! -e "$folder" ] || fail "left behind after removal: $folder"
done

[ $status -eq 0 ] && echo "package $(basename "$deb") builds, passes lintian and its autopkgtest, and is removed in order"
exit $status

#!/usr/bin/env bash
# Checks the Debian package that dpkg-buildpackage made, as a user gets it: its control fields and
# files, lintian's verdict (no errors), then installs it with apt, starts it from the path and from
# its desktop entry on a private X server, and removes it again, leaving none of its files behind.
# Needs root (or sudo) for apt; the package must not be installed beforehand.
#   deb_test.sh CHANGES_FILE PROJECT_VERSION
set -euo pipefail
changes=${1:?usage: deb_test.sh CHANGES_FILE PROJECT_VERSION}
version=${2:?usage: deb_test.sh CHANGES_FILE PROJECT_VERSION}
arch=$(dpkg --print-architecture)
deb=$(dirname "$changes")/figuron_${version}_${arch}.deb
[ -f "$deb" ] || {
  echo "FAIL: no $deb beside $changes" >&2
  exit 1
}
deb=$(realpath "$deb")

status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
apt() { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@"; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = figuron ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
# Each package must be a whole entry of Depends, with or without a version.
depends=$(field Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2 qt6-translations-l10n; do
  echo ", $depends," | grep -Eq ", *$package( \([^)]*\))? *," || fail "Depends lacks $package: $depends"
done
# The sound goes to PulseAudio or, without it, ALSA: one of the two libraries, no Qt Multimedia.
echo ", $depends," | grep -Eq ", *libpulse0 \\| libasound2 *," ||
  fail "Depends lacks libpulse0 | libasound2: $depends"
if echo "$depends" | grep -q multimedia; then fail "Depends still names Qt Multimedia: $depends"; fi

# The files, with their owners and modes as dpkg will put them.
listing=$(dpkg-deb -c "$deb")
expect() {
  echo "$listing" | awk -v m="$1" -v p="$2" '$1 == m && $2 == "root/root" && $NF == p { found = 1 }
    END { exit !found }' || fail "no $2 ($1 root/root) in the package"
}
expect -rwxr-xr-x ./usr/bin/figuron
for file in share/man/man6/figuron.6.gz share/applications/io.github.figuron.desktop \
  share/metainfo/io.github.figuron.metainfo.xml share/figuron/screenshots/main-window.png \
  share/doc/figuron/copyright share/doc/figuron/changelog.gz; do
  expect -rw-r--r-- "./usr/$file"
done
for size in 16 32 48 64 128 256; do
  expect -rw-r--r-- "./usr/share/icons/hicolor/${size}x${size}/apps/figuron.png"
done

# lintian: errors fail, warnings are shown.
if ! lintian --fail-on error --display-info "$changes" >&2; then
  fail "lintian found errors"
fi

if dpkg-query -W -f='${Status}' figuron 2>/dev/null | grep -q "install ok installed"; then
  echo "FAIL: figuron is installed already; remove it first" >&2
  exit 1
fi
# Whatever happens below, the machine is left without the package.
installed=""
scratch=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  [ -n "$installed" ] && apt remove --purge figuron >/dev/null 2>&1
  rm -rf "$scratch"
}
trap cleanup EXIT
apt install "$deb" >/dev/null || {
  echo "FAIL: apt could not install $deb" >&2
  exit 1
}
installed=yes

# From the path: the information options need no display.
[ "$(command -v figuron)" = /usr/bin/figuron ] || fail "figuron on the path is $(command -v figuron)"
[ "$(env -u DISPLAY figuron --version)" = "figuron $version" ] || fail "figuron --version"
env -u DISPLAY figuron --help | grep -q -- '--version' || fail "figuron --help lists no --version"

# Starts on a private X server and shows its window, titled by the window system; from the path
# and from the desktop entry's Exec line.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$scratch/display")"
starts() {
  local how=$1
  shift
  # On a desktop that asks for no language the window is titled in Russian.
  env -u LANGUAGE LC_ALL=C.UTF-8 "$@" >"$scratch/out" 2>&1 &
  local pid=$!
  if timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name '^Фигурон$' >/dev/null 2>&1 ||
    timeout 5 xdotool search --sync --onlyvisible --name '^Фигурон$' >/dev/null 2>&1; then
    sleep 2
    kill -0 "$pid" 2>/dev/null || fail "started $how, the program ended by itself: $(cat "$scratch/out")"
  else
    fail "started $how, no window Фигурон appeared: $(cat "$scratch/out")"
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
starts "from the path" figuron
entry=/usr/share/applications/io.github.figuron.desktop
desktop-file-validate "$entry" || fail "installed desktop entry"
exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -n 1)
starts "from the desktop entry" sh -c "exec ${exec_line% %*}"

# Removed cleanly: the package is gone with every file it brought.
apt remove --purge figuron >/dev/null || fail "apt could not remove figuron"
installed=""
dpkg-query -W -f='${Status}' figuron 2>/dev/null | grep -q "install ok installed" &&
  fail "figuron is still installed"
left=$(echo "$listing" | awk '$1 !~ /^d/ { sub(/^\./, "", $NF); print $NF }' |
  while read -r path; do if [ -e "$path" ]; then echo "$path"; fi; done)
[ -z "$left" ] || fail "left behind after removal: $left"
for folder in /usr/share/figuron /usr/share/doc/figuron; do
  [ ! -e "$folder" ] || fail "left behind after removal: $folder"
done

[ $status -eq 0 ] && echo "package $(basename "$deb") builds, installs, starts and is removed in order"
exit $status

#!/usr/bin/env bash
# Validates what the desktop and the software centres read: the desktop entry, the AppStream entry
# (offline), its screenshot as drawn by the build, and the man page as man renders it.
#   metadata_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=${1:?usage: metadata_test.sh SOURCE_DIR BUILD_DIR}
build=${2:?usage: metadata_test.sh SOURCE_DIR BUILD_DIR}

status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

desktop-file-validate "$source/packaging/io.github.figuron.desktop" || fail "desktop entry"
metainfo=$build/packaging/io.github.figuron.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" || fail "AppStream entry"
if grep -nE 'example\.(org|com)|figuron\.github\.io|@[A-Z_]+@' "$metainfo" >&2; then
  fail "placeholders or unfilled fields in the AppStream entry"
fi

# The screenshot: a PNG of the whole main window (792 x 554 client area under its menu bar), not
# one colour.
png=$build/packaging/screenshots/main-window.png
be32() { od -An -tu1 -j "$2" -N 4 "$1" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }'; }
if [ ! -f "$png" ]; then
  fail "no screenshot $png"
else
  [ "$(od -An -tx1 -N 8 "$png" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the screenshot is not a PNG"
  width=$(be32 "$png" 16)
  height=$(be32 "$png" 20)
  [ "$width" -eq 792 ] && [ "$height" -gt 554 ] && [ "$height" -lt 600 ] ||
    fail "the screenshot is ${width}x${height}, not the main window"
  [ "$(stat -c %s "$png")" -gt 20000 ] || fail "the screenshot is nearly empty ($(stat -c %s "$png") bytes)"
fi

# The man page renders without complaints from man and the formatter.
manpage=$build/packaging/figuron.6
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manpage" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man page: $warnings"

[ $status -eq 0 ] && echo "desktop entry, AppStream entry, screenshot and man page in order"
exit $status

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

# Found in a software centre, which takes the AppStream entry's keywords in place of the desktop
# entry's: both carry the same categories and keywords in each language, the categories are those
# of children's learning programs, and the keywords hold what a teacher searches for.
desktop=$source/packaging/io.github.figuron.desktop
desktop_values() { sed -n "s/^$1=//p" "$desktop" | tr ';' '\n' | sed '/^$/d' | sort; }
appstream_values() {
  sed -n "s#^ *<$1$2>\(.*\)</$1>\$#\1#p" "$metainfo" | sed 's/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g' | sort
}
while IFS='|' read -r key element attributes required; do
  values=$(desktop_values "$key")
  name=${key//\\/}
  [ "$values" = "$(appstream_values "$element" "$attributes")" ] ||
    fail "the AppStream entry's ${element}s$attributes are not the desktop entry's $name:
$(diff <(echo "$values") <(appstream_values "$element" "$attributes"))"
  IFS=';' read -ra words <<<"$required"
  for word in "${words[@]}"; do
    grep -qxF -- "$word" <<<"$values" || fail "the desktop entry's $name lack '$word'"
  done
done <<'EOF'
Categories|category||Education;ComputerScience;Game;KidsGame
Keywords|keyword||logic;logical operations;computer science;informatics;OR;AND;NOT;XOR;school;teacher
Keywords\[ru\]|keyword| xml:lang="ru"|информатика;логика;логические операции;ИЛИ;И;НЕ;ИСКЛЮЧАЮЩЕЕ ИЛИ;школа;учитель
EOF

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

#!/usr/bin/env bash
# The help-form generator fails the build on a broken help page or a help form that would not
# read back, and names the page and the line: a page whose markup cannot be read, a page missing,
# a demonstration step it cannot read, a bad field in a page's entry of the page list, a bad
# component name. The sound pages of every language give a form that passes its own check; a
# language's own demonstration takes the place of the shared one.
#   makeforms_test.sh GENERATOR HELP_DIR
set -euo pipefail
generator=${1:?usage: makeforms_test.sh GENERATOR HELP_DIR}
help=${2:?usage: makeforms_test.sh GENERATOR HELP_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}
# Runs the generator with the arguments given; the exit status goes to $code, stderr to $said.
run() {
  set +e
  said=$("$generator" "$@" 2>&1 >/dev/null)
  code=$?
  set -e
}
# expect_failure NAME PATTERN ARGS...: the generator exits 1 and says something matching PATTERN.
expect_failure() {
  local name=$1 pattern=$2
  shift 2
  run "$@"
  [ "$code" -eq 1 ] || fail "$name: exit status $code, not 1 ($said)"
  grep -qE -- "$pattern" <<<"$said" || fail "$name: the message does not match '$pattern': $said"
}

for language in "$help"/*/; do
  language=$(basename "$language")
  run "$help" "$language" "$work/$language.txt" "$work/$language-rtf"
  [ "$code" -eq 0 ] || fail "the sound pages ($language): exit status $code ($said)"
  run --check "$work/$language.txt"
  [ "$code" -eq 0 ] || fail "the form written from the sound pages ($language) fails its check: $said"
  [ -s "$work/$language-rtf/page2.rtf" ] || fail "no rich text of page 2 ($language) beside the form"
done
form=$work/ru.txt

# A page whose bold is never closed; no form is written.
cp -r "$help" "$work/open"
printf '\n  **never closed\n' >>"$work/open/ru/page1.help"
expect_failure "an open bold" "/ru/page1\.help:[0-9]+: bold .* is not closed" \
  "$work/open" ru "$work/open.txt" "$work/open-rtf"
[ ! -e "$work/open.txt" ] || fail "an open bold: the broken form was written"

# A language without its third page.
cp -r "$help" "$work/missing"
rm "$work/missing/ru/page2.help"
expect_failure "a missing page" "cannot read .*/ru/page2\.help" \
  "$work/missing" ru "$work/missing.txt" "$work/missing-rtf"

# A language's own demonstration is read instead of the shared one: a broken one fails on its line.
cp -r "$help" "$work/demo"
printf 'mcSleep 100\nmcJump Form1\n' >"$work/demo/ru/page1.demo"
expect_failure "a language's own demonstration" "/ru/page1\.demo:2: unknown command" \
  "$work/demo" ru "$work/demo.txt" "$work/demo-rtf"
run "$work/demo" en "$work/demo-en.txt" "$work/demo-en-rtf"
[ "$code" -eq 0 ] || fail "another language still reads the shared demonstration: $said"

# A bad field in the second page's entry of the page list.
awk '{ print } /^      item$/ && ++n == 2 { print "        Titel = '"'"'Помощь'"'"'" }' "$form" \
  >"$work/field.txt"
expect_failure "a bad field" ":[0-9]+: page1\.help: Property Titel does not exist" \
  --check "$work/field.txt"

# A bad component name: a document component the dialog does not have, a view it does not have.
sed 's/^  object Docs1: TDocs$/  object Docs2: TDocs/' "$form" >"$work/component.txt"
expect_failure "a bad component name" ":[0-9]+: Component Docs2 not found on line [0-9]+" \
  --check "$work/component.txt"
sed 's/^    RichEdit = RichEdit1$/    RichEdit = RichEdit2/' "$form" >"$work/view.txt"
expect_failure "a bad view name" "Docs1 shows its pages in no view" --check "$work/view.txt"

[ $status -eq 0 ] && echo "broken help pages and forms fail with their page and line"
exit $status

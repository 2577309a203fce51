#!/usr/bin/env bash
# The help-form generator fails the build on a broken help page or a help form that would not
# read back, and names the page and the line: a page cut in half, a bad field in a page's entry of
# the page list, a bad component name. The sound pages give a form that passes its own check.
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

cp -r "$help" "$work/pages"
run "$work/pages" "$work/Unit7.txt"
[ "$code" -eq 0 ] || fail "the sound pages: exit status $code ($said)"
run --check "$work/Unit7.txt"
[ "$code" -eq 0 ] || fail "the form written from the sound pages fails its check: $said"
form=$work/Unit7.txt

# A page cut in half: its rich text ends inside a group (or inside an escape).
cp -r "$help" "$work/cut"
size=$(stat -c %s "$work/cut/page1.rtf")
head -c $((size / 2)) "$help/page1.rtf" >"$work/cut/page1.rtf"
expect_failure "a page cut in half" "/page1\.rtf:[0-9]+: the data ends" "$work/cut" "$work/cut.txt"
[ ! -e "$work/cut.txt" ] || fail "a page cut in half: the broken form was written"

# A bad field in the second page's entry of the page list.
awk '{ print } /^      item$/ && ++n == 2 { print "        Titel = '"'"'Помощь'"'"'" }' "$form" \
  >"$work/field.txt"
expect_failure "a bad field" ":[0-9]+: page1\.rtf: Property Titel does not exist" \
  --check "$work/field.txt"

# A bad component name: a document component the dialog does not have, a view it does not have.
sed 's/^  object Docs1: TDocs$/  object Docs2: TDocs/' "$form" >"$work/component.txt"
expect_failure "a bad component name" ":[0-9]+: Component Docs2 not found on line [0-9]+" \
  --check "$work/component.txt"
sed 's/^    RichEdit = RichEdit1$/    RichEdit = RichEdit2/' "$form" >"$work/view.txt"
expect_failure "a bad view name" "Docs1 shows its pages in no view" --check "$work/view.txt"

[ $status -eq 0 ] && echo "broken help pages and forms fail with their page and line"
exit $status

#!/usr/bin/env bash
# The program's command line as a terminal user meets it: --help and --version answer and exit 0
# with no display at all (a window would need one), every option of the help is in the man page,
# and an unknown option, a stray argument or a language the program has no translation of ends the
# program with status 2 and a message, on the offscreen platform and without any display alike.
#   commandline_test.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: commandline_test.sh BUILD_DIR}
program=$build/app/figuron
manpage=$build/packaging/figuron.6

status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}
# No X server, no Wayland, and no platform forced: no window can be opened.
nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

for option in --help -h --help-all --version -v; do
  if ! out=$(nodisplay timeout 20 "$program" "$option" 2>&1); then
    fail "figuron $option without a display failed: $out"
  fi
done
help=$(nodisplay "$program" --help)
echo "$help" | grep -q '^Usage: ' || fail "--help shows no usage line: $help"
for option in $(echo "$help" | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
  grep -qF -- "${option//-/\\-}" "$manpage" || fail "the man page does not describe $option"
done

# Judged before any display is looked for: the same on the offscreen platform and with no display.
for start in "env QT_QPA_PLATFORM=offscreen" nodisplay; do
  for bad in --no-such-option stray "--language=xx" "--language=" "--language=C"; do
    set +e
    message=$($start timeout 20 "$program" "$bad" 2>&1 >/dev/null)
    code=$?
    set -e
    [ "$code" -eq 2 ] || fail "figuron $bad ($start) exited with $code, not 2: $message"
    named=${bad#--}
    named=${named#language=}
    [[ "$message" == *"'$named'"* ]] || fail "figuron $bad ($start) did not name it: $message"
  done
  set +e
  message=$($start timeout 20 "$program" --language 2>&1 >/dev/null)
  code=$?
  set -e
  [ "$code" -eq 2 ] || fail "figuron --language without a code ($start) exited with $code: $message"
done

[ $status -eq 0 ] && echo "command line in order"
exit $status

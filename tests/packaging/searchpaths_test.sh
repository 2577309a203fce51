#!/usr/bin/env bash
# No built program or library looks for libraries in whatever folder it is started from: every
# ELF file of the build tree (the program, tests, tools, benchmarks, fuzzers) is read with
# readelf -d, and each entry of its RPATH and RUNPATH must be an absolute folder or one anchored
# at the file's own folder ($ORIGIN). An empty entry, as in "::", is the current folder; so is
# the start of any other relative one.
#   searchpaths_test.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: searchpaths_test.sh BUILD_DIR}

status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

checked=0
program_seen=0
while IFS= read -r -d '' file; do
  [ "$(head -c 4 "$file" | od -An -tx1 | tr -d ' \n')" = 7f454c46 ] || continue
  checked=$((checked + 1))
  [ "$file" = "$build/app/figuron" ] && program_seen=1
  # Lines such as " 0x...1d (RUNPATH)  Library runpath: [/a:/b]"; the list between the brackets.
  while IFS= read -r line; do
    kind=$(sed -E 's/.*\((RPATH|RUNPATH)\).*/\1/' <<<"$line")
    list=$(sed -E 's/^[^[]*\[(.*)\][^]]*$/\1/' <<<"$line")
    IFS=: read -r -a entries <<<"$list:"
    bad=()
    for entry in "${entries[@]}"; do
      case "$entry" in
        /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
        '') bad+=("an empty entry (the current folder)") ;;
        *) bad+=("the relative entry '$entry'") ;;
      esac
    done
    [ "${#bad[@]}" -eq 0 ] ||
      fail "${file#"$build"/}: $kind [$list] has ${bad[0]}$([ "${#bad[@]}" -gt 1 ] && echo " and $((${#bad[@]} - 1)) more bad entries")"
  done < <(readelf -d "$file" 2>/dev/null | grep -E '\((RPATH|RUNPATH)\)' || true)
done < <(find "$build" -type f -print0)

# A tree without its program was not the build tree this test is meant for.
[ "$program_seen" -eq 1 ] || fail "no app/figuron among the $checked ELF files under $build"
[ $status -eq 0 ] && echo "library search paths of $checked ELF files in order"
exit $status

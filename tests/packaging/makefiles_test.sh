#!/usr/bin/env bash
# Builds a copy of the sources as a packager does: the Unix Makefiles generator, a build folder
# outside the sources, BUILD_TESTING=OFF. Then checks that only the program and its install files
# were built, that a changed table or generator makes its resources again, and that a second run
# has nothing to do.
#   makefiles_test.sh SOURCE_DIR WORK_DIR PROJECT_VERSION
set -euo pipefail
source=${1:?usage: makefiles_test.sh SOURCE_DIR WORK_DIR PROJECT_VERSION}
work=${2:?usage: makefiles_test.sh SOURCE_DIR WORK_DIR PROJECT_VERSION}
version=${3:?usage: makefiles_test.sh SOURCE_DIR WORK_DIR PROJECT_VERSION}

# The same folder every run, so that a compiler cache finds the same relative paths again.
rm -rf "$work"
mkdir -p "$work/src"
for entry in "$source"/* "$source"/.clang-format; do
  name=$(basename "$entry")
  # Build trees (ours, a preset's, debhelper's) stay behind.
  case "$name" in build | obj-*) continue ;; esac
  [ -e "$entry/CMakeCache.txt" ] && continue
  [ -e "$entry" ] && cp -a "$entry" "$work/src/"
done

status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}
build() {
  if ! cmake --build "$work/build" -j 4 >"$work/$1.log" 2>&1; then
    tail -n 30 "$work/$1.log" >&2
    echo "FAIL: the $1 build with Unix Makefiles failed (log: $work/$1.log)" >&2
    exit 1
  fi
}

# Without optimisation or the flags of an outer build (a package build exports its own): the test
# is of the rules, and unoptimised code compiles fastest.
if ! env -u CFLAGS -u CXXFLAGS -u CPPFLAGS -u LDFLAGS cmake -G "Unix Makefiles" -S "$work/src" \
  -B "$work/build" -DCMAKE_BUILD_TYPE= -DBUILD_TESTING=OFF >"$work/configure.log" 2>&1; then
  cat "$work/configure.log" >&2
  echo "FAIL: configuring with Unix Makefiles failed" >&2
  exit 1
fi
build first

program="$work/build/app/figuron"
[ "$("$program" --version)" = "figuron $version" ] || fail "figuron --version: $("$program" --version)"
[ -f "$work/build/CTestTestfile.cmake" ] && fail "BUILD_TESTING=OFF still registers tests"
tests=$(find "$work/build" -type f \( -name '*_tests' -o -name '*_uitests' -o -name '*_xvfbtest' \
  -o -name 'libfiguron_testsupport.a' -o -name 'libfiguron_uitestsupport.a' \) -printf '%P\n')
[ -z "$tests" ] || fail "BUILD_TESTING=OFF built test programs: $tests"

# Each generated resource with the source it is made from.
resources=$work/build/resources
changes=(
  "resources/help/ru/page1.help:$resources/forms/Unit7.txt"
  "resources/help/en/page1.help:$resources/forms/en/Unit7.txt"
  "resources/help/page1.demo:$resources/forms/en/Unit7.txt"
  "translations/figuron_en.ts:$work/build/translations/figuron_en.qm"
  "logic/TargetTable.cpp:$resources/bitmap/TEST34.bmp"
  "tools/sounds/MakeSounds.cpp:$resources/sound/SOUND2.wav"
  "tools/emblem/Emblem.cpp:$resources/bitmap/EMBLEM.bmp"
)
for change in "${changes[@]}"; do
  [ -f "${change#*:}" ] || fail "the build made no ${change#*:}"
done
# Files written from here on are newer than the mark.
touch "$work/before"
sleep 1
for change in "${changes[@]}"; do
  touch "$work/src/${change%%:*}"
done
build second
for change in "${changes[@]}"; do
  [ "${change#*:}" -nt "$work/before" ] || fail "a changed ${change%%:*} did not make ${change#*:} again"
done
[ "$program" -nt "$work/before" ] || fail "the program was not linked again with the new resources"
# Each rule ran once: two targets that both own a rule would run it twice, at the same time.
for step in "Composing the target pictures" "Synthesising the sounds" "Drawing the emblem" \
  "Writing the help dialog's stored form (ru)" "Writing the help dialog's stored form (en)" \
  "Running rcc for resource figuron_targets"; do
  runs=$(grep -c "$step" "$work/second.log" || true)
  [ "$runs" -eq 1 ] || fail "'$step' ran $runs times in one build"
done

# Nothing is left to do once everything is built.
touch "$work/before"
sleep 1
build third
[ "$program" -nt "$work/before" ] && fail "a build with nothing changed linked the program again"
if grep -E 'Building|Linking|Running|Composing|Writing|Drawing|Synthesising' "$work/third.log" >&2; then
  fail "a build with nothing changed did the work above"
fi

if [ $status -eq 0 ]; then
  echo "Unix Makefiles build of a copy in order"
  rm -rf "$work"
fi
exit $status

#!/usr/bin/env bash
# One entry point for people and CI:
#   ./build.sh run    install what is missing, build the optimised program alone, start it
#   ./build.sh test   install what is missing, build, run every test (also under the sanitizers),
#                     fuzz the readers, build and check the Debian package
#   ./build.sh bench  install what is missing, build the optimised benchmarks and run them
#   ./build.sh package  install what is missing, build the Debian source and binary packages
#                       (dpkg-buildpackage), check them with lintian, run their autopkgtest
#                       against the installed package and remove it again
# FIGURON_JOBS=N sets how many build and test jobs run at once (default: one a processor).
set -euo pipefail
cd "$(dirname "$0")"

# What building the program and starting it needs (./build.sh run): the compiler and build tools,
# Qt's and the audio libraries' headers (the sound libraries come with them), Qt's translation
# tools (lupdate, lrelease and their CMake rules), the fonts the forms ask for, and Qt's own texts
# for its menus and buttons in the languages the trainer speaks.
RUN_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-private-dev libwayland-dev qt6-tools-dev qt6-l10n-tools libxcb1-dev libxcb-randr0-dev libpulse-dev libasound2-dev
  fonts-liberation2 qt6-translations-l10n
)

# What the tests, the benchmarks, the fuzzers and the Debian package need on top of that
# (./build.sh test, bench and package). No name belongs to one release: libclang-rt-dev is the
# sanitizer and fuzzer runtime of whatever clang the release's clang package is.
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool libx11-dev libxtst-dev libxcb-damage0-dev fontconfig
  pulseaudio pulseaudio-utils
  dbus-daemon dbus-bin at-spi2-core python3 python3-gi gir1.2-atspi-2.0
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng python3-pyatspi dbus-x11 locales
  qt6-wayland weston mutter openbox
  clang libclang-rt-dev
  desktop-file-utils appstream man-db
  build-essential dpkg-dev debhelper lintian autopkgtest
)

# Installs those of the given packages that are missing, through apt-get (and sudo unless root).
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}
install_for_run() { install_missing "${RUN_PACKAGES[@]}"; }
install_for_test() { install_missing "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"; }

# How many jobs build and test at once: FIGURON_JOBS, else one a processor.
jobs() { echo "${FIGURON_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }

# Runs each libFuzzer target for a bounded time (FIGURON_FUZZ_SECONDS, default 45 s each) on its
# seed corpus, side by side, as the fuzz tree's tests (tests/fuzz/CMakeLists.txt); what a finding
# leaves goes to build/fuzz/artifacts/.
fuzz() {
  cmake --preset fuzz -DFIGURON_FUZZ_SECONDS="${FIGURON_FUZZ_SECONDS:-45}" >/dev/null
  cmake --build --preset fuzz -j "$(jobs)"
  ctest --preset fuzz -j "$(jobs)"
}

# Builds the Debian source and binary packages in build/package (dpkg-buildpackage writes its
# results beside the source folder) from an upstream tarball of the tree as it stands, without
# debian/ and the build trees, plus debian/; then checks them, runs their autopkgtest on this
# machine and removes the package again (tests/packaging/deb_test.sh).
package() {
  local version upstream out
  version=$(dpkg-parsechangelog -S Version)
  upstream=${version%-*}
  out=build/package
  rm -rf "$out"
  mkdir -p "$out"
  # Fixed order, owners, modes and times: the same tree makes the same tarball.
  tar --create --format=gnu --sort=name --owner=0 --group=0 --numeric-owner --mode=go-w,a+rX \
    --mtime="@$(dpkg-parsechangelog -S Timestamp)" --exclude-vcs --exclude=./build \
    --exclude=./debian --exclude='./obj-*' --exclude=./.cache --exclude=./compile_commands.json \
    --exclude=./acceptance-shots --transform="s,^\.,figuron-$upstream," . |
    xz -6 >"$out/figuron_$upstream.orig.tar.xz"
  tar -xf "$out/figuron_$upstream.orig.tar.xz" -C "$out"
  cp -a debian "$out/figuron-$upstream/"
  (cd "$out/figuron-$upstream" && dpkg-buildpackage -us -uc -j"$(jobs)")
  DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(jobs)" \
    bash tests/packaging/deb_test.sh "$out/figuron_${version}_$(dpkg --print-architecture).changes" \
    "$version"
}

build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$(jobs)"
}

case "${1:-}" in
  run)
    install_for_run
    build app
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
      echo "Built build/app/app/figuron, but there is no display to start it on" \
        "(neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
      exit 1
    fi
    exec ./build/app/app/figuron
    ;;
  test)
    install_for_test
    build default
    ctest --preset default -j "$(jobs)"
    build asan
    ctest --preset asan -j "$(jobs)"
    fuzz
    # The Debian package as a distribution builds it, with its own run of the suite.
    package
    ;;
  bench)
    install_for_test
    build release
    for b in build/release/bench/*_bench build/release/bench/*_uibench; do
      if [ -x "$b" ]; then QT_QPA_PLATFORM=offscreen "$b"; fi
    done
    # These start their own X server.
    for b in build/release/bench/*_xvfbbench; do
      if [ -x "$b" ]; then "$b"; fi
    done
    ;;
  package)
    install_for_test
    package
    ;;
  *)
    echo "usage: $0 run|test|bench|package" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# One entry point for people and CI:
#   ./build.sh run    install what is missing, build the optimised program alone, start it
#   ./build.sh test   install what is missing, build, run every test (also under the sanitizers),
#                     fuzz the readers, build and check the Debian package
#   ./build.sh bench  install what is missing, build the optimised benchmarks and run them
#   ./build.sh package  install what is missing, build the Debian package (dpkg-buildpackage),
#                       check it with lintian, install it, start it and remove it again
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-private-dev libwayland-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libpulse-dev libasound2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool libx11-dev libxtst-dev libxcb1-dev libxcb-randr0-dev libxcb-damage0-dev pulseaudio pulseaudio-utils fonts-liberation2 fontconfig
  dbus-daemon dbus-bin at-spi2-core python3 python3-gi gir1.2-atspi-2.0
  qt6-wayland weston mutter openbox
  desktop-file-utils appstream dpkg-dev file
  clang libclang-rt-14-dev
  debhelper lintian man-db
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

jobs() { nproc 2>/dev/null || echo 2; }

# Runs each libFuzzer target for a bounded time (FIGURON_FUZZ_SECONDS, default 45 s each) on its
# seed corpus, side by side, as the fuzz tree's tests (tests/fuzz/CMakeLists.txt); what a finding
# leaves goes to build/fuzz/artifacts/.
fuzz() {
  cmake --preset fuzz -DFIGURON_FUZZ_SECONDS="${FIGURON_FUZZ_SECONDS:-45}" >/dev/null
  cmake --build --preset fuzz -j "$(jobs)"
  ctest --preset fuzz -j "$(jobs)"
}

# Builds the Debian package from a copy of the sources in build/package (dpkg-buildpackage writes
# its results beside the source folder), then checks, installs, starts and removes it.
package() {
  local version out entry
  version=$(dpkg-parsechangelog -S Version)
  out=build/package
  rm -rf "$out"
  mkdir -p "$out/figuron-$version"
  for entry in * .clang-format; do
    case "$entry" in build | obj-*) continue ;; esac
    cp -a "$entry" "$out/figuron-$version/"
  done
  (cd "$out/figuron-$version" && dpkg-buildpackage -us -uc -b -j"$(jobs)")
  bash tests/packaging/deb_test.sh "$out/figuron_${version}_$(dpkg --print-architecture).changes" "$version"
}

build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$(jobs)"
}

case "${1:-}" in
  run)
    install_missing
    build app
    exec ./build/app/app/figuron
    ;;
  test)
    install_missing
    build default
    ctest --preset default -j "$(jobs)"
    build asan
    ctest --preset asan -j "$(jobs)"
    fuzz
    # The Debian package as a distribution builds it, with its own run of the suite.
    package
    ;;
  bench)
    install_missing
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
    install_missing
    package
    ;;
  *)
    echo "usage: $0 run|test|bench|package" >&2
    exit 2
    ;;
esac

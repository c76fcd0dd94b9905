#!/usr/bin/env bash
# Builds Quillbrook and either starts it or runs the test suite.
#   bash build.sh run [ARGS...]   optimised build, then start the game from the repository root
#                                 (a level file as argument starts in that level)
#   bash build.sh test            sanitizer build, then every test through CTest
#   bash build.sh bench [ROW...]  optimised build, then the frame-cost benchmark: wall time per
#                                 frame, and instructions of every frame under callgrind, checked
#                                 against the targets (tools/bench/callgrind.sh)
#   bash build.sh fuzz [SECONDS] [NAME...]  clang build of the libFuzzer harnesses in build-fuzz/, then
#                                 each (all by default) fuzzed for SECONDS (60), all at once
# Missing Debian packages are installed first (as root), or the script says what to install.
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-run}"
shift || true

packages=(build-essential cmake pkg-config libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev
          libsdl-ttf2.0-dev libsdl-gfx1.2-dev)
# The real-window test: a virtual X server, real key presses and clicks, and
# ImageMagick's import for its screenshots.
[ "$mode" = test ] && packages+=(libgtest-dev libgmock-dev googletest xvfb xdotool imagemagick)
[ "$mode" = bench ] && packages+=(valgrind)
# The test run also runs the fuzz harnesses over their seeds.
case "$mode" in test | fuzz) packages+=(clang libclang-rt-14-dev) ;; esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null; then
    echo "Error : cannot install packages (needs root and apt-get). Install them by hand:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
  fi
  if ! { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"; }; then
    echo "Error : installing ${missing[*]} failed" >&2
    exit 1
  fi
fi

jobs=$(nproc 2>/dev/null || echo 4)
build_fuzz() {
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQB_FUZZ=ON >/dev/null
  cmake --build build-fuzz -j "$jobs" --target fuzz_harnesses
}
case "$mode" in
  run)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build -j "$jobs"
    exec ./build/quillbrook "$@"
    ;;
  test)
    cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DQB_SANITIZE=ON -DQB_BUILD_TESTS=ON >/dev/null
    cmake --build build-test -j "$jobs"
    (cd build-test && ctest --output-on-failure -j "$jobs")
    # Every committed fuzz seed once, then a few seconds of fuzzing each.
    build_fuzz
    tools/fuzz/run.sh --check build-fuzz
    ;;
  fuzz)
    seconds=60
    case "${1:-}" in '' | *[!0-9]*) ;; *) seconds=$1; shift ;; esac
    build_fuzz
    exec tools/fuzz/run.sh build-fuzz "$seconds" "$@"
    ;;
  bench)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build -j "$jobs" --target frame_cost
    exec tools/bench/callgrind.sh "$@"
    ;;
  *)
    echo "Usage: bash build.sh [run [ARGS...] | test | bench [ROW...] | fuzz [SECONDS] [NAME...]]" >&2
    exit 2
    ;;
esac

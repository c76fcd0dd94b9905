#!/usr/bin/env bash
# Builds Quillbrook and either starts it or runs the test suite.
#   bash build.sh run [ARGS...]   optimised build, then start the game from the repository root
#                                 (a level file as argument starts in that level)
#   bash build.sh test            sanitizer build, then every test through CTest
#   bash build.sh bench [LEVEL...] optimised build, then the frame-cost benchmark: wall time per
#                                 frame, and instructions per frame under callgrind
# Missing Debian packages are installed first (as root), or the script says what to install.
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-run}"
shift || true

packages=(build-essential cmake pkg-config libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev
          libsdl-ttf2.0-dev libsdl-gfx1.2-dev)
[ "$mode" = test ] && packages+=(libgtest-dev libgmock-dev googletest)
[ "$mode" = bench ] && packages+=(valgrind)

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
case "$mode" in
  run)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build -j "$jobs"
    exec ./build/quillbrook "$@"
    ;;
  test)
    cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DQB_SANITIZE=ON -DQB_BUILD_TESTS=ON >/dev/null
    cmake --build build-test -j "$jobs"
    cd build-test
    ctest --output-on-failure -j "$jobs"
    ;;
  bench)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build -j "$jobs" --target frame_cost
    echo "== Wall time per frame (median of 5 runs of 640 frames)"
    ./build/frame_cost "$@"
    echo "== Instructions per frame (callgrind, 320 frames)"
    exec tools/bench/callgrind.sh "$@"
    ;;
  *)
    echo "Usage: bash build.sh [run [ARGS...] | test | bench [LEVEL...]]" >&2
    exit 2
    ;;
esac

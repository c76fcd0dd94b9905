#!/usr/bin/env bash
# Makes the README's pictures from the real game:
#   bash tools/docs/screenshots.sh
# starts the optimised build (build/quillbrook, built first when missing) in a
# virtual X display (Xvfb on a free display of :20 to :29), plays it with real
# key presses and mouse moves (xdotool) and writes four 320 x 240 pictures of
# the game's screen:
#   docs/main-menu.png  the main menu, Start lit
#   docs/map.png        the first world's map, the hero on the first waypoint
#   docs/level.png      the first level a few steps in: the HUD, gold, boxes, a Skwib
#   docs/editor.png     the editor: its side panel open, the item bar of Enemy
#                       objects out, the pointer on one of them
# It needs the Debian packages xvfb, xdotool and imagemagick (installed when
# missing and run as root). The game runs in a scratch directory, so nothing
# in the repository changes but docs/; the script commits nothing.
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$(pwd)
. tests/e2e/xgame.sh

if ! xg_need_tools 2>/dev/null; then
  if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null; then
    echo "Error : install xvfb, xdotool and imagemagick (apt-get install xvfb xdotool imagemagick)" >&2
    exit 1
  fi
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq xvfb xdotool imagemagick
  xg_need_tools
fi

if [ ! -x build/quillbrook ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build -j6 --target quillbrook
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/qb-docs.XXXXXX")
finish() {
  local rc=$?
  xg_stop
  if [ $rc -eq 0 ]; then
    rm -rf "$scratch"
  else
    echo "the screenshots so far are in $scratch/shots" >&2
  fi
}
trap finish EXIT
xg_make_scratch "$scratch" "$repo"
xg_start_x
xg_start_game "$repo/build/quillbrook"

die() {
  echo "Error : $*" >&2
  exit 1
}

# The main menu, with the pointer resting on Start.
xg_wait_pixel menu 5 120 248 252 248 15 || die "no main menu"
xg_pointer_to 150 72
sleep 0.5
xg_shot main-menu

# The map; the menu's pointer does not show there.
xg_key Return
xg_wait_pixel map 5 5 224 168 0 15 || die "no map"
sleep 1
xg_shot map

# The first level, walked on until the first Skwib comes into view.
xg_key Return
xg_wait_pixel level 5 5 80 148 224 15 || die "no level"
sleep 1
xdotool keydown Right
sleep 1.05
xdotool keyup Right
sleep 0.4
xg_shot level

# The editor: its camera lowered so that the ground shows above the item
# bar, the Enemy row of the side panel chosen, a Skwib dragged from the bar
# onto the ground, and the pointer resting on the bar's turtle, which frames
# it and names it, while the panel shuts.
xg_key F8
xg_wait_pixel editor 100 100 40 100 48 15 || die "no editor"
# Down moves the camera 35 pixels a frame: taps of about a frame each, until
# the ground's dirt shows just above the bar (three frames).
for _ in 1 2 3 4 5 6 7 8; do
  xg_shot editor
  xg_pixel_near editor 300 116 144 92 56 && break
  xdotool keydown Down sleep 0.02 keyup Down
  sleep 0.2
done
xg_pixel_near editor 300 116 144 92 56 || die "the ground does not show above the bar"
xg_pointer_to 40 222
xg_click
xg_wait_pixel editor 300 123 128 0 0 15 || die "no item bar"
xg_pointer_to 60 180
xdotool mousedown 1
sleep 0.3
xg_pointer_by 190 -90
xdotool mouseup 1
sleep 0.3
xg_pointer_to 205 175
# The panel shuts 3 seconds after the pointer left it; the pointer on the bar
# keeps the bar out.
sleep 4
xg_shot editor

mkdir -p docs
for name in main-menu map level editor; do
  # No dates in the files: the same pictures give the same bytes.
  /usr/bin/convert "$(xg_shot_path "$name")" -strip "docs/$name.png"
done
xg_key Escape
echo "Wrote docs/main-menu.png docs/map.png docs/level.png docs/editor.png"

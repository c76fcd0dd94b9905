#!/usr/bin/env bash
# A player's session in a real window: the game binary runs under Xvfb in a
# scratch directory and gets real key presses and mouse clicks (xdotool):
# main menu, map, a level, the editor (a tile placed from its bar and the
# level saved), back to the main menu and Quit. Each step is checked on the
# screen (ImageMagick screenshots), then the saved level, the exit code and
# the preferences the game writes at exit.
#   bash tests/e2e/real_window.sh GAME_BINARY REPOSITORY
# On failure it names the step and keeps the screenshots (shots/) and the
# game's output in the scratch directory it prints (QB_KEEP_SHOTS=1 keeps
# them after a pass too).
set -u

binary=${1:?usage: real_window.sh GAME_BINARY REPOSITORY}
repo=${2:?usage: real_window.sh GAME_BINARY REPOSITORY}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xgame.sh"

. "$here/xsession.sh" qb-real-window

next_step "start"
xg_start_game "$binary" || fail "the game did not start"
# The main menu's pale background.
xg_wait_pixel 01-menu 5 120 248 252 248 10 || fail "no main menu (shot 01-menu)"
# SDL reports the pointer in the middle of the screen, over Load, when the
# window appears; with no hand on the mouse Start stays lit.
next_step "main menu: Down, Up, Return"
xg_key Down
expect_change 02-menu-down 01-menu
xg_key Up
expect_change 03-menu-up 02-menu-down
# Up comes back to the entry the menu opened with: the same screen.
[ "$(xg_signature 03-menu-up)" = "$(xg_signature 01-menu)" ] ||
  fail "Up did not come back to the first entry (shots 01-menu, 03-menu-up)"
xg_key Return
# The map's bar of lives and points along the top: Return chose Start.
xg_wait_pixel 04-map 5 5 224 168 0 10 || fail "no map: the first Return did not choose Start (shot 04-map)"

next_step "map: free camera with the arrow keys, then Return"
xg_shot 05-map
xg_key c
xg_hold Right 0.8
expect_change 06-map-looked 05-map
xg_hold Left 0.8
xg_key c
xg_key Return
# The first level's sky at the top-left corner, once the way in has faded.
xg_wait_pixel 07-level 5 5 80 148 224 10 || fail "no level (shot 07-level)"

next_step "level: walk and jump with the arrows and Space"
xg_shot 08-level
# A short way only: the first Skwib's patch begins further on, and an enemy
# that reaches the hero while the editor is on kills him when it goes off.
xdotool keydown Right
sleep 0.3
xg_key Up space
xdotool keyup Right
expect_change 09-level-walked 08-level

next_step "F8: the editor"
xg_key F8
# The side panel (green) opens with the editor.
xg_wait_pixel 10-editor 100 100 40 100 48 10 || fail "no editor panel (shot 10-editor)"
# Home takes the camera to the level's start: screen and level points then match.
xg_key Home
xg_shot 11-editor-home

next_step "editor: a click on the menu row Ground Basic"
xg_pointer_to 45 17 || fail "the pointer did not move"
xg_click
# The item bar comes out with its red top strip at y 120.
xg_wait_pixel 12-editor-bar 300 123 128 0 0 10 || fail "the item bar did not come out (shot 12-editor-bar)"

next_step "editor: the bar's second item dragged into the level"
level="$XG_DIR/data/levels/pelm_1.txt"
# The item "Down" (a massive ground tile, 32 x 32) sits at 110..170, 150..210.
drop_x=240
drop_y=60
xg_pointer_to 140 180 || fail "the pointer did not move"
xdotool mousedown 1
sleep 0.3
xg_pointer_by $((drop_x - 140)) $((drop_y - 180)) || fail "the pointer did not move"
xdotool mouseup 1
sleep 0.3
# The pointer leaves the tile, whose frame would stay drawn.
xg_pointer_to 300 30 || fail "the pointer did not move"
expect_change 13-editor-tile 12-editor-bar

next_step "editor: S saves the level"
before=$(stat -c %Y.%s "$level")
xg_key s
saved=
for _ in $(seq 100); do
  [ "$(stat -c %Y.%s "$level")" != "$before" ] && saved=1 && break
  sleep 0.1
done
[ -n "$saved" ] || fail "the level file was not written"
# The tile's line, at the point it was dropped on (its centre under the
# pointer, the camera at 0, 0); file y counts up from the screen's bottom.
tile_x=$((drop_x - 16))
tile_y=$((240 - (drop_y - 16)))
grep -q "^Sprite ground/green_1/ground/down.png $tile_x $tile_y MASSIVE\$" "$level" ||
  fail "the saved level has no tile at $tile_x $tile_y: $(grep -c '^Sprite ' "$level") tiles, new ones:
$(grep '^Sprite ' "$level" | grep -vxF -f "$repo/data/levels/pelm_1.txt")"
xg_shot 14-editor-saved

next_step "F8: the editor off"
xg_key F8
expect_change 15-level-again 14-editor-saved
xg_pixel_near 15-level-again 100 100 40 100 48 && fail "the editor panel still shows (shot 15-level-again)"

next_step "Escape: the main menu"
xg_key Escape
xg_wait_pixel 16-menu-again 5 120 248 252 248 10 || fail "no main menu (shot 16-menu-again)"

next_step "Quit"
xg_pointer_to 160 183 || fail "the pointer did not move"
expect_change 17-menu-quit 16-menu-again
xg_click
xg_wait_exit 30 || fail "the game did not end"
[ "$XG_GAME_RC" -eq 0 ] || fail "the game ended with exit code $XG_GAME_RC"
[ -s "$XG_DIR/preferences.ini" ] || fail "preferences.ini was not written"

echo "RealWindow: the session passed"

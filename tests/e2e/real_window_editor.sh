#!/usr/bin/env bash
# A level designer's session in a real window: the game binary runs under
# Xvfb in a scratch directory, starts in a level, and the editor gets real
# key presses and press-and-release clicks (xdotool), each button held over
# several frames: New Level, an enemy, an exit, a floor row and a box
# dragged from the item bar, the level settings screen with a rename to a
# taken name, left with Back pressed over the floor row and held there, S,
# then the main menu and Quit. The saved level must hold exactly what was
# placed, where it was dropped; the taken level and the new one are intact.
#   bash tests/e2e/real_window_editor.sh GAME_BINARY REPOSITORY
# On failure it names the step and keeps the screenshots (shots/) and the
# game's output in the scratch directory it prints (QB_KEEP_SHOTS=1 keeps
# them after a pass too).
set -u

binary=${1:?usage: real_window_editor.sh GAME_BINARY REPOSITORY}
repo=${2:?usage: real_window_editor.sh GAME_BINARY REPOSITORY}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xgame.sh"

. "$here/xsession.sh" qb-real-editor

# The pointer goes from where it is straight to a screen point: a way by the
# screen's corner would rest on the panel's top edge, which scrolls it.
cur_x=
cur_y=
move_to() {
  if [ -z "$cur_x" ]; then
    xg_pointer_to "$1" "$2" || fail "the pointer did not move"
  else
    xg_pointer_by $(($1 - cur_x)) $(($2 - cur_y)) || fail "the pointer did not move"
  fi
  cur_x=$1
  cur_y=$2
}

# The side panel's rows are 17 pixels apart from y 8 (Ground Basic); resting
# the pointer on the panel's bottom edge scrolls it to its end, 158 pixels
# up, and on its top edge back to its start.
# The pointer on the panel's blue strip opens a closed panel first.
scroll_panel() {
  move_to 5 "$1"
  sleep 2
}
panel_to_end() { scroll_panel 237; }
panel_to_start() { scroll_panel 2; }

# A press on a screen point, held over frames, and its release.
click_at() {
  move_to "$1" "$2"
  xg_click
}

# A click on the panel's row at Y: the panel opened by its strip first.
click_entry() {
  move_to 5 "$1"
  sleep 0.8
  click_at 45 "$1"
}

# The item bar is out: its red top strip at y 120.
wait_bar() {
  xg_wait_pixel "$1" 300 123 128 0 0 10 || fail "the item bar did not come out (shot $1)"
}

# Item N of the bar (its centre at 60 + 80 N, 180) dragged to the screen
# point X Y, the button held all the way.
drag_item() {
  move_to $((60 + 80 * $1)) 180
  sleep 0.2
  xdotool mousedown 1
  sleep 0.3
  move_to "$2" "$3"
  sleep 0.2
  xdotool mouseup 1
  sleep 0.3
}

level_dir="$XG_DIR/data/levels"
made="$level_dir/made.txt"

next_step "start in a level"
xg_start_game "$binary" data/levels/pelm_1.txt || fail "the game did not start"
xg_wait_pixel 01-level 5 5 80 148 224 15 || fail "no level (shot 01-level)"

next_step "F8: the editor"
xg_key F8
xg_wait_pixel 02-editor 100 100 40 100 48 10 || fail "no editor panel (shot 02-editor)"
xg_key Home
move_to 300 30

next_step "New Level: made"
panel_to_end
# "New Level" at 276 - 158 = 118 in the scrolled panel.
click_entry 124
sleep 0.5
xdotool type --delay 100 made
xg_key Return
for _ in $(seq 50); do
  [ -f "$made" ] && break
  sleep 0.1
done
[ -f "$made" ] || fail "no level file $made"
xg_key Home
xg_shot 03-new-level

next_step "an enemy from the bar"
# "Enemy" at 217 - 158 = 59; its first item is a brown Skwib (28 x 26).
click_entry 65
wait_bar 04-enemy-bar
drag_item 0 200 100

next_step "an exit from the bar"
# "Special" at 76, above the bar; its first item is a beam exit (20 x 20).
click_entry 82
sleep 0.5
wait_bar 05-special-bar
drag_item 0 300 60

next_step "a floor row from the bar"
panel_to_start
click_entry 14
sleep 0.5
wait_bar 06-ground-bar
# The ground's "Down" tile (32 x 32), three along the bottom, under "Back".
for x in 208 240 272; do
  drag_item 1 "$x" 224
done

next_step "a box from the bar"
# "Box" at 93, above the bar; its first item is a spin box (32 x 32).
click_entry 99
sleep 0.5
wait_bar 07-box-bar
drag_item 0 180 40
move_to 300 30
xg_shot 08-placed

next_step "the level settings screen"
panel_to_end
# "Level settings" at 259 - 158 = 101.
click_entry 107
# The screen is white.
xg_wait_pixel 09-settings 300 12 255 255 255 10 || fail "no settings screen (shot 09-settings)"

next_step "settings: the name of another level typed"
click_at 120 36
sleep 0.3
for _ in $(seq 8); do
  xdotool key BackSpace
done
xdotool type --delay 100 pelm_1
xg_key Return
xg_shot 10-settings-renamed

next_step "settings: Back pressed over the floor row and held"
move_to 276 220
xdotool mousedown 1
sleep 0.6
# Held while the level goes on: the pointer moves off the floor row.
move_to 216 180
sleep 0.3
xdotool mouseup 1
sleep 0.3
xg_shot 11-back
xg_pixel_near 11-back 300 12 255 255 255 && fail "the settings screen did not end (shot 11-back)"

next_step "S saves the level"
[ -f "$made" ] || fail "the level file $made is gone: $(ls "$level_dir" | grep -vxF -f <(ls "$repo/data/levels"))"
before=$(stat -c %Y.%s "$made")
sleep 1.1
xg_key s
saved=
for _ in $(seq 100); do
  [ "$(stat -c %Y.%s "$made" 2>/dev/null)" != "$before" ] && saved=1 && break
  sleep 0.1
done
[ -n "$saved" ] || fail "the level file was not written"

next_step "the saved level holds what was placed"
# Each copy is dropped by its centre (integer halves of its size); file y
# counts up from the bottom of the 240-pixel screen, the camera at 0, 0.
expected=$(
  cat <<EOF
Enemy SKWIB $((200 - 14)) $((240 - (100 - 13))) 0
Levelexit $((300 - 10)) $((240 - (60 - 10))) 0
SpinBox $((180 - 16)) $((240 - (40 - 16)))
Sprite ground/green_1/ground/down.png $((208 - 16)) $((240 - (224 - 16))) MASSIVE
Sprite ground/green_1/ground/down.png $((240 - 16)) $((240 - (224 - 16))) MASSIVE
Sprite ground/green_1/ground/down.png $((272 - 16)) $((240 - (224 - 16))) MASSIVE
EOF
)
objects=$(grep -vE '^(#|$|Levelengine_version|Music|Mod_Camera|Background_|Player )' "$made" | sed 's/ *$//' | sort)
[ "$objects" = "$(echo "$expected" | sort)" ] || fail "the saved level holds other objects:
$objects
expected:
$expected"
grep -q '^Player ' "$made" || fail "the saved level has no Player line"

next_step "the taken level is untouched"
cmp -s "$level_dir/pelm_1.txt" "$repo/data/levels/pelm_1.txt" || fail "pelm_1.txt was changed"
[ -e "$level_dir/pelm_1" ] && fail "a level file without .txt was written"
[ -e "$level_dir/made" ] && fail "a level file without .txt was written"

next_step "Escape: the main menu, and Quit"
xg_key Escape
xg_wait_pixel 12-menu 5 120 248 252 248 10 || fail "no main menu (shot 12-menu)"
move_to 160 183
expect_change 13-menu-quit 12-menu
xg_click
xg_wait_exit 30 || fail "the game did not end"
[ "$XG_GAME_RC" -eq 0 ] || fail "the game ended with exit code $XG_GAME_RC"

echo "RealWindow: the editor session passed"

# Shell functions that run the game in a virtual X display of its own and
# drive it with real key presses and mouse moves (Xvfb, xdotool, ImageMagick).
# Sourced by tests/e2e/real_window.sh and tools/docs/screenshots.sh (which
# runs under set -e: a function fails only by its return value).
#
#   xg_need_tools                 fails unless Xvfb, xdotool, import and convert are there
#   xg_make_scratch DIR REPO      a working directory whose data/ links REPO's data entries;
#                                 data/levels/ holds copies, so editor saves stay in DIR
#   xg_start_x                    Xvfb on a free display of :20 to :29; exports DISPLAY
#   xg_start_game BINARY [ARG..]  starts the game in XG_DIR and waits for its window
#   xg_wait_exit SECONDS          waits for the game to end; its exit code in XG_GAME_RC
#   xg_stop                       ends the game (if still running) and the X server
#   xg_shot NAME                  XG_DIR/shots/NAME.png: the game's 320 x 240 picture
#   xg_shot_changed NAME PREV S   shots NAME until it differs from shot PREV (S seconds at most)
#   xg_wait_pixel NAME X Y R G B S  shots NAME until its pixel (X, Y) is near R G B
#   xg_is_blank NAME              the shot has (nearly) one colour only
#   xg_signature NAME, xg_pixel_near NAME X Y R G B, xg_shot_path NAME
#   xg_pointer_to X Y             the game's pointer to the screen point (X, Y)
#   xg_pointer_by DX DY           the game's pointer moved by (DX, DY)
#   xg_click                      a left click that the game sees as one, held over frames
#   xg_key KEY..., xg_hold KEY SECONDS

XG_W=320
XG_H=240
# The full-screen picture is centred in the display.
XG_SCREEN_W=640
XG_SCREEN_H=480
XG_OX=$(((XG_SCREEN_W - XG_W) / 2))
XG_OY=$(((XG_SCREEN_H - XG_H) / 2))
XG_DIR=
XG_GAME_PID=
XG_GAME_RC=
XG_XVFB_PID=

xg_log() {
  echo "[xgame] $*"
}

xg_need_tools() {
  local missing=() t
  for t in Xvfb xdotool import /usr/bin/convert; do
    command -v "$t" >/dev/null 2>&1 || missing+=("$t")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "FAIL: missing ${missing[*]} (Debian packages xvfb, xdotool, imagemagick;" \
      "bash build.sh test installs them)" >&2
    return 1
  fi
}

xg_make_scratch() {
  local dir=$1 repo=$2 entry name
  mkdir -p "$dir/data/levels" "$dir/savegames" "$dir/screenshots" "$dir/shots" || return 1
  for entry in "$repo"/data/*; do
    name=$(basename "$entry")
    [ "$name" = levels ] && continue
    ln -s "$entry" "$dir/data/$name" || return 1
  done
  # The editor refuses to save over a link, and a saved level must not
  # land in the repository: the levels are copies.
  cp "$repo"/data/levels/* "$dir/data/levels/" || return 1
  XG_DIR=$dir
}

xg_start_x() {
  local n i
  for n in 20 21 22 23 24 25 26 27 28 29; do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -noreset -nolisten tcp -screen 0 "${XG_SCREEN_W}x${XG_SCREEN_H}x24" \
      >"${XG_DIR:-/tmp}/xvfb-$n.log" 2>&1 &
    XG_XVFB_PID=$!
    for i in $(seq 100); do
      if ! kill -0 "$XG_XVFB_PID" 2>/dev/null; then
        break  # another server took the number first
      fi
      # The server that answers must be ours: one started at the same
      # moment by another run may hold the number (its pid is in the lock).
      if [ "$( { tr -d ' \n' <"/tmp/.X$n-lock"; } 2>/dev/null)" = "$XG_XVFB_PID" ] &&
        DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
        export DISPLAY=":$n"
        xg_log "X display :$n"
        return 0
      fi
      sleep 0.1
    done
    kill "$XG_XVFB_PID" 2>/dev/null || true
    wait "$XG_XVFB_PID" 2>/dev/null || true
    XG_XVFB_PID=
  done
  echo "FAIL: no X server could start on a display of :20 to :29" >&2
  return 1
}

xg_start_game() {
  local binary=$1 i
  shift
  (cd "$XG_DIR" && exec env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$binary" "$@" >"$XG_DIR/game.log" 2>&1) &
  XG_GAME_PID=$!
  XG_GAME_RC=
  for i in $(seq 300); do
    if xdotool search --pid "$XG_GAME_PID" >/dev/null 2>&1; then
      # The window is mapped a little before the first frame shows.
      sleep 0.5
      return 0
    fi
    kill -0 "$XG_GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "FAIL: the game showed no window (its output is in $XG_DIR/game.log)" >&2
  return 1
}

xg_wait_exit() {
  local i
  for i in $(seq $(($1 * 10))); do
    if ! kill -0 "$XG_GAME_PID" 2>/dev/null; then
      XG_GAME_RC=0
      wait "$XG_GAME_PID" || XG_GAME_RC=$?
      XG_GAME_PID=
      return 0
    fi
    sleep 0.1
  done
  return 1
}

xg_stop() {
  if [ -n "$XG_GAME_PID" ]; then
    kill -TERM "$XG_GAME_PID" 2>/dev/null || true
    xg_wait_exit 10 || { kill -KILL "$XG_GAME_PID" 2>/dev/null; wait "$XG_GAME_PID" 2>/dev/null || true; }
    XG_GAME_PID=
  fi
  if [ -n "$XG_XVFB_PID" ]; then
    kill "$XG_XVFB_PID" 2>/dev/null || true
    wait "$XG_XVFB_PID" 2>/dev/null || true
    XG_XVFB_PID=
  fi
}

xg_shot_path() {
  echo "$XG_DIR/shots/$1.png"
}

xg_shot() {
  import -silent -window root -crop "${XG_W}x${XG_H}+${XG_OX}+${XG_OY}" +repage "$(xg_shot_path "$1")"
}

# A hash of the pixels alone (the file also holds dates).
xg_signature() {
  identify -format '%#' "$(xg_shot_path "$1")" 2>/dev/null
}

xg_shot_changed() {
  local name=$1 before end
  before=$(xg_signature "$2")
  end=$((SECONDS + $3))
  while :; do
    xg_shot "$name" && [ "$(xg_signature "$name")" != "$before" ] && return 0
    [ $SECONDS -ge $end ] && return 1
    sleep 0.1
  done
}

xg_is_blank() {
  local colours
  colours=$(identify -format '%k' "$(xg_shot_path "$1")" 2>/dev/null)
  [ "${colours:-0}" -le 2 ]
}

# "R G B" of a pixel of a shot.
xg_pixel() {
  /usr/bin/convert "$(xg_shot_path "$1")" -format '%[fx:int(255*p{'"$2,$3"'}.r)] %[fx:int(255*p{'"$2,$3"'}.g)] %[fx:int(255*p{'"$2,$3"'}.b)]' info:
}

# The game draws in 16 bits a pixel: colours come back a few steps off.
xg_pixel_near() {
  local r g b
  read -r r g b <<<"$(xg_pixel "$1" "$2" "$3")"
  [ -n "$b" ] && [ $((r - $4)) -le 8 ] && [ $(($4 - r)) -le 8 ] && [ $((g - $5)) -le 8 ] &&
    [ $(($5 - g)) -le 8 ] && [ $((b - $6)) -le 8 ] && [ $(($6 - b)) -le 8 ]
}

xg_wait_pixel() {
  local end=$((SECONDS + $7))
  while :; do
    xg_shot "$1" && xg_pixel_near "$1" "$2" "$3" "$4" "$5" "$6" && return 0
    [ $SECONDS -ge $end ] && return 1
    sleep 0.1
  done
}

xg_key() {
  xdotool key --delay 150 "$@"
  sleep 0.2
}

xg_hold() {
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
  sleep 0.2
}

# The game hides the pointer in a full-screen window, so SDL grabs it inside
# the window and counts only how far it moves: each motion is added to the
# pointer SDL keeps, clamped to the screen, and once the X pointer comes
# within 8 pixels of the window's edge SDL warps it back to the middle. So a
# place on the screen is reached by moves of a known size, each starting
# where SDL left the X pointer: first to the top-left corner (a few moves
# against it clamp the count to 0, 0), then on by the wanted distance.
xg_pointer() {
  local loc x y
  loc=$(xdotool getmouselocation 2>/dev/null)
  x=${loc#x:}
  x=${x%% *}
  y=${loc#*y:}
  y=${y%% *}
  echo "$((x - XG_OX)) $((y - XG_OY))"
}

xg_wait_warped() {
  local _
  for _ in $(seq 100); do
    [ "$(xg_pointer)" = "$((XG_W / 2)) $((XG_H / 2))" ] && return 0
    sleep 0.05
  done
  echo "the game did not take the pointer back to the middle" >&2
  return 1
}

# One move inside the window; waits for SDL's warp when it lands by an edge.
xg_pointer_step() {
  xdotool mousemove $((XG_OX + $1)) $((XG_OY + $2))
  if [ "$1" -lt 8 ] || [ "$1" -gt $((XG_W - 8)) ] || [ "$2" -lt 8 ] || [ "$2" -gt $((XG_H - 8)) ]; then
    xg_wait_warped || return 1
  fi
}

xg_pointer_by() {
  local dx=$1 dy=$2 x y sx sy
  while [ "$dx" -ne 0 ] || [ "$dy" -ne 0 ]; do
    read -r x y <<<"$(xg_pointer)"
    # Steps end 2 pixels inside the window: a longer step is cut short there,
    # by the edge band, and the warp brings the pointer back for the next.
    sx=$dx
    [ $((x + sx)) -lt 2 ] && sx=$((2 - x))
    [ $((x + sx)) -gt $((XG_W - 3)) ] && sx=$((XG_W - 3 - x))
    sy=$dy
    [ $((y + sy)) -lt 2 ] && sy=$((2 - y))
    [ $((y + sy)) -gt $((XG_H - 3)) ] && sy=$((XG_H - 3 - y))
    xg_pointer_step $((x + sx)) $((y + sy)) || return 1
    dx=$((dx - sx))
    dy=$((dy - sy))
  done
  # The last step may leave no warp to wait for: a few frames to read it.
  sleep 0.3
}

xg_pointer_to() {
  local _
  # From the middle each move to the corner counts -160, -120: three clamp any
  # position (the first may start elsewhere).
  for _ in 1 2 3; do
    xg_pointer_step 0 0 || return 1
  done
  xg_pointer_by "$1" "$2"
}

# Held long enough that the press and the release fall into different frames.
xg_click() {
  xdotool mousedown 1
  sleep 0.3
  xdotool mouseup 1
  sleep 0.3
}

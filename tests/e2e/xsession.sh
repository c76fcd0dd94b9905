# The frame of a real-window session, sourced by tests/e2e/real_window*.sh
# after tests/e2e/xgame.sh, with $binary and $repo set and the scratch
# directory's name as its argument: the failure report naming the step, the
# clean-up at exit (the screenshots kept on a failure or with QB_KEEP_SHOTS),
# the tools, the scratch directory and the X server, and the step helpers.
# shellcheck shell=bash
step="setting up"
scratch=

fail() {
  echo "FAIL at step '$step': $*" >&2
  if [ -n "$XG_DIR" ] && [ -f "$XG_DIR/game.log" ]; then
    echo "the game's last output ($XG_DIR/game.log):" >&2
    tail -n 20 "$XG_DIR/game.log" >&2
  fi
  exit 1
}

finish() {
  local rc=$?
  xg_stop
  if [ -n "$scratch" ]; then
    if [ $rc -eq 0 ] && [ -z "${QB_KEEP_SHOTS:-}" ]; then
      rm -rf "$scratch"
    else
      echo "screenshots kept in $scratch/shots" >&2
    fi
  fi
}
trap finish EXIT

# A missing tool or X server fails the test: it never passes by skipping.
xg_need_tools || exit 1
[ -x "$binary" ] || fail "no game binary $binary"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX") || fail "no scratch directory"
xg_make_scratch "$scratch" "$repo" || fail "could not set up $scratch"
xg_start_x || fail "no X server"

next_step() {
  step=$1
  xg_log "$step"
}

# The shot differs from the previous one and is no blank screen.
expect_change() {
  xg_shot_changed "$1" "$2" "${3:-10}" || fail "the screen did not change (shots $2, $1)"
  xg_is_blank "$1" && fail "the screen is blank (shot $1)"
  return 0
}

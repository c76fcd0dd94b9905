#!/usr/bin/env bash
# The frame-cost benchmark: wall time and instructions of every frame of each
# row, checked against the targets.
#   tools/bench/callgrind.sh [--frames N] [--warmup N] [--binary PATH] [--out DIR] [--no-wall] [ROW...]
#   tools/bench/callgrind.sh --readme [SUMMARY]   the README's table from a summary
#
# Rows: every data/levels/*.txt, stress-wide, stress-packed (generated, as
# full as the object arrays get), stacked-1000 and stacked-10000 (that many
# Skwibs stacked at one spot), overworld (the first world's map, the hero
# walking from waypoint to waypoint), main-menu (its loop's passes, the
# cursor moving over the entries) and startup (GameMain from its first line
# to the end of the main menu's first pass). Without ROWs, all of them.
#
# Wall time: build/frame_cost on its own first (median of 5 runs of 640
# frames; the start-up once), without valgrind.
# Instructions: each row in its own process under valgrind --tool=callgrind
# (at most 8 at once; counts do not depend on the load). Only the measured
# frames are collected, after the warm-up, each ending in a dump: level and
# overworld frames inside the function QbBenchFrame, menu passes and the
# start-up between callgrind client requests in the game clock's hook. From
# the frames: mean, median, 99th percentile, the largest frame, and the
# largest frame but the two after each new start of the level (the frames
# frame_cost lists with --list-restarts).
#
# The audio thread: SDL_mixer mixes the music and the sound channels on its
# own thread, outside every measured frame. Its instructions per frame are
# those of one frame's time (1/32 s, the game's target rate) of mixed audio:
#   audio thread instructions / seconds of audio mixed * seconds per frame.
# Dividing by frames instead would mean nothing: under valgrind the dummy
# audio driver mixes in wall time, which runs at its own pace beside the
# slowed game. So with --count-audio frame_cost keeps the mix in step with
# the game's clock (while the audio is ahead, the game holds the audio lock
# between frames, which stops the thread before its next buffer; while the
# game is ahead, it waits), so the mix holds the row's music and its sounds
# at the rate the frames play them; and a post-mix callback (Mix_SetPostMix)
# switches the thread's own collection on for the measured frames and off
# after, counting the bytes of exactly the buffers mixed meanwhile. The run
# uses --separate-threads=yes: thread 1 is the game's (one file a dump), the
# instructions of every other thread are the mixer's.
#
# Targets (instructions; a miss fails the run with exit status 1 and an
# "Error : " line naming the row and the figure):
#   row                       mean        every frame but the two after a start
#   a shipped level           450,000     1,500,000
#   overworld, main-menu      600,000     1,500,000
#   a stress level            3,000,000   6,250,000 (the console's 200 MHz at 32 frames a second)
#   stacked-1000              25,000,000  25,000,000 (four console frames), and its largest frame too
#   stacked-10000             150,000,000 500,000,000 (well under a second here), its largest frame
#                                         too, and a wall time under 250 ms a frame
#   startup                   -           150,000,000 (its one frame)
# With the stacked rows, a quit request (an SDL_QUIT, then a SIGTERM) sent
# while the main loop plays each of them must end it within a second
# (frame_cost --quit-after).
# Output: one line a row, the summary build/bench/summary.tsv (the README's
# table comes from it: --readme), and in the out directory each row's
# per-frame counts (ROW.frames.txt), log, profiles (callgrind.ROW.out.N-01
# for frame N, the mixer's in callgrind.ROW.out-02) and the top functions of
# its largest frame and of its audio (ROW.functions.txt, ROW.audio.txt).
set -euo pipefail
cd "$(dirname "$0")/../.."

frames=320
warmup=32
binary=build/frame_cost
out=build/bench
wall=1
rows=()
usage() {
  echo "Usage: $0 [--frames N] [--warmup N] [--binary PATH] [--out DIR] [--no-wall] [ROW...]" >&2
  echo "       $0 --readme [SUMMARY]" >&2
  exit 2
}

# The README's table from a summary, figures with thousands separators.
readme_table() {
  local summary="$1"
  if [ ! -r "$summary" ]; then
    echo "Error : no summary at $summary (run bash build.sh bench first)" >&2
    exit 1
  fi
  awk -F'\t' '
    function n(v,   s, neg) {
      if (v == "-" || v == "") return "-"
      neg = v < 0; if (neg) v = -v
      s = sprintf("%d", v)
      while (s ~ /[0-9][0-9][0-9][0-9]/) sub(/[0-9][0-9][0-9]($|,)/, ",&", s)
      return (neg ? "-" : "") s
    }
    NR == 1 { for (i = 1; i <= NF; i++) col[$i] = i; next }
    NR == 2 {
      print "| row | massive / passive / active / enemies | frames | mean | median | 99th percentile | largest frame | largest but the two after a start | audio thread a frame | wall ms a frame | target: mean / every frame | result |"
      print "| --- | --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | --- |"
    }
    {
      row = $col["row"]; objects = $col["massive"] " / " $col["passive"] " / " $col["active"] " / " $col["enemies"]
      if ($col["massive"] == "-") objects = "-"
      printf "| `%s` | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s / %s | %s |\n", row, objects, $col["frames"],
             n($col["mean"]), n($col["median"]), n($col["p99"]), n($col["max"]), n($col["max_after"]),
             n($col["audio_per_frame"]), $col["wall_ms"], n($col["target_mean"]), n($col["target_frame"]), $col["result"]
    }' "$summary"
}

while [ $# -gt 0 ]; do
  case "$1" in
    --frames) frames="$2"; shift 2 ;;
    --warmup) warmup="$2"; shift 2 ;;
    --binary) binary="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --no-wall) wall=0; shift ;;
    --readme) readme_table "${2:-$out/summary.tsv}"; exit 0 ;;
    -*) usage ;;
    *) rows+=("$1"); shift ;;
  esac
done

if ! command -v valgrind >/dev/null; then
  echo "Error : valgrind is not installed (apt-get install valgrind)" >&2
  exit 1
fi
if [ ! -x "$binary" ]; then
  echo "Error : no benchmark binary at $binary (cmake --build build --target frame_cost)" >&2
  exit 1
fi
if [ ${#rows[@]} -eq 0 ]; then
  shopt -s nullglob
  rows=(data/levels/*.txt stress-wide stress-packed stacked-1000 stacked-10000 overworld main-menu startup)
fi
mkdir -p "$out"

commas() { sed ':a;s/\B[0-9]\{3\}\>/,&/;ta' <<<"$1"; }
tag() { local name; name=$(basename "$1"); echo "${name%.txt}"; }
kind() {
  case "$(tag "$1")" in
    stress-*) echo stress ;;
    stacked-*) tag "$1" ;;
    overworld | main-menu | startup) tag "$1" ;;
    *) echo level ;;
  esac
}

# --- Wall time, without valgrind and alone on the machine
play_rows=()
has_startup=0
for row in "${rows[@]}"; do
  if [ "$row" = startup ]; then has_startup=1; else play_rows+=("$row"); fi
done
# With --no-wall the last run's figures stay.
if [ "$wall" -eq 1 ]; then
  echo "== Wall time per frame (median of 5 runs of 640 frames; the start-up once)"
  if [ ${#play_rows[@]} -gt 0 ] && ! "$binary" "${play_rows[@]}" >"$out/wall.log" 2>&1; then
    echo "Error : the wall-time run failed (see $out/wall.log)" >&2
    exit 1
  fi
  if [ "$has_startup" -eq 1 ] && ! "$binary" startup >>"$out/wall.log" 2>&1; then
    echo "Error : the wall-time run of the start-up failed (see $out/wall.log)" >&2
    exit 1
  fi
  grep '^frame_cost: ' "$out/wall.log" | tee "$out/wall.txt"
fi

# --- A quit request while the stacked levels play
quit_errors=()
stacked_rows=()
for row in "${rows[@]}"; do
  case "$row" in stacked-*) stacked_rows+=("$row") ;; esac
done
if [ ${#stacked_rows[@]} -gt 0 ]; then
  echo "== A quit request while the main loop plays ${stacked_rows[*]}"
  if ! "$binary" --quit-after 300 "${stacked_rows[@]}" >"$out/quit.log" 2>&1; then
    quit_errors+=("Error : a quit request was not acted on within a second (see $out/quit.log)")
  fi
  grep '^frame_cost: \|^Error : ' "$out/quit.log" || true
fi

# --- Instructions, every row in its own process
echo "== Instructions per frame (callgrind, $frames frames after $warmup warm-up frames; the start-up's one)"
running() { jobs -rp | wc -l; }
for row in "${rows[@]}"; do
  t=$(tag "$row")
  rm -f "$out/callgrind.$t.out" "$out/callgrind.$t.out"[.-]* "$out/$t.status"
  args=(--runs 1 --frames "$frames" --warmup "$warmup" --list-restarts --count-audio "$row")
  [ "$row" = startup ] && args=(startup)
  while [ "$(running)" -ge 8 ]; do wait -n || true; done
  (
    status=0
    valgrind --tool=callgrind --separate-threads=yes --collect-atstart=no \
      --toggle-collect=QbBenchFrame --dump-after=QbBenchFrame \
      --callgrind-out-file="$out/callgrind.$t.out" "$binary" "${args[@]}" >"$out/$t.log" 2>&1 || status=$?
    echo "$status" >"$out/$t.status"
  ) &
done
wait
failed=0
for row in "${rows[@]}"; do
  t=$(tag "$row")
  if [ "$(cat "$out/$t.status" 2>/dev/null)" != 0 ]; then
    echo "Error : the benchmark failed on $row (see $out/$t.log)" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1

# --- Figures and targets
errors=()
summary="$out/summary.tsv"
printf 'row\tkind\tmassive\tpassive\tactive\tenemies\tframes\tmean\tmedian\tp99\tmax\tmax_after\tmax_after_frame\taudio_per_frame\twall_ms\ttarget_mean\ttarget_frame\tresult\n' >"$summary"
printf '%-24s %6s %10s %10s %10s %10s %10s %9s %9s %11s  %s\n' level frames mean median p99 max max-after \
  audio wall-ms targets result
for row in "${rows[@]}"; do
  t=$(tag "$row")
  k=$(kind "$row")
  file="$out/callgrind.$t.out"
  n_frames=$frames
  [ "$k" = startup ] && n_frames=1
  # One dump a measured frame, in order: callgrind.T.out.1-01 is the first.
  counts="$out/$t.frames.txt"
  for ((n = 1; n <= n_frames; n++)); do
    awk '/^totals:/ {print $2}' "$file.$n-01" 2>/dev/null || true
  done >"$counts"
  if [ "$(wc -l <"$counts")" -ne "$n_frames" ]; then
    echo "Error : callgrind did not dump every frame of $row (is QbBenchFrame in $binary?)" >&2
    exit 1
  fi
  total=$(awk '{s += $1} END {printf "%d", s}' "$counts")
  if [ "$total" -eq 0 ]; then
    echo "Error : no instructions counted for $row" >&2
    exit 1
  fi
  # Frames right after a new start of the level pay for its first draws.
  skip=$(awk '/^restart before measured frame/ {print $5; print $5 + 1}' "$out/$t.log" | sort -u | tr '\n' ' ')
  read -r mean median p99 largest after after_frame < <(awk -v skip="$skip" '
    BEGIN { n = split(skip, s, " "); for (i = 1; i <= n; i++) skipped[s[i]] = 1; after = -1 }
    { v[NR] = $1; sum += $1; if (!((NR - 1) in skipped) && $1 > after) { after = $1; at = NR } }
    END {
      m = NR; for (i = 1; i <= m; i++) w[i] = v[i]
      for (i = 2; i <= m; i++) { x = w[i]; j = i - 1; while (j > 0 && w[j] > x) { w[j + 1] = w[j]; j-- } w[j + 1] = x }
      median = (m % 2) ? w[(m + 1) / 2] : int((w[m / 2] + w[m / 2 + 1]) / 2)
      p = int(0.99 * m + 0.999999); if (p < 1) p = 1
      if (after < 0) { after = "-"; at = "-" }
      printf "%d %d %d %d %s %s\n", int(sum / m + 0.5), median, w[p], w[m], after, at
    }' "$counts")

  # The mixer's thread: every thread but the first, over the seconds it mixed.
  audio=-
  seconds=$(awk '/^audio counted for / {print $(NF - 6); exit}' "$out/$t.log")
  fps=$(awk '/^audio counted for / {print $(NF - 3); exit}' "$out/$t.log")
  if [ -n "$seconds" ]; then
    audio_total=$(cat /dev/null "$file"*-[0-9][0-9] | awk '
      /^thread: / { other = ($2 != 1) } /^totals: / && other { s += $2 } END { printf "%d", s }')
    audio=$(awk -v i="$audio_total" -v s="$seconds" -v f="$fps" 'BEGIN { print (s > 0 && f > 0) ? int(i / s / f + 0.5) : "-" }')
  fi
  if grep -q 'strays from\|does not keep up\|did not answer' "$out/$t.log"; then
    echo "Warning : $row: the mix was not kept in step with the frames, its figure is left out (see $out/$t.log)" >&2
    audio=-
  fi

  wall_ms=$(awk -v name="$row" '$1 == "frame_cost:" && $2 == name {print $7; exit}' "$out/wall.txt" 2>/dev/null || true)
  objects=$(awk -v name="$row" '$1 == "frame_cost:" && $2 == name {print $3, $4, $5, $6; exit}' "$out/wall.txt" 2>/dev/null || true)
  [ -n "$wall_ms" ] || wall_ms=-
  [ -n "$objects" ] || objects="- - - -"

  case "$k" in
    level) target_mean=450000; target_frame=1500000; targets=0.45M/1.5M ;;
    stress) target_mean=3000000; target_frame=6250000; targets=3M/6.25M ;;
    stacked-1000) target_mean=25000000; target_frame=25000000; targets=25M/25M ;;
    stacked-10000) target_mean=150000000; target_frame=500000000; targets=150M/500M ;;
    overworld | main-menu) target_mean=600000; target_frame=1500000; targets=0.6M/1.5M ;;
    startup) target_mean=-; target_frame=150000000; targets=-/150M ;;
  esac
  result=ok
  if [ "$k" = startup ]; then
    after=$largest; after_frame=1
    if [ "$largest" -gt "$target_frame" ]; then
      result=MISSED
      errors+=("Error : $row: start-up to the end of the first frame costs $(commas "$largest") instructions, over its target of $(commas "$target_frame")")
    fi
  else
    if [ "$mean" -gt "$target_mean" ]; then
      result=MISSED
      errors+=("Error : $row: the mean frame costs $(commas "$mean") instructions, over its target of $(commas "$target_mean")")
    fi
    # The stacked levels' target holds for every frame, the first ones too.
    case "$k" in
      stacked-*)
        if [ "$largest" -gt "$target_frame" ]; then
          result=MISSED
          errors+=("Error : $row: its largest frame costs $(commas "$largest") instructions, over its target of $(commas "$target_frame")")
        fi
        ;;
    esac
    if [ "$k" = stacked-10000 ] && [ "$wall_ms" != - ] && awk -v ms="$wall_ms" 'BEGIN { exit !(ms > 250) }'; then
      result=MISSED
      errors+=("Error : $row: a frame takes $wall_ms ms of wall time, over its target of 250")
    fi
    if [ "$after" != - ] && [ "$after" -gt "$target_frame" ]; then
      result=MISSED
      over=$(awk -v skip="$skip" -v limit="$target_frame" '
        BEGIN { n = split(skip, s, " "); for (i = 1; i <= n; i++) skipped[s[i]] = 1 }
        !((NR - 1) in skipped) && $1 > limit { c++ } END { print c + 0 }' "$counts")
      errors+=("Error : $row: frame $after_frame costs $(commas "$after") instructions, over the every-frame target of $(commas "$target_frame") (frames over it: $over of $n_frames, the two after each start left out)")
    fi
  fi

  # The top functions of the largest frame counted against the target, and of the mix.
  callgrind_annotate --inclusive=yes "$file.${after_frame/-/1}-01" 2>/dev/null | head -40 >"$out/$t.functions.txt" || true
  if [ -f "$file-02" ]; then
    callgrind_annotate "$file-02" 2>/dev/null | head -40 >"$out/$t.audio.txt" || true
  fi

  printf '%-24s %6d %10d %10d %10d %10d %10s %9s %9s %11s  %s\n' "$row" "$n_frames" "$mean" "$median" "$p99" \
    "$largest" "$after" "$audio" "$wall_ms" "$targets" "$result"
  read -r massive passive active enemies <<<"$objects"
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%d\t%s\t%d\t%d\t%d\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$row" "$k" "$massive" "$passive" \
    "$active" "$enemies" "$n_frames" "$([ "$k" = startup ] && echo - || echo "$mean")" "$median" "$p99" "$largest" \
    "$after" "$after_frame" "$audio" "$wall_ms" "$target_mean" "$target_frame" "$result" >>"$summary"
done
echo "Summary: $summary (the README's table: tools/bench/callgrind.sh --readme)"
errors+=(${quit_errors[@]+"${quit_errors[@]}"})
if [ ${#errors[@]} -gt 0 ]; then
  printf '%s\n' "${errors[@]}" >&2
  exit 1
fi

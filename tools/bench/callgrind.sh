#!/usr/bin/env bash
# The frame-cost benchmark: wall time and instructions of every frame of each
# row, checked against the targets.
#   tools/bench/callgrind.sh [--frames N] [--warmup N] [--binary PATH] [--out DIR] [--no-wall] [ROW...]
#   tools/bench/callgrind.sh --readme [SUMMARY]   the README's table from a summary
#
# Rows: every data/levels/*.txt, stress-wide, stress-packed and
# stress-packed-6000 (generated: as full as the object arrays get, and twice
# that packed), stacked-1000 and stacked-10000 (that many Skwibs stacked at
# one spot), overworld (the first world's map, the hero walking from
# waypoint to waypoint), main-menu (its loop's passes, the cursor moving over
# the entries), editor-open, editor-shut and editor-tile (the first level in
# the editor switched on by F8: its panel and bar held open, both shut, or
# shut with the pointer on a tile), level-loads (from a start to the main
# menu: the first level load, the first load of every other level, and each
# level loaded again) and startup (GameMain from its first line to the end of
# the main menu's first pass). Without ROWs, all of them.
#
# Wall time: build/frame_cost on its own first (median of 5 runs of 640
# frames; the start-up and the loads once), without valgrind.
# Instructions: each row in its own process under valgrind --tool=callgrind
# (at most 8 at once; counts do not depend on the load). Every frame from the
# row's start is collected, each ending in a dump: level, editor and
# overworld frames inside the function QbBenchFrame (each pass of the hero's
# death, which runs inside the frame that killed him, dumped on its own from
# the game clock's hook), menu passes and the start-up between callgrind
# client requests in the game clock's hook. No frame is left out: the first
# 32 (the warm-up) are reported as their own figure, the largest of them;
# the 1500 after them give the mean, median, 99th percentile and largest
# frame. In every level row the hero dies once (measured frame 750), and the
# level starts again whenever it ends, he falls below it, runs past its end
# or gets no further for three seconds. In the editor rows the first frame
# is F8's, reported on its own.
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
# instructions of every other thread are the mixer's. The console has one
# core, so the mixer's frame share is added to the game's: the targets apply
# to game + mixer (the mean plus the audio a frame, each frame plus it).
#
# Targets (instructions, game + mixer; a miss fails the run with exit status
# 1 and an "Error : " line naming the row and the figure):
#   row                          mean          every frame (the first ones too)
#   a shipped level              450,000       1,500,000
#   overworld, main-menu         600,000       1,500,000
#   editor-open/-shut/-tile      600,000       1,500,000 (F8's frame 6,250,000)
#   stress-wide                  2,000,000     6,250,000 (the console's 200 MHz at 32 frames a second)
#   stress-packed                3,000,000     6,250,000
#   stress-packed-6000           5,000,000     6,250,000
#   startup                      -             100,000,000 (its one frame)
#   level-loads, each kind       200,000,000 the first after the menu, 25,000,000 the first of
#                                another level, 6,000,000 the same level again (the mean)
#   stacked-1000                 25,000,000    25,000,000 (four console frames)
#   stacked-10000                150,000,000   500,000,000 (well under a second here), and a
#                                              wall time under 250 ms a frame
# With the stacked rows, a quit request (an SDL_QUIT, then a SIGTERM) sent
# while the main loop plays each of them must end it within a second
# (frame_cost --quit-after).
# Output: one line a row, the summary build/bench/summary.tsv (the README's
# table comes from it: --readme), and in the out directory each row's
# per-frame counts (ROW.frames.txt, the warm-up first), log, profiles
# (callgrind.ROW.out.N-01 for frame N, the mixer's in callgrind.ROW.out-02)
# and the top functions of its largest frame and of its audio
# (ROW.functions.txt, ROW.audio.txt).
set -euo pipefail
cd "$(dirname "$0")/../.."

frames=1500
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
      print "| row | massive / passive / active / enemies | frames | mean | median | 99th percentile | largest frame | largest first frame | audio thread a frame | game + mixer: mean | game + mixer: largest frame | wall ms a frame | target (game + mixer): mean / every frame | result |"
      print "| --- | --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | --- |"
    }
    {
      row = $col["row"]; objects = $col["massive"] " / " $col["passive"] " / " $col["active"] " / " $col["enemies"]
      if ($col["massive"] == "-") objects = "-"
      first = n($col["first_max"])
      if ($col["f8"] != "-") first = first " (F8 " n($col["f8"]) ")"
      printf "| `%s` | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s / %s | %s |\n", row, objects, $col["frames"],
             n($col["mean"]), n($col["median"]), n($col["p99"]), n($col["max"]), first,
             n($col["audio_per_frame"]), n($col["total_mean"]), n($col["total_max"]), $col["wall_ms"],
             n($col["target_mean"]), n($col["target_frame"]), $col["result"]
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
  rows=(data/levels/*.txt stress-wide stress-packed stress-packed-6000 stacked-1000 stacked-10000 overworld
        main-menu editor-open editor-shut editor-tile level-loads startup)
fi
mkdir -p "$out"

commas() { sed ':a;s/\B[0-9]\{3\}\>/,&/;ta' <<<"$1"; }
tag() { local name; name=$(basename "$1"); echo "${name%.txt}"; }
kind() {
  case "$(tag "$1")" in
    stress-*) echo stress ;;
    editor-*) echo editor ;;
    stacked-*) tag "$1" ;;
    overworld | main-menu | startup | level-loads) tag "$1" ;;
    *) echo level ;;
  esac
}
alone() { [ "$1" = startup ] || [ "$1" = level-loads ]; }

# --- Wall time, without valgrind and alone on the machine
play_rows=()
alone_rows=()
for row in "${rows[@]}"; do
  if alone "$row"; then alone_rows+=("$row"); else play_rows+=("$row"); fi
done
# With --no-wall the last run's figures stay.
if [ "$wall" -eq 1 ]; then
  echo "== Wall time per frame (median of 5 runs of 640 frames; the start-up and the loads once)"
  if [ ${#play_rows[@]} -gt 0 ] && ! "$binary" "${play_rows[@]}" >"$out/wall.log" 2>&1; then
    echo "Error : the wall-time run failed (see $out/wall.log)" >&2
    exit 1
  fi
  for row in "${alone_rows[@]}"; do
    if ! "$binary" --runs 1 "$row" >>"$out/wall.log" 2>&1; then
      echo "Error : the wall-time run of $row failed (see $out/wall.log)" >&2
      exit 1
    fi
  done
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
echo "== Instructions per frame (callgrind, every frame: $warmup first frames, then $frames; the start-up's one)"
running() { jobs -rp | wc -l; }
for row in "${rows[@]}"; do
  t=$(tag "$row")
  rm -f "$out/callgrind.$t.out" "$out/callgrind.$t.out"[.-]* "$out/$t.status"
  args=(--runs 1 --frames "$frames" --warmup "$warmup" --list-restarts --count-audio "$row")
  [ "$row" = startup ] && args=(startup)
  [ "$row" = level-loads ] && args=(--runs 1 level-loads)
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
printf 'row\tkind\tmassive\tpassive\tactive\tenemies\tframes\tmean\tmedian\tp99\tmax\tmax_frame\tfirst_max\tf8\taudio_per_frame\ttotal_mean\ttotal_max\twall_ms\ttarget_mean\ttarget_frame\tresult\n' >"$summary"
printf '%-30s %6s %10s %10s %10s %10s %10s %9s %10s %10s %9s %12s  %s\n' row frames mean median p99 max first \
  audio "+mix mean" "+mix max" wall-ms targets result

# Figures of a list of counts (one a line): mean, median, 99th percentile,
# largest, and the line of the largest.
figures() {
  awk '
    { v[NR] = $1; sum += $1; if ($1 > top) { top = $1; at = NR } }
    END {
      m = NR; if (m == 0) { print "0 0 0 0 0"; exit }
      for (i = 1; i <= m; i++) w[i] = v[i]
      for (i = 2; i <= m; i++) { x = w[i]; j = i - 1; while (j > 0 && w[j] > x) { w[j + 1] = w[j]; j-- } w[j + 1] = x }
      median = (m % 2) ? w[(m + 1) / 2] : int((w[m / 2] + w[m / 2 + 1]) / 2)
      p = int(0.99 * m + 0.999999); if (p < 1) p = 1
      printf "%d %d %d %d %d\n", int(sum / m + 0.5), median, w[p], w[m], at
    }'
}

# One line of the table and of the summary.
report() { # row kind frames mean median p99 max max_frame first f8 audio total_mean total_max target_mean target_frame result
  local wall_ms objects
  wall_ms=$(awk -v name="$1" '$1 == "frame_cost:" && $2 == name {print $7; exit}' "$out/wall.txt" 2>/dev/null || true)
  objects=$(awk -v name="$1" '$1 == "frame_cost:" && $2 == name {print $3, $4, $5, $6; exit}' "$out/wall.txt" 2>/dev/null || true)
  [ -n "$wall_ms" ] || wall_ms=-
  [ -n "$objects" ] || objects="- - - -"
  printf '%-30s %6s %10s %10s %10s %10s %10s %9s %10s %10s %9s %12s  %s\n' "$1" "$3" "$4" "$5" "$6" "$7" "$9" \
    "${11}" "${12}" "${13}" "$wall_ms" "$(short "${14}")/$(short "${15}")" "${16}"
  read -r massive passive active enemies <<<"$objects"
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$massive" \
    "$passive" "$active" "$enemies" "$3" "$4" "$5" "$6" "$7" "$8" "$9" "${10}" "${11}" "${12}" "${13}" "$wall_ms" \
    "${14}" "${15}" "${16}" >>"$summary"
}
short() { awk -v v="$1" 'BEGIN { if (v == "-") print "-"; else if (v >= 1e6) printf "%gM", v / 1e6; else printf "%gk", v / 1e3 }'; }
over() { [ "$1" != - ] && [ "$2" != - ] && [ "$1" -gt "$2" ]; }

for row in "${rows[@]}"; do
  t=$(tag "$row")
  k=$(kind "$row")
  file="$out/callgrind.$t.out"
  counts="$out/$t.frames.txt"
  # The frames' counts in dump order: callgrind.T.out.1-01 is the first.
  n=1
  : >"$counts"
  while [ -f "$file.$n-01" ]; do
    awk '/^totals:/ {print $2}' "$file.$n-01" >>"$counts"
    n=$((n + 1))
  done
  n_dumps=$(wc -l <"$counts")
  if [ "$n_dumps" -eq 0 ]; then
    echo "Error : callgrind dumped no frame of $row (is QbBenchFrame in $binary?)" >&2
    exit 1
  fi

  case "$k" in
    startup)
      value=$(head -1 "$counts")
      target=100000000; result=ok
      if over "$value" "$target"; then
        result=MISSED
        errors+=("Error : $row: start-up to the end of the first frame costs $(commas "$value") instructions, over its target of $(commas "$target")")
      fi
      report "$row" "$k" 1 - "$value" "$value" "$value" 1 - - - - "$value" - "$target" "$result"
      callgrind_annotate --inclusive=yes "$file.1-01" 2>/dev/null | head -40 >"$out/$t.functions.txt" || true
      continue
      ;;
    level-loads)
      read -r first_n other_n again_n < <(awk '/^frames of level-loads:/ {print $8, $13, $18; exit}' "$out/$t.log")
      if [ -z "${again_n:-}" ] || [ $((first_n + other_n + again_n)) -ne "$n_dumps" ]; then
        echo "Error : the loads of $row do not match its dumps (see $out/$t.log)" >&2
        exit 1
      fi
      from=1
      for part in "first after the menu:$first_n:200000000" "first of another level:$other_n:25000000" \
                  "same level again:$again_n:6000000"; do
        name=${part%%:*}; rest=${part#*:}; count=${rest%%:*}; target=${rest#*:}
        read -r mean median p99 largest at < <(sed -n "${from},$((from + count - 1))p" "$counts" | figures)
        result=ok
        if over "$mean" "$target"; then
          result=MISSED
          errors+=("Error : $row: a level load, $name, costs $(commas "$mean") instructions (the mean of $count), over its target of $(commas "$target")")
        fi
        report "level-loads: $name" loads "$count" "$mean" "$median" "$p99" "$largest" $((from + at - 1)) - - - "$mean" "$largest" "$target" - "$result"
        from=$((from + count))
      done
      continue
      ;;
  esac

  read -r first_n measured_n < <(awk '/^frames of / {print $(NF - 3), $(NF - 1); exit}' "$out/$t.log")
  if [ -z "${measured_n:-}" ] || [ $((first_n + measured_n)) -ne "$n_dumps" ]; then
    echo "Error : $row: $n_dumps frames dumped, the log names ${first_n:-?} + ${measured_n:-?} (see $out/$t.log)" >&2
    exit 1
  fi
  read -r mean median p99 largest at < <(tail -n "+$((first_n + 1))" "$counts" | figures)
  at=$((first_n + at))
  f8=-
  first_from=1
  if [ "$k" = editor ]; then
    f8=$(head -1 "$counts")
    first_from=2
  fi
  first_max=$(sed -n "${first_from},${first_n}p" "$counts" | sort -n | tail -1)
  [ -n "$first_max" ] || first_max=-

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
  mix=${audio/-/0}
  total_mean=$((mean + mix))
  total_max=$((largest + mix))
  total_first=-
  [ "$first_max" != - ] && total_first=$((first_max + mix))
  total_f8=-
  [ "$f8" != - ] && total_f8=$((f8 + mix))

  case "$row" in
    stress-wide) target_mean=2000000; target_frame=6250000 ;;
    stress-packed) target_mean=3000000; target_frame=6250000 ;;
    stress-packed-6000) target_mean=5000000; target_frame=6250000 ;;
    stacked-1000) target_mean=25000000; target_frame=25000000 ;;
    stacked-10000) target_mean=150000000; target_frame=500000000 ;;
    *)
      case "$k" in
        level) target_mean=450000; target_frame=1500000 ;;
        *) target_mean=600000; target_frame=1500000 ;;
      esac
      ;;
  esac
  result=ok
  if [ "$row" = stacked-10000 ]; then
    wall_ms=$(awk -v name="$row" '$1 == "frame_cost:" && $2 == name {print $7; exit}' "$out/wall.txt" 2>/dev/null || true)
    if [ -n "$wall_ms" ] && awk -v ms="$wall_ms" 'BEGIN { exit !(ms > 250) }'; then
      result=MISSED
      errors+=("Error : $row: a frame takes $wall_ms ms of wall time, over its target of 250")
    fi
  fi
  if over "$total_mean" "$target_mean"; then
    result=MISSED
    errors+=("Error : $row: the mean frame costs $(commas "$total_mean") instructions with the mixer's, over its target of $(commas "$target_mean")")
  fi
  if over "$total_max" "$target_frame"; then
    result=MISSED
    count_over=$(tail -n "+$((first_n + 1))" "$counts" | awk -v limit=$((target_frame - mix)) '$1 > limit { c++ } END { print c + 0 }')
    errors+=("Error : $row: frame $at costs $(commas "$total_max") instructions with the mixer's, over the every-frame target of $(commas "$target_frame") (frames over it: $count_over of $measured_n)")
  fi
  if over "$total_first" "$target_frame"; then
    result=MISSED
    errors+=("Error : $row: one of its first $first_n frames costs $(commas "$total_first") instructions with the mixer's, over the every-frame target of $(commas "$target_frame")")
  fi
  if over "$total_f8" 6250000; then
    result=MISSED
    errors+=("Error : $row: F8's frame costs $(commas "$total_f8") instructions with the mixer's, over its target of 6,250,000")
  fi

  # The top functions of the largest frame, and of the mix.
  callgrind_annotate --inclusive=yes "$file.$at-01" 2>/dev/null | head -40 >"$out/$t.functions.txt" || true
  if [ -f "$file-02" ]; then
    callgrind_annotate "$file-02" 2>/dev/null | head -40 >"$out/$t.audio.txt" || true
  fi
  report "$row" "$k" "$measured_n" "$mean" "$median" "$p99" "$largest" "$at" "$first_max" "$f8" "$audio" \
    "$total_mean" "$total_max" "$target_mean" "$target_frame" "$result"
done
echo "Summary: $summary (the README's table: tools/bench/callgrind.sh --readme)"
errors+=(${quit_errors[@]+"${quit_errors[@]}"})
if [ ${#errors[@]} -gt 0 ]; then
  printf '%s\n' "${errors[@]}" >&2
  exit 1
fi

#!/usr/bin/env bash
# Instructions per frame of the frame-cost benchmark, counted by callgrind.
#   tools/bench/callgrind.sh [--frames N] [--warmup N] [--binary PATH] [--out DIR] [LEVEL...]
# Each level runs in its own process under valgrind --tool=callgrind, which
# counts only inside the measured frame function QbBenchFrame (loading and
# the warm-up frames are left out) and dumps the count after every frame:
# the mean, median, 99th percentile and largest frame follow, and the largest
# frame but the two after each new start of the level.
# Without LEVELs: every data/levels/*.txt, then stress-wide and stress-packed.
# Targets (update and drawing together): 1.5 million for a shipped level,
# 6.25 million for a stress level; the exit status is 1 when one is missed.
# The profiles stay in the out directory (default build/bench) for
# callgrind_annotate, with each level's top functions beside them.
set -euo pipefail
cd "$(dirname "$0")/../.."

frames=320
warmup=32
binary=build/frame_cost
out=build/bench
levels=()
while [ $# -gt 0 ]; do
  case "$1" in
    --frames) frames="$2"; shift 2 ;;
    --warmup) warmup="$2"; shift 2 ;;
    --binary) binary="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    -*) echo "Usage: $0 [--frames N] [--warmup N] [--binary PATH] [--out DIR] [LEVEL...]" >&2; exit 2 ;;
    *) levels+=("$1"); shift ;;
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
if [ ${#levels[@]} -eq 0 ]; then
  shopt -s nullglob
  levels=(data/levels/*.txt stress-wide stress-packed)
fi
mkdir -p "$out"

tag() { local name; name=$(basename "$1"); echo "${name%.txt}"; }

# The levels run side by side: instruction counts do not depend on the load.
pids=()
for level in "${levels[@]}"; do
  t=$(tag "$level")
  rm -f "$out/callgrind.$t.out" "$out/callgrind.$t.out".*
  valgrind --tool=callgrind --collect-atstart=no --toggle-collect=QbBenchFrame --dump-after=QbBenchFrame \
    --callgrind-out-file="$out/callgrind.$t.out" \
    "$binary" --runs 1 --frames "$frames" --warmup "$warmup" --list-restarts "$level" >"$out/$t.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "Error : the benchmark failed on ${levels[$i]} (see $out/$(tag "${levels[$i]}").log)" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1

missed=0
printf '%-28s %6s %11s %11s %11s %11s %11s %10s  %s\n' level frames mean median p99 max "max-after" target result
for level in "${levels[@]}"; do
  t=$(tag "$level")
  file="$out/callgrind.$t.out"
  # One dump a measured frame, in order: callgrind.T.out.1 is the first.
  counts="$out/$t.frames.txt"
  for ((n = 1; n <= frames; n++)); do
    awk '/^totals:/ {print $2}' "$file.$n" 2>/dev/null || true
  done >"$counts"
  if [ "$(wc -l <"$counts")" -ne "$frames" ]; then
    echo "Error : callgrind did not dump every frame of $level (is QbBenchFrame in $binary?)" >&2
    exit 1
  fi
  total=$(awk '{s += $1} END {print s + 0}' "$counts")
  if [ "$total" -eq 0 ]; then
    echo "Error : no instructions counted for $level" >&2
    exit 1
  fi
  # Frames right after a new start of the level pay for its first draws.
  skip=$(awk '/^restart before measured frame/ {print $5; print $5 + 1}' "$out/$t.log" | sort -u | tr '\n' ' ')
  read -r median p99 largest after < <(awk -v skip="$skip" '
    BEGIN { n = split(skip, s, " "); for (i = 1; i <= n; i++) skipped[s[i]] = 1 }
    { v[NR] = $1; if (!((NR - 1) in skipped) && $1 > after) after = $1 }
    END {
      m = NR; for (i = 1; i <= m; i++) w[i] = v[i]
      for (i = 2; i <= m; i++) { x = w[i]; j = i - 1; while (j > 0 && w[j] > x) { w[j + 1] = w[j]; j-- } w[j + 1] = x }
      median = (m % 2) ? w[(m + 1) / 2] : int((w[m / 2] + w[m / 2 + 1]) / 2)
      p = int(0.99 * m + 0.999999); if (p < 1) p = 1
      print median, w[p], w[m], after
    }' "$counts")
  case "$t" in
    stress-*|stress_*) target=6250000 ;;
    *) target=1500000 ;;
  esac
  per_frame=$(( (total + frames / 2) / frames ))
  result=ok
  if [ "$per_frame" -gt "$target" ]; then
    result=OVER
    missed=1
  fi
  # Every frame's functions together, for callgrind_annotate.
  callgrind_annotate "$file".* 2>/dev/null | head -40 >"$out/$t.functions.txt" || true
  printf '%-28s %6d %11d %11d %11d %11d %11d %10d  %s\n' "$level" "$frames" "$per_frame" "$median" "$p99" \
    "$largest" "$after" "$target" "$result"
done
exit "$missed"

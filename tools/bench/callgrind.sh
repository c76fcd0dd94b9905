#!/usr/bin/env bash
# Instructions per frame of the frame-cost benchmark, counted by callgrind.
#   tools/bench/callgrind.sh [--frames N] [--warmup N] [--binary PATH] [--out DIR] [LEVEL...]
# Each level runs in its own process under valgrind --tool=callgrind, which
# counts only inside the measured frame function QbBenchFrame (loading and
# the warm-up frames are left out), and the total is divided by the frames.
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
  valgrind --tool=callgrind --collect-atstart=no --toggle-collect=QbBenchFrame \
    --callgrind-out-file="$out/callgrind.$t.out" \
    "$binary" --runs 1 --frames "$frames" --warmup "$warmup" "$level" >"$out/$t.log" 2>&1 &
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
printf '%-28s %8s %16s %12s  %s\n' level frames instr/frame target result
for level in "${levels[@]}"; do
  t=$(tag "$level")
  file="$out/callgrind.$t.out"
  total=$(awk '/^totals:/ {print $2}' "$file")
  if [ -z "$total" ] || [ "$total" -eq 0 ]; then
    echo "Error : no instructions counted for $level (is QbBenchFrame in $binary?)" >&2
    exit 1
  fi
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
  callgrind_annotate "$file" 2>/dev/null | head -40 >"$out/$t.functions.txt" || true
  printf '%-28s %8d %16d %12d  %s\n' "$level" "$frames" "$per_frame" "$target" "$result"
done
exit "$missed"

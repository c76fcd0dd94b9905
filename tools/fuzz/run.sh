#!/usr/bin/env bash
# Runs the libFuzzer harnesses of tests/fuzz (built by `bash build.sh fuzz`).
#   tools/fuzz/run.sh BUILD_DIR SECONDS [NAME...]  fuzzes each harness (all by default) for SECONDS,
#                                                  all at once, one core each; new inputs go to
#                                                  BUILD_DIR/fuzz-corpus/NAME, findings to
#                                                  BUILD_DIR/fuzz-findings/NAME, logs to BUILD_DIR/fuzz-logs
#   tools/fuzz/run.sh --check BUILD_DIR            every committed seed once, then 1000 inputs of
#                                                  fuzzing each from a fixed seed (the test run's
#                                                  regression step: the same inputs every time)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD

all=(level_roundtrip level_play preferences text_lines world_list world savegame)
corpus_of() { case "$1" in level_*) echo level ;; *) echo "$1" ;; esac; }
dict_of() { echo "$root/tests/fuzz/dict/$(corpus_of "$1").dict"; }
seeds_of() { echo "$root/tests/fuzz/corpus/$(corpus_of "$1")"; }

check=0
if [ "${1:-}" = --check ]; then
  check=1
  shift
fi
build="$(cd "${1:?usage: tools/fuzz/run.sh [--check] BUILD_DIR [SECONDS] [NAME...]}" && pwd)"
shift
seconds=0
if [ $check -eq 0 ]; then
  seconds="${1:?usage: tools/fuzz/run.sh BUILD_DIR SECONDS [NAME...]}"
  shift
  case "$seconds" in '' | *[!0-9]*) echo "SECONDS must be a number" >&2; exit 2 ;; esac
fi
names=("$@")
[ ${#names[@]} -eq 0 ] && names=("${all[@]}")
for name in "${names[@]}"; do
  case " ${all[*]} " in *" $name "*) ;; *) echo "Unknown harness $name (one of: ${all[*]})" >&2; exit 2 ;; esac
  [ -x "$build/fuzz_$name" ] || { echo "Missing $build/fuzz_$name: build it with bash build.sh fuzz" >&2; exit 1; }
done

# The harnesses make their working directories under TMPDIR; this one goes at the end.
scratch="$(mktemp -d /tmp/qb_fuzz_run_XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The harnesses keep the game's singletons from input to input; leaks are the
# test suite's to find (it runs with LeakSanitizer on).
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
# -close_fd_mask=1: the reader's messages on standard output would slow every run.
common=(-close_fd_mask=1 -timeout=20 -rss_limit_mb=2048 -print_final_stats=1)

if [ $check -eq 1 ]; then
  for name in "${names[@]}"; do
    echo "== fuzz_$name: every seed, then 1000 fuzzed inputs"
    work="$scratch/corpus-$name"
    mkdir -p "$work" "$scratch/findings-$name"
    "$build/fuzz_$name" "${common[@]}" -runs=0 "$(seeds_of "$name")" >"$scratch/$name-seeds.log" 2>&1 ||
      { cat "$scratch/$name-seeds.log"; echo "fuzz_$name failed on a committed seed" >&2; exit 1; }
    "$build/fuzz_$name" "${common[@]}" -max_len=4096 -seed=1 -runs=1000 -dict="$(dict_of "$name")" \
      -artifact_prefix="$scratch/findings-$name/" "$work" "$(seeds_of "$name")" >"$scratch/$name.log" 2>&1 ||
      { cat "$scratch/$name.log"; echo "fuzz_$name found a failing input" >&2; exit 1; }
  done
  exit 0
fi

pids=()
for name in "${names[@]}"; do
  mkdir -p "$build/fuzz-corpus/$name" "$build/fuzz-findings/$name" "$build/fuzz-logs"
  echo "== fuzz_$name for $seconds s: log $build/fuzz-logs/$name.log"
  # One worker each that goes on after a finding, so one run reports them all.
  "$build/fuzz_$name" "${common[@]}" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_len=8192 -max_total_time="$seconds" -dict="$(dict_of "$name")" \
    -artifact_prefix="$build/fuzz-findings/$name/" "$build/fuzz-corpus/$name" "$(seeds_of "$name")" \
    >"$build/fuzz-logs/$name.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  # Going on after a finding, libFuzzer may end well: the findings folder tells.
  wait "${pids[$i]}" || status=1
  found=$(find "$build/fuzz-findings/$name" -type f | wc -l)
  if [ "$found" -gt 0 ]; then
    status=1
    echo "fuzz_$name: $found failing inputs in $build/fuzz-findings/$name/ (log $build/fuzz-logs/$name.log)"
  else
    echo "fuzz_$name: nothing found"
  fi
done
exit $status

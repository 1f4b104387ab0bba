#!/bin/sh
# diepath-judge --jobs N against one job: the same tests and solution, N
# solutions at a time, for run, for stress and for the submissions gate
# (four submissions on the set, so its rate counts runs). Each test costs the solution
# some tens of milliseconds of CPU (diepath-solve on the largest board), so
# the figures show how far running at once carries, not the judge's own
# cost a test. Wall-clock tests a second, the median of rounds taken in
# turn; the goal is 0.8 N times one job's rate, up to the machine's cores.
# The machine's own ceiling comes first: the solution alone on the same
# tests, started by N shell loops at once, with no judge; each judge's row
# also shows its speed-up as a share of that one at the same N.
#
# Usage: bench/judge_jobs_bench.sh WORK TOOLS_DIR GOALS
#   TOOLS_DIR holds diepath-judge, diepath-gen and diepath-solve; GOALS is
#   run_bench.sh's file of goals, which gets one line per N.
# Environment: JOBS_TESTS (8 a core online, at least 48) tests a round, so
#   that the last round of the most jobs is not most of the time;
#   JOBS_ROUNDS (3); JOBS_MOST (the cores online) the largest N.
set -eu
. "$(dirname "$0")/timing.sh"

work=$1
tools=$(cd "$2" && pwd)
goals=$3
cores=$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 1)
tests=${JOBS_TESTS:-$((cores * 8 > 48 ? cores * 8 : 48))}
rounds=${JOBS_ROUNDS:-3}
most=${JOBS_MOST:-$cores}
judge=$tools/diepath-judge
solve=$tools/diepath-solve

set_folder=$work/jobs-tests
mkdir -p "$set_folder"
i=1
while [ "$i" -le "$tests" ]; do
  name=$(printf '%03d' "$i")
  printf 'a1 z9\n-5 -3 -7 -1 -2 -%d\n' $((i % 9 + 1)) >"$set_folder/$name.in"
  "$solve" "$set_folder/$name.in" >"$set_folder/$name.ans"
  i=$((i + 1))
done

# The gate's folder: four accepted submissions, each run as diepath-solve.
gate_folder=$work/jobs-submissions
mkdir -p "$gate_folder/accepted"
for name in a b c d; do : >"$gate_folder/accepted/$name.txt"; done

# The solution alone: loop k of $1 runs tests k, k + N, k + 2 N, ...
alone() {
  k=0
  while [ "$k" -lt "$1" ]; do
    (
      i=$((k + 1))
      while [ "$i" -le "$tests" ]; do
        "$solve" "$set_folder/$(printf '%03d' "$i").in" >/dev/null
        i=$((i + $1))
      done
    ) &
    k=$((k + 1))
  done
  wait
}

# Tests a second of one round; $1: shell, run, stress or submissions, $2: N.
round() {
  started=$(now)
  runs=$tests
  if [ "$1" = shell ]; then
    alone "$2"
  elif [ "$1" = run ]; then
    "$judge" run --tests "$set_folder" --jobs "$2" -- "$solve" /dev/stdin >/dev/null ||
      { echo "judge_jobs_bench: run found a test not accepted" >&2; exit 1; }
  elif [ "$1" = submissions ]; then
    runs=$((tests * 4))
    "$judge" submissions --tests "$set_folder" --jobs "$2" --language "txt=$solve /dev/stdin" \
      "$gate_folder" >/dev/null ||
      { echo "judge_jobs_bench: the gate found an outcome against its folder" >&2; exit 1; }
  else
    (cd "$work" && "$judge" stress --count "$tests" --kind single --letters 26 --digits 9 \
      --min-face -9 --max-face -1 --jobs "$2" -- "$solve" /dev/stdin >/dev/null) ||
      { echo "judge_jobs_bench: stress found a test not accepted" >&2; exit 1; }
  fi
  rate_since "$started" "$runs"
}

# 1, 2, 4, …, and the cores themselves last.
counts=
n=1
while [ "$n" -le "$most" ]; do
  counts="$counts $n"
  if [ "$n" -lt "$most" ] && [ $((n * 2)) -gt "$most" ]; then n=$most; else n=$((n * 2)); fi
done
modes="shell run stress submissions"

# Each round takes every N and every mode in turn, so that the machine's
# other load, which comes and goes, weighs alike on every figure.
started_load=$(cut -d ' ' -f 1-3 /proc/loadavg 2>/dev/null || echo unknown)
for n in $counts; do
  for mode in $modes; do : >"$work/jobs.$mode.$n"; done
done
r=1
while [ "$r" -le "$rounds" ]; do
  for n in $counts; do
    for mode in $modes; do round "$mode" "$n" >>"$work/jobs.$mode.$n"; done
  done
  r=$((r + 1))
done

echo
echo "diepath-judge --jobs N against one job ($tests tests a round, median of $rounds"
echo "rounds; the solution diepath-solve, $cores cores online; shell: the"
echo "solution alone in N shell loops, the machine's ceiling; load average"
echo "$started_load at the start, $(cut -d ' ' -f 1-3 /proc/loadavg 2>/dev/null || echo unknown) at the end):"
: >"$work/jobs.shell"
printf '%-12s %4s %12s %10s %10s %10s\n' mode N "tests/s" speed-up "0.8 N" "of shell"
for mode in $modes; do
  one=
  for n in $counts; do
    rate=$(median <"$work/jobs.$mode.$n")
    [ -z "$one" ] && one=$rate
    speedup=$(awk -v r="$rate" -v o="$one" 'BEGIN { printf "%.2f", r / o }')
    aim=$(awk -v n="$n" 'BEGIN { printf "%.1f", 0.8 * n }')
    if [ "$mode" = shell ]; then
      echo "$n $speedup" >>"$work/jobs.shell"
      share=-
    else
      share=$(awk -v n="$n" -v s="$speedup" '$1 == n { printf "%.2f", s / $2 }' "$work/jobs.shell")
    fi
    printf '%-12s %4s %12s %10s %10s %10s\n' "$mode" "$n" "$rate" "$speedup" "$aim" "$share"
    if [ "$n" -gt 1 ] && [ "$mode" != shell ]; then
      printf '%-46s %6s  %-5s %s\n' "$mode --jobs $n / --jobs 1 tests a second" "$speedup" \
        ">=$aim" "$(awk -v f="$speedup" -v a="$aim" 'BEGIN { print (f >= a ? "met" : "MISSED") }')" \
        >>"$goals"
    fi
  done
done

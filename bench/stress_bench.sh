#!/bin/sh
# diepath-judge stress against the shell loop it replaces, on the same tests
# with the same solution: gen writes a test, the solution solves it, and
# diepath-check judges it, three programs a test; stress draws and judges in
# process and starts only the solution. Wall-clock tests a second, the
# median of rounds taken in turn, once on gen's single random tests and once
# on the set's kinds. The solution is diepath-solve, reading the test from
# standard input in both.
#
# Usage: bench/stress_bench.sh WORK TOOLS_DIR CHECKER GOALS
#   TOOLS_DIR holds diepath-gen, diepath-solve and diepath-judge; GOALS is
#   run_bench.sh's file of goals, which gets the speed-up's.
# Environment: STRESS_TESTS (200) a round, STRESS_ROUNDS (3), STRESS_JOBS (4)
# solutions at once for a second row each, where the judge takes --jobs.
# Both write their tests on tmpfs when /dev/shm is there, as judges run
# solutions, so that a disk's journal adds no noise: the loop's files and
# stress's scratch folder alike.
set -eu
. "$(dirname "$0")/timing.sh"

work=$1
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  work=$(mktemp -d /dev/shm/stress_bench.XXXXXX)
  trap 'rm -rf -- "$work"' EXIT
fi
export TMPDIR="$work"
tools=$(cd "$2" && pwd)
checker=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
goals=$4
tests=${STRESS_TESTS:-200}
rounds=${STRESS_ROUNDS:-3}
gen=$tools/diepath-gen
solve=$tools/diepath-solve
judge=$tools/diepath-judge

# Tests a second of one loop round; $1: single or set.
loop_round() {
  started=$(now)
  i=1
  while [ "$i" -le "$tests" ]; do
    if [ "$1" = single ]; then
      "$gen" --seed "$i" "$work/loop.in" "$work/loop.ans"
    else
      "$gen" --seed 1 --set-test "$i" "$work/loop.in" "$work/loop.ans"
    fi
    "$solve" /dev/stdin <"$work/loop.in" >"$work/loop.out"
    "$checker" "$work/loop.in" "$work/loop.out" "$work/loop.ans" >/dev/null ||
      { echo "stress_bench: the loop's test $i is not accepted" >&2; exit 1; }
    i=$((i + 1))
  done
  rate_since "$started" "$tests"
}

# $2: how many solutions at once, 1 for the judge's default.
stress_round() {
  kind=
  [ "$1" = single ] && kind="--kind single"
  jobs=
  [ "$2" = 1 ] || jobs="--jobs $2"
  started=$(now)
  # shellcheck disable=SC2086
  (cd "$work" && "$judge" stress --count "$tests" $kind $jobs -- "$solve" /dev/stdin >/dev/null) ||
    { echo "stress_bench: stress found a test not accepted" >&2; exit 1; }
  rate_since "$started" "$tests"
}

echo
echo "diepath-judge stress against a shell loop of gen, the solution and diepath-check"
echo "($tests tests a round, median of $rounds rounds in turn; the solution diepath-solve):"
printf '%-30s %14s %16s %12s\n' tests "loop tests/s" "stress tests/s" "stress/loop"
# With --jobs, stress also runs that many solutions at once.
widths=1
if "$judge" stress --help 2>/dev/null | grep -q -- --jobs; then
  widths="1 ${STRESS_JOBS:-4}"
fi
for what in single set; do
  for width in $widths; do
    : >"$work/loop.rates"
    : >"$work/stress.rates"
    round=1
    while [ "$round" -le "$rounds" ]; do
      loop_round "$what" >>"$work/loop.rates"
      stress_round "$what" "$width" >>"$work/stress.rates"
      round=$((round + 1))
    done
    loop=$(median <"$work/loop.rates")
    stress=$(median <"$work/stress.rates")
    ratio=$(awk -v s="$stress" -v l="$loop" 'BEGIN { printf "%.2f", s / l }')
    label="gen's single tests"
    [ "$what" = set ] && label="the set's kinds"
    [ "$width" = 1 ] || label="$label, --jobs $width"
    printf '%-30s %14s %16s %12s\n' "$label" "$loop" "$stress" "$ratio"
    printf '%-46s %6s  %-5s %s\n' "stress/loop, $label" "$ratio" ">=3" \
      "$(awk -v f="$ratio" 'BEGIN { print (f >= 3 ? "met" : "MISSED") }')" >>"$goals"
  done
done

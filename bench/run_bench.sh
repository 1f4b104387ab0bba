#!/bin/sh
# Measures the checker against the floor, a plain C program that does the
# same work on valid input as tightly as it can be done, and prints the
# figures with their ratios: CPU time (user + system, medians of paired runs
# A B A B ...), instructions under callgrind (with an empty environment, so
# they repeat), and peak resident memory. Only ratios from one run count:
# the machine is shared and noisy.
#
# Usage: bench/run_bench.sh [CHECKER [FLOOR]]
#   defaults: build/diepath-check and build/bench/floor; make_data and time_runs are
#   taken from beside the floor.
# Environment, all optional:
#   SMALL_ROUNDS     pairs of runs on the small tests (201: a small test
#                    takes half a millisecond, and the noise of one run is
#                    tenths of that)
#   LARGE_ROUNDS     rounds on the tests with a tail (11)
#   TAIL_MIB         MiB of blanks after those tests' path (256)
#   LARGE_CALLGRIND  0 skips callgrind on the tests with a tail, the slow
#                    part (1)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)

absolute() {
  case $1 in
    /*) printf '%s\n' "$1" ;;
    *) printf '%s/%s\n' "$(pwd)" "${1#./}" ;;
  esac
}

whole_number() {
  case $2 in
    '' | *[!0-9]*) echo "run_bench: $1 must be a whole number, not '$2'" >&2; exit 2 ;;
  esac
  printf '%s\n' "$2"
}

checker=$(absolute "${1:-$root/build/diepath-check}")
floor=$(absolute "${2:-$root/build/bench/floor}")
tools=$(dirname "$floor")
make_data=$tools/make_data
time_runs=$tools/time_runs
small_rounds=$(whole_number SMALL_ROUNDS "${SMALL_ROUNDS:-201}")
large_rounds=$(whole_number LARGE_ROUNDS "${LARGE_ROUNDS:-11}")
tail_mib=$(whole_number TAIL_MIB "${TAIL_MIB:-256}")
large_callgrind=$(whole_number LARGE_CALLGRIND "${LARGE_CALLGRIND:-1}")

for program in "$checker" "$floor" "$make_data" "$time_runs"; do
  if [ ! -x "$program" ]; then
    echo "run_bench: $program is missing; build first:" >&2
    echo "  cmake -S . -B build && cmake --build build" >&2
    exit 1
  fi
done
cat_program=$(command -v cat)
valgrind=$(command -v valgrind || true)

work=$(mktemp -d "${TMPDIR:-/tmp}/run_bench.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
trap 'exit 130' INT TERM
printf 'ok  \r\n' >"$work/accepted"

# Every program timed runs from a copy in the work folder. A linker leaves
# its output in the page cache in other pieces than a copy does, and mapping
# them made a half-millisecond run up to 7 % dearer or cheaper, by how each
# program happened to be written; copies are all alike.
built=$(dirname "$checker")
mkdir "$work/programs"
copy_program() {
  cp "$1" "$work/programs/"
  printf '%s\n' "$work/programs/$(basename "$1")"
}
checker=$(copy_program "$checker")
floor_built=$floor
floor=$(copy_program "$floor")
cat_program=$(copy_program "$cat_program")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "-" }'; }

human_size() {
  awk -v n="$1" 'BEGIN {
    if (n < 1024) printf "%d B", n
    else if (n < 1048576) printf "%.1f KiB", n / 1024
    else printf "%.1f MiB", n / 1048576 }'
}

# The tests whose path is followed by a long tail of blanks: timed in fewer
# rounds, and against cat reading the same output.
has_tail() {
  case $1 in
    *_padded | *_mixed) return 0 ;;
    *) return 1 ;;
  esac
}

# time_runs prints "KEY N VALUE" lines; this picks one value out.
figure() { sed -n "s/^$2 $3 //p" "$1"; }

# Runs PROGRAM on TEST's three files and requires the accepted bytes.
require_accepted() {
  status=0
  "$1" "$work/$2.in" "$work/$2.out" "$work/$2.ans" >"$work/got" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "run_bench: $1 refuses $2 (exit status $status); no figures." >&2
    exit 1
  fi
  if ! cmp -s "$work/accepted" "$work/got"; then
    printf 'run_bench: warning: %s accepts %s but does not print %s\n' \
      "$1" "$2" "'ok  \r\n'" >&2
  fi
}

# Prints the instructions that callgrind counts for PROGRAM on TEST.
instructions() {
  if [ -z "$valgrind" ]; then
    printf '%s' -
    return
  fi
  count=$(env -i "$valgrind" --tool=callgrind --callgrind-out-file=/dev/null \
    "$1" "$work/$2.in" "$work/$2.out" "$work/$2.ans" 2>&1 >/dev/null |
    sed -n 's/^==[0-9]*== Collected : *\([0-9][0-9]*\)$/\1/p')
  printf '%s' "${count:--}"
}

echo "Making the test data (tail of $tail_mib MiB) in $work ..." >&2
"$make_data" --tail-mib "$tail_mib" "$work" >"$work/lengths"
tests=$(cut -d ' ' -f 1 "$work/lengths")
for test in $tests; do
  require_accepted "$checker" "$test"
  require_accepted "$floor" "$test"
done

for test in $tests; do
  echo "Timing $test ..." >&2
  if has_tail "$test"; then
    "$time_runs" "$large_rounds" \
      "$checker" "$work/$test.in" "$work/$test.out" "$work/$test.ans" -- \
      "$floor" "$work/$test.in" "$work/$test.out" "$work/$test.ans" -- \
      "$cat_program" "$work/$test.out" >"$work/$test.times"
  else
    "$time_runs" "$small_rounds" \
      "$checker" "$work/$test.in" "$work/$test.out" "$work/$test.ans" -- \
      "$floor" "$work/$test.in" "$work/$test.out" "$work/$test.ans" \
      >"$work/$test.times"
  fi
done

for test in $tests; do
  if has_tail "$test" && [ "$large_callgrind" -eq 0 ]; then
    printf '%s %s\n' - - >"$work/$test.instructions"
    continue
  fi
  echo "Counting instructions on $test ..." >&2
  printf '%s %s\n' "$(instructions "$checker" "$test")" \
    "$(instructions "$floor" "$test")" >"$work/$test.instructions"
done

cpu_model=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo 2>/dev/null | head -n 1)
echo
echo "Machine: ${cpu_model:-unknown CPU}, $(getconf _NPROCESSORS_ONLN 2>/dev/null || echo '?') CPUs, $(uname -sr)"
echo "Checker: $built/$(basename "$checker")"
echo "Floor:   $floor_built"
[ -n "$valgrind" ] || echo "valgrind is not installed: no instruction counts."
echo
printf '%-16s %10s %6s | %9s %9s %5s | %11s %11s %5s | %8s %8s %5s\n' \
  test output rounds "CPU chk" "CPU flr" ratio "Ir chk" "Ir flr" ratio \
  "RSS chk" "RSS flr" ratio
goals=$work/goals
: >"$goals"
cat_lines=$work/cat_lines
: >"$cat_lines"
rss_large=0
goal() { printf '%-46s %6s  %-5s %s\n' "$1" "$2" "$3" \
  "$(awk -v f="$2" -v t="$4" 'BEGIN { if (f == "-") print "-"; else if (f + 0 <= t + 0) print "met"; else print "MISSED" }')" >>"$goals"; }

for test in $tests; do
  times=$work/$test.times
  rounds=$small_rounds
  ! has_tail "$test" || rounds=$large_rounds
  cpu_checker=$(figure "$times" cpu_us 1)
  cpu_floor=$(figure "$times" cpu_us 2)
  cpu_ratio=$(figure "$times" ratio '1 2' | awk '{ printf "%.2f", $1 }')
  rss_checker=$(figure "$times" rss_kib 1)
  rss_floor=$(figure "$times" rss_kib 2)
  rss_ratio=$(ratio "$rss_checker" "$rss_floor")
  read -r ir_checker ir_floor <"$work/$test.instructions"
  ir_ratio=-
  [ "$ir_checker" = - ] || [ "$ir_floor" = - ] || ir_ratio=$(ratio "$ir_checker" "$ir_floor")
  printf '%-16s %10s %6s | %6.0f us %6.0f us %5s | %11s %11s %5s | %4s KiB %4s KiB %5s\n' \
    "$test" "$(human_size "$(wc -c <"$work/$test.out")")" "$rounds" \
    "$cpu_checker" "$cpu_floor" "$cpu_ratio" "$ir_checker" "$ir_floor" "$ir_ratio" \
    "$rss_checker" "$rss_floor" "$rss_ratio"
  case $test in
    *_padded | *_mixed)
      goal "CPU, $test, checker / floor" "$cpu_ratio" "<=1.0" 1.0
      cat_ratio=$(figure "$times" ratio '1 3' | awk '{ printf "%.2f", $1 }')
      # The scan should cost almost nothing next to the copy out of the
      # page cache that cat makes too.
      goal "CPU, $test, checker / cat" "$cat_ratio" "<=1.1" 1.1
      printf '%s: cat of the output %.0f us; the checker takes %sx that, the floor %sx.\n' \
        "$test" "$(figure "$times" cpu_us 3)" "$cat_ratio" \
        "$(figure "$times" ratio '2 3' | awk '{ printf "%.2f", $1 }')" >>"$cat_lines"
      [ "$rss_checker" -le "$rss_large" ] || rss_large=$rss_checker
      ;;
    cells999)
      goal "CPU, $test, checker / floor" "$cpu_ratio" "<=1.2" 1.2
      goal "instructions, $test, checker / floor" "$ir_ratio" "<=1.3" 1.3
      ;;
    cells3)
      goal "CPU, $test, checker / floor" "$cpu_ratio" "<=1.2" 1.2
      rss_small=$rss_checker
      ;;
  esac
  goal "peak RSS, $test, checker / floor" "$rss_ratio" "<=1.5" 1.5
done

echo
cat "$cat_lines"
rss_growth=$(ratio "$rss_large" "$rss_small")
printf "Checker's peak RSS: %s KiB for the 10-byte output, %s KiB for the largest (%sx).\n" \
  "$rss_small" "$rss_large" "$rss_growth"
# Bounded for an output of any size: one read buffer more than a small one.
goal "peak RSS, checker, largest output (KiB)" "$rss_large" "<1024" 1023
echo
printf '%-46s %6s  %-5s %s\n' goal figure aim verdict
cat "$goals"

# The front-ends against diepath-check on the same tests, when they were built.
front_ends=$built/front_ends
if [ -x "$front_ends/diepath-check-kattis" ]; then
  sh "$root/bench/front_ends_bench.sh" "$work" "$checker" "$front_ends" "$time_runs" \
    "$floor"
fi

# The jury tools, per test, on the largest input: far corners and negative
# faces, so the solver runs all 999 layers.
solve=$built/tools/diepath-solve
jury_bench=$tools/jury_tools_bench
if [ -x "$solve" ] && [ -x "$jury_bench" ]; then
  echo
  echo "Jury tools on the largest input (a1 to z9, negative faces, 999 layers):"
  printf 'a1 z9\n-5 -3 -7 -1 -2 -4\n' >"$work/largest.in"
  "$time_runs" "$small_rounds" "$solve" "$work/largest.in" >"$work/solve.times"
  printf 'diepath-solve, whole process: %.0f us CPU, peak RSS %s KiB\n' \
    "$(figure "$work/solve.times" cpu_us 1)" "$(figure "$work/solve.times" rss_kib 1)"
  goal "CPU, diepath-solve, largest input (us)" "$(figure "$work/solve.times" cpu_us 1)" "<31000" 30999
  "$jury_bench" 2>/dev/null | sed -n '/^BM_/p'
  printf '%-46s %6s  %-5s %s\n' goal figure aim verdict
  tail -n 1 "$goals"
fi

# Stress beside the shell loop it replaces, where the judge is built (POSIX).
if [ -x "$built/tools/diepath-judge" ] && [ -x "$built/tools/diepath-gen" ]; then
  : >"$work/stress.goals"
  sh "$root/bench/stress_bench.sh" "$work" "$built/tools" "$checker" "$work/stress.goals"
  sh "$root/bench/judge_jobs_bench.sh" "$work" "$built/tools" "$work/stress.goals"
  printf '%-46s %6s  %-5s %s\n' goal figure aim verdict
  cat "$work/stress.goals"
fi

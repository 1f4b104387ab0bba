#!/bin/sh
# The front-ends against diepath-check on the same tests: CPU time (medians
# of runs in turn with it) and instructions under callgrind, as ratios to
# it. diepath-check-kattis reads the contestant's output from standard
# input, once from the file and once from a pipe (filled before the run when
# the output fits in it, else by another process as the run reads); on the
# pipe it is set against diepath-check reading the same pipe as /dev/stdin,
# since a pipe is read otherwise than a file. A judge gives
# it a new feedback folder each run, so each run here finds its folder
# emptied: truncating the last run's files would free their pages inside
# the timed run, a cost no judge makes it pay (1.10 of diepath-check instead
# of about 1.03 on the small tests). The folder is on tmpfs when /dev/shm is
# there, so that a disk's journal adds no noise.
#
# The floor, once as it is and once making the two feedback files plainly,
# shows the least those files cost, which diepath-check-kattis pays on top
# of a check.
#
# Usage: bench/front_ends_bench.sh WORK CHECKER FRONT_END_DIR TIME_RUNS FLOOR
#   WORK holds run_bench.sh's tests (NAME.in, NAME.out, NAME.ans).
# Environment: SMALL_ROUNDS (201), LARGE_ROUNDS (11), LARGE_CALLGRIND (1), as
# for run_bench.sh.
set -eu

work=$1
checker=$2
front_ends=$3
time_runs=$4
floor=$5
small_rounds=${SMALL_ROUNDS:-201}
large_rounds=${LARGE_ROUNDS:-11}
large_callgrind=${LARGE_CALLGRIND:-1}
# Run from copies, as run_bench.sh runs the checker (see there why).
copies=$work/front_end_programs
mkdir -p "$copies"
for system in kattis cms ejudge; do
  cp "$front_ends/diepath-check-$system" "$copies/"
done
kattis=$copies/diepath-check-kattis
cms=$copies/diepath-check-cms
ejudge=$copies/diepath-check-ejudge
valgrind=$(command -v valgrind || true)

feedback=$(mktemp -d "$( [ -d /dev/shm ] && echo /dev/shm || echo "$work")/feedback.XXXXXX")
trap 'rm -rf -- "$feedback"' EXIT

# Instructions of one run: the command's words, standard input from $input,
# the environment empty but for $variable when it is set.
variable=
instructions() {
  if [ -z "$valgrind" ]; then
    printf '%s' -
    return
  fi
  count=$(env -i ${variable:+"$variable"} "$valgrind" --tool=callgrind \
    --callgrind-out-file=/dev/null "$@" <"$input" 2>&1 >/dev/null |
    sed -n 's/^==[0-9]*== Collected : *\([0-9][0-9]*\)$/\1/p')
  printf '%s' "${count:--}"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a != "-" && b != "-" && b > 0) printf "%.2f", a / b; else printf "-" }'; }
verdict() { awk -v f="$1" 'BEGIN { if (f == "-") print "-"; else if (f + 0 <= 1.05) print "met"; else print "MISSED" }'; }

echo
echo "Front-ends against diepath-check (CPU: median of per-round ratios; goal <= 1.05):"
printf '%-16s | %-30s %9s %5s | %11s %5s %s\n' test front-end "CPU" ratio "Ir" ratio goal
for in_file in "$work"/*.in; do
  test=$(basename "$in_file" .in)
  in=$work/$test.in out=$work/$test.out ans=$work/$test.ans
  [ -f "$out" ] && [ -f "$ans" ] || continue
  rounds=$small_rounds long_tail=0
  case $test in *_padded | *_mixed) rounds=$large_rounds long_tail=1 ;; esac
  echo "Timing the front-ends on $test ..." >&2
  # A run fed from a pipe as it reads slowed the command after it in a
  # round (by about 5% on the small tests), so the two pipe runs are timed
  # on their own.
  # The floor's pair only where a file's cost shows at all.
  set --
  if [ "$long_tail" -eq 0 ]; then
    set -- -- "$floor" "$in" "$out" "$ans" -- \
      @fresh="$feedback" "$floor" "$in" "$out" "$ans" "$feedback"
  fi
  "$time_runs" "$rounds" \
    "$checker" "$in" "$out" "$ans" -- \
    @fresh="$feedback" @stdin="$out" @status=42 "$kattis" "$in" "$ans" "$feedback" -- \
    "$cms" "$in" "$ans" "$out" -- \
    "$ejudge" "$in" "$out" "$ans" -- \
    @fresh="$feedback" @stdin="$out" @status=42 "$kattis" "$in" "$ans" "$feedback" lang=en -- \
    @env=EJUDGE_LOCALE=en_US.UTF-8 "$ejudge" "$in" "$out" "$ans" "$@" \
    >"$work/$test.front_end_times" 2>/dev/null
  "$time_runs" "$rounds" \
    @pipe="$out" "$checker" "$in" /dev/stdin "$ans" -- \
    @fresh="$feedback" @pipe="$out" @status=42 "$kattis" "$in" "$ans" "$feedback" \
    >"$work/$test.front_end_pipe_times" 2>/dev/null

  ir_check=- ir_kattis=- ir_cms=- ir_ejudge=- ir_kattis_en=- ir_ejudge_en=-
  if [ "$long_tail" -eq 0 ] || [ "$large_callgrind" -ne 0 ]; then
    echo "Counting the front-ends' instructions on $test ..." >&2
    input=/dev/null
    ir_check=$(instructions "$checker" "$in" "$out" "$ans")
    ir_cms=$(instructions "$cms" "$in" "$ans" "$out")
    ir_ejudge=$(instructions "$ejudge" "$in" "$out" "$ans")
    variable=EJUDGE_LOCALE=en_US.UTF-8
    ir_ejudge_en=$(instructions "$ejudge" "$in" "$out" "$ans")
    variable=
    # Into an emptied folder, as the timed runs write.
    input=$out
    find "$feedback" -mindepth 1 -delete
    ir_kattis=$(instructions "$kattis" "$in" "$ans" "$feedback")
    find "$feedback" -mindepth 1 -delete
    ir_kattis_en=$(instructions "$kattis" "$in" "$ans" "$feedback" lang=en)
  fi
  # NAME, the timings' file, the front-end's command there, the command it
  # is set against, its instructions (- when counted on another row).
  row() {
    cpu=$(sed -n "s/^cpu_us $3 //p" "$2")
    cpu_ratio=$(sed -n "s/^ratio $4 $3 //p" "$2" |
      awk '{ printf "%.2f", 1 / $1 }')
    ir_ratio=$(ratio "$5" "$ir_check")
    printf '%-16s | %-30s %6.0f us %5s | %11s %5s %s %s\n' "$test" "$1" \
      "$cpu" "$cpu_ratio" "$5" "$ir_ratio" "$(verdict "$cpu_ratio")" \
      "$( [ "$ir_ratio" = - ] && echo || verdict "$ir_ratio")"
  }
  times=$work/$test.front_end_times
  row "diepath-check-kattis < file" "$times" 2 1 "$ir_kattis"
  row "  the same, lang=en" "$times" 5 1 "$ir_kattis_en"
  # The pipe against the pipe; instructions as from the file.
  row "diepath-check-kattis < pipe" "$work/$test.front_end_pipe_times" 2 1 -
  row diepath-check-cms "$times" 3 1 "$ir_cms"
  row diepath-check-ejudge "$times" 4 1 "$ir_ejudge"
  row "  the same, EJUDGE_LOCALE=en" "$times" 6 1 "$ir_ejudge_en"
  if [ "$long_tail" -eq 0 ]; then
    files_cost=$(sed -n "s/^ratio 7 8 //p" "$times" | awk '{ printf "%.2f", 1 / $1 }')
    printf '%-16s | %-30s %6.0f us %5s | against the floor itself\n' \
      "$test" "floor + 2 plain feedback files" \
      "$(sed -n "s/^cpu_us 8 //p" "$times")" "$files_cost"
  fi
done

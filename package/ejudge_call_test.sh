#!/bin/sh
# Runs the ejudge problem folder's checker as ejudge runs it: check_cmd from
# problem.cfg taken in the problem's own folder, never from PATH; the
# arguments the test, the program's output, the answer (use_corr = 1) and
# then the info file when use_info is set; standard input /dev/null,
# standard error into the file standard output is appended to, a scratch
# check folder as the working folder, EJUDGE=1 the environment. Each test's
# answer as the output is accepted; a wrong, a malformed and a broken case
# end with 1, 2 and 6, the message on standard output. Nothing is written
# to the check folder or the tests.
# Usage: ejudge_call_test.sh PROBLEM_DIR
set -eu
problem=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "ejudge call: $1" >&2
  failures=$((failures + 1))
}

# setting NAME: the value problem.cfg gives it, quotes removed.
setting() {
  sed -n "s/^$1 *= *\"\{0,1\}\([^\"]*\)\"\{0,1\}\$/\1/p" "$problem/problem.cfg"
}
[ "$(setting use_corr)" = 1 ] || fail "problem.cfg does not set use_corr = 1"
test_sfx=$(setting test_sfx)
corr_sfx=$(setting corr_sfx)
check_cmd=$(setting check_cmd)
case $check_cmd in
  "" | /*) fail "check_cmd '$check_cmd' is not relative to the problem" ;;
esac
checker=$problem/$check_cmd
[ -f "$checker" ] && [ -x "$checker" ] || fail "no program $checker"

# judge WHAT STATUS MESSAGE TEST OUTPUT ANSWER [INFO]: one run, as ejudge
# makes it, must end with STATUS and log a first line starting with MESSAGE.
# With locale set, ejudge passes it as the contest's checker_locale.
locale=""
judge() {
  what=$1 want=$2 message=$3
  shift 3
  check_dir=$scratch/check
  rm -rf "$check_dir"
  mkdir "$check_dir"
  log=$scratch/checker.log
  : >"$log"
  got=0
  (cd "$check_dir" && exec env -i EJUDGE=1 ${locale:+EJUDGE_LOCALE="$locale"} "$checker" "$@" \
    </dev/null >>"$log" 2>&1) || got=$?
  [ "$got" -eq "$want" ] || fail "$what ended with $got, not $want: $(cat "$log")"
  case $(head -n 1 "$log") in
    "$message"*) ;;
    *) fail "$what logged '$(cat "$log")', not '$message...'" ;;
  esac
  [ -z "$(ls -A "$check_dir")" ] || fail "$what wrote into the check folder"
  # The same run with standard error apart: the message is all on stdout.
  (cd "$check_dir" && exec env -i EJUDGE=1 ${locale:+EJUDGE_LOCALE="$locale"} "$checker" "$@" \
    </dev/null >"$scratch/stdout" 2>"$scratch/stderr") || :
  [ ! -s "$scratch/stderr" ] && cmp -s "$scratch/stdout" "$log" ||
    fail "$what wrote to standard error: $(cat "$scratch/stderr")"
}

before=$scratch/tests.before
(cd "$problem/tests" && cksum -- *) >"$before"
count=0
for test in "$problem"/tests/*"$test_sfx"; do
  answer=${test%"$test_sfx"}$corr_sfx
  name=$(basename "$test")
  cp "$answer" "$scratch/output"
  judge "$name" 0 ok "$test" "$scratch/output" "$answer"
  printf 'jury notes\n' >"$scratch/info"
  judge "$name with use_info" 0 ok "$test" "$scratch/output" "$answer" \
    "$scratch/info"
  [ "$(cat "$scratch/info")" = "jury notes" ] || fail "$name: the info file changed"
  count=$((count + 1))
done
[ "$count" -ge 2 ] || fail "only $count tests in $problem/tests"

# The first test is the sample: a1 c1 10 20 30 40 50 60, least length 120.
first=$problem/tests/001$test_sfx
first_answer=$problem/tests/001$corr_sfx
printf '110 a1 b1 c1\n' >"$scratch/wrong"
judge "a wrong length" 1 WA "$first" "$scratch/wrong" "$first_answer"
printf '120 a1 b1 c0\n' >"$scratch/malformed"
judge "a malformed cell" 2 PE "$first" "$scratch/malformed" "$first_answer"
printf 'x\n' >"$scratch/broken"
judge "a broken answer" 6 "ОШИБКА" "$first" "$first_answer" "$scratch/broken"
judge "no answer (use_corr unset)" 6 "ОШИБКА" "$first" "$first_answer"
locale=en_US.UTF-8
judge "a wrong length, checker_locale English" 1 "WA Wrong answer" "$first" \
  "$scratch/wrong" "$first_answer"
locale=""

(cd "$problem/tests" && cksum -- *) | cmp -s - "$before" ||
  fail "the tests changed"
[ "$failures" -eq 0 ]

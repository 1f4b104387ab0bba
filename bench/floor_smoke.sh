#!/bin/sh
# The floor accepts the generated tests with the checker's bytes, and only
# when the claimed length is the real one; hand-computed paths guard the die
# table that the floor and the generator share.
#
# Usage: floor_smoke.sh MAKE_DATA FLOOR
set -eu

if [ "$#" -ne 2 ]; then
  echo "usage: floor_smoke.sh MAKE_DATA FLOOR" >&2
  exit 2
fi
make_data=$1
floor=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/floor_smoke.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
trap 'exit 130' INT TERM
printf 'ok  \r\n' >"$work/accepted"

failures=0
passes=0
pass() { passes=$((passes + 1)); }
failure() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs the floor on NAME.in/.out/.ans in the work directory.
expect_accepted() {
  status=0
  "$floor" "$work/$1.in" "$work/$1.out" "$work/$1.ans" >"$work/got" || status=$?
  if [ "$status" -ne 0 ]; then
    failure "$1: exit status $status, expected 0"
  elif ! cmp -s "$work/accepted" "$work/got"; then
    failure "$1: output differs from 'ok  \\r\\n'"
  else
    pass
  fi
}

expect_refused() {
  status=0
  "$floor" "$work/$1.in" "$work/$1.out" "$work/$1.ans" >"$work/got" || status=$?
  if [ "$status" -eq 0 ]; then
    failure "$1: accepted, expected a refusal"
  elif [ -s "$work/got" ]; then
    failure "$1: a refusal wrote to standard output"
  else
    pass
  fi
}

# NAME, then the three files' contents as printf formats, all written here.
# shellcheck disable=SC2059
make_case() {
  printf "$2" >"$work/$1.in"
  printf "$3" >"$work/$1.out"
  printf "$4" >"$work/$1.ans"
}

"$make_data" --tail-mib 1 "$work" >"$work/lengths"
while read -r name length; do
  expect_accepted "$name"
  read -r claimed _ <"$work/$name.out"
  read -r jury _ <"$work/$name.ans"
  if [ "$claimed" = "$length" ] && [ "$jury" = "$length" ]; then
    pass
  else
    failure "$name: files claim $claimed and $jury, generator computed $length"
  fi
  # One more on both sides keeps the claim within the jury's, so only the
  # replay can refuse it.
  wrong=$((length + 1))
  cp "$work/$name.in" "$work/off_by_one.in"
  printf '%s\n' "$wrong" >"$work/off_by_one.ans"
  { printf '%s\n' "$wrong"; tail -n +2 "$work/$name.out"; } >"$work/off_by_one.out"
  expect_refused off_by_one
done <"$work/lengths"
if [ "$(wc -l <"$work/lengths")" -ne 4 ]; then
  failure "make_data wrote $(wc -l <"$work/lengths") tests, expected 4"
fi

faces='10 20 30 40 50 60'
make_case two_letters "a1 b1\n$faces\n" '90\na1 b1\n' '90\n'
make_case three_letters "a1 c1\n$faces\n" '120\na1 b1 c1\n' '120\n'
make_case next_digit "a1 a2\n$faces\n" '70\na1 a2\n' '70\n'
make_case previous_digit "a2 a1\n$faces\n" '60\na2 a1\n' '60\n'
make_case previous_letter "b1 a1\n$faces\n" '110\nb1 a1\n' '110\n'
make_case loop "a1 a1\n$faces\n" '200\na1 b1 b2 a2 a1\n' '200\n'
make_case reverse_loop "a1 a1\n$faces\n" '180\na1 a2 b2 b1 a1\n' '180\n'
# shellcheck disable=SC2016
make_case hexadecimal "a1a1 10 20 30 40 50 \$3C" '+$B4\ta1\ra2\r\nb2 b1 a1' '180'
make_case end_mark_hides_rest "a1 c1\n$faces\n" '120\na1 b1 c1\n\032 junk' '120\n'
for name in two_letters three_letters next_digit previous_digit \
  previous_letter loop reverse_loop hexadecimal end_mark_hides_rest; do
  expect_accepted "$name"
done

make_case wrong_sum "a1 c1\n$faces\n" '110\na1 b1 c1\n' '120\n'
make_case shorter_than_jury "a1 c1\n$faces\n" '120\na1 b1 c1\n' '130\n'
make_case longer_than_jury "a1 c1\n$faces\n" '120\na1 b1 c1\n' '110\n'
make_case diagonal "a1 b2\n$faces\n" '70\na1 b2\n' '70\n'
make_case digit_zero "a1 a0\n$faces\n" '70\na1 a0\n' '70\n'
make_case long_token "a1 a1\n$faces\n" '10\na1 a10\n' '10\n'
make_case one_cell "a1 a1\n$faces\n" '50\na1\n' '50\n'
make_case extra_output "a1 b1\n$faces\n" '90\na1 b1 ?\n' '90\n'
make_case out_of_range "a1 b1\n$faces\n" '32768\na1 b1\n' '32768\n'
make_case missing_face "a1 b1\n10 20 30 40 50\n" '90\na1 b1\n' '90\n'
for name in wrong_sum shorter_than_jury longer_than_jury diagonal \
  digit_zero long_token one_cell extra_output out_of_range missing_face; do
  expect_refused "$name"
done

# With a feedback folder the verdict goes into the two files alone.
mkdir "$work/feedback"
status=0
"$floor" "$work/three_letters.in" "$work/three_letters.out" \
  "$work/three_letters.ans" "$work/feedback" >"$work/got" || status=$?
printf 'ok\n' >"$work/feedback_ok"
if [ "$status" -ne 0 ] || [ -s "$work/got" ] ||
  ! cmp -s "$work/feedback_ok" "$work/feedback/judgemessage.txt" ||
  ! cmp -s "$work/feedback_ok" "$work/feedback/teammessage.txt"; then
  failure "feedback folder: status $status, or the files or the console differ"
else
  pass
fi

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]

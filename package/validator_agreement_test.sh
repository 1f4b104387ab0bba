#!/bin/sh
# The package's generated output validator, compiled as the Kattis tools and
# a DOMjudge judgehost compile it, against diepath-check-kattis on every
# end-to-end case that a Kattis judge could give it: its input, answer and
# output files with no setup, the output a file on standard input, with no
# validator flags and with the package's lang=en. Each must end with the
# same status and write the same feedback files and console bytes.
# Usage: validator_agreement_test.sh CHECKER_CC DIEPATH_CHECK_KATTIS CASES_DIR
set -eu
# The runs happen inside each case's copy.
source=$(realpath "$1")
kattis=$(realpath "$2")
cases=$(realpath "$3")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
compared=0

mkdir "$scratch/compile"
cp "$source" "$scratch/compile/"
name=$(basename "$source")
(cd "$scratch/compile" &&
  g++ -O2 -std=gnu++23 -static -o kattis "$name" &&
  g++ -Wall -O2 -std=gnu++20 "$name" -o domjudge)

# run PROGRAM FOLDER [FLAG]: the case's files in FOLDER, the run's results
# beside.
run() {
  (
    cd "$2"
    flag=${3-}
    set -- "$1"
    while IFS= read -r argument; do set -- "$@" "$argument"; done <args
    program=$1 input=$2 output=$3 answer=$4
    set --
    [ -z "$flag" ] || set -- "$flag"
    mkdir feedback
    status=0
    "$program" "$input" "$answer" feedback/ "$@" <"$output" >stdout 2>stderr ||
      status=$?
    echo "$status" >status
  )
}

for case in "$cases"/*/; do
  case=${case%/}
  [ -f "$case/args" ] && [ ! -e "$case/setup" ] || continue
  count=$(wc -l <"$case/args")
  [ "$count" -eq 3 ] || [ "$count" -eq 4 ] || continue
  output=$(sed -n 2p "$case/args")
  [ -f "$case/$output" ] || continue
  for flag in "" lang=en; do
    compared=$((compared + 1))
    for program in diepath-check-kattis kattis domjudge; do
      cp -R "$case" "$scratch/$program"
    done
    run "$kattis" "$scratch/diepath-check-kattis" "$flag"
    for build in kattis domjudge; do
      run "$scratch/compile/$build" "$scratch/$build" "$flag"
      for result in status stdout stderr feedback/judgemessage.txt \
          feedback/teammessage.txt; do
        want=$scratch/diepath-check-kattis/$result got=$scratch/$build/$result
        if [ -e "$want" ] || [ -e "$got" ] && ! cmp -s "$want" "$got"; then
          echo "$(basename "$case") $flag: $result differs when built as" \
            "by $build" >&2
          failures=$((failures + 1))
        fi
      done
    done
    rm -rf "$scratch/diepath-check-kattis" "$scratch/kattis" "$scratch/domjudge"
  done
done

# A filter that let nothing through would prove nothing.
if [ "$compared" -lt 40 ]; then
  echo "only $compared runs compared" >&2
  exit 1
fi
echo "$compared runs compared, $failures differences"
[ "$failures" -eq 0 ]

#!/bin/sh
# The Win32 console as a judge's operator sees it: Wine presents a console
# on a pseudo-terminal and shows it in UTF-8 with colour escapes, so the
# checker's UTF-16 text and its console attributes can be read back.
# Usage: console_test.sh WINE_RUN CHECK_EXE EXAMPLE_DIR
set -eu
wine_run=$1
check=$2
example=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$example"/input.txt "$example"/output.txt "$example"/answer.txt "$scratch"
cd "$scratch"

# Runs the checker on a pseudo-terminal; its screen goes to screen.bin.
on_console() {
  status=0
  script -qec "\"$wine_run\" \"$check\" $*" /dev/null >screen.bin || status=$?
}

fail() {
  echo "console test: $1" >&2
  od -c screen.bin >&2
  exit 1
}

has() {
  grep -qF "$(printf "$1")" screen.bin || fail "no $2 on the console"
}

on_console input.txt output.txt answer.txt
[ "$status" -eq 0 ] || fail "accepted answer ended with $status"
has '\033[92mok' '"ok" in light green'

on_console input.txt output.txt
[ "$status" -eq 5 ] || fail "wrong command line ended with $status"
# UTF-8 of the failure word: shown right, not as code page 866 bytes.
has '\033[91m\320\236\320\250\320\230\320\221\320\232\320\220' \
  '"ОШИБКА" in light red'
has '\a' 'tone'
has '\320\242\320\265\321\201\321\202' 'comment text'

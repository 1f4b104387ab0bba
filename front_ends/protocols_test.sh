#!/bin/sh
# The four front-ends run as their judging systems run them, over one table
# of verdicts, with the same expected bytes whichever system they were built
# for; a Windows build runs them through its Wine launcher.
# Usage: protocols_test.sh LAUNCHER DIEPATH_CHECK_KATTIS DIEPATH_CHECK_CMS
#   DIEPATH_CHECK_EJUDGE DIEPATH_CHECK_TESTLIB
# (LAUNCHER env for programs of this system).
set -eu
launcher=$1
kattis=$2
cms=$3
ejudge=$4
testlib=$5

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "protocols test: $1" >&2
  failures=$((failures + 1))
}

# same WHAT FILE EXPECTED: the file holds EXPECTED and a line end.
same() {
  printf '%s\n' "$3" >"$scratch/expected"
  cmp -s "$2" "$scratch/expected" || {
    fail "$1: got"
    od -c "$2" | head -20 >&2
  }
}

empty() {
  [ ! -s "$2" ] || fail "$1 is not empty"
}

# status WHAT GOT EXPECTED
status() {
  [ "$2" -eq "$3" ] || fail "$1 ended with $2, not $3"
}

# verdict NAME KIND OUTPUT ANSWER MESSAGE [INPUT_NAME OUTPUT_NAME ANSWER_NAME
# FEEDBACK]: KIND is ok, wa, pe or fail; OUTPUT or ANSWER "-" leaves that
# file missing. FEEDBACK is passed as it stands: the default ends in '/', the
# given ones do not, as judges differ. The jury's note, when the check gives
# one, is $note, which each call empties.
verdict() {
  name=$1 kind=$2 output=$3 answer=$4 message=$5
  in=${6:-input} out=${7:-output} ans=${8:-answer} feedback=${9:-feedback/}
  folder=$scratch/$name
  mkdir -p "$folder/$feedback"
  printf 'a1 c1\n10 20 30 40 50 60\n' >"$folder/$in"
  [ "$answer" = - ] || printf '%s' "$answer" >"$folder/$ans"
  contestant=/dev/null
  if [ "$output" != - ]; then
    printf '%s' "$output" >"$folder/$out"
    contestant=$out
  fi
  verdictText=${message%% *}
  case $kind in
    ok) verdictText=ok ;;
    wa) verdictText="WA Неверный ответ" ;;
    pe) verdictText="PE Неверный формат вывода" ;;
  esac
  # The jury's message ends with the note's line; CMS's admin line with it.
  juryTail= adminTail=
  if [ -n "$note" ]; then
    juryTail=$(printf '\n%s' "$note")
    adminTail="; $note"
  fi
  cd "$folder"

  got=0
  "$launcher" "$kattis" "$in" "$ans" "$feedback" --flag value \
    <"$contestant" >stdout 2>stderr || got=$?
  case $kind in ok) want=42 ;; wa | pe) want=43 ;; *) want=1 ;; esac
  status "$name: diepath-check-kattis" "$got" "$want"
  empty "$name: diepath-check-kattis's standard output" stdout
  empty "$name: diepath-check-kattis's standard error" stderr
  # Standard input is never missing; an empty one holds no length.
  kattisMessage=$message
  [ "$output" != - ] || [ "$kind" = fail ] || kattisMessage="PE Неверный формат вывода\
 Неожиданный конец файла, ожидалось целое число"
  same "$name: judgemessage.txt" "$feedback/judgemessage.txt" \
    "$kattisMessage$juryTail"
  if [ "$kind" = fail ]; then
    same "$name: teammessage.txt" "$feedback/teammessage.txt" "ОШИБКА"
  else
    same "$name: teammessage.txt" "$feedback/teammessage.txt" "$kattisMessage"
  fi

  got=0
  "$launcher" "$cms" "$in" "$ans" "$out" </dev/null >stdout 2>stderr || got=$?
  if [ "$kind" = fail ]; then
    [ "$got" -ne 0 ] || fail "$name: diepath-check-cms's failure ended with 0"
    empty "$name: diepath-check-cms's standard output" stdout
    same "$name: diepath-check-cms's standard error" stderr "$message$juryTail"
  else
    status "$name: diepath-check-cms" "$got" 0
    if [ "$kind" = ok ]; then outcome=1.0; else outcome=0.0; fi
    same "$name: diepath-check-cms's standard output" stdout "$outcome"
    same "$name: diepath-check-cms's standard error" stderr \
      "$(printf '%s\nADMIN_MESSAGE: %s' "$message" "$verdictText$adminTail")"
  fi

  got=0
  "$launcher" "$ejudge" "$in" "$out" "$ans" info </dev/null >stdout \
    2>stderr || got=$?
  case $kind in ok) want=0 ;; wa) want=1 ;; pe) want=2 ;; *) want=6 ;; esac
  status "$name: diepath-check-ejudge" "$got" "$want"
  same "$name: diepath-check-ejudge's standard output" stdout "$message$juryTail"
  empty "$name: diepath-check-ejudge's standard error" stderr
  [ ! -e info ] || fail "$name: diepath-check-ejudge wrote its info argument"

  case $kind in
    ok) want=0 word=ok outcome=accepted ;;
    wa) want=1 word="wrong answer" outcome=wrong-answer ;;
    pe) want=2 word="wrong output format" outcome=presentation-error ;;
    *) want=3 word=FAIL outcome=fail ;;
  esac
  got=0
  "$launcher" "$testlib" --testset tests "$in" --group 1 "$out" "$ans" \
    </dev/null >stdout 2>stderr || got=$?
  status "$name: diepath-check-testlib" "$got" "$want"
  empty "$name: diepath-check-testlib's standard output" stdout
  same "$name: diepath-check-testlib's standard error" stderr "$word $message"
  # The result file is windows-1251, a failure's included; XML escaped.
  got=0
  "$launcher" "$testlib" "$in" "$out" "$ans" result </dev/null >stdout \
    2>stderr || got=$?
  status "$name: diepath-check-testlib with a result file" "$got" "$want"
  empty "$name: diepath-check-testlib's standard error with a result file" stderr
  printf '%s' "$message" | iconv -f UTF-8 -t CP1251 >"$scratch/expected"
  cmp -s result "$scratch/expected" || fail "$name: testlib's result file"
  got=0
  "$launcher" "$testlib" "$in" "$out" "$ans" result.xml -appes </dev/null \
    >stdout 2>stderr || got=$?
  status "$name: diepath-check-testlib -appes" "$got" "$want"
  escaped=$(printf '%s' "$message" |
    sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g')
  printf '<?xml version="1.0" encoding="windows-1251"?><result outcome = "%s">%s</result>\n' \
    "$outcome" "$escaped" | iconv -f UTF-8 -t CP1251 >"$scratch/expected"
  cmp -s result.xml "$scratch/expected" || {
    fail "$name: testlib's -appes result file: got"
    od -c result.xml | head -20 >&2
  }
  cd "$scratch"
  note=
}

note=
illegalStep="шаг 1, из клетки 1 (a1) в клетку 2 (c1): через клетку, кубик\
 катится только на соседнюю по стороне"

path='120
a1 b1 c1
'
verdict accepted ok "$path" '120
' ok
note=$illegalStep
verdict wrong-answer wa '120
a1 c1
' '120
' "WA Неверный ответ Кубик так не ходит!"
verdict presentation-error pe '12x
' '120
' 'PE Неверный формат вывода Вместо "12x" ожидалось целое число'
note="путь верен, и его длина 120 меньше ответа жюри 130"
verdict failure fail "$path" '130
' "ОШИБКА Ого!"
verdict missing-output pe - '120
' "PE Неверный формат вывода Отсутствует файл output"
# A missing test file is the judge's error, whatever the output is or lacks.
verdict missing-answer fail '12x
' - "ОШИБКА Отсутствует файл answer"
verdict missing-answer-and-output fail - - "ОШИБКА Отсутствует файл answer"
# Names open their own files whatever characters they hold, in code page
# 866 or beyond it.
verdict cyrillic-names ok "$path" '120
' ok вход вывод ответ отзыв
# A name in a message is shown as it is spelt.
verdict cyrillic-name-in-the-message fail '12x
' - "ОШИБКА Отсутствует файл ответ" вход вывод ответ отзыв
note=$illegalStep
verdict names-beyond-cp866 wa '120
a1 c1
' '120
' "WA Неверный ответ Кубик так не ходит!" 入力 出力 答え フィードバック

# The contestant's output, the evidence of an appeal, is never written over
# by a feedback file: neither by another name of it nor as the file itself.
for feedbackName in judgemessage.txt teammessage.txt; do
  for how in link itself; do
    name="output-as-$feedbackName-$how"
    folder=$scratch/$name
    mkdir -p "$folder/feedback"
    cd "$folder"
    printf 'a1 c1\n10 20 30 40 50 60\n' >input
    printf '120\n' >answer
    printf '120\na1 b1 c1\n' >output
    contestant=output
    if [ "$how" = link ]; then
      ln output "feedback/$feedbackName"
    else
      mv output "feedback/$feedbackName"
      contestant=feedback/$feedbackName
    fi
    got=0
    "$launcher" "$kattis" input answer feedback <"$contestant" >stdout \
      2>stderr || got=$?
    status "$name: diepath-check-kattis" "$got" 1
    same "$name: the output" "$contestant" "$(printf '120\na1 b1 c1')"
    cd "$scratch"
  done
done

# testlib's own command line: a result file that is a test file is refused
# untouched, a failure on the console; a wrong command line is a failure.
testlibFails() {
  what=$1
  shift
  got=0
  "$launcher" "$testlib" "$@" </dev/null >stdout 2>stderr || got=$?
  status "diepath-check-testlib $what" "$got" 3
  empty "diepath-check-testlib $what: standard output" stdout
}
folder=$scratch/testlib-command-line
mkdir -p "$folder"
cd "$folder"
printf 'a1 c1\n10 20 30 40 50 60\n' >input
printf '120\na1 b1 c1\n' >output
printf '120\n' >answer
testlibFails "with the answer as its result file" input output answer answer -appes
same "the answer as testlib's result file" answer 120
same "diepath-check-testlib's refusal" stderr \
  "FAIL ОШИБКА Невозможно создать файл с результатом проверки answer"
usage="FAIL ОШИБКА Тестирующая программа должна вызываться со следующими\
 параметрами: diepath-check-testlib [--testset <набор тестов>] [--group\
 <группа>] <входной файл> <выходной файл> <файл ответа> [<файл результата>\
 [-appes]]"
testlibFails "with --testset last" input output answer --testset
same "diepath-check-testlib's usage" stderr "$usage"
testlibFails "with an empty test set" --testset "" input output answer
testlibFails "with a fifth argument other than -appes" input output answer result -xml
testlibFails "with six files" input output answer result -appes more
[ ! -e result ] || fail "diepath-check-testlib wrote a result file on a wrong command line"

[ "$failures" -eq 0 ]

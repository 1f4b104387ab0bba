# Writes the ejudge problem folder; run by the ejudge_package target.
# cmake -DSOURCE= -DPROBLEM= -DCHECKER= -DGEN= -DSOLVE= -DTIME_LIMIT=
#       -DMEMORY_LIMIT= -P make_ejudge_problem.cmake

cmake_minimum_required(VERSION 3.20)

set(here ${SOURCE}/package)
include(${here}/statement.cmake)
include(${here}/test_set.cmake)
include(${here}/licence.cmake)
file(REMOVE_RECURSE ${PROBLEM})
file(MAKE_DIRECTORY ${PROBLEM}/tests)

set(tests ${PROBLEM}.tests)
make_test_set(${tests})
test_set_names(${tests} names)
set(index 1)
foreach(name ${names})
  string(LENGTH ${index} digits)
  math(EXPR pad "3 - ${digits}")
  string(REPEAT "0" ${pad} zeros)
  copy_as(${tests}/${name}.in ${PROBLEM}/tests/${zeros}${index}.dat)
  copy_as(${tests}/${name}.ans ${PROBLEM}/tests/${zeros}${index}.ans)
  math(EXPR index "${index} + 1")
endforeach()
# ejudge pastes the statement file into its own page.
statement_html_fragment(${here}/problem_statement/problem.en.tex ${tests}/00.in
                        ${tests}/00.ans ${PROBLEM}/statement.html)
file(REMOVE_RECURSE ${tests})
write_licence_note(${PROBLEM}/LICENSE)

get_filename_component(checker ${CHECKER} NAME)
copy_as(${CHECKER} ${PROBLEM}/${checker})

# ejudge takes a relative check_cmd in the problem's own folder (contests
# with advanced_layout) or in the contest's checker_dir, never from PATH;
# without use_corr it does not pass the answer file at all, and without
# corr_dir, which has no default, its runner refuses to start. The folder
# is found by internal_name under advanced_layout; without it, test_dir and
# corr_dir name the contest's tests/diepath/. statement_file is taken from
# the contest's statements/, so the path leads back to the folder.
file(STRINGS ${here}/problem.yaml title REGEX "^name: ")
string(REGEX REPLACE "^name: *" "" title "${title}")
get_filename_component(name ${PROBLEM} NAME)
file(WRITE ${PROBLEM}/problem.cfg "\
# -*- coding: utf-8 -*-

[problem]
internal_name = \"${name}\"
long_name = \"${title}\"
use_stdin = 1
use_stdout = 1
test_sfx = \".dat\"
use_corr = 1
corr_sfx = \".ans\"
time_limit = ${TIME_LIMIT}
max_vm_size = ${MEMORY_LIMIT}M
check_cmd = \"${checker}\"
test_dir = \"${name}\"
corr_dir = \"${name}\"
statement_file = \"../problems/${name}/statement.html\"
")

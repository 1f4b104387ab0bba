# Makes the ejudge problem folder in a scratch folder, checks its tests are
# numbered 001.dat, 001.ans, ... from 001 without a gap, its checker is
# static, problem.cfg holds what ejudge needs to find and judge them and
# the statement is a piece of a page, then runs that checker as ejudge does
# (ejudge_call_test.sh).
# cmake -DARGUMENTS=<a file setting make_arguments> -DSCRATCH= -DSTATIC=
#       -P ejudge_package_test.cmake

cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/package_test_support.cmake)

make_in_scratch(make_ejudge_problem.cmake PROBLEM problem)

file(GLOB tests RELATIVE ${problem}/tests ${problem}/tests/*)
list(LENGTH tests count)
math(EXPR last "${count} / 2")
set(expected "")
foreach(index RANGE 1 ${last})
  string(LENGTH ${index} digits)
  math(EXPR pad "3 - ${digits}")
  string(REPEAT "0" ${pad} zeros)
  list(APPEND expected ${zeros}${index}.ans ${zeros}${index}.dat)
endforeach()
list(SORT tests)
if(NOT tests STREQUAL "${expected}" OR count LESS 4)
  message(FATAL_ERROR "tests/ holds ${tests}")
endif()

# Every setting ejudge reads, with its unit: a bare max_vm_size is bytes.
# Without internal_name advanced_layout looks for the folder under the
# problem's short name; without corr_dir ejudge's runner refuses to start.
package_setting(TIME_LIMIT seconds)
package_setting(MEMORY_LIMIT mebibytes)
require_lines(${problem}/problem.cfg "[problem]" "internal_name = \"diepath\""
              "long_name = \"Die Path\"" "use_stdin = 1" "use_stdout = 1"
              "test_sfx = \".dat\"" "use_corr = 1" "corr_sfx = \".ans\""
              "time_limit = ${seconds}" "max_vm_size = ${mebibytes}M"
              "test_dir = \"diepath\"" "corr_dir = \"diepath\""
              "statement_file = \"../problems/diepath/statement.html\"")
file(GLOB inputs ${problem}/tests/*.dat)
require_sample_once(${problem}/tests/001.dat ${problem}/tests/001.ans ${inputs})
# ejudge pastes it into its own page, under its own h2.
file(READ ${problem}/statement.html html)
if(html MATCHES "<(!DOCTYPE|html|head|body|style|title|h1|h2)[ >]")
  message(FATAL_ERROR "statement.html is more than a piece of a page: <${CMAKE_MATCH_1}>")
endif()
foreach(part "<h3>Input</h3>" "<h3>Sample input</h3>\n<pre>")
  string(FIND "${html}" "${part}" at)
  if(at LESS 0)
    message(FATAL_ERROR "statement.html has no ${part}:\n${html}")
  endif()
endforeach()

file(STRINGS ${problem}/problem.cfg check_cmd REGEX "^check_cmd = ")
string(REGEX REPLACE "^check_cmd = \"(.*)\"$" "\\1" checker "${check_cmd}")
require_static_program(${problem}/${checker})

execute_process(COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/ejudge_call_test.sh ${problem}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the checker does not run as ejudge runs it")
endif()
file(REMOVE_RECURSE ${SCRATCH})

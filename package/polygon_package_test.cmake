# Makes the Polygon package in a scratch folder, without testlib.h, and
# checks it as its importers would: the files problem.xml names, CMS's
# tests/%02d and .a, the statement where CMS takes it; then files/check.cpp
# built as C++17 and C++20 against our stand-in of testlib's interface, on
# every checker test for its declared verdict and on every test's answer;
# files/validator.cpp on every test and on its own tests.
# cmake -DARGUMENTS= -DSCRATCH= [-DZIP=] -P polygon_package_test.cmake

cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/package_test_support.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/polygon/test_number.cmake)

make_in_scratch(make_polygon_package.cmake PACKAGE package -DZIP=${ZIP})
file(READ ${package}/problem.xml xml)

function(fail message)
  message(FATAL_ERROR "Polygon package: ${message}")
endfunction()

# Every path problem.xml names is there.
string(REGEX MATCHALL "path=\"[^\"]*\"" paths "${xml}")
foreach(path ${paths})
  string(REGEX REPLACE "^path=\"(.*)\"$" "\\1" path "${path}")
  if(NOT EXISTS ${package}/${path})
    fail("problem.xml names ${path}, which is not there")
  endif()
endforeach()
if(NOT xml MATCHES "path=\"statements/\\.pdf/english/problem\\.pdf\"")
  fail("no PDF statement where CMS takes it")
endif()
file(READ ${package}/statements/.pdf/english/problem.pdf head LIMIT 8)
if(NOT head MATCHES "^%PDF-")
  fail("the statement is no PDF")
endif()
string(REGEX MATCHALL "tag=\"main\"" mains "${xml}")
list(LENGTH mains count)
if(NOT count EQUAL 1)
  fail("${count} main solutions")
endif()
if(EXISTS ${package}/files/testlib.h)
  fail("files/testlib.h is there, though no CHECK_TESTLIB_HEADER was given")
endif()

# The tests, as CMS's loader reads them.
if(NOT xml MATCHES "<test-count>([0-9]+)</test-count>")
  fail("no test count")
endif()
set(tests ${CMAKE_MATCH_1})
if(tests LESS 2)
  fail("${tests} tests")
endif()
foreach(index RANGE 1 ${tests})
  test_number(${index} number)
  if(NOT EXISTS ${package}/tests/${number} OR NOT EXISTS ${package}/tests/${number}.a)
    fail("test ${number} or its answer is missing")
  endif()
endforeach()

# Each program alone in a folder, as a judge builds it.
set(build ${SCRATCH}/build)
file(MAKE_DIRECTORY ${build})
configure_file(${CMAKE_CURRENT_LIST_DIR}/polygon/testlib_stand_in.h ${build}/testlib.h COPYONLY)
foreach(program check validator)
  configure_file(${package}/files/${program}.cpp ${build}/${program}.cpp COPYONLY)
endforeach()
foreach(standard c++17 c++20)
  execute_process(COMMAND c++ -std=${standard} -O2 -Wall -Wextra -Werror check.cpp
                          -o check-${standard}
                  WORKING_DIRECTORY ${build} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    fail("check.cpp does not build as ${standard}")
  endif()
endforeach()
execute_process(COMMAND c++ -std=c++17 -O2 -Wall -Wextra -Werror validator.cpp -o validator
                WORKING_DIRECTORY ${build} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  fail("validator.cpp does not build as C++17")
endif()

# Every solution is what problem.xml says it is: one file of C++17, C or
# Python 3, read alone as such (Python parsed, so that nothing is written
# beside it).
string(REGEX MATCHALL "solutions/[^\"]*\" type=\"[a-z0-9.+]+\"" solutions "${xml}")
string(REGEX MATCHALL "<solution " declared "${xml}")
list(LENGTH solutions count)
list(LENGTH declared wanted)
if(NOT count EQUAL wanted)
  fail("${wanted} solutions, ${count} of them with a path and a type")
endif()
foreach(solution ${solutions})
  string(REGEX REPLACE "^.*type=\"(.*)\"$" "\\1" type "${solution}")
  string(REGEX REPLACE "\".*$" "" solution "${solution}")
  if(type STREQUAL "cpp.g++17")
    set(command c++ -std=c++17 -fsyntax-only ${package}/${solution})
  elseif(type STREQUAL "c.gcc")
    set(command cc -fsyntax-only ${package}/${solution})
  elseif(type STREQUAL "python.3")
    set(command python3 -c "import ast, sys; ast.parse(open(sys.argv[1]).read())"
                ${package}/${solution})
  else()
    fail("${solution} has the type ${type}")
  endif()
  execute_process(COMMAND ${command} RESULT_VARIABLE status ERROR_VARIABLE said)
  if(NOT status EQUAL 0)
    fail("${solution} does not build alone as ${type}: ${said}")
  endif()
endforeach()

# expect_status(what expected COMMAND program arguments... [INPUT file]).
function(expect_status what expected)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "INPUT" "COMMAND")
  if(arg_INPUT)
    set(input INPUT_FILE ${arg_INPUT})
  endif()
  execute_process(COMMAND ${arg_COMMAND} ${input} RESULT_VARIABLE status
                  OUTPUT_QUIET ERROR_VARIABLE said)
  if(NOT status STREQUAL expected)
    fail("${what}: exit ${status}, not ${expected}: ${said}")
  endif()
endfunction()

# The checker tests, for the verdicts problem.xml declares, in order.
string(REGEX MATCH "<checker .*</checker>" checker "${xml}")
string(REGEX MATCHALL "verdict=\"[a-z-]+\"" verdicts "${checker}")
list(LENGTH verdicts count)
if(count LESS 20)
  fail("only ${count} checker tests")
endif()
set(status_ok 0)
set(status_wrong-answer 1)
set(status_presentation-error 2)
set(status_crashed 3)
set(index 0)
set(seen "")
foreach(verdict ${verdicts})
  math(EXPR index "${index} + 1")
  test_number(${index} number)
  string(REGEX REPLACE "^verdict=\"(.*)\"$" "\\1" verdict "${verdict}")
  list(APPEND seen ${verdict})
  set(test ${package}/files/tests/checker-tests/${number})
  foreach(standard c++17 c++20)
    expect_status("checker test ${number} (${verdict}), ${standard}" ${status_${verdict}}
                  COMMAND ${build}/check-${standard} ${test} ${test}.o ${test}.a)
  endforeach()
endforeach()
foreach(verdict ok wrong-answer presentation-error crashed)
  if(NOT verdict IN_LIST seen)
    fail("no checker test is ${verdict}")
  endif()
endforeach()

# Every test: its answer is an accepted output, and the validator takes its
# input with the arguments Polygon gives.
foreach(index RANGE 1 ${tests})
  test_number(${index} number)
  set(test ${package}/tests/${number})
  expect_status("test ${number}'s answer" 0
                COMMAND ${build}/check-c++17 --testset tests ${test} ${test}.a ${test}.a)
  expect_status("the validator on test ${number}" 0 INPUT ${test}
                COMMAND ${build}/validator --testset tests --group 1)
endforeach()

string(REGEX MATCH "<validator>.*</validator>" validator "${xml}")
string(REGEX MATCHALL "verdict=\"[a-z]+\"" verdicts "${validator}")
set(index 0)
foreach(verdict ${verdicts})
  math(EXPR index "${index} + 1")
  test_number(${index} number)
  if(verdict MATCHES "\"valid\"")
    set(expected 0)
  else()
    set(expected 3)
  endif()
  expect_status("validator test ${number}" ${expected}
                INPUT ${package}/files/tests/validator-tests/${number}
                COMMAND ${build}/validator)
endforeach()

# The zip holds the folder's contents at its top, as Polygon makes it.
if(ZIP)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${package}.zip
                  OUTPUT_VARIABLE entries RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT entries MATCHES "(^|\n)problem\\.xml\n" OR
     NOT entries MATCHES "(^|\n)files/check\\.cpp\n")
    fail("the zip does not hold problem.xml and files/check.cpp at its top")
  endif()
endif()

# Makes the CMS task folder in a scratch folder and checks what CMS's
# italy_yaml loader reads from it: task.yaml with the limits and a score
# over every test, the tests numbered from 0, a PDF statement, and
# check/checker, a static program, which CMS then runs on every output.
# Each test's answer, given as the contestant's output, must get 1.0, and a
# wrong one 0.0 with an English message, as the statement is English.
# cmake -DARGUMENTS=<a file setting make_arguments> -DSCRATCH= -DSTATIC=
#       -P cms_package_test.cmake

cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/package_test_support.cmake)

make_in_scratch(make_cms_task.cmake TASK task)

file(READ ${task}/task.yaml yaml)
foreach(line "name: diepath" "title: Die Path" "primary_language: en"
             "time_limit: [0-9.]+" "memory_limit: [0-9]+"
             "n_input: [0-9]+" "score_type: GroupMin"
             "score_type_parameters: \\[\\[100, [0-9]+\\]\\]")
  if(NOT yaml MATCHES "(^|\n)${line}\n")
    message(FATAL_ERROR "task.yaml has no line ${line}:\n${yaml}")
  endif()
endforeach()
string(REGEX MATCH "n_input: ([0-9]+)" _ "${yaml}")
set(count ${CMAKE_MATCH_1})
string(REGEX MATCH "\\[\\[100, ([0-9]+)\\]\\]" _ "${yaml}")
if(NOT CMAKE_MATCH_1 EQUAL count)
  message(FATAL_ERROR "the score covers ${CMAKE_MATCH_1} of ${count} tests")
endif()
file(GLOB inputs ${task}/input/*)
list(LENGTH inputs found)
if(NOT found EQUAL count OR count LESS 2)
  message(FATAL_ERROR "${found} inputs for n_input: ${count}")
endif()

# A PDF whose cross-reference table points at each of its objects, as a
# strict reader wants.
set(pdf ${task}/statement/statement.pdf)
file(READ ${pdf} head LIMIT 8)
if(NOT head MATCHES "^%PDF-1\\.[0-9]")
  message(FATAL_ERROR "statement/statement.pdf is no PDF: ${head}")
endif()
file(STRINGS ${pdf} offsets REGEX "^[0-9]+ 00000 n $")
list(LENGTH offsets objects)
if(objects LESS 5)
  message(FATAL_ERROR "the statement's PDF lists ${objects} objects")
endif()
set(number 1)
foreach(entry ${offsets})
  string(SUBSTRING "${entry}" 0 10 offset)
  math(EXPR offset "${offset}")
  file(READ ${pdf} object OFFSET ${offset} LIMIT 16)
  if(NOT object MATCHES "^${number} 0 obj\n")
    message(FATAL_ERROR "object ${number} is not at ${offset}: ${object}")
  endif()
  math(EXPR number "${number} + 1")
endforeach()
require_static_program(${task}/check/checker)

math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  set(input ${task}/input/input${index}.txt)
  set(answer ${task}/output/output${index}.txt)
  if(NOT EXISTS ${input} OR NOT EXISTS ${answer})
    message(FATAL_ERROR "test ${index} lacks its input or output")
  endif()
  # As CMS calls it: input, the jury's output, the contestant's output.
  execute_process(COMMAND ${task}/check/checker ${input} ${answer} ${answer}
                  RESULT_VARIABLE status OUTPUT_VARIABLE outcome
                  ERROR_VARIABLE message)
  if(NOT status EQUAL 0 OR NOT outcome STREQUAL "1.0\n")
    message(FATAL_ERROR "test ${index}: ${status}, ${outcome}${message}")
  endif()
endforeach()
# Test 0 is the sample, a1 to c1 at least 120 long.
file(WRITE ${SCRATCH}/wrong "110 a1 b1 c1\n")
execute_process(COMMAND ${task}/check/checker ${task}/input/input0.txt
                        ${task}/output/output0.txt ${SCRATCH}/wrong
                RESULT_VARIABLE status OUTPUT_VARIABLE outcome
                ERROR_VARIABLE message)
if(NOT status EQUAL 0 OR NOT outcome STREQUAL "0.0\n"
   OR NOT message MATCHES "^WA Wrong answer")
  message(FATAL_ERROR "a wrong output: ${status}, ${outcome}${message}")
endif()
file(REMOVE_RECURSE ${SCRATCH})

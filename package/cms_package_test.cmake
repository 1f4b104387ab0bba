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

file(GLOB inputs ${task}/input/*)
list(LENGTH inputs count)
if(count LESS 2)
  message(FATAL_ERROR "the task has ${count} inputs")
endif()
# Every setting the loader reads, exactly: the limits in seconds and MiB,
# the score over every test, and what contestants see: every test public,
# so that each submission's score shows at once, with restricted feedback.
package_setting(TIME_LIMIT seconds)
package_setting(MEMORY_LIMIT mebibytes)
require_lines(${task}/task.yaml "name: diepath" "title: Die Path" "primary_language: en"
              "time_limit: ${seconds}" "memory_limit: ${mebibytes}" "infile: \"\""
              "outfile: \"\"" "n_input: ${count}" "public_testcases: all"
              "feedback_level: restricted"
              "score_type: GroupMin" "score_type_parameters: [[100, ${count}]]"
              "score_mode: max" "token_mode: disabled")
require_sample_once(${task}/input/input0.txt ${task}/output/output0.txt ${inputs})

# A PDF whose cross-reference table points at each of its objects, as a
# strict reader wants.
set(pdf ${task}/statement/statement.pdf)
file(READ ${pdf} head LIMIT 8)
if(NOT head MATCHES "^%PDF-1\\.[0-9]")
  message(FATAL_ERROR "statement/statement.pdf is no PDF: ${head}")
endif()
# The table is found where startxref says, its size where the trailer
# says, and each entry is 20 bytes: ten digits of offset, as a reader that
# seeks by entry takes them.
file(READ ${pdf} whole)
if(NOT whole MATCHES "startxref\n([0-9]+)\n%%EOF\n$")
  message(FATAL_ERROR "the statement's PDF ends without startxref")
endif()
file(READ ${pdf} table OFFSET ${CMAKE_MATCH_1})
if(NOT table MATCHES "^xref\n0 ([0-9]+)\n0000000000 65535 f \n")
  message(FATAL_ERROR "no cross-reference table at ${CMAKE_MATCH_1}: ${table}")
endif()
set(size ${CMAKE_MATCH_1})
if(size LESS 6 OR NOT whole MATCHES "trailer\n<< /Size ${size} /Root 1 0 R >>\n")
  message(FATAL_ERROR "the statement's PDF: ${size} entries, and a trailer that disagrees")
endif()
string(REGEX REPLACE "^xref\n[^\n]*\n[^\n]*\n" "" entries "${table}")
set(digits "[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]")
math(EXPR last "${size} - 1")
foreach(number RANGE 1 ${last})
  math(EXPR at "(${number} - 1) * 20")
  string(SUBSTRING "${entries}" ${at} 20 entry)
  if(NOT entry MATCHES "^${digits} 00000 n \n$")
    message(FATAL_ERROR "entry ${number} of the cross-reference table: \"${entry}\"")
  endif()
  string(SUBSTRING "${entry}" 0 10 offset)
  math(EXPR offset "${offset}")
  file(READ ${pdf} object OFFSET ${offset} LIMIT 16)
  if(NOT object MATCHES "^${number} 0 obj\n")
    message(FATAL_ERROR "object ${number} is not at ${offset}: ${object}")
  endif()
endforeach()
math(EXPR end "${last} * 20")
string(SUBSTRING "${entries}" ${end} 8 after)
if(NOT after STREQUAL "trailer\n")
  message(FATAL_ERROR "the cross-reference table goes on past its ${size} entries")
endif()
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

# Makes the problem package in a scratch folder and judges it as a judge
# host would: both validators, each one source file, compiled with the
# Kattis tools' and a DOMjudge judgehost's own commands (for 2025-09, the
# Kattis tools' and BAPCtools') and nothing else, every test input valid,
# every .ans accepted as an output, and each submission getting its
# folder's verdict as problemtools gives it; for 2025-09 also each of the
# checker's own tests accepted or rejected as its folder says. With ZIP,
# the zip too: everything at its top. The package stays in SCRATCH for the
# validator agreement test.
# cmake -DARGUMENTS=<a file setting make_arguments> -DSCRATCH=
#       [-DFORMAT=legacy|2025-09] [-DZIP=] -P package_test.cmake

cmake_minimum_required(VERSION 3.20)

include(${CMAKE_CURRENT_LIST_DIR}/package_test_support.cmake)
set(zip_argument "")
if(ZIP)
  set(zip_argument -DZIP=${ZIP})
endif()
if(NOT DEFINED FORMAT)
  set(FORMAT legacy)
endif()
make_in_scratch(make_package.cmake PACKAGE package ${zip_argument}
                -DFORMAT=${FORMAT})

if(FORMAT STREQUAL "legacy")
  set(required .timelimit problem_statement/problem.en.tex
               problem_statement/problem.html)
  set(output_validator_source output_validators/checker/checker.cc)
  # The other format's folders would make DOMjudge refuse the package.
  set(refused output_validator data/test_group.yaml data/valid_output
              data/invalid_output)
else()
  set(required statement/problem.en.tex data/test_group.yaml)
  set(output_validator_source output_validator/checker.cc)
  set(refused output_validators .timelimit problem_statement)
endif()
foreach(file problem.yaml data/sample/1.in data/sample/1.ans ${required})
  if(NOT EXISTS ${package}/${file})
    message(FATAL_ERROR "the package has no ${file}")
  endif()
endforeach()
foreach(file ${refused})
  if(EXISTS ${package}/${file})
    message(FATAL_ERROR "the ${FORMAT} package has ${file}")
  endif()
endforeach()
# Every setting DOMjudge and the Kattis tools read, exactly: the limits in
# seconds and MiB under their keys, whose the problem is.
package_setting(TIME_LIMIT seconds)
package_setting(MEMORY_LIMIT mebibytes)
if(FORMAT STREQUAL "legacy")
  require_lines(${package}/problem.yaml "name: Die Path" "source: Die-path checker"
                "rights_owner: Die-path checker maintainers" "license: cc by-sa"
                "validation: custom" "validator_flags: lang=en"
                "limits:\n  memory: ${mebibytes}")
  require_lines(${package}/.timelimit "${seconds}")
else()
  # The keys 2025-09 requires or moved; the uuid stays the one committed,
  # so that the problem keeps its name wherever it goes.
  require_lines(${package}/problem.yaml "problem_format_version: 2025-09" "type: pass-fail"
                "uuid: c8d00711-cdb4-4bb7-8f98-4786f758ad15"
                "rights_owner: Die-path checker maintainers"
                "limits:\n  time_limit: ${seconds}\n  memory: ${mebibytes}")
  file(READ ${package}/problem.yaml yaml)
  if(yaml MATCHES "(^|\n)(validation|validator_flags):")
    message(FATAL_ERROR "problem.yaml keeps a legacy key:\n${yaml}")
  endif()
endif()
file(GLOB secret ${package}/data/secret/*.in)
require_sample_once(${package}/data/sample/1.in ${package}/data/sample/1.ans ${secret})
# Text with LF line ends only, but for the contestants' outputs of the
# checker's own tests, which hold whatever a contestant may print; and a
# statement with no markup left.
file(GLOB_RECURSE files ${package}/*)
list(FILTER files EXCLUDE REGEX "/data/(in)?valid_output/[^/]*\\.out$")
foreach(file ${files})
  file(STRINGS ${file} returns REGEX "\r")
  if(returns)
    message(FATAL_ERROR "${file} has a carriage return")
  endif()
endforeach()
if(FORMAT STREQUAL "legacy")
  file(READ ${package}/problem_statement/problem.html html)
  if(html MATCHES "[\\$]")
    message(FATAL_ERROR "problem.html keeps the statement's markup")
  endif()
endif()

if(ZIP)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${package}.zip
                  OUTPUT_VARIABLE entries RESULT_VARIABLE status)
  string(REGEX MATCH "(^|\n)problem.yaml\n" top "${entries}")
  if(NOT status EQUAL 0 OR NOT top OR entries MATCHES "(^|\n)diepath/")
    message(FATAL_ERROR "problem.yaml is not at the zip's top:\n${entries}")
  endif()
endif()

# One file, no folder, each: DOMjudge keeps a validator's files flat.
foreach(validator input_validators/validate/validate.cc
                  ${output_validator_source})
  get_filename_component(folder ${package}/${validator} DIRECTORY)
  file(GLOB entries ${folder}/*)
  if(NOT entries STREQUAL "${package}/${validator}")
    message(FATAL_ERROR "${folder} holds ${entries}, not just ${validator}")
  endif()
endforeach()
# Compiled alone in a folder of its own, as each judge does.
if(FORMAT STREQUAL "legacy")
  set(other_judge domjudge)
else()
  set(other_judge bapctools)
endif()
function(compile_alone source binary)
  get_filename_component(name ${source} NAME)
  set(folder ${SCRATCH}/compile/${binary})
  file(MAKE_DIRECTORY ${folder})
  file(COPY ${source} DESTINATION ${folder})
  foreach(judge kattis ${other_judge})
    if(judge STREQUAL "kattis")
      set(command g++ -O2 -std=gnu++23 -static -o ${judge} ${name})
    elseif(judge STREQUAL "domjudge")
      set(command g++ -Wall -O2 -std=gnu++20 ${name} -o ${judge})
    else()
      set(command g++ -g -O2 -std=gnu++23 -o ${judge} ${name} -Wall
                  -Wfatal-errors)
    endif()
    execute_process(COMMAND ${command} WORKING_DIRECTORY ${folder}
                    RESULT_VARIABLE status ERROR_VARIABLE diagnostics)
    if(NOT status EQUAL 0 OR NOT diagnostics STREQUAL "")
      message(FATAL_ERROR "${command} on ${source}: ${status}\n${diagnostics}")
    endif()
  endforeach()
endfunction()
compile_alone(${package}/input_validators/validate/validate.cc validate)
compile_alone(${package}/${output_validator_source} checker)
set(input_validator ${SCRATCH}/compile/validate/kattis)
set(output_validator ${SCRATCH}/compile/checker/${other_judge})

file(GLOB inputs ${package}/data/sample/*.in ${package}/data/secret/*.in)
list(LENGTH inputs count)
if(count LESS 2)
  message(FATAL_ERROR "the package has ${count} tests")
endif()

# The flags the judge passes the output validator after the feedback folder.
if(FORMAT STREQUAL "legacy")
  file(STRINGS ${package}/problem.yaml flags_line REGEX "^validator_flags:")
  string(REGEX REPLACE "^validator_flags:[ ]*" "" validator_flags "${flags_line}")
  separate_arguments(validator_flags)
else()
  file(STRINGS ${package}/data/test_group.yaml flags_line
       REGEX "^output_validator_args: \\[.*\\]$")
  string(REGEX REPLACE "^output_validator_args: \\[(.*)\\]$" "\\1"
         validator_flags "${flags_line}")
  string(REPLACE "," " " validator_flags "${validator_flags}")
  separate_arguments(validator_flags)
endif()
if(NOT "lang=en" IN_LIST validator_flags)
  message(FATAL_ERROR "the validator flags '${validator_flags}' ask for no English")
endif()

# The checker's verdict on output for the test input: 42 or 43.
function(judge input output result)
  string(REGEX REPLACE "\\.in$" ".ans" answer ${input})
  set(feedback ${SCRATCH}/feedback)
  file(REMOVE_RECURSE ${feedback})
  file(MAKE_DIRECTORY ${feedback})
  execute_process(
    COMMAND ${output_validator} ${input} ${answer} ${feedback}/
            ${validator_flags}
    INPUT_FILE ${output} RESULT_VARIABLE status)
  if(NOT status EQUAL 42 AND NOT status EQUAL 43)
    file(READ ${feedback}/judgemessage.txt message)
    message(FATAL_ERROR "judge error ${status} on ${input}: ${message}")
  endif()
  # The English statement's flags make an English verdict.
  if(status EQUAL 43)
    file(READ ${feedback}/teammessage.txt message)
    if(NOT message MATCHES "^(WA Wrong answer|PE Wrong output format)")
      message(FATAL_ERROR "not English with ${validator_flags}: ${message}")
    endif()
  endif()
  set(${result} ${status} PARENT_SCOPE)
endfunction()

foreach(input ${inputs})
  execute_process(COMMAND ${input_validator}
                  INPUT_FILE ${input} RESULT_VARIABLE status ERROR_VARIABLE why)
  if(NOT status EQUAL 42)
    message(FATAL_ERROR "the input validator refuses ${input}: ${why}")
  endif()
  string(REGEX REPLACE "\\.in$" ".ans" answer ${input})
  judge(${input} ${answer} status)
  if(NOT status EQUAL 42)
    message(FATAL_ERROR "the checker does not accept ${answer} as an output")
  endif()
endforeach()

# The checker's own tests: each output accepted or rejected as its folder
# says, its input valid and its answer a whole output, as for any test.
if(FORMAT STREQUAL "2025-09")
  foreach(folder valid_output invalid_output)
    file(GLOB outputs ${package}/data/${folder}/*.out)
    list(LENGTH outputs count)
    if(count LESS 3)
      message(FATAL_ERROR "data/${folder} holds ${count} outputs")
    endif()
    foreach(output ${outputs})
      string(REGEX REPLACE "\\.out$" ".in" input ${output})
      string(REGEX REPLACE "\\.out$" ".ans" answer ${output})
      execute_process(COMMAND ${input_validator} INPUT_FILE ${input}
                      RESULT_VARIABLE status ERROR_VARIABLE why)
      if(NOT status EQUAL 42)
        message(FATAL_ERROR "the input validator refuses ${input}: ${why}")
      endif()
      judge(${input} ${answer} status)
      if(NOT status EQUAL 42)
        message(FATAL_ERROR "the checker does not accept ${answer} as an output")
      endif()
      judge(${input} ${output} status)
      if(folder STREQUAL "valid_output" AND NOT status EQUAL 42)
        message(FATAL_ERROR "the checker rejects ${output}")
      elseif(folder STREQUAL "invalid_output" AND NOT status EQUAL 43)
        message(FATAL_ERROR "the checker accepts ${output}")
      endif()
    endforeach()
  endforeach()
endif()

# Each submission as a judge takes it: C and C++ compiled alone, Python run
# by python3. Each test ends in ok, WA (a rejected output), TLE (still
# running at twice the time limit, the safety margin problemtools runs a
# slow submission to; at five times, an idle machine finished the slow
# submissions within it on every test) or RE (any other ending).
function(run_submission binary input result)
  math(EXPR patience "2 * ${seconds}")
  execute_process(COMMAND ${binary} INPUT_FILE ${input} OUTPUT_FILE ${SCRATCH}/output
                  ERROR_QUIET TIMEOUT ${patience} RESULT_VARIABLE status)
  if(status MATCHES "timeout")
    set(${result} TLE PARENT_SCOPE)
  elseif(NOT status STREQUAL "0")
    set(${result} RE PARENT_SCOPE)
  else()
    judge(${input} ${SCRATCH}/output verdict)
    if(verdict EQUAL 42)
      set(${result} ok PARENT_SCOPE)
    else()
      set(${result} WA PARENT_SCOPE)
    endif()
  endif()
endfunction()

# As problemtools judges a submission: its first test that is not ok gives
# its verdict, and that must be its folder's. Accepted ones run every test.
set(expected_verdicts accepted ok wrong_answer WA time_limit_exceeded TLE run_time_error RE)
set(judged 0)
file(MAKE_DIRECTORY ${SCRATCH}/solutions)
foreach(folder accepted wrong_answer time_limit_exceeded run_time_error)
  list(FIND expected_verdicts ${folder} at)
  math(EXPR at "${at} + 1")
  list(GET expected_verdicts ${at} expected)
  file(GLOB sources ${package}/submissions/${folder}/*)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME)
    set(binary ${SCRATCH}/solutions/${name})
    if(name MATCHES "\\.py$")
      find_program(PYTHON3 python3 REQUIRED)
      set(command ${PYTHON3} ${source})
    else()
      if(name MATCHES "\\.c$")
        set(compiler cc -O2)
      else()
        set(compiler c++ -O2 -std=gnu++17)
      endif()
      execute_process(COMMAND ${compiler} -o ${binary} ${source}
                      RESULT_VARIABLE status ERROR_VARIABLE diagnostics)
      if(NOT status EQUAL 0)
        message(FATAL_ERROR "${source} does not compile:\n${diagnostics}")
      endif()
      set(command ${binary})
    endif()
    set(first ok)
    set(failing "no test")
    foreach(input ${inputs})
      run_submission("${command}" ${input} verdict)
      if(NOT verdict STREQUAL "ok")
        set(first ${verdict})
        set(failing ${input})
        break()
      endif()
    endforeach()
    if(NOT first STREQUAL expected)
      message(FATAL_ERROR "${folder}/${name} gets ${first} first, at ${failing}")
    endif()
    math(EXPR judged "${judged} + 1")
  endforeach()
endforeach()
if(judged LESS 4)
  message(FATAL_ERROR "the package holds ${judged} submissions")
endif()
file(REMOVE_RECURSE ${SCRATCH}/compile ${SCRATCH}/solutions)

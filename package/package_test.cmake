# Makes the problem package in a scratch folder and judges it as a judge
# host would: both validators, each one source file, compiled with the
# Kattis tools' and a DOMjudge judgehost's own commands and nothing else,
# every test input valid, every .ans accepted as an output, the model
# solution accepted on every test and each wrong one rejected on some test.
# With ZIP, the zip too: everything at its top. The package stays in
# SCRATCH for the validator agreement test.
# cmake -DARGUMENTS=<a file setting make_arguments> -DSCRATCH= [-DZIP=]
#       -P package_test.cmake

cmake_minimum_required(VERSION 3.20)

include(${CMAKE_CURRENT_LIST_DIR}/package_test_support.cmake)
set(zip_argument "")
if(ZIP)
  set(zip_argument -DZIP=${ZIP})
endif()
make_in_scratch(make_package.cmake PACKAGE package ${zip_argument})

foreach(file problem.yaml .timelimit problem_statement/problem.en.tex
             problem_statement/problem.html data/sample/1.in data/sample/1.ans)
  if(NOT EXISTS ${package}/${file})
    message(FATAL_ERROR "the package has no ${file}")
  endif()
endforeach()
file(STRINGS ${package}/problem.yaml custom REGEX "^validation: custom$")
if(NOT custom)
  message(FATAL_ERROR "problem.yaml does not ask for the custom validator")
endif()
file(STRINGS ${package}/.timelimit seconds)
if(NOT seconds MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR ".timelimit holds '${seconds}', not a number of seconds")
endif()
# Text with LF line ends only, and a statement with no markup left.
file(GLOB_RECURSE files ${package}/*)
foreach(file ${files})
  file(STRINGS ${file} returns REGEX "\r")
  if(returns)
    message(FATAL_ERROR "${file} has a carriage return")
  endif()
endforeach()
file(READ ${package}/problem_statement/problem.html html)
if(html MATCHES "[\\$]")
  message(FATAL_ERROR "problem.html keeps the statement's markup")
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
                  output_validators/checker/checker.cc)
  get_filename_component(folder ${package}/${validator} DIRECTORY)
  file(GLOB entries ${folder}/*)
  if(NOT entries STREQUAL "${package}/${validator}")
    message(FATAL_ERROR "${folder} holds ${entries}, not just ${validator}")
  endif()
endforeach()
# Compiled alone in a folder of its own, as each judge does.
function(compile_alone source binary)
  get_filename_component(name ${source} NAME)
  set(folder ${SCRATCH}/compile/${binary})
  file(MAKE_DIRECTORY ${folder})
  file(COPY ${source} DESTINATION ${folder})
  foreach(judge kattis domjudge)
    if(judge STREQUAL "kattis")
      set(command g++ -O2 -std=gnu++23 -static -o ${judge} ${name})
    else()
      set(command g++ -Wall -O2 -std=gnu++20 ${name} -o ${judge})
    endif()
    execute_process(COMMAND ${command} WORKING_DIRECTORY ${folder}
                    RESULT_VARIABLE status ERROR_VARIABLE diagnostics)
    if(NOT status EQUAL 0 OR NOT diagnostics STREQUAL "")
      message(FATAL_ERROR "${command} on ${source}: ${status}\n${diagnostics}")
    endif()
  endforeach()
endfunction()
compile_alone(${package}/input_validators/validate/validate.cc validate)
compile_alone(${package}/output_validators/checker/checker.cc checker)
set(input_validator ${SCRATCH}/compile/validate/kattis)
set(output_validator ${SCRATCH}/compile/checker/domjudge)

file(GLOB inputs ${package}/data/sample/*.in ${package}/data/secret/*.in)
list(LENGTH inputs count)
if(count LESS 2)
  message(FATAL_ERROR "the package has ${count} tests")
endif()

# The flags the judge passes the output validator after the feedback folder.
file(STRINGS ${package}/problem.yaml flags_line REGEX "^validator_flags:")
string(REGEX REPLACE "^validator_flags:[ ]*" "" validator_flags "${flags_line}")
separate_arguments(validator_flags)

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

file(GLOB accepted ${package}/submissions/accepted/*.cc)
file(GLOB wrong ${package}/submissions/wrong_answer/*.cc)
if(NOT accepted OR NOT wrong)
  message(FATAL_ERROR "the package lacks accepted or wrong-answer solutions")
endif()
foreach(solution ${accepted} ${wrong})
  get_filename_component(name ${solution} NAME_WE)
  set(binary ${SCRATCH}/solutions/${name})
  file(MAKE_DIRECTORY ${SCRATCH}/solutions)
  execute_process(COMMAND c++ -std=gnu++20 -O2 -o ${binary} ${solution}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${solution} does not compile")
  endif()
  set(rejected 0)
  foreach(input ${inputs})
    execute_process(COMMAND ${binary} INPUT_FILE ${input}
                    OUTPUT_FILE ${SCRATCH}/output RESULT_VARIABLE status)
    judge(${input} ${SCRATCH}/output verdict)
    if(verdict EQUAL 43)
      math(EXPR rejected "${rejected} + 1")
      if(solution IN_LIST accepted)
        message(FATAL_ERROR "${name} is rejected on ${input}")
      endif()
    endif()
  endforeach()
  if(solution IN_LIST wrong AND rejected EQUAL 0)
    message(FATAL_ERROR "${name} is accepted on every test")
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH}/compile ${SCRATCH}/solutions)

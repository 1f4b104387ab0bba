# Makes the problem package in a scratch folder and judges it as a judge
# host would: both validators built by their own build scripts from the
# package alone, every test input valid, every .ans accepted as an output,
# the model solution accepted on every test and each wrong one rejected on
# some test.
# cmake -DARGUMENTS=<a file setting make_package_arguments>
#       -DSCRATCH= -P package_test.cmake

cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${SCRATCH})
set(package ${SCRATCH}/diepath)
include(${ARGUMENTS})  # sets make_package_arguments
execute_process(
  COMMAND ${CMAKE_COMMAND} ${make_package_arguments} -DPACKAGE=${package}
          -P ${CMAKE_CURRENT_LIST_DIR}/make_package.cmake
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "making the package failed: ${status}")
endif()

foreach(file problem.yaml problem_statement/problem.en.tex data/sample/1.in
             data/sample/1.ans input_validators/validate/build
             output_validators/checker/build)
  if(NOT EXISTS ${package}/${file})
    message(FATAL_ERROR "the package has no ${file}")
  endif()
endforeach()
file(STRINGS ${package}/problem.yaml custom REGEX "^validation: custom$")
if(NOT custom)
  message(FATAL_ERROR "problem.yaml does not ask for the custom validator")
endif()
# Text with LF line ends only.
file(GLOB_RECURSE files ${package}/*)
foreach(file ${files})
  file(STRINGS ${file} returns REGEX "\r")
  if(returns)
    message(FATAL_ERROR "${file} has a carriage return")
  endif()
endforeach()

foreach(program input_validators/validate output_validators/checker)
  execute_process(COMMAND ./build WORKING_DIRECTORY ${package}/${program}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT EXISTS ${package}/${program}/run)
    message(FATAL_ERROR "${program}/build failed: ${status}")
  endif()
endforeach()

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
    COMMAND ${package}/output_validators/checker/run ${input} ${answer} ${feedback}/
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
  execute_process(COMMAND ${package}/input_validators/validate/run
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
file(REMOVE_RECURSE ${SCRATCH})

# Writes the problem package; run by the kattis_package target.
# cmake -DSOURCE= -DGENERATED= -DPACKAGE= -DOUTPUT_VALIDATOR= -DINPUT_VALIDATOR=
#       -DCXX= -DGEN= -DSOLVE= -P make_package.cmake

cmake_minimum_required(VERSION 3.20)

set(here ${SOURCE}/package)
# The source lists come separated by commas.
string(REPLACE "," ";" OUTPUT_VALIDATOR "${OUTPUT_VALIDATOR}")
string(REPLACE "," ";" INPUT_VALIDATOR "${INPUT_VALIDATOR}")
file(REMOVE_RECURSE ${PACKAGE})
file(MAKE_DIRECTORY ${PACKAGE})

file(COPY ${here}/problem.yaml ${here}/problem_statement DESTINATION ${PACKAGE})

# A program folder: its sources and the headers they include, under their
# paths from the project's root, and a build script that leaves ./run. The
# judge host has c++ and nothing of ours.
function(program_folder folder sources)
  set(compiled "")
  set(absolute "")
  foreach(source ${sources})
    list(APPEND absolute ${SOURCE}/${source})
    string(APPEND compiled " \\\n  ${source}")
  endforeach()
  # The compiler names every header the sources include.
  execute_process(
    COMMAND ${CXX} -std=c++20 -I${SOURCE} -I${GENERATED} -MM ${absolute}
    OUTPUT_VARIABLE rules RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CXX} -MM failed on ${sources}")
  endif()
  string(REGEX REPLACE "[^ \n]+\\.o:" " " rules "${rules}")
  string(REPLACE "\\\n" " " rules "${rules}")
  string(REGEX REPLACE "[ \n]+" ";" files "${rules}")
  foreach(file ${files})
    if(file STREQUAL "")
      continue()
    endif()
    file(REAL_PATH ${file} file)
    string(FIND ${file} ${GENERATED}/ generated_at)
    if(generated_at EQUAL 0)
      file(COPY ${file} DESTINATION ${folder})
    else()
      file(RELATIVE_PATH relative ${SOURCE} ${file})
      get_filename_component(subfolder ${relative} DIRECTORY)
      file(COPY ${file} DESTINATION ${folder}/${subfolder})
    endif()
  endforeach()
  file(WRITE ${folder}/build
"#!/bin/sh
# Builds the program from the sources beside this script; leaves ./run.
set -e
cd \"$(dirname \"$0\")\"
c++ -std=c++20 -O2 -I. -o run${compiled}
")
  file(CHMOD ${folder}/build PERMISSIONS
       OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
       WORLD_READ WORLD_EXECUTE)
endfunction()

program_folder(${PACKAGE}/output_validators/checker "${OUTPUT_VALIDATOR}")
if(INPUT_VALIDATOR)
  program_folder(${PACKAGE}/input_validators/validate "${INPUT_VALIDATOR}")
endif()

# Solutions are single files: the die model goes into each.
file(READ ${here}/submissions/die_model.h die_model)
function(solution from to prefix)
  file(READ ${from} text)
  string(REPLACE "#include \"die_model.h\"\n" "${die_model}" text "${text}")
  file(WRITE ${to} "${prefix}${text}")
endfunction()
solution(${here}/submissions/accepted/diepath.cc
         ${PACKAGE}/submissions/accepted/diepath.cc "")
file(GLOB wrong ${here}/submissions/wrong_answer/*.cc)
foreach(from ${wrong})
  get_filename_component(name ${from} NAME)
  solution(${from} ${PACKAGE}/submissions/wrong_answer/${name} "")
endforeach()
# The model solution with room for one cell too many.
string(REPLACE "kMostCells = 999" "kMostCells = 1000" die_model "${die_model}")
solution(${here}/submissions/accepted/diepath.cc
         ${PACKAGE}/submissions/wrong_answer/one_cell_too_many.cc
         "// Wrong: takes a path of 1000 cells when it is shorter, one more than\n// a path may have.\n")

# Each .ans is a whole correct output, as the verifier feeds it to the
# output validator; the checker takes the jury's length from its first
# number.
file(MAKE_DIRECTORY ${PACKAGE}/data/sample ${PACKAGE}/data/secret)
function(copy_as from to)
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy ${from} ${to}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot copy ${from} to ${to}")
  endif()
endfunction()
copy_as(${SOURCE}/examples/accepted/input.txt ${PACKAGE}/data/sample/1.in)
copy_as(${SOURCE}/examples/accepted/output.txt ${PACKAGE}/data/sample/1.ans)

set(tests ${PACKAGE}.tests)
file(REMOVE_RECURSE ${tests})
execute_process(COMMAND ${GEN} --count 30 --seed 1 ${tests} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "diepath-gen --count failed: ${status}")
endif()
file(GLOB inputs ${tests}/*.in)
execute_process(COMMAND ${SOLVE} --solutions ${inputs} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "diepath-solve --solutions failed: ${status}")
endif()
foreach(input ${inputs})
  get_filename_component(name ${input} NAME_WE)
  copy_as(${input} ${PACKAGE}/data/secret/${name}.in)
  copy_as(${tests}/${name}.out ${PACKAGE}/data/secret/${name}.ans)
endforeach()
file(REMOVE_RECURSE ${tests})

# The problem's one list of tests, which every package takes in this order:
# the bundled example first (the sample), then 48 tests from gen --count:
# four of each of its twelve kinds.
# Each answer is a whole correct output, the length and a path, as the
# solver prints it; the checker takes the jury's length from its first
# number.
#
#   make_test_set(folder)   writes folder/00.in, 00.ans, 01.in, ... 48.ans
#   make_test_set(folder seed)   the same from another seed, to try the
#     set's kinds beyond the one that ships
#   test_set_names(folder result)   00 01 ... 48, in order
# Needs SOURCE, GEN and SOLVE.

function(copy_as from to)
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy ${from} ${to}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot copy ${from} to ${to}")
  endif()
endfunction()

function(make_test_set folder)
  set(seed 1)
  if(ARGC GREATER 1)
    set(seed ${ARGV1})
  endif()
  file(REMOVE_RECURSE ${folder})
  execute_process(COMMAND ${GEN} --count 48 --seed ${seed} ${folder}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "diepath-gen --count failed: ${status}")
  endif()
  file(GLOB inputs ${folder}/*.in)
  execute_process(COMMAND ${SOLVE} --solutions ${inputs} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "diepath-solve --solutions failed: ${status}")
  endif()
  foreach(input ${inputs})
    string(REGEX REPLACE "\\.in$" "" name ${input})
    file(RENAME ${name}.out ${name}.ans)
  endforeach()
  copy_as(${SOURCE}/examples/accepted/input.txt ${folder}/00.in)
  copy_as(${SOURCE}/examples/accepted/output.txt ${folder}/00.ans)
endfunction()

function(test_set_names folder result)
  file(GLOB inputs RELATIVE ${folder} ${folder}/*.in)
  list(SORT inputs)
  list(TRANSFORM inputs REPLACE "\\.in$" "")
  set(${result} ${inputs} PARENT_SCOPE)
endfunction()

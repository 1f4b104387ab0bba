# The build takes no testlib.h but the pinned one: another file, a folder or
# no file at all is refused, and so is the pinned one without its LICENSE
# (which a file of the right hash stands for here: the suite has no
# fetched file, so a changed hash of the check shows the same).
# cmake -DSCRATCH= -P testlib_header_test.cmake

cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/other ${SCRATCH}/alone)
file(WRITE ${SCRATCH}/other/testlib.h "#define VERSION \"0.9.44\"\n")
file(WRITE ${SCRATCH}/other/LICENSE "The MIT License (MIT)\n")
file(WRITE ${SCRATCH}/check.cmake "\
include(${CMAKE_CURRENT_LIST_DIR}/testlib_header.cmake)
if(PIN)
  set(testlib_header_sha256 \${PIN})
endif()
check_testlib_header(\${HEADER})
")
file(SHA256 ${SCRATCH}/other/testlib.h pin)
file(WRITE ${SCRATCH}/alone/testlib.h "#define VERSION \"0.9.44\"\n")

# header pin expected-words
set(cases
  "other/testlib.h||is not testlib 0.9.45's"
  "missing/testlib.h||no file"
  "other||no file"
  "alone/testlib.h|${pin}|LICENSE must be beside it"
  "other/testlib.h|${pin}|")
foreach(case ${cases})
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 header)
  list(GET case 1 given)
  list(GET case 2 words)
  execute_process(COMMAND ${CMAKE_COMMAND} -DHEADER=${SCRATCH}/${header} -DPIN=${given}
                          -P ${SCRATCH}/check.cmake
                  RESULT_VARIABLE status ERROR_VARIABLE said)
  # CMake wraps a message's lines.
  string(REGEX REPLACE "[ \n]+" " " said "${said}")
  if(words STREQUAL "")
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${header} of the pinned hash with its LICENSE is refused: ${said}")
    endif()
  elseif(status EQUAL 0 OR NOT said MATCHES "${words}")
    message(FATAL_ERROR "${header}: status ${status}, wanted a refusal saying \"${words}\": ${said}")
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})

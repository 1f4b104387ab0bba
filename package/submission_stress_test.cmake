# Stress finds a wrong submission: diepath-judge stress draws at most COUNT
# tests of SEED's set and must meet one that the submission does not pass,
# as a jury trying it would. Finding it is the point here, so the test found
# is kept as drawn.
# cmake -DJUDGE= -DSOURCE= -DSCRATCH= -DCXX= -DPYTHON= -DTIME_LIMIT_MS=
#       -DSEED= -DCOUNT= -P submission_stress_test.cmake

cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
get_filename_component(name ${SOURCE} NAME)
if(name MATCHES "\\.py$")
  set(command ${PYTHON} ${SOURCE})
else()
  if(name MATCHES "\\.c$")
    set(compiler ${CXX} -x c -O2)
  else()
    set(compiler ${CXX} -O2 -std=gnu++17)
  endif()
  execute_process(COMMAND ${compiler} -o ${SCRATCH}/solution ${SOURCE}
                  RESULT_VARIABLE status ERROR_VARIABLE diagnostics)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SOURCE} does not compile:\n${diagnostics}")
  endif()
  set(command ${SCRATCH}/solution)
endif()

execute_process(
  COMMAND ${JUDGE} stress --count ${COUNT} --seed ${SEED} --time-limit ${TIME_LIMIT_MS}
          --no-shrink --into ${SCRATCH}/failing -- ${command}
  WORKING_DIRECTORY ${SCRATCH} OUTPUT_VARIABLE report ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "stress --seed ${SEED} --count ${COUNT} found nothing wrong with "
                      "${name} (status ${status}):\n${report}${errors}")
endif()
string(REGEX MATCH "^[^\n]*" first "${report}")
message(STATUS "${first}")
file(REMOVE_RECURSE ${SCRATCH})
